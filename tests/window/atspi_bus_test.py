"""The real program read over the accessibility bus, as a screen reader reads it.

Usage: VARNHOLT_VERSION=VERSION atspi_bus_test.py VARNHOLT

Starts a private D-Bus session (dbus-run-session) with its own accessibility bus, turns the
screen reader flag on as a screen reader does, starts VARNHOLT on a private Xvfb and finds its
controls by accessible name with pyatspi: the window, Status and Height with their start-up
values, the Weight output (empty until a recalculation) and the two lists. Exit code 0 when all
reads as expected, 1 when not, 77 (skipped) only when the accessibility bus cannot start.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
INSIDE = "VARNHOLT_PRIVATE_BUS"


def run_inside_private_session(program):
    """Runs this script again inside a fresh D-Bus session, never the caller's own."""
    if shutil.which("dbus-run-session") is None:
        print("SKIP: dbus-run-session is missing, so no bus can start (package dbus)")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="varnholt-atspi-") as runtime:
        os.chmod(runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{INSIDE: "1"})
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.call(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program],
            env=env)


def turn_on_screen_reader():
    """Starts the accessibility bus and sets the flag a screen reader sets; None if it worked."""
    from gi.repository import Gio, GLib

    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        flag = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                      GLib.Variant("b", True)))
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      flag, None, Gio.DBusCallFlags.NONE, 10000, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        return error.message
    return None


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_application(pyatspi, name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


class reader:
    def __init__(self, window):
        self.nodes = list(descendants(window))
        self.failures = []

    def find(self, name, role):
        found = [n for n in self.nodes if n.name == name and n.getRoleName() == role]
        if len(found) != 1:
            self.failures.append(f"{len(found)} controls named {name!r} with role {role!r}")
            return None
        return found[0]

    def expect_text(self, name, value):
        node = self.find(name, "text")
        if node is not None:
            shown = node.queryText().getText(0, -1)
            print(f"{name}, edit, {shown}")
            if shown != value:
                self.failures.append(f"{name} reads {shown!r}, not {value!r}")

    def expect_list(self, name, item):
        node = self.find(name, "combo box")
        if node is not None:
            shown = node.queryText().getText(0, -1)
            print(f"{name}, combo box, {shown}")
            if shown != item:
                self.failures.append(f"{name} reads {shown!r}, not {item!r}")


def read_the_window(program):
    problem = turn_on_screen_reader()
    if problem is not None:
        print(f"SKIP: the accessibility bus did not start: {problem}")
        return SKIPPED
    try:
        import pyatspi
    except ImportError:
        print("FAIL: pyatspi is missing (Debian package python3-pyatspi; scripts/install-deps)")
        return 1

    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    for name in ("WAYLAND_DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_SCALE_FACTOR"):
        env.pop(name, None)
    app = subprocess.Popen([program], env=env)
    try:
        application = find_application(pyatspi, "varnholt")
        if application is None:
            print("FAIL: the program did not appear on the accessibility bus within 20 s")
            return 1
        frames = [n for n in descendants(application) if n.getRoleName() == "frame"]
        title = "Varnholt v" + os.environ["VARNHOLT_VERSION"]
        if [f.name for f in frames] != [title]:
            print(f"FAIL: expected one frame named '{title}': {[f.name for f in frames]}")
            return 1
        print(f"{title}, frame")
        window = reader(frames[0])
        window.expect_text("Status", "0")
        window.expect_text("Height", "0")
        window.expect_text("Weight", "")
        window.expect_list("Cut", "low")
        window.expect_list("Build", "normal")
        for failure in window.failures:
            print(f"FAIL: {failure}")
        return 1 if window.failures else 0
    finally:
        app.terminate()
        app.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    if os.environ.get(INSIDE) != "1":
        return run_inside_private_session(program)
    return read_the_window(program)


if __name__ == "__main__":
    sys.exit(main())
