// The random person of the Qt window's test at varnholt.exe under wine: the actions of
// tests/model's generator as real X mouse clicks and key presses, and after every one of them the
// whole window, read by the probe, compared with the window model. A mismatch fails with the seed
// and the shortest sequence of actions found that still shows it.
//
// VARNHOLT_RANDOM_SEED (a new one each run by default, printed) and VARNHOLT_RANDOM_ACTIONS
// (default 2000) choose the person; VARNHOLT_RANDOM_REPLAY=FILE replays the lines a failure
// printed. docs/reliability.md gives the long run. The wine prefix should be one of its own: the
// test leaves it drawing its windows' frames itself.

#include "random_actions.h"
#include "shortest_sequence.h"
#include "test_paths.h"
#include "varnholt_window.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

namespace win32_test {
namespace {

using namespace varnholt::model;

constexpr std::array<const char*, 7> output_names { "txtstr", "txtkp", "txtspd", "txtagl", "txtchn",
    "txtcnd", "txtwgt" };

// Long enough for wine to take keys that change nothing on the screen: nothing shows when they
// have arrived. Keys reach the window in order, so one that is later still lands where it should.
constexpr auto quiet_time = std::chrono::milliseconds(30);

std::string utf8(std::u16string_view ascii)
{
    return { ascii.begin(), ascii.end() };
}

std::string hex_units(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        char unit[8];
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
        out += unit;
    }
    return out;
}

std::string without_carriage_returns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// What the window should show: the model's screen and entries, and the error box it raised.
struct wanted {
    screen s;
    std::string status, height;
    int cut = 0, build = 0;
    std::optional<std::string> box;
};

wanted expected_of(const window_model& model, std::size_t errors_before)
{
    wanted w { model.expected(), utf8(model.status.text), utf8(model.height.text), model.cut_index,
        model.build_index, std::nullopt };
    if (model.errors().size() > errors_before) {
        std::string message = model.errors().back();
        // The box ends a message with a full stop unless it ends in one, or a sign before it.
        if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
            message += '.';
        }
        w.box = message;
    }
    return w;
}

// What differences() compares, for the probe's "read".
std::string compared_values()
{
    std::string keys = "popups txtaps.text txtheight.text cmbcuts.index cmbbuild.index "
                       "lbleff.text lblper.text lblscore.text Memo1.text";
    for (const char* output : output_names) {
        keys += std::string(" ") + output + ".text";
    }
    for (const char* radio : radio_button_names()) {
        keys += std::string(" ") + radio + ".checked";
    }
    return keys;
}

// Each difference between the window and what it should show, one a line; or nothing.
std::string differences(const window_state& now, const wanted& w)
{
    std::string found;
    const auto compare = [&](const std::string& what, const auto& shown, const auto& expected) {
        if (shown != expected) {
            found += "\n  " + what + ": shown \"" + shown + "\", expected \"" + expected + '"';
        }
    };
    compare("Status", now.text("txtaps"), w.status);
    compare("Height", now.text("txtheight"), w.height);
    compare("Cut", std::to_string(now.index("cmbcuts")), std::to_string(w.cut));
    compare("Build", std::to_string(now.index("cmbbuild")), std::to_string(w.build));
    for (std::size_t i = 0; i < output_names.size(); ++i) {
        compare(output_names[i], now.text(output_names[i]), w.s.outputs[i]);
    }
    compare("lbleff", now.text("lbleff"), w.s.eff);
    compare("lblper", now.text("lblper"), w.s.per);
    compare("lblscore", now.text("lblscore"), w.s.score);
    compare("Memo1", without_carriage_returns(now.text("Memo1")), w.s.memo);
    std::string checked, checked_wanted;
    for (const char* radio : radio_button_names()) {
        checked += now.checked(radio) ? std::string(radio) + ' ' : "";
    }
    for (const std::string& radio : w.s.checked) {
        checked_wanted += radio + ' ';
    }
    compare("checked", checked, checked_wanted);
    compare("error box", now.error_box_open() ? now.value("error.text") : "(none)",
        w.box.value_or("(none)"));
    return found;
}

class person_at_window {
public:
    explicit person_at_window(wine_desktop& desktop)
        : desktop_(desktop)
        , window_(desktop, given.program)
        , opened_(window_.state())
        , shown_(expected_of(model_, 0))
    {
    }

