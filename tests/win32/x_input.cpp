/*
 * Sends mouse and key events to an X display through XTEST functions found at run time, and asks
 * the server about its top-level windows. The constructor opens the display and the library, and
 * every later call uses that one connection. Mouse events are synced one by one, while press() and
 * type() hand a whole sequence to key() and sync once at its end. type() finds a key for each
 * character through stroke_for() before it sends the first.
 */
#include "x_input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <stdexcept>
#include <vector>

namespace win32_test {
namespace {

// The extension's library comes with xdotool; its functions are looked up when the test starts,
// so the build needs no more of it than Xlib.
template <typename Function> void look_up(void* library, const char* name, Function& function)
{
    // dlsym gives an untyped address; the cast takes its type from the member passed in, so that
    // member's signature must match the library's function.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(std::string("no ") + name + " in the XTEST library");
    }
}

XErrorHandler default_error_handler = nullptr;

// A window wine destroys while the test looks at it is no error of the test's.
int ignoring_vanished_windows(Display* display, XErrorEvent* error)
{
    // Xlib's default handler ends the program, so a BadWindow must not reach it. After this
    // returns, the failed call comes back with 0, which mapped_windows() tests for.
    return error->error_code == BadWindow ? 0 : default_error_handler(display, error);
}

} // namespace

x_input::x_input(const std::string& display)
    : display_(XOpenDisplay(display.c_str()))
    , library_(dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL))
{
    if (display_ == nullptr || library_ == nullptr) {
        throw std::runtime_error("no X display or no XTEST library (libXtst.so.6)");
    }
    look_up(library_, "XTestFakeKeyEvent", fake_key_);
    look_up(library_, "XTestFakeButtonEvent", fake_button_);
    look_up(library_, "XTestFakeMotionEvent", fake_motion_);
    // The handler is shared by the whole process. Installing it a second time would save this
    // handler as the default one, and it would then call itself on any other error.
    if (default_error_handler == nullptr) {
        default_error_handler = XSetErrorHandler(ignoring_vanished_windows);
    }
}

x_input::~x_input()
{
    // The display goes first: closing it runs the clean-up the XTEST library registered, whose
    // code must still be loaded.
    XCloseDisplay(display_);
    dlclose(library_);
}

void x_input::flush()
{
    // Waits until the server has handled every request so far; False keeps events already queued.
    XSync(display_, False);
}

void x_input::move_to(int x, int y)
{
    // -1 is the screen the pointer is on. The last argument is a delay, and CurrentTime is 0: no
    // delay.
    fake_motion_(display_, -1, x, y, CurrentTime);
    flush();
}

void x_input::button(bool down)
{
    fake_button_(display_, Button1, down ? True : False, CurrentTime);
    flush();
}

void x_input::click_at(int x, int y)
{
    // A button event carries no position, so the pointer must be in place first.
    move_to(x, y);
    button(true);
    button(false);
}

void x_input::key(unsigned code, bool down)
{
    fake_key_(display_, code, down ? True : False, CurrentTime);
}

void x_input::press(std::string_view keys)
{
    const unsigned shift = XKeysymToKeycode(display_, XK_Shift_L);
    const unsigned control = XKeysymToKeycode(display_, XK_Control_L);
    while (!keys.empty()) {
        const std::size_t space = keys.find(' ');
        std::string_view combination = keys.substr(0, space);
        keys = space == std::string_view::npos ? std::string_view() : keys.substr(space + 1);
        std::vector<unsigned> held;
        for (std::size_t plus = combination.find('+'); plus != std::string_view::npos;
             plus = combination.find('+')) {
            // "shift+Tab" leaves Shift in held and "Tab" as the key. "ctrl" stands for Control,
            // any other modifier for Shift.
            const std::string_view modifier = combination.substr(0, plus);
            held.push_back(modifier == "ctrl" ? control : shift);
            combination.remove_prefix(plus + 1);
        }
        const KeySym symbol = XStringToKeysym(std::string(combination).c_str());
        const unsigned code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
        // An unknown name and a symbol without a key both end as 0, which is no valid keycode.
        if (code == 0) {
            throw std::runtime_error("no key " + std::string(combination));
        }
        for (const unsigned m : held) {
            key(m, true);
        }
        key(code, true);
        key(code, false);
        // Modifiers are released in reverse order, after the key, so they cover the whole stroke.
        for (auto m = held.rbegin(); m != held.rend(); ++m) {
            key(*m, false);
        }
    }
    flush();
}

// The first key with the character on its own or with Shift: the main keyboard's, not one of the
// server's extra keys that carry it alone ("(" has one), which wine does not take for it.
key_stroke x_input::stroke_for(unsigned long symbol) const
{
    int first = 0, last = 0;
    XDisplayKeycodes(display_, &first, &last);
    for (int code = first; code <= last; ++code) {
        for (int level = 0; level < 2; ++level) {
            // Level 0 is the key alone, level 1 with Shift: on a US keyboard "A" is found at level
            // 1 of the key that has "a" at level 0.
            if (XkbKeycodeToKeysym(display_, static_cast<KeyCode>(code), 0, level) == symbol) {
                return { static_cast<unsigned>(code), level == 1 };
            }
        }
    }
    return {};
}

bool x_input::type(std::string_view characters)
{
    std::vector<key_stroke> strokes;
    for (const char c : characters) {
        // For printable ASCII the keysym equals the character code. Without the unsigned cast a
        // byte above 0x7f could turn negative and widen to a huge value.
        const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(c));
        if (symbol < 0x20 || symbol > 0x7e) {
            return false;
        }
        const key_stroke stroke = stroke_for(symbol);
        if (stroke.code == 0) {
            return false;
        }
        strokes.push_back(stroke);
    }
    const unsigned shift = XKeysymToKeycode(display_, XK_Shift_L);
    for (const key_stroke& s : strokes) {
        if (s.shift) {
            key(shift, true);
        }
        key(s.code, true);
        key(s.code, false);
        if (s.shift) {
            key(shift, false);
        }
    }
    flush();
    return true;
}

std::vector<unsigned long> x_input::mapped_windows() const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
        throw std::runtime_error("the X server did not list its windows");
    }
    std::vector<unsigned long> mapped;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A window destroyed since the list was made is no longer there.
        if (XGetWindowAttributes(display_, children[i], &attributes) != 0
            && attributes.map_state == IsViewable) {
            mapped.push_back(children[i]);
        }
    }
    XFree(children);
    return mapped;
}

unsigned long x_input::window_at(int x, int y) const
{
    const Window root = DefaultRootWindow(display_);
    int unused_x = 0, unused_y = 0;
    Window child = 0;
    // Root to root leaves the coordinates as they are; the call is made for the child it reports
    // at that point.
    XTranslateCoordinates(display_, root, root, x, y, &unused_x, &unused_y, &child);
    return child;
}

} // namespace win32_test
