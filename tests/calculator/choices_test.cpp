// The 756 choices of template, bias and levels, each once.

#include "choices.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace varnholt;

// Their order is the listing order of `table` and `all`, held by the tests of those commands.
TEST(Choices, HoldEveryCombinationOnce)
{
    constexpr auto all = all_choices();
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(std::count(all.begin(), all.end(), all[i]), 1) << "choice " << i;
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
