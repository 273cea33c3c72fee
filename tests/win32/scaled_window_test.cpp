// varnholt.exe at the display scales of today's screens, 100 % to 200 %, as wine's dpi setting
// gives them: the window and its fonts grow from the 96-dpi layout, every control a person
// clicks takes a click in its stored rectangle, every caption and list item shows whole and each
// stored line of the memo stays one line.

#include "form_layout.h"
#include "test_paths.h"
#include "varnholt_window.h"
#include "vocabulary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win32_test {
namespace {

using varnholt::control_kind;
using varnholt::control_layout;

// Where each stored line of the memo starts in its text: each one a line of its own.
std::string stored_line_starts()
{
    std::string starts;
    std::size_t at = 0;
    for (const std::string_view line : varnholt::stored_memo_lines) {
        if (!starts.empty()) {
            starts += ',';
        }
        starts += std::to_string(at);
        at += line.size() + 2; // and "\r\n"
    }
    return starts;
}

class scaled_window : public testing::TestWithParam<int> {
protected:
    // Room for the window at 200 %.
    static void SetUpTestSuite()
    {
        desktop = std::make_unique<wine_desktop>(
            given.prefix, given.probe, window_frames::none, "2048x1536");
    }
    static void TearDownTestSuite()
    {
        desktop->set_dpi(96);
        desktop.reset();
    }

    void SetUp() override
    {
        desktop->set_dpi(GetParam());
        window.emplace(*desktop, given.program);
    }

    // The window's client area grown from the layout to that dpi, every caption whole and every
    // radio button's circle as large as the classic look draws it there. Before any radio button
    // has the focus, whose dotted frame would count as circle.
    void expect_grown_to(int dpi)
    {
        const screen_rect client = window->state().rect("window.client");
        ASSERT_NEAR(client.width, varnholt::client_width * dpi / 96.0, 1) << "at " << dpi << " dpi";
        ASSERT_NEAR(client.height, varnholt::client_height * dpi / 96.0, 1)
            << "at " << dpi << " dpi";
        const std::string at = " at " + std::to_string(dpi) + " dpi";
        const auto circles = [dpi](const window_state& g) { return circles_unscaled(g, dpi); };
        EXPECT_EQ(ask_until_drawn("glyphs", circles).problems, "") << at;
        EXPECT_EQ(ask_until_drawn("captions", captions_cut).problems, "") << at;
        EXPECT_EQ(ask_until_drawn("strays", strays_in_groups).problems, "") << at;
    }

    // Asks the probe for a report of the screen until `problems` finds none in it, waits::settle
    // at most: what the window draws reaches the X screen a moment later, later still on a busy
    // machine. The last report, and its problems one a line.
    struct screen_report {
        window_state shown;
        std::string problems;
    };
    static screen_report ask_until_drawn(
        const std::string& report, const std::function<std::string(const window_state&)>& problems)
    {
        const auto end = std::chrono::steady_clock::now() + waits::settle;
        screen_report last { desktop->ask(report), {} };
        last.problems = problems(last.shown);
        while (!last.problems.empty() && std::chrono::steady_clock::now() < end) {
            last.shown = desktop->ask(report);
            last.problems = problems(last.shown);
        }
        return last;
    }

    // The classic circle sits in a square of 13 pixels at 96 dpi, which grows by its inner 12;
    // its outline fills most of that square.
    static std::string circles_unscaled(const window_state& glyphs, int dpi)
    {
        const int square = 12 * dpi / 96 + 1;
        std::string found;
        for (const control_layout& c : varnholt::form_layout()) {
            if (c.kind != control_kind::radio) {
                continue;
            }
            const std::string name(c.name);
            const screen_rect circle = glyphs.rect(name + ".glyph");
            if (!glyphs.has(name + ".glyph") || circle.height > square
                || circle.height < square * 85 / 100
                || std::abs(circle.width - circle.height) > 1) {
                found += "\n" + name + "'s circle is " + glyphs.value(name + ".glyph")
                    + ", not a square of " + std::to_string(square);
            }
        }
        return found;
    }

    // Every caption drawn whole: where the control draws it is where it would with more room.
    static std::string captions_cut(const window_state& look)
    {
        std::string found;
        for (const control_layout& c : varnholt::form_layout()) {
            const std::string name(c.name);
            if ((c.kind != control_kind::label && c.kind != control_kind::radio)
                || name == "Label19") { // hidden beneath the KP group's buttons
                continue;
            }
            if (look.value(name + ".ink") == "none") {
                found += "\n" + name + " shows no caption";
            } else if (look.value(name + ".ink") != look.value(name + ".roomy_ink")) {
                found += "\n" + name + "'s caption is cut off: " + look.value(name + ".ink")
                    + ", with room " + look.value(name + ".roomy_ink");
            }
        }
        return found;
    }

