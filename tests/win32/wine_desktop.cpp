#include "wine_desktop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace win32_test {
namespace {

// Xvfb picks a free display and writes its number to the descriptor it is given.
pid_t start_x_server(std::string& display, const std::string& screen)
{
    int number[2];
    if (pipe(number) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const child_process server = start({ "Xvfb", "-displayfd", std::to_string(number[1]), "-screen",
                                           "0", screen + "x24", "-nolisten", "tcp" },
        child_output::discarded);
    close(number[1]);
    std::string line;
    line_reader told_by(number[0]);
    const bool told = told_by.next(line, std::chrono::steady_clock::now() + waits::command, "Xvfb");
    close(number[0]);
    if (!told || line.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    display = ":" + line;
    return server.pid;
}

void set_wine_environment(const std::string& prefix, const std::string& display)
{
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("WINEPREFIX", prefix.c_str(), 1);
    setenv("WINEARCH", "win64", 1);
    setenv("WINEDEBUG", "-all", 1);
    // No offers to install Wine's .NET and HTML engines: nothing here needs them.
    setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
}

// Windows has "MS Sans Serif", the window's font, and Marlett for the title bar's buttons; wine
// brings look-alikes (Debian's fonts-wine) but does not put them in a new prefix's font folder,
// and other fonts would take their place, wider ones.
void install_wine_fonts(const std::filesystem::path& prefix)
{
    const std::filesystem::path wine_fonts = "/usr/share/wine/fonts";
    const std::filesystem::path windows_fonts = prefix / "drive_c" / "windows" / "Fonts";
    if (!std::filesystem::is_directory(wine_fonts)) {
        throw std::runtime_error("wine's fonts are missing (Debian's fonts-wine)");
    }
    std::filesystem::create_directories(windows_fonts);
    for (const auto& font : std::filesystem::directory_iterator(wine_fonts)) {
        std::filesystem::copy_file(font.path(), windows_fonts / font.path().filename(),
            std::filesystem::copy_options::skip_existing);
    }
}

// A program that must succeed for the test to mean anything.
void run_or_throw(const std::vector<std::string>& command, std::chrono::milliseconds timeout)
{
    int code = 0;
    run(command, timeout, &code);
    if (code != 0) {
        throw std::runtime_error(command[0] + " " + command[1]
            + (code < 0 ? " did not end in time"
                        : " failed with exit code " + std::to_string(code)));
    }
}

std::string unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

wine_desktop::wine_desktop(const std::string& prefix, const std::string& probe,
    window_frames frames, const std::string& screen)
{
    std::string display;
    x_server_ = start_x_server(display, screen);
    set_wine_environment(std::filesystem::absolute(prefix), display);
    input_ = std::make_unique<x_input>(display);
    if (!std::filesystem::exists(std::filesystem::path(prefix) / "system.reg")) {
        run_or_throw({ "wineboot", "-i" }, waits::first_start);
    }
    install_wine_fonts(prefix);
    if (frames == window_frames::drawn_by_wine) {
        // Windows no window manager looks after: wine draws their title bars and borders.
        run_or_throw({ "wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed",
                         "/d", "N", "/f" },
            waits::command);
    }
    // The probe stays connected all along, which keeps one wine server running for the whole
    // run: each start of the program is then quick.
    probe_ = start({ "wine", probe }, child_output::piped);
    answers_ = line_reader(probe_.from_child);
    // Its first answer, once wine has started it: from then on each answer is prompt.
    ask("state", waits::first_start);
}

wine_desktop::~wine_desktop()
{
    close(probe_.to_child);
    wait_for_exit(probe_.pid, waits::settle);
    close(probe_.from_child);
    run({ "wineserver", "-k" }, waits::command);
    input_.reset();
    kill(x_server_, SIGTERM);
    waitpid(x_server_, nullptr, 0);
}

window_state wine_desktop::ask(const std::string& report, std::chrono::milliseconds within)
{
    write_all(probe_.to_child, report + "\n");
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::map<std::string, std::string> values;
    std::string line;
    for (;;) {
        if (!answers_.next(line, deadline, "the probe (asked \"" + report + "\")")) {
            throw std::runtime_error("the probe has ended");
        }
        if (line == ".") {
            break;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = unescaped(std::string_view(line).substr(equals + 1));
        }
    }
    return window_state(std::move(values));
}

void wine_desktop::set_dpi(int dpi)
{
    // Each program reads it when it starts.
    run_or_throw({ "wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                     "REG_DWORD", "/d", std::to_string(dpi), "/f" },
        waits::command);
}

void wine_desktop::change_window_dpi(int dpi)
{
    ask("dpi " + std::to_string(dpi));
}

void wine_desktop::close_window()
{
    ask("close");
}

void wine_desktop::set_clipboard(const std::string& hex_units)
{
    ask("clipboard " + hex_units);
}

void wine_desktop::type_by_xdotool(const std::string& characters)
{
    run_or_throw({ "xdotool", "type", "--delay", "30", "--", characters }, waits::command);
}

} // namespace win32_test
