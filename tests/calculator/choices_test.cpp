// The one order of the 756 choices, which varnholt-cli all publishes.

#include "choices.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace varnholt;

TEST(Choices, TemplateOutermostThenBiasKpChnAndCndFastest)
{
    constexpr auto all = all_choices();
    using t = fighter_template;
    EXPECT_EQ(all[0],
        (fighter_choice { t::slugger, stat_bias::str, kp_level::none, level::low, level::low }));
    // The indexes tested here follow from the list sizes: chn moves after 3 entries, kp after 9,
    // bias after 27 and the template after 4 × 27 = 108. Seven templates make 756.
    EXPECT_EQ(all[1].cnd, level::average);
    EXPECT_EQ(all[3].chn, level::average);
    EXPECT_EQ(all[9].kp, kp_level::a_little);
    EXPECT_EQ(all[27].bias, stat_bias::spd);
    EXPECT_EQ(all[108].which, t::clincher);
    EXPECT_EQ(all.back(),
        (fighter_choice {
            t::balanced, stat_bias::none, kp_level::a_lot, level::high, level::high }));
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Neighbours must differ because each step changes at least cnd, which goes from high back
        // to low when chn moves on.
        EXPECT_NE(all[i - 1], all[i]);
    }
}

TEST(Choices, AFlasherIsShownWithALotOfKpOnly)
{
    constexpr auto all = all_choices();
    const auto shown = std::count_if(all.begin(), all.end(), is_shown_as_chosen);
    // Two KP levels, four biases, three CHN and three CND levels make 72 hidden choices, leaving
    // 684.
    EXPECT_EQ(shown, 756 - 2 * 4 * 3 * 3); // a Flasher's "None" and "A little" drop out
    EXPECT_FALSE(is_shown_as_chosen({ fighter_template::flasher, stat_bias::str, kp_level::none }));
    EXPECT_TRUE(is_shown_as_chosen({ fighter_template::flasher, stat_bias::str, kp_level::a_lot }));
    EXPECT_TRUE(is_shown_as_chosen({ fighter_template::dancer, stat_bias::str, kp_level::none }));
}