    static std::string strays_in_groups(const window_state& strays)
    {
        std::string found;
        for (const control_layout& c : varnholt::form_layout()) {
            const std::string count = strays.value(std::string(c.name) + ".stray");
            if (c.kind == control_kind::group && count != "0") {
                found += '\n' + count + " pixels inside " + std::string(c.name)
                    + " that no button drew";
            }
        }
        return found;
    }

    void TearDown() override
    {
        EXPECT_EQ(window->close(), 0);
        window.reset();
    }

    // Every item of the lists as wide in the closed list's field, after the shown item's start,
    // as in the open list: the closed list would show it whole.
    void expect_list_items_whole()
    {
        for (const char* list : { "cmbcuts", "cmbbuild" }) {
            const std::string name = list;
            const screen_report closed = ask_until_drawn("lists", [&name](const window_state& s) {
                return s.has(name + ".field_right") ? "" : name + " shows no item";
            });
            ASSERT_EQ(closed.problems, "");
            const int text_left = closed.shown.rect(name + ".ink").x;
            const int field_right = std::stoi(closed.shown.value(name + ".field_right"));
            window->click_at(varnholt_window::on_screen(window->state(), name));
            window->wait_until(
                [](const window_state& s) { return s.has("list.rect"); }, "the list opens");
            const auto items = varnholt::items_of_list(name);
            const auto cut_off = [&](const window_state& rows) {
                std::string found;
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const std::string row = "list.row" + std::to_string(i) + ".ink";
                    const int width = rows.rect(row).width;
                    if (!rows.has(row) || rows.value(row) == "none") {
                        found += "\n" + name + " shows no row " + std::to_string(i);
                    } else if (text_left + width >= field_right) {
                        found += "\n" + name + " \"" + std::string(items[i])
                            + "\" is cut off: " + std::to_string(width) + " pixels wide from "
                            + std::to_string(text_left) + ", its field ends at "
                            + std::to_string(field_right);
                    }
                }
                return found;
            };
            EXPECT_EQ(ask_until_drawn("rows", cut_off).problems, "");
            window->press("Escape");
            window->wait_until(
                [](const window_state& s) { return !s.has("list.rect"); }, "the list closes");
        }
    }

    // A point of a control's stored rectangle at the window's dpi, `x` and `y` from its corner,
    // on the screen: a group's buttons count from the group's corner.
    screen_rect stored_point(const window_state& s, const control_layout& c, double x, double y)
    {
        const int dpi = GetParam();
        const screen_rect client = s.rect("window.client");
        const control_layout* group = c.parent.empty() ? nullptr : &varnholt::layout_of(c.parent);
        const double left = (group != nullptr ? group->left : 0) + c.left + x;
        const double top = (group != nullptr ? group->top : 0) + c.top + y;
        return { client.x + static_cast<int>(std::floor(left * dpi / 96.0)),
            client.y + static_cast<int>(std::floor(top * dpi / 96.0)), 1, 1 };
    }

    // A click in the middle of each entry's, output's, list's and the memo's stored rectangle
    // gives it the focus; a list it opens closes again with Escape.
    void expect_stored_places_take_the_focus()
    {
        const window_state before = window->state();
        for (const control_layout& c : varnholt::form_layout()) {
            if (c.kind != control_kind::entry && c.kind != control_kind::output
                && c.kind != control_kind::memo && c.kind != control_kind::drop_down) {
                continue;
            }
            const std::string name(c.name);
            window->click_at(stored_point(before, c, c.width / 2.0, c.height / 2.0));
            window->wait_until([&name](const window_state& s) { return s.focus() == name; },
                "a click in the middle of its stored rectangle gives " + name + " the focus",
                "focus");
            if (c.kind == control_kind::drop_down) {
                window->wait_until([](const window_state& s) { return s.has("list.rect"); },
                    "the click opens " + name, "popups");
                window->press("Escape");
                window->wait_until([](const window_state& s) { return !s.has("list.rect"); },
                    name + " closes", "popups");
                window->wait_until_only_the_form_is_on_screen();
            }
        }
    }

    // A click in the last column of each button's stored rectangle, half-way down, checks it.
    // The groups are clicked side by side, round by round: a template first (Flasher checks
    // "A lot"), then a button of each other group, the KP group's in rounds without Flasher.
    void expect_radio_rectangles_take_clicks()
    {
        const window_state before = window->state();
        const auto layout = varnholt::form_layout();
        std::vector<std::vector<const control_layout*>> groups;
        for (const control_layout& group : layout) {
            if (group.kind == control_kind::group) {
                groups.push_back(round_from_checked(group, before));
            }
        }
        std::vector<std::vector<const control_layout*>> rounds(groups[0].size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const bool kp = groups[g][0]->parent == "gbkp";
            std::size_t r = 0;
            for (const control_layout* button : groups[g]) {
                while (kp && groups[0][r]->name == "flasher") {
                    ++r;
                }
                rounds[r++].push_back(button);
            }
        }
        for (const auto& round : rounds) {
            for (const control_layout* b : round) {
                screen_rect last_column = stored_point(before, *b, b->width, b->height / 2.0);
                last_column.x -= 1;
                window->click_at(last_column);
            }
            window->wait_until(
                [&round](const window_state& s) {
                    return std::all_of(round.begin(), round.end(),
                        [&s](const control_layout* b) { return s.checked(b->name); });
                },
                "clicks at the right edge of their rectangles check " + names(round));
        }
    }

