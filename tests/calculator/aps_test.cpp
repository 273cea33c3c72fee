/*
 * Checks the arithmetic beneath the total APs: rounding and truncating extended values, the step
 * from Status to total, and a third rounded down. Expected values are written out or come from a
 * separate formula.
 */
#include "aps.h"
#include "extended.h"

#include <gtest/gtest.h>

using namespace varnholt;

TEST(Round, TiesGoToEven)
{
    EXPECT_EQ(round_even(0.5_ext), 0);
    EXPECT_EQ(round_even(1.5_ext), 2);
    EXPECT_EQ(round_even(2.5_ext), 2);
    EXPECT_EQ(round_even(14.5_ext), 14);
    EXPECT_EQ(round_even(-0.5_ext), 0);
    EXPECT_EQ(round_even(-1.5_ext), -2);
    // The nearest double to this literal is 13.5, which would round to 14; the expected 13 needs
    // the extra precision.
    EXPECT_EQ(round_even(13.4999999999999995_ext), 13);
}

TEST(Round, ValuesWithoutAnIntegerAreInvalidOperations)
{
    EXPECT_THROW(
        round_even(extended(std::numeric_limits<double>::infinity())), invalid_float_operation);
    EXPECT_THROW(
        round_even(extended(std::numeric_limits<double>::quiet_NaN())), invalid_float_operation);
    // 1e19 is finite but exceeds the largest signed 64-bit integer, about 9.22e18.
    EXPECT_THROW(round_even(1e19_ext), invalid_float_operation);
}

TEST(Trunc, CutsTowardZero)
{
    EXPECT_EQ(trunc_toward_zero(1.5_ext), 1);
    EXPECT_EQ(trunc_toward_zero(0.5_ext), 0);
    EXPECT_EQ(trunc_toward_zero(-0.5_ext), 0);
    EXPECT_EQ(trunc_toward_zero(-1.5_ext), -1);
}

TEST(CalcAps, FollowsTheStatusLadder)
{
    const std::pair<int, int> ladder[] = { { 0, 70 }, { 1, 71 }, { 4, 74 }, { 5, 75 }, { 6, 77 },
        { 7, 78 }, { 8, 80 }, { 9, 81 }, { 10, 83 }, { 14, 89 }, { 15, 90 }, { 26, 107 },
        { 27, 108 }, { 28, 110 }, { 29, 110 }, { 999, 110 }, { 2147483647, 110 } };
    for (const auto& [status, total] : ladder) {
        EXPECT_EQ(calc_aps(status), total) << "status " << status;
    }
}

TEST(CalcAps, NeverGivesTheSkippedTotals)
{
    for (int status = 0; status <= 40; ++status) {
        const int total = calc_aps(status);
        // From 76 on, every third total (76, 79, 82 and so on) must be missing: Status 5 gives 75
        // and Status 6 gives 77.
        EXPECT_TRUE(total < 76 || (total - 76) % 3 != 0) << "status " << status;
    }
}

TEST(ThirdDown, IsTheFloorOfAThird)
{
    const std::pair<int, int> cases[] = { { 8, 2 }, { 6, 2 }, { 5, 1 }, { 2, 0 }, { 0, 0 },
        { -1, -1 }, { -2, -1 }, { -3, -1 }, { -4, -2 }, { 41, 13 } };
    for (const auto& [x, third] : cases) {
        EXPECT_EQ(third_down(x), third) << "x " << x;
    }
    for (int x = -300; x <= 300; ++x) {
        // C++ division cuts toward zero, so negatives are turned positive and rounded up first: -4
        // gives -(6 / 3) = -2.
        const int floor_third = x >= 0 ? x / 3 : -((-x + 2) / 3);
        ASSERT_EQ(third_down(x), floor_third) << "x " << x;
    }
}
