#pragma once

// A private X server with a private wine prefix, and the probe running in it. Wine's first start
// in a fresh prefix takes a while; later starts reuse the prefix.

#include "process.h"
#include "waits.h"
#include "window_state.h"
#include "x_input.h"

#include <memory>
#include <string>
#include <vector>

namespace win32_test {

// Who draws the windows' frames. The X server has no window manager, so by default none: the X
// window shows the client area only.
enum class window_frames { none, drawn_by_wine };

class wine_desktop {
public:
    // The screen is 1024 x 768 unless given ("2048x1536").
    wine_desktop(const std::string& prefix, const std::string& probe,
        window_frames frames = window_frames::none, const std::string& screen = "1024x768");
    ~wine_desktop();
    wine_desktop(const wine_desktop&) = delete;
    wine_desktop& operator=(const wine_desktop&) = delete;

    // What the window and any box of its show now, read by the probe.
    window_state read_window() { return ask("state"); }

    // The probe's other reports: "file", what the program's file says of itself (its version
    // resource); "captions", where the labels and radio buttons draw their captions, in place
    // and with room to spare; "lists", where the closed lists draw their items; "rows", where an
    // open list draws its items; "glyphs", where the radio buttons draw their circles; "strays",
    // what else shows inside the group boxes.
    // An answer that takes longer than `within` fails the test.
    window_state ask(const std::string& report, std::chrono::milliseconds within = waits::answer);

    // The display's dots per inch for programs started from now on, as Windows' display scale
    // sets them: 96 at 100 %, 120 at 125 % ...
    void set_dpi(int dpi);

    // Tells the window its monitor's scale changed to this dpi, as the system does when the window
    // moves to another monitor or the display's scale is changed while it runs.
    void change_window_dpi(int dpi);

    // Asks the window to close, as its close button would.
    void close_window();

    // Puts text on the clipboard, given as UTF-16 code units in hexadecimal ("0035002e").
    void set_clipboard(const std::string& hex_units);

    // Real input through the X server.
    x_input& input() { return *input_; }

    // Characters beyond ASCII, typed by xdotool, which maps a key for each one while it types.
    void type_by_xdotool(const std::string& characters);

private:
    pid_t x_server_ = -1;
    std::unique_ptr<x_input> input_;
    child_process probe_;
    line_reader answers_; // the probe's
};

} // namespace win32_test
