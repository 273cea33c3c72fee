// The random person of the Qt window's test at varnholt.exe under wine: the actions of
// tests/model's generator as real X mouse clicks and key presses, and after every one of them the
// whole window, read by the probe, compared with the window model. A mismatch fails with the seed
// and the shortest sequence of actions found that still shows it.
//
// VARNHOLT_RANDOM_SEED (default 1) and VARNHOLT_RANDOM_ACTIONS (default 2000) choose the person;
// docs/reliability.md gives the long run.

#include "random_actions.h"
#include "shortest_sequence.h"
#include "varnholt_window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace win32_test {
namespace {

using namespace varnholt::model;

struct paths {
    std::string program; // varnholt.exe
    std::string probe; // win32_probe.exe
    std::string prefix; // the private wine prefix
};
paths given;

constexpr std::array<const char*, 7> output_names { "txtstr", "txtkp", "txtspd", "txtagl", "txtchn",
    "txtcnd", "txtwgt" };

// Long enough for wine to take input that changes nothing on the screen.
constexpr auto quiet_time = std::chrono::milliseconds(40);
constexpr auto settle_time = std::chrono::seconds(3);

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
        default:
            xdotool(input_for(a));
        }
        apply(model_, a);
        return settle(expected_of(model_, errors_before));
    }

private:
    std::vector<std::string> click_on(std::string_view control, int clicks = 1) const
    {
        const screen_rect r = varnholt_window::on_screen(opened_, control);
        return { "mousemove", std::to_string(r.x + r.width / 2), std::to_string(r.y + r.height / 2),
            "click", "--repeat", std::to_string(clicks), "--delay", "60", "1" };
    }

    // A click into the entry, waited for as wine hands keys to whatever has the focus when it
    // reads them; then one xdotool run for the keys, the characters last.
    std::vector<std::string> input_for(const action& a)
    {
        if (a.what == kind::click || a.what == kind::double_click) {
            return click_on(radio_button_names()[static_cast<std::size_t>(a.target)],
                a.what == kind::double_click ? 2 : 1);
        }
        window_.click(a.target == 0 ? "txtaps" : "txtheight");
        std::vector<std::string> input;
        const auto keys = [&](std::initializer_list<const char*> names) {
            input.insert(input.end(), { "key", "--delay", "0" });
            input.insert(input.end(), names.begin(), names.end());
        };
        switch (a.what) {
        case kind::type_at_end:
        case kind::paste_at_end:
        case kind::backspace_at_end:
            keys({ "End" });
            break;
        case kind::type_at_start:
            keys({ "Home" });
            break;
        default:
            keys({ "End", "shift+Home" }); // the edit control has no key for select all
        }
        switch (a.what) {
        case kind::backspace_at_end:
            keys({ "BackSpace" });
            break;
        case kind::delete_all:
            keys({ "Delete" });
            break;
        case kind::cut_all:
            keys({ "ctrl+x" });
            break;
        case kind::paste_at_end:
        case kind::paste_over_all:
            desktop_.set_clipboard(hex_units(a.text));
            keys({ "ctrl+v" });
            break;
        default:
            input.insert(input.end(), { "type", "--delay", "0", "--", utf8(a.text) });
        }
        return input;
    }

    // Tab from Height into the closed list, then one arrow key an item, each compared.
    std::string press_arrows(const action& a)
    {
        window_.click("txtheight");
        const std::string list = a.what == kind::key_cut ? "cmbcuts" : "cmbbuild";
        xdotool({ "key", "--delay", "0", "Tab" });
        if (a.what == kind::key_build) {
            window_.wait_until(
                [](const window_state& s) { return s.focus() == "cmbcuts"; }, "Tab to Cut");
            xdotool({ "key", "--delay", "0", "Tab" });
        }
        window_.wait_until(
            [&](const window_state& s) { return s.focus() == list; }, "Tab to " + list);
        int& index = a.what == kind::key_cut ? model_.cut_index : model_.build_index;
        while (index != a.target) {
            const std::size_t errors_before = model_.errors().size();
            const int step = index < a.target ? 1 : -1;
            xdotool({ "key", step > 0 ? "Down" : "Up" });
            apply(model_, { a.what, index + step, {} });
            if (std::string found = settle(expected_of(model_, errors_before)); !found.empty()) {
                return found;
            }
        }
        return {};
    }

    // Reads the window until it shows what it should; an expected error box is then closed with
    // Enter, as a person would.
    std::string settle(const wanted& w)
    {
        std::this_thread::sleep_for(quiet_time);
        const auto end = std::chrono::steady_clock::now() + settle_time;
        window_state now = window_.state();
        std::string found = differences(now, w);
        while (!found.empty() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            now = window_.state();
            found = differences(now, w);
        }
        if (found.empty() && w.box) {
            xdotool({ "key", "Return" });
            window_.wait_until(
                [](const window_state& s) { return !s.error_box_open(); }, "the error box closes");
        }
        return found;
    }

    void xdotool(const std::vector<std::string>& arguments) { desktop_.xdotool(arguments); }

    wine_desktop& desktop_;
    varnholt_window window_;
    window_state opened_; // where the controls are
    window_model model_ { window_named("win32")->entries };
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

TEST(win32_random_person, random_actions_match_the_model)
{
    const std::uint32_t seed = from_environment("VARNHOLT_RANDOM_SEED", 1);
    const std::size_t count = from_environment("VARNHOLT_RANDOM_ACTIONS", 2000);
    wine_desktop desktop(given.prefix, given.probe);
    const std::vector<action> actions = random_actions(seed, count, window_named("win32")->person);
    const auto failed = replay(desktop, actions);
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
    ADD_FAILURE() << "seed " << seed << ": the window and the model disagree after action "
                  << failed->second << ":" << (again ? again->first : failed->first)
                  << "\nReproduced by:" << describe(reproducer)
                  << "\nAs lines for random_person win32 --replay:\n"
                  << lines;
}

} // namespace
} // namespace win32_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a probe that died is an error to report, not a silent end
    if (argc != 4) {
        std::fprintf(
            stderr, "usage: %s [gtest options] VARNHOLT_EXE PROBE_EXE WINE_PREFIX\n", argv[0]);
        return 2;
    }
    win32_test::given = { argv[1], argv[2], argv[3] };
    return RUN_ALL_TESTS();
}