    // Performs the action and compares after it: the differences, or nothing.
    std::string perform(const action& a)
    {
        const std::size_t errors_before = model_.errors().size();
        switch (a.what) {
        case kind::key_cut:
        case kind::key_build:
            return press_arrows(a);
        case kind::pick_cut:
        case kind::pick_build:
            window_.pick(a.what == kind::pick_cut ? "cmbcuts" : "cmbbuild", a.target);
            break;
        case kind::click:
        case kind::double_click: {
            // The model first: whether the first click opens the error box decides what the
            // driver waits for.
            apply(model_, a);
            const bool opens_box = model_.errors().size() > errors_before;
            click_radio(radio_button_names()[static_cast<std::size_t>(a.target)],
                a.what == kind::double_click ? 2 : 1, opens_box);
            return settle(expected_of(model_, errors_before), a);
        }
        default:
            edit(a);
        }
        apply(model_, a);
        return settle(expected_of(model_, errors_before), a);
    }

private:
    // Each press and each release waited for until the button shows it: the click is over, its
    // recalculation done, when the next action starts. A click that opens the error box is over
    // once the box shows: the probe can read the button while the box is still being made.
    void click_radio(const std::string& name, int clicks, bool opens_box)
    {
        const screen_rect r = varnholt_window::on_screen(opened_, name);
        desktop_.input().move_to(r.x + r.width / 2, r.y + r.height / 2);
        for (int i = 0; i < clicks; ++i) {
            desktop_.input().button(true);
            window_.wait_until([&name](const window_state& s) { return s.pushed(name); },
                name + " is held down", name + ".checked");
            desktop_.input().button(false);
            if (opens_box) {
                // The box is modal: the second click of a double click lands on a window that
                // takes none, and nothing shows it.
                window_.wait_until([](const window_state& s) { return s.error_box_open(); },
                    "the error box opens", "popups");
                return;
            }
            window_.wait_until(
                [&name](const window_state& s) { return s.focus() == name && !s.pushed(name); },
                name + " is released", "focus " + name + ".checked");
        }
    }

    // A click into the entry, waited for as wine hands keys to whatever has the focus when it
    // reads them; then the keys, the characters last.
    void edit(const action& a)
    {
        window_.click(a.target == 0 ? "txtaps" : "txtheight");
        x_input& keys = desktop_.input();
        switch (a.what) {
        case kind::type_at_end:
        case kind::paste_at_end:
        case kind::backspace_at_end:
            keys.press("End");
            break;
        case kind::type_at_start:
            keys.press("Home");
            break;
        default:
            keys.press("End shift+Home"); // the edit control has no key for select all
        }
        switch (a.what) {
        case kind::backspace_at_end:
            keys.press("BackSpace");
            break;
        case kind::delete_all:
            keys.press("Delete");
            break;
        case kind::cut_all:
            keys.press("ctrl+x");
            break;
        case kind::paste_at_end:
        case kind::paste_over_all:
            desktop_.set_clipboard(hex_units(a.text));
            keys.press("ctrl+v");
            break;
        default:
            if (!keys.type(utf8(a.text))) {
                throw std::runtime_error("no key types " + describe(a));
            }
        }
    }

    // Tab from Height into the closed list, then one arrow key an item, each compared.
    std::string press_arrows(const action& a)
    {
        window_.click("txtheight");
        const std::string list = a.what == kind::key_cut ? "cmbcuts" : "cmbbuild";
        desktop_.input().press("Tab");
        if (a.what == kind::key_build) {
            window_.wait_until([](const window_state& s) { return s.focus() == "cmbcuts"; },
                "Tab to Cut", "focus");
            desktop_.input().press("Tab");
        }
        window_.wait_until(
            [&](const window_state& s) { return s.focus() == list; }, "Tab to " + list, "focus");
        int& index = a.what == kind::key_cut ? model_.cut_index : model_.build_index;
        while (index != a.target) {
            const std::size_t errors_before = model_.errors().size();
            const int step = index < a.target ? 1 : -1;
            desktop_.input().press(step > 0 ? "Down" : "Up");
            const action one_item { a.what, index + step, {} };
            apply(model_, one_item);
            if (std::string found = settle(expected_of(model_, errors_before), one_item);
                !found.empty()) {
                return found;
            }
        }
        return {};
    }

