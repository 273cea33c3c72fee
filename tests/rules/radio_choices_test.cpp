// Which choice each radio button means: every choice shown by its buttons reads back whole, each
// group's buttons stand in their own group box, and a group without a checked button has its
// unmarked reading.

#include "choices.h"
#include "form_layout.h"
#include "radio_choices.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// A window that holds only which buttons are checked.
class checked_buttons final : public form_controls {
public:
    std::array<bool, radio_count> checked {};

    std::u16string text(entry_box) const override { return {}; }
    int item_index(drop_down) const override { return 0; }
    bool is_checked(radio which) const override { return checked[static_cast<std::size_t>(which)]; }
    void write(output_box, const std::string&) override { }
    void write(rating_label, const std::string&) override { }
    void write_memo(std::string_view) override { }
    void check_by_program(radio which) override { checked[static_cast<std::size_t>(which)] = true; }
};

} // namespace

TEST(RadioChoices, EveryChoiceReadsBackFromTheButtonsThatShowIt)
{
    constexpr std::array<std::string_view, 5> groups { "gbtemp", "gbbias", "gbkp", "gbchn",
        "gbcnd" };
    for (const fighter_choice& c : all_choices()) {
        checked_buttons form;
        const auto buttons = buttons_showing(c);
        for (std::size_t g = 0; g < buttons.size(); ++g) {
            form.check_by_program(buttons[g]);
            const control_layout& button
                = layout_of(radio_names()[static_cast<std::size_t>(buttons[g])]);
            ASSERT_EQ(button.parent, groups[g]) << button.name;
            ASSERT_EQ(button.caption, button_caption(buttons[g])) << button.name;
        }
        ASSERT_EQ(checked_template(form), c.which);
        ASSERT_EQ(checked_choice(form, c.which), c);
    }
}

TEST(RadioChoices, GroupsWithoutACheckedButtonReadAsUnmarked)
{
    const checked_buttons none;
    EXPECT_EQ(checked_template(none), std::nullopt);
    EXPECT_EQ(checked_choice(none, fighter_template::dancer),
        fighter_choice { fighter_template::dancer });
}