    // A group's radio buttons from the one after the checked one round to it: each click changes
    // the group.
    static std::vector<const control_layout*> round_from_checked(
        const control_layout& group, const window_state& s)
    {
        std::vector<const control_layout*> buttons;
        for (const control_layout& c : varnholt::form_layout()) {
            if (c.parent == group.name && c.kind == control_kind::radio) {
                buttons.push_back(&c);
            }
        }
        const auto checked = std::find_if(buttons.begin(), buttons.end(),
            [&s](const control_layout* b) { return s.checked(b->name); });
        if (checked != buttons.end()) {
            std::rotate(buttons.begin(), checked + 1, buttons.end());
        }
        return buttons;
    }

    static std::string names(const std::vector<const control_layout*>& buttons)
    {
        std::string all;
        for (const control_layout* b : buttons) {
            if (!all.empty()) {
                all += ' ';
            }
            all += b->name;
        }
        return all;
    }

    static std::unique_ptr<wine_desktop> desktop;
    std::optional<varnholt_window> window;
};

std::unique_ptr<wine_desktop> scaled_window::desktop;

TEST_P(scaled_window, grows_from_the_layout_and_shows_everything_whole)
{
    const int dpi = GetParam();
    expect_grown_to(dpi);
    EXPECT_EQ(window->state().value("Memo1.line_starts"), stored_line_starts());
    expect_list_items_whole();
    expect_stored_places_take_the_focus();
    expect_radio_rectangles_take_clicks();
}

INSTANTIATE_TEST_SUITE_P(display_scales, scaled_window, testing::Values(96, 120, 144, 192),
    [](const testing::TestParamInfo<int>& scale) {
        return std::to_string(scale.param * 100 / 96) + "_percent";
    });

// The window told that its monitor's scale changed, as when it is dragged to another monitor: it
// takes the size the system suggests, lays itself out at the new dpi, and every control keeps
// what it held. Started at the scale of the suite's parameter.
class changed_scale : public scaled_window { };

// Everything a person set or the window showed: texts, selections, picks, checks, tab stops and
// the focus.
std::map<std::string, std::string> held(const window_state& s)
{
    std::map<std::string, std::string> values { { "focus", s.focus() } };
    for (const control_layout& c : varnholt::form_layout()) {
        const std::string name(c.name);
        for (const char* what : { ".text", ".checked", ".index", ".selection", ".tabstop" }) {
            if (s.has(name + what)) {
                values[name + what] = s.value(name + what);
            }
        }
    }
    return values;
}

TEST_P(changed_scale, lays_itself_out_again_and_keeps_every_control_as_it_was)
{
    window->click("dancer");
    window->click("kp3");
    window->click("chn1");
    window->pick("cmbbuild", 4);
    window->enter("txtheight", "7");
    window->enter("txtaps", "123");
    window->press("shift+Left"); // a selection to keep: "3"
    const std::map<std::string, std::string> before = held(window->state());
    ASSERT_EQ(before.at("txtaps.selection"), "2,3");

    for (const int dpi : { 144, 120 }) {
        desktop->change_window_dpi(dpi);
        window->wait_until(
            [dpi](const window_state& s) {
                return std::abs(s.rect("window.client").width - varnholt::client_width * dpi / 96)
                    <= 1;
            },
            "the window takes the suggested size for " + std::to_string(dpi) + " dpi");
        const std::map<std::string, std::string> after = held(window->state());
        for (const auto& [what, was] : before) {
            EXPECT_EQ(after.at(what), was) << what << " at " << dpi << " dpi";
        }
        expect_grown_to(dpi);
    }
    // The lists took the new font and size too (opening them moves the focus).
    expect_list_items_whole();
    // Clicks land where the buttons now are, and the window goes on calculating.
    window->click_at(varnholt_window::on_screen(window->state(), "slugger"));
    window->wait_until([](const window_state& s) { return s.checked("slugger"); },
        "a click checks Slugger at its new place");
}

INSTANTIATE_TEST_SUITE_P(from_100_percent, changed_scale, testing::Values(96),
    [](const testing::TestParamInfo<int>&) { return std::string("to_150_then_125_percent"); });

} // namespace
} // namespace win32_test
