/*
 * Starts the program under wine, sends it mouse and key input through the desktop, and polls until
 * an action has taken effect. The constructor keeps the last state it read in opened_, and clicks
 * on named controls aim by those positions, not by a fresh read. One wait polls the probe's
 * report, the other the windows mapped on the X screen. A wait that runs out records a GoogleTest
 * failure and returns, so its caller carries on. pid_ holds the process until it has been waited
 * for, then -1.
 */
#include "varnholt_window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace win32_test {
namespace {

// Each read is a round trip to the probe already.
constexpr auto poll_interval = std::chrono::milliseconds(2);
// How long a key that changes nothing on the screen may take to reach the window.
constexpr auto quiet_time = std::chrono::milliseconds(60);

} // namespace

// Polls until the window is found and txtaps has the focus. Both failure paths only record a
// failure and return, so the object exists all the same, with form_on_screen_ still 0.
varnholt_window::varnholt_window(wine_desktop& desktop, const std::string& program)
    : desktop_(desktop)
    , pid_(start({ "wine", program }).pid)
{
    // In a fresh prefix the first window waits for wine to set up the rest of its services.
    const auto end = std::chrono::steady_clock::now() + waits::first_start;
    // Limits the loop to one activating click, since later rounds may still read an empty focus
    // before that click has taken effect.
    bool clicked = false;
    for (;;) {
        opened_ = state();
        const bool found = opened_.value("window.found") == "1";
        if (found && opened_.focus() == "txtaps") {
            break;
        }
        // Shown but not active: the focus events that crossed leave it so until it is clicked.
        if (found && opened_.focus().empty() && !clicked && has_title_bar() && on_x_screen()) {
            click_title_bar();
            clicked = true;
        }
        // WNOHANG keeps the poll from blocking. Once waitpid returns the pid, the process is
        // reaped and its number may be reused, so pid_ becomes -1 and neither close() nor the
        // destructor waits for it again.
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            ADD_FAILURE() << "the program ended before its window opened, exit code "
                          << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return;
        }
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE()
                << "the window did not open in "
                << std::chrono::duration_cast<std::chrono::seconds>(waits::first_start).count()
                << " s: "
                << (opened_.value("window.found") == "1"
                           ? "it is there, the focus on \"" + opened_.focus() + '"'
                           : "wine shows no window of the program");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The X window under the middle of the client area is taken as the form's, for later
    // comparison with the list of mapped windows.
    const screen_rect client = opened_.rect("window.client");
    form_on_screen_
        = desktop_.input().window_at(client.x + client.width / 2, client.y + client.height / 2);
}

varnholt_window::~varnholt_window()
{
    if (pid_ > 0) {
        wait_for_exit(pid_, std::chrono::milliseconds(0)); // kills a window left open
    }
}

window_state varnholt_window::wait_until(const std::function<bool(const window_state&)>& holds,
    const std::string& what, const std::string& keys)
{
    // Without keys, each round reads the whole state; with keys, just the named values, so the
    // condition may look at nothing else.
    const auto read_now = [&] { return keys.empty() ? state() : read(keys); };
    const auto end = std::chrono::steady_clock::now() + waits::settle;
    window_state now = read_now();
    while (!holds(now)) {
        // The deadline is tested only after a read that failed the condition, so a condition that
        // already holds passes without any sleep.
        if (std::chrono::steady_clock::now() > end) {
            // A full read for the message, because a read limited to keys may lack the focus, the
            // popups or the two texts.
            const window_state all = state();
            ADD_FAILURE() << "waited in vain until " << what << "; the focus on " << all.focus()
                          << (all.error_box_open() ? ", the error box open" : "")
                          << (all.has("list.rect") ? ", a list open" : "") << ", Status \""
                          << all.text("txtaps") << "\", Height \"" << all.text("txtheight") << '"';
            return now;
        }
        std::this_thread::sleep_for(poll_interval);
        now = read_now();
    }
    return now;
}

void varnholt_window::wait_on_x_screen(
    const std::function<bool(const std::vector<unsigned long>&)>& holds, const std::string& what)
{
    const auto end = std::chrono::steady_clock::now() + waits::settle;
    while (!holds(desktop_.input().mapped_windows())) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "waited in vain until " << what;
            return;
        }
        std::this_thread::sleep_for(poll_interval);
    }
}

void varnholt_window::wait_until_only_the_form_is_on_screen()
{
    wait_on_x_screen(
        [this](const std::vector<unsigned long>& mapped) {
            // The whole list must equal this one window: an additional window fails the
            // comparison, and so does an empty list.
            return mapped == std::vector { form_on_screen_ };
        },
        "the X screen shows only the form");
}

void varnholt_window::activate_by_title_bar()
{
    // A window that already has a focus is left alone, without a click.
    if (!read("focus").focus().empty()) {
        return;
    }
    click_title_bar();
    wait_until([](const window_state& s) { return !s.focus().empty(); },
        "a click on the title bar makes the window active", "focus");
}

bool varnholt_window::on_x_screen() const
{
    const screen_rect client = opened_.rect("window.client");
    return desktop_.input().window_at(client.x, client.y) != 0;
}

bool varnholt_window::has_title_bar() const
{
    return opened_.rect("window.client").y > opened_.rect("window.rect").y;
}

void varnholt_window::click_title_bar()
{
    const screen_rect frame = opened_.rect("window.rect");
    const screen_rect client = opened_.rect("window.client");
    // The title bar is the strip between the top of the frame and the top of the client area, and
    // click_at hits its middle.
    click_at({ frame.x, frame.y, frame.width, client.y - frame.y });
}

