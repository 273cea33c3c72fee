/*
 * Calls each rating directly on hand-made stats, without going through a template. The square
 * roots decide what fails: SPD is under one in end, stun and percentage, AGL in scoring. Zero
 * passes through a root and gives zero, while a negative number throws.
 */
#include "errors.h"
#include "ratings.h"

#include <gtest/gtest.h>

using namespace varnholt;

namespace {
fighter_stats stats(int str, int kp, int spd, int agl, int chn, int cnd)
{
    return fighter_stats { str, kp, spd, agl, chn, cnd };
}
} // namespace

TEST(Ratings, OfTheStandardSlugger)
{
    const fighter_stats s = stats(25, 0, 15, 17, 10, 16);
    // 25 x sqrt(15) x 17 is 1646.02, rounded to a whole number.
    EXPECT_EQ(end_rating(s), 1646);
    EXPECT_EQ(stun_rating(s), 1646); // KP 0 and CHN 10: stun equals end
    EXPECT_EQ(end_percentage(s, 90, 5), 79);
    // 15 squared x sqrt(17) is 927.7.
    EXPECT_EQ(scoring_rating(s), 928);
}

TEST(Ratings, ZeroSpeedOrAgilityGiveZeroWithoutError)
{
    const fighter_stats no_speed = stats(25, 0, 0, 17, 10, 16);
    EXPECT_EQ(end_rating(no_speed), 0);
    EXPECT_EQ(stun_rating(no_speed), 0);
    EXPECT_EQ(end_percentage(no_speed, 90, 5), 0);
    EXPECT_EQ(scoring_rating(no_speed), 0);

    const fighter_stats no_agility = stats(19, 0, 6, 0, 9, 14);
    EXPECT_EQ(end_rating(no_agility), 0);
    // 19 x sqrt(6) x (0 + 9 - 10) is -46.5.
    EXPECT_EQ(stun_rating(no_agility), -47); // AGL + CHN - 10 is negative
    EXPECT_EQ(end_percentage(no_agility, 70, 21), 0);
    EXPECT_EQ(scoring_rating(no_agility), 0);
}

TEST(Ratings, NegativeSpeedFailsAtTheFirstRating)
{
    const fighter_stats s = stats(25, 0, -1, 17, 10, 16);
    EXPECT_THROW(end_rating(s), invalid_float_operation);
    EXPECT_THROW(stun_rating(s), invalid_float_operation);
    EXPECT_THROW(end_percentage(s, 90, 5), invalid_float_operation);
}

TEST(Ratings, NegativeAgilityFailsOnlyAtTheScoringRating)
{
    const fighter_stats s = stats(25, 0, 15, -1, 10, 16);
    EXPECT_NO_THROW(end_rating(s));
    EXPECT_NO_THROW(stun_rating(s));
    EXPECT_NO_THROW(end_percentage(s, 90, 5));
    // A try block takes the place of EXPECT_THROW because the message text is checked as well.
    try {
        scoring_rating(s);
        ADD_FAILURE() << "no error";
    } catch (const invalid_float_operation& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

TEST(Ratings, NoRatingBaseIsAnInvalidOperation)
{
    const fighter_stats s = stats(25, 0, 15, 17, 10, 16);
    // One more of height takes one off D, and a D of 0 is refused just as a negative one is.
    EXPECT_THROW(end_percentage(s, 70, 47), invalid_float_operation); // D = -1
    EXPECT_THROW(end_percentage(s, 70, 46), invalid_float_operation); // D = 0
}
