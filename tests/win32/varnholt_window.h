#pragma once

// varnholt.exe running under wine, driven as a person would: mouse clicks at its controls and
// key presses, through the X server. What it shows is read by the probe.

#include "wine_desktop.h"

#include <functional>
#include <string>
#include <string_view>

namespace win32_test {

class varnholt_window {
public:
    // Starts the program and waits until its window is open.
    varnholt_window(wine_desktop& desktop, const std::string& program);
    ~varnholt_window();
    varnholt_window(const varnholt_window&) = delete;
    varnholt_window& operator=(const varnholt_window&) = delete;

    window_state state() { return desktop_.read_window(); }

    // Only these values, as the probe's "read" names them ("focus popups kp3.checked"): a read
    // that costs the window a message or two, not dozens.
    window_state read(const std::string& keys) { return desktop_.ask("read " + keys); }

    // Reads the window until the condition holds, waits::settle at most (then the test fails);
    // returns the last state read. With keys, reads only those.
    window_state wait_until(const std::function<bool(const window_state&)>& holds,
        const std::string& what, const std::string& keys = "");

    // Until the X server shows no window but the form's: a box that has closed for Windows can
    // still be on the X screen a moment longer, and the click or key that lands there is lost.
    void wait_until_only_the_form_is_on_screen();

    // Until the window is active. Wine makes it so again when a box of its closes, but on a busy
    // machine its own focus events can cross and leave no window active, until a person clicks
    // one: then a click on the title bar (of a window whose frame wine draws).
    void activate_by_title_bar();

    // A click in the middle of a control, then waiting until the click is done: the button has
    // the focus and is no longer held down.
    void click(std::string_view control);
    void click_at(const screen_rect& on_screen);

    // Key presses: characters typed, or keys by their X names ("Tab", "BackSpace", "shift+Tab").
    void type(std::string_view characters);
    void press(std::string_view keys);

    // Clicks into an entry, selects and deletes its text; waits until it shows none, so that what
    // is typed next is all that changes it.
    void clear(std::string_view entry);

    // Clears an entry and types this text; waits until it shows.
    void enter(std::string_view entry, std::string_view text);

    // Opens a drop-down list with a click and clicks one of its items; `while_open` runs in
    // between.
    void pick(std::string_view list, int index, const std::function<void()>& while_open = {});

    // Closes the window as its close button would; the program's exit code (-1: it did not end).
    int close();

    // The screen rectangle of a control, from its place in the client area.
    static screen_rect on_screen(const window_state& state, std::string_view control);

private:
    bool on_x_screen() const; // as opened_ last saw it
    bool has_title_bar() const; // wine draws the frame
    void click_title_bar();
    void wait_on_x_screen(const std::function<bool(const std::vector<unsigned long>&)>& holds,
        const std::string& what);

    wine_desktop& desktop_;
    pid_t pid_ = -1;
    window_state opened_; // where everything is: controls other than labels never move
    unsigned long form_on_screen_ = 0; // its X window
    int last_click_x_ = -100, last_click_y_ = -100;
};

} // namespace win32_test