    // Reads the window until it shows what it should; an expected error box is then closed with
    // Enter, as a person would. Keys that should change nothing get a moment to arrive first:
    // nothing on the screen tells when they have.
    std::string settle(const wanted& w, const action& a)
    {
        const bool keys_only = a.what != kind::click && a.what != kind::double_click
            && a.what != kind::pick_cut && a.what != kind::pick_build;
        if (keys_only && same_screen(w, shown_)) {
            std::this_thread::sleep_for(quiet_time);
        }
        shown_ = w;
        const auto end = std::chrono::steady_clock::now() + waits::settle;
        static const std::string compared = compared_values();
        window_state now = window_.read(compared);
        std::string found = differences(now, w);
        while (!found.empty() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            now = window_.read(compared);
            found = differences(now, w);
        }
        if (found.empty() && w.box) {
            desktop_.input().press("Return");
            window_.wait_until([](const window_state& s) { return !s.error_box_open(); },
                "the error box closes", "popups");
            window_.wait_until_only_the_form_is_on_screen();
            // Until the window is active again: a click before that can be lost.
            window_.activate_by_title_bar();
            shown_.box.reset();
        }
        return found;
    }

    static bool same_screen(const wanted& a, const wanted& b)
    {
        return a.s == b.s && a.status == b.status && a.height == b.height && a.cut == b.cut
            && a.build == b.build && !a.box && !b.box;
    }

    wine_desktop& desktop_;
    varnholt_window window_;
    window_state opened_; // where the controls are
    window_model model_ { window_named("win32")->entries };
    wanted shown_; // what the window showed after the last action
};

// Runs the actions on a fresh window: the first mismatch and the number of actions it took.
std::optional<std::pair<std::string, std::size_t>> replay(
    wine_desktop& desktop, const std::vector<action>& actions)
{
    person_at_window person(desktop);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (std::string found = person.perform(actions[i]); !found.empty()) {
            return std::pair { found, i + 1 };
        }
    }
    return std::nullopt;
}

// The shortest sequence found within a few minutes, as replays under wine are slow.
std::vector<action> shrink(wine_desktop& desktop, const std::vector<action>& actions)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    return shortest_sequence(
        actions,
        [&](const std::vector<action>& fewer) -> std::optional<std::size_t> {
            const auto failed = replay(desktop, fewer);
            return failed ? std::optional(failed->second) : std::nullopt;
        },
        [&] { return std::chrono::steady_clock::now() < deadline; });
}

std::uint32_t from_environment(const char* name, std::uint32_t fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && std::atol(value) > 0 ? static_cast<std::uint32_t>(std::atol(value))
                                                    : fallback;
}

// The actions of a file of lines as to_line() writes them, as a failure reports them.
std::vector<action> actions_of_file(const char* path)
{
    std::ifstream in(path);
    std::vector<action> actions;
    for (std::string line; std::getline(in, line);) {
        if (const auto a = from_line(line)) {
            actions.push_back(*a);
        } else if (!line.empty()) {
            throw std::runtime_error("not an action: " + line);
        }
    }
    return actions;
}

TEST(win32_random_person, random_actions_match_the_model)
{
    // Windows wine looks after itself: it hides an error box at once, where it waits two seconds
    // for a window manager that never answers to hide a managed one: most of a run's time.
    wine_desktop desktop(given.prefix, given.probe, window_frames::drawn_by_wine);
    if (const char* file = std::getenv("VARNHOLT_RANDOM_REPLAY")) {
        const auto failed = replay(desktop, actions_of_file(file));
        EXPECT_FALSE(failed) << "after action " << failed->second << ":" << failed->first;
        return;
    }
    // A new person each run unless one is asked for.
    const std::uint32_t seed = from_environment("VARNHOLT_RANDOM_SEED", std::random_device {}());
    const std::size_t count = from_environment("VARNHOLT_RANDOM_ACTIONS", 2000);
    std::printf(
        "seed %u, %zu actions (VARNHOLT_RANDOM_SEED=%u runs them again)\n", seed, count, seed);
    const std::vector<action> actions = random_actions(seed, count, window_named("win32")->person);
    const auto started = std::chrono::steady_clock::now();
    const auto failed = replay(desktop, actions);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("%.3f s an action\n", took.count() / static_cast<double>(actions.size()));
    if (!failed) {
        return;
    }
    std::vector<action> reproducer(
        actions.begin(), actions.begin() + static_cast<long>(failed->second));
    reproducer = shrink(desktop, reproducer);
    const auto again = replay(desktop, reproducer);
    std::string lines;
    for (const action& a : reproducer) {
        lines += to_line(a) + '\n';
    }
    ADD_FAILURE()
        << "seed " << seed << ": the window and the model disagree after action " << failed->second
        << ":" << (again ? again->first : failed->first)
        << "\nReproduced by:" << describe(reproducer)
        << "\nAs lines for VARNHOLT_RANDOM_REPLAY=FILE (and random_person win32 --replay):\n"
        << lines;
}

} // namespace
} // namespace win32_test