screen_rect varnholt_window::on_screen(const window_state& state, std::string_view control)
{
    const screen_rect client = state.rect("window.client");
    // The probe gives a control's rectangle relative to the client area, hence the shift by the
    // client's corner.
    screen_rect r = state.rect(std::string(control) + ".rect");
    r.x += client.x;
    r.y += client.y;
    return r;
}

// A second click where the last one was, and soon after it, is a double click, which an edit
// control takes without the focus: each click lands a few pixels beside the one before.
void varnholt_window::click_at(const screen_rect& on_screen)
{
    int x = on_screen.x + on_screen.width / 2;
    const int y = on_screen.y + on_screen.height / 2;
    if (std::abs(x - last_click_x_) <= 4 && std::abs(y - last_click_y_) <= 4) {
        x += x >= last_click_x_ ? -5 : 5;
    }
    desktop_.input().click_at(x, y);
    // Remembers the point really clicked, after any shift. Repeated clicks aimed at x 100 thus
    // land at 100, then 95, then 100 again, as 95 is more than 4 pixels away.
    last_click_x_ = x;
    last_click_y_ = y;
}

void varnholt_window::click(std::string_view control)
{
    // Aims by the layout at opening. After a change of dpi, use click_at with on_screen of a fresh
    // state instead.
    click_at(on_screen(opened_, control));
    const std::string name(control);
    wait_until([&name](const window_state& s) { return s.focus() == name && !s.pushed(name); },
        "the click on " + name + " is done", "focus " + name + ".checked");
}

// One key at a time, each handled before the next, as a person types: a key that opens the error
// box does so before the next one arrives.
void varnholt_window::type(std::string_view characters)
{
    // Text with any character outside printable ASCII goes to xdotool as a whole, without the wait
    // after each key.
    if (!std::all_of(
            characters.begin(), characters.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
        desktop_.type_by_xdotool(std::string(characters));
        return;
    }
    for (const char c : characters) {
        // The focus is read anew for each character, since the key before may have moved it, for
        // instance by opening the error box.
        const std::string entry = read("focus").focus();
        const std::string keys = entry + ".text popups";
        const window_state before = read(keys);
        desktop_.input().type(std::string_view(&c, 1));
        const auto end = std::chrono::steady_clock::now() + quiet_time;
        // Ends early once the text changes or the error box is open. A key that does neither uses
        // up quiet_time and is no failure.
        while (std::chrono::steady_clock::now() < end) {
            const window_state now = read(keys);
            if (now.text(entry) != before.text(entry) || now.error_box_open()) {
                break;
            }
            std::this_thread::sleep_for(poll_interval);
        }
    }
}

// Returns without waiting for an effect; the caller waits for what it expects.
void varnholt_window::press(std::string_view keys)
{
    desktop_.input().press(keys);
}

void varnholt_window::clear(std::string_view entry)
{
    click(entry);
    // End puts the caret behind the text, shift+Home selects back to its start, and BackSpace
    // deletes the selection.
    press("End shift+Home BackSpace");
    const std::string name(entry);
    wait_until([&name](const window_state& s) { return s.text(name).empty(); }, name + " is empty",
        name + ".text");
}

void varnholt_window::enter(std::string_view entry, std::string_view text)
{
    clear(entry);
    if (!text.empty()) {
        type(text);
    }
    const std::string name(entry);
    const std::string wanted(text);
    // The entry must show exactly the text given, so one that refuses or alters a character makes
    // this wait fail.
    wait_until([&](const window_state& s) { return s.text(name) == wanted; },
        name + " shows \"" + wanted + "\"", name + ".text");
}

void varnholt_window::pick(
    std::string_view list, int index, const std::function<void()>& while_open)
{
    // Taken before the click, so that the list's window can be told apart as the one not mapped
    // yet.
    const std::vector<unsigned long> closed = desktop_.input().mapped_windows();
    click_at(on_screen(opened_, list));
    const std::string name(list);
    const window_state open = wait_until(
        [](const window_state& s) { return s.has("list.rect"); }, "the list opens", "popups");
    // The list is a window of its own on the X screen, which takes the click on its item.
    unsigned long list_on_screen = 0;
    wait_on_x_screen(
        [&](const std::vector<unsigned long>& mapped) {
            for (const unsigned long w : mapped) {
                if (std::find(closed.begin(), closed.end(), w) == closed.end()) {
                    list_on_screen = w;
                }
            }
            return list_on_screen != 0;
        },
        "the list is on the X screen");
    if (while_open) {
        while_open();
    }
    // This rectangle was read before while_open ran, so the callback must leave the list open and
    // in place.
    const screen_rect items = open.rect("list.rect");
    // Items count from 0. With the list at y 200 and items 16 high, item 1 starts at 200 + 1 + 16
    // = 217 and is clicked at 225.
    const int item_height = std::stoi(opened_.value(name + ".item_height"));
    // One pixel of border, then the items from the top.
    click_at({ items.x, items.y + 1 + index * item_height, items.width, item_height });
    wait_until([&](const window_state& s) { return s.index(name) == index && !s.has("list.rect"); },
        name + " shows item " + std::to_string(index), name + ".index popups");
    // Waits for the X window too, or the next click could land on the closing list.
    wait_on_x_screen(
        [&](const std::vector<unsigned long>& mapped) {
            return std::find(mapped.begin(), mapped.end(), list_on_screen) == mapped.end();
        },
        "the list leaves the X screen");
}

int varnholt_window::close()
{
    if (pid_ < 0) {
        return -1; // it never opened, or has ended already
    }
    desktop_.close_window();
    const int code = wait_for_exit(pid_, waits::settle);
    // The exit has been waited for, so the destructor has nothing left to do and a second close()
    // returns -1.
    pid_ = -1;
    return code;
}

} // namespace win32_test
