// varnholt.exe at the display scales of today's screens, 100 % to 200 %, as wine's dpi setting
// gives them: the window and its fonts grow from the 96-dpi layout, every radio button takes a
// click anywhere in its stored rectangle, every caption and list item shows whole and each stored
// line of the memo stays one line.

#include "form_layout.h"
#include "test_paths.h"
#include "varnholt_window.h"
#include "vocabulary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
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

    void TearDown() override
    {
        EXPECT_EQ(window->close(), 0);
        window.reset();
    }

    // Every caption drawn whole: where the control draws it is where it would with more room.
    void expect_captions_whole()
    {
        const window_state look = desktop->ask("captions");
        for (const control_layout& c : varnholt::form_layout()) {
            const std::string name(c.name);
            if ((c.kind != control_kind::label && c.kind != control_kind::radio)
                || name == "Label19") { // hidden beneath the KP group's buttons
                continue;
            }
            EXPECT_NE(look.value(name + ".ink"), "none") << name << " shows no caption";
            EXPECT_EQ(look.value(name + ".ink"), look.value(name + ".roomy_ink"))
                << name << "'s caption is cut off";
        }
    }

    // Every item of the lists as wide in the closed list's field, after the shown item's start,
    // as in the open list: the closed list would show it whole.
    void expect_list_items_whole()
    {
        const window_state closed = desktop->ask("lists");
        for (const char* list : { "cmbcuts", "cmbbuild" }) {
            const std::string name = list;
            const int text_left = closed.rect(name + ".ink").x;
            const int field_right = std::stoi(closed.value(name + ".field_right"));
            window->click_at(varnholt_window::on_screen(window->state(), name));
            const window_state open = window->wait_until(
                [](const window_state& s) { return s.has("list.rect"); }, "the list opens");
            const window_state rows = desktop->ask("rows");
            const auto items = varnholt::items_of_list(name);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const std::string row = "list.row" + std::to_string(i) + ".ink";
                ASSERT_TRUE(rows.has(row)) << name << " shows no row " << i;
                EXPECT_LT(text_left + rows.rect(row).width, field_right)
                    << name << " \"" << items[i] << "\" is cut off: " << rows.rect(row).width
                    << " pixels wide from " << text_left << ", its field ends at " << field_right;
            }
            window->press("Escape");
            window->wait_until(
                [](const window_state& s) { return !s.has("list.rect"); }, "the list closes");
        }
    }

    // A click in the last column of each button's stored rectangle, half-way down, checks it.
    // The groups are clicked side by side, round by round: a template first (Flasher checks
    // "A lot"), then a button of each other group, the KP group's in rounds without Flasher.
    void expect_radio_rectangles_take_clicks()
    {
        const int dpi = GetParam();
        const window_state before = window->state();
        const screen_rect client = before.rect("window.client");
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
                const control_layout& group = varnholt::layout_of(b->parent);
                const int right
                    = static_cast<int>(std::floor((group.left + b->left + b->width) * dpi / 96.0));
                const int middle = static_cast<int>(
                    std::floor((group.top + b->top + b->height / 2.0) * dpi / 96.0));
                window->click_at({ client.x + right - 1, client.y + middle, 1, 1 });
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
    const window_state s = window->state();
    // The window grew by the dpi the test set.
    const screen_rect client = s.rect("window.client");
    ASSERT_NEAR(client.width, varnholt::client_width * dpi / 96.0, 1);
    ASSERT_NEAR(client.height, varnholt::client_height * dpi / 96.0, 1);
    EXPECT_EQ(s.value("Memo1.line_starts"), stored_line_starts());
    expect_captions_whole();
    expect_list_items_whole();
    // At 100 % the behaviour cases click every button already.
    if (dpi != 96) {
        expect_radio_rectangles_take_clicks();
    }
}

INSTANTIATE_TEST_SUITE_P(display_scales, scaled_window, testing::Values(96, 120, 144, 192),
    [](const testing::TestParamInfo<int>& scale) {
        return std::to_string(scale.param * 100 / 96) + "_percent";
    });

} // namespace
} // namespace win32_test
