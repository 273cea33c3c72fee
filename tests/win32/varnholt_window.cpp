#include "varnholt_window.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace win32_test {
namespace {

// The first start in a fresh prefix sets wine up.
constexpr auto start_time = std::chrono::seconds(90);
constexpr auto settle_time = std::chrono::seconds(10);

} // namespace

varnholt_window::varnholt_window(wine_desktop& desktop, const std::string& program)
    : desktop_(desktop)
    , pid_(start({ "wine", program }).pid)
{
    const auto end = std::chrono::steady_clock::now() + start_time;
    while (std::chrono::steady_clock::now() < end) {
        opened_ = state();
        if (opened_.value("window.found") == "1" && opened_.focus() == "txtaps") {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "the window did not open";
}

varnholt_window::~varnholt_window()
{
    if (pid_ > 0) {
        wait_for_exit(pid_, std::chrono::milliseconds(0)); // kills a window left open
    }
}

window_state varnholt_window::wait_until(
    const std::function<bool(const window_state&)>& holds, const std::string& what)
{
    const auto end = std::chrono::steady_clock::now() + settle_time;
    window_state now = state();
    while (!holds(now)) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "waited in vain until " << what;
            return now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        now = state();
    }
    return now;
}

screen_rect varnholt_window::on_screen(const window_state& state, std::string_view control)
{
    const screen_rect client = state.rect("window.client");
    screen_rect r = state.rect(std::string(control) + ".rect");
    r.x += client.x;
    r.y += client.y;
    return r;
}

void varnholt_window::click_at(const screen_rect& on_screen)
{
    desktop_.xdotool({ "mousemove", std::to_string(on_screen.x + on_screen.width / 2),
        std::to_string(on_screen.y + on_screen.height / 2), "click", "1" });
}

void varnholt_window::click(std::string_view control)
{
    click_at(on_screen(opened_, control));
    const std::string name(control);
    wait_until([&name](const window_state& s) { return s.focus() == name && !s.pushed(name); },
        "the click on " + name + " is done");
}

void varnholt_window::type(std::string_view characters)
{
    desktop_.xdotool({ "type", "--delay", "30", "--", std::string(characters) });
}

void varnholt_window::press(std::string_view keys)
{
    std::vector<std::string> arguments { "key", "--delay", "30", "--" };
    std::string_view rest = keys;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        arguments.emplace_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    desktop_.xdotool(arguments);
}

void varnholt_window::enter(std::string_view entry, std::string_view text)
{
    click(entry);
    press("End shift+Home BackSpace");
    if (!text.empty()) {
        type(text);
    }
    const std::string name(entry);
    const std::string wanted(text);
    wait_until([&](const window_state& s) { return s.text(name) == wanted; },
        name + " shows \"" + wanted + "\"");
}

void varnholt_window::pick(
    std::string_view list, int index, const std::function<void()>& while_open)
{
    click_at(on_screen(opened_, list));
    const window_state open
        = wait_until([](const window_state& s) { return s.has("list.rect"); }, "the list opens");
    if (while_open) {
        while_open();
    }
    const screen_rect items = open.rect("list.rect");
    const int item_height = std::stoi(open.value(std::string(list) + ".item_height"));
    // One pixel of border, then the items from the top.
    click_at({ items.x, items.y + 1 + index * item_height, items.width, item_height });
    const std::string name(list);
    wait_until([&](const window_state& s) { return s.index(name) == index && !s.has("list.rect"); },
        name + " shows item " + std::to_string(index));
}

int varnholt_window::close()
{
    desktop_.close_window();
    const int code = wait_for_exit(pid_, settle_time);
    pid_ = -1;
    return code;
}

} // namespace win32_test
