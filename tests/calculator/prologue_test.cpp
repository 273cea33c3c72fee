/*
 * Checks the step that sets CND and CHN from the APs and the chosen levels and leaves the rest as
 * free APs. At 90 APs, CND 16, CHN 10, height 5 and 2 for the cut leave 57.
 */
#include "frame.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {
// The last two numbers are the CHN steps for the low and high levels.
constexpr prologue_constants slugger { 14, 9, -1, +1 };
constexpr prologue_constants dancer { 15, 10, -2, +1 };

fighter_inputs with_levels(int height, int cut, level chn, level cnd)
{
    fighter_inputs in;
    in.height = height;
    in.cut = static_cast<cut_level>(cut);
    in.choice.chn = chn;
    in.choice.cnd = cnd;
    return in;
}
} // namespace

TEST(Prologue, SluggerAtNinetyAps)
{
    const prologue average
        = run_prologue(90, with_levels(5, 1, level::average, level::average), slugger);
    EXPECT_EQ(average.cnd, 16);
    EXPECT_EQ(average.chn, 10);
    EXPECT_EQ(average.free_aps, 57);

    const prologue high_cnd_low_chn
        = run_prologue(90, with_levels(5, 1, level::low, level::high), slugger);
    EXPECT_EQ(high_cnd_low_chn.cnd, 18); // Round(1.5) = 2
    EXPECT_EQ(high_cnd_low_chn.chn, 9);
    EXPECT_EQ(high_cnd_low_chn.free_aps, 56);
}

TEST(Prologue, ChinTermRoundsHalfToEvenAtEightyAps)
{
    // The rise at 80 APs is 0.5 and rounds to 0 before it is added to 9; rounding the sum 9.5
    // would give 10.
    EXPECT_EQ(run_prologue(80, with_levels(0, 0, level::average, level::average), slugger).chn, 9);
    EXPECT_EQ(run_prologue(81, with_levels(0, 0, level::average, level::average), slugger).chn, 10);
}

TEST(Prologue, DancerLowersChinByTwoButRaisesItByOne)
{
    EXPECT_EQ(run_prologue(110, with_levels(0, 0, level::low, level::average), dancer).chn, 10);
    EXPECT_EQ(run_prologue(110, with_levels(0, 0, level::high, level::average), dancer).chn, 13);
    EXPECT_EQ(run_prologue(110, with_levels(0, 0, level::average, level::low), dancer).cnd, 16);
}
