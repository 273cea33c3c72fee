// Worked fighters of every template, through the whole sheet: stats, ratings and weight.

#include "sheet.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

using namespace varnholt;

namespace {

// Short names for the columns of the tables below. str, spd and agl are biases here, not stats,
// and low belongs to level, not to cut_level, whose values the rows give as plain numbers.
constexpr auto slugger = fighter_template::slugger;
constexpr auto clincher = fighter_template::clincher;
constexpr auto ropist = fighter_template::ropist;
constexpr auto dancer = fighter_template::dancer;
constexpr auto sissy = fighter_template::sissy;
constexpr auto flasher = fighter_template::flasher;
constexpr auto balanced = fighter_template::balanced;
// Both stat_bias and kp_level have a none, so the KP one is called kp_none; the two columns stand
// side by side.
constexpr auto none = stat_bias::none;
constexpr auto str = stat_bias::str;
constexpr auto spd = stat_bias::spd;
constexpr auto agl = stat_bias::agl;
constexpr auto kp_none = kp_level::none;
constexpr auto little = kp_level::a_little;
constexpr auto lot = kp_level::a_lot;
constexpr auto low = level::low;
constexpr auto avg = level::average;
constexpr auto high = level::high;

// One table row, filled by position. Status, height and cut are neighbours of the same type, so
// changing their order here would shift the meaning of the rows without a compile error.
struct worked_fighter {
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // be unique within its suite; plain can recur since each suite has its own prefix.
    const char* name;
    fighter_template which;
    // Stands for a number of APs without being one: 0 gives 70, 15 gives 90 and 28 gives 110.
    int status = 0;
    // Taken off the APs at its own value, so -2 adds two.
    int height = 0;
    // Cast to cut_level; 0, 1 and 2 cost 1, 2 and 3 APs.
    int cut = 0;
    stat_bias bias = none;
    kp_level kp = kp_none;
    level chn = avg;
    level cnd = avg;
    // The pairs may come in any order, under the names shown() uses. Adjacent literals are joined
    // without a space, so a text that runs over several lines needs one at the break.
    const char* expected = ""; // "STR 25 KP 0 ... weight 142": only the values stated
};

// Puts stats and ratings under one integer type and gives each the name the rows use; a new field
// has to be added here before a row can state it.
std::map<std::string, std::int64_t> shown(const fighter_sheet& f)
{
    return { { "STR", f.stats.str }, { "KP", f.stats.kp }, { "SPD", f.stats.spd },
        { "AGL", f.stats.agl }, { "CHN", f.stats.chn }, { "CND", f.stats.cnd }, { "end", f.end },
        { "stun", f.stun }, { "pct", f.end_percent }, { "score", f.scoring },
        { "weight", f.weight } };
}

void PrintTo(const worked_fighter& c, std::ostream* os)
{
    *os << c.name;
}

class WorkedFighter : public testing::TestWithParam<worked_fighter> { };

TEST_P(WorkedFighter, ShowsTheStatedValues)
{
    const worked_fighter& c = GetParam();
    // The build is normal in every row, so the weights stated below hold for that build alone.
    // Status is not part of the inputs and goes to compute_sheet by itself.
    const fighter_inputs in { c.height, static_cast<cut_level>(c.cut), body_build::normal,
        { c.which, c.bias, c.kp, c.chn, c.cnd } };
    const auto actual = shown(compute_sheet(c.status, in));
    std::istringstream expected(c.expected);
    std::string field;
    std::int64_t value = 0;
    int checked = 0;
    // Reads a name and a number per turn and stops at the end of the text or at a pair it cannot
    // read, so every name needs a number after it.
    while (expected >> field >> value) {
        // Ends the case here, since at() on the next line would throw for an absent name.
        ASSERT_TRUE(actual.count(field)) << "unknown field " << field;
        // A mismatch does not stop the loop, so one run reports all wrong fields of a fighter.
        EXPECT_EQ(actual.at(field), value) << field;
        ++checked;
    }
    // A row whose text is left empty would otherwise pass with nothing compared.
    EXPECT_GT(checked, 0);
}

std::string case_name(const testing::TestParamInfo<worked_fighter>& param_info)
{
    return param_info.param.name;
}

} // namespace

// The APs are spent to the last one. In plain, 90 less height 5, cut 2, CND 16 and CHN 10 leaves
// 57, which is STR 25 + SPD 15 + AGL 17. KP is paid from the same sum: lot_kp gets 6, a third of
// STR 20 rounded down, and its six stats still add up to 83. Stun counts KP three times: (20 + 3 x
// 6) x sqrt(14) x (15 + 13 - 10) is 2559.3.
INSTANTIATE_TEST_SUITE_P(Slugger, WorkedFighter,
    testing::Values(worked_fighter { "plain", slugger, 15, 5, 1, none, kp_none, avg, avg,
                        "STR 25 KP 0 SPD 15 AGL 17 CHN 10 CND 16 end 1646 stun 1646 pct 79 score "
                        "928 weight 142" },
        worked_fighter {
            "str_bias", slugger, 15, 5, 1, str, kp_none, avg, avg, "STR 27 SPD 14 AGL 16" },
        worked_fighter {
            "spd_bias", slugger, 15, 5, 1, spd, kp_none, avg, avg, "STR 20 SPD 20 AGL 17" },
        worked_fighter {
            "agl_bias", slugger, 15, 5, 1, agl, kp_none, avg, avg, "STR 22 SPD 14 AGL 21" },
        worked_fighter { "little_kp", slugger, 15, 5, 1, none, little, avg, avg,
            "KP 3 STR 22 SPD 15 CHN 11 AGL 16 CND 16 end 1363 stun 2041" },
        worked_fighter { "lot_kp", slugger, 15, 5, 1, none, lot, avg, avg,
            "STR 20 SPD 14 KP 6 CND 15 CHN 13 AGL 15 end 1122 stun 2559 pct 54 score 759 weight "
            "141" },
        worked_fighter { "lot_kp_spd_bias", slugger, 15, 5, 1, spd, lot, avg, avg,
            "STR 19 SPD 18 KP 6 CND 15 CHN 13 AGL 12" },
        worked_fighter {
            "lot_kp_agl_bias", slugger, 15, 5, 1, agl, lot, avg, avg, "STR 18 SPD 13 KP 6 AGL 18" },
        worked_fighter {
            "lot_kp_str_bias", slugger, 15, 5, 1, str, lot, avg, avg, "STR 22 SPD 13 KP 7 AGL 13" },
        worked_fighter { "lot_kp_low_chin_ties_to_even", slugger, 15, 5, 1, none, lot, low, avg,
            "SPD 14 CHN 11 STR 20 KP 6 CND 15 AGL 17" },
        worked_fighter { "lot_kp_high_chin", slugger, 15, 5, 1, none, lot, high, avg,
            "CHN 15 STR 20 SPD 14 KP 6 AGL 13" },
        worked_fighter { "little_kp_at_80_aps", slugger, 8, 0, 0, none, little, avg, avg,
            "KP 2 STR 22 SPD 15 CHN 10 CND 15 AGL 15" },
        worked_fighter { "chin_ceiling", slugger, 28, -2, 0, str, lot, high, low,
            "STR 32 KP 10 SPD 19 CHN 18 CND 14 AGL 18" },
        worked_fighter { "fewest_free_aps", slugger, 0, 25, 2, none, kp_none, high, high,
            "STR 7 SPD 5 AGL 5 CHN 10 CND 15" },
        worked_fighter { "largest_str", slugger, 28, -2, 0, str, kp_none, low, low, "STR 41" }),
    case_name);

// spd_ties_to_even has 110 - 6 - 1 - 17 - 11 = 75 free APs, and a share of 0.22 makes 16.5, which
// goes to the even 16. double_multiplier_just_below_half has 25 free and fits 25 x 0.45 x 1.2: a
// true 13.5 would round to 14, but the double for 1.2 is slightly under 1.2, so STR is 13. In
// lowest_stun, AGL 1 + CHN 8 - 10 turns the rating negative: (40 + 3 x 5) x sqrt(13) x -1 is
// -198.3.
INSTANTIATE_TEST_SUITE_P(Clincher, WorkedFighter,
    testing::Values(
        worked_fighter { "plain", clincher, 0, 0, 0, none, kp_none, avg, avg,
            "CND 14 CHN 9 STR 29 KP 0 SPD 10 AGL 7 end 642 stun 550 pct 63 score 265 weight 142" },
        worked_fighter { "little_kp", clincher, 0, 0, 0, none, little, avg, avg,
            "KP 3 STR 26 SPD 10 AGL 7 end 576 stun 664 pct 56 score 265 weight 140" },
        worked_fighter { "lot_kp", clincher, 0, 0, 0, none, lot, avg, avg,
            "STR 21 KP 7 SPD 10 AGL 8 end 531 stun 930 pct 52 score 283 weight 134" },
        worked_fighter {
            "str_ties_to_even", clincher, 4, 0, 0, none, kp_none, avg, avg, "STR 32 SPD 11 AGL 7" },
        worked_fighter { "lot_kp_str_ties_to_even", clincher, 4, 0, 0, none, lot, avg, avg,
            "STR 22 KP 7 SPD 11 AGL 10" },
        worked_fighter { "spd_ties_to_even", clincher, 28, 6, 0, none, kp_none, avg, avg,
            "CND 17 CHN 11 SPD 16 STR 47 AGL 12" },
        worked_fighter { "double_multiplier_just_below_half", clincher, 0, 21, 0, str, lot, avg,
            avg, "STR 13 KP 4 SPD 6 AGL 2" },
        worked_fighter { "no_agility_negative_stun", clincher, 0, 21, 0, str, kp_none, avg, avg,
            "STR 19 KP 0 SPD 6 AGL 0 end 0 stun -47 pct 0 score 0" },
        worked_fighter { "lowest_stun", clincher, 8, -2, 0, str, little, low, low,
            "STR 40 KP 5 SPD 13 AGL 1 CHN 8 end 144 stun -198" },
        worked_fighter { "fewest_free_aps", clincher, 0, 25, 2, none, kp_none, high, high,
            "CND 15 CHN 10 STR 11 KP 0 SPD 4 AGL 2" },
        worked_fighter {
            "largest_str", clincher, 28, -2, 0, str, kp_none, low, low, "STR 65 SPD 19 AGL 2" },
        worked_fighter {
            "largest_kp", clincher, 26, -2, 0, str, lot, low, low, "STR 45 KP 15 SPD 18 AGL 5" }),
    case_name);

// The CHN that a lot of KP adds here is not paid for: in lot_kp_raises_chin_as_a_bonus the stats
// and the cut add up to 71 where 70 APs are given. The two spd_share rows are ties that go
// opposite ways, 25 x 0.3 = 7.5 up to 8 and 75 x 0.3 = 22.5 down to 22. The pair at 80 and 81 APs
// holds the step at which a little KP goes from 2 to 3 and CHN from 8 to 10.
INSTANTIATE_TEST_SUITE_P(Ropist, WorkedFighter,
    testing::Values(
        worked_fighter { "plain", ropist, 0, 0, 0, none, kp_none, avg, avg,
            "CND 14 CHN 8 STR 11 SPD 14 KP 0 AGL 22 end 905 stun 823 pct 88 score 919 weight 93" },
        worked_fighter { "little_kp", ropist, 0, 0, 0, none, little, avg, avg,
            "KP 2 CHN 8 STR 11 SPD 14 AGL 20 end 823 stun 1145 pct 80 score 877 weight 95" },
        worked_fighter { "lot_kp_raises_chin_as_a_bonus", ropist, 0, 0, 0, none, lot, avg, avg,
            "STR 10 KP 3 CHN 9 SPD 14 AGL 20 end 748 stun 1351 pct 73 score 877 weight 90" },
        worked_fighter {
            "little_kp_at_80_aps", ropist, 8, 0, 0, none, little, avg, avg, "KP 2 CHN 8" },
        worked_fighter {
            "little_kp_at_81_aps", ropist, 9, 0, 0, none, little, avg, avg, "KP 3 CHN 10" },
        worked_fighter { "little_kp_at_110_aps", ropist, 28, 0, 0, none, little, avg, avg,
            "CND 17 KP 4 CHN 11 STR 20 SPD 23 AGL 35" },
        worked_fighter { "lot_kp_at_110_aps", ropist, 28, 0, 0, none, lot, avg, avg,
            "STR 18 KP 6 CHN 12 SPD 23 AGL 35" },
        worked_fighter { "spd_share_ties_to_even", ropist, 0, 22, 0, none, kp_none, avg, avg,
            "SPD 8 STR 6 AGL 11" },
        worked_fighter {
            "lot_kp_str_ties_to_even", ropist, 0, 22, 0, none, lot, avg, avg, "STR 6 KP 2 AGL 9" },
        worked_fighter { "spd_share_rounds_half_up_to_even", ropist, 21, -2, 0, none, kp_none, avg,
            avg, "CND 16 CHN 9 SPD 22" },
        worked_fighter { "lot_kp_at_99_aps", ropist, 21, -2, 0, none, lot, avg, avg,
            "STR 16 KP 5 CHN 10 AGL 32" },
        worked_fighter {
            "largest_kp", ropist, 21, -2, 0, str, lot, low, low, "STR 21 KP 7 CHN 10" },
        worked_fighter {
            "largest_chin", ropist, 22, -2, 0, str, lot, high, low, "STR 20 KP 6 CHN 13" },
        worked_fighter { "fewest_free_aps", ropist, 0, 25, 2, none, kp_none, high, high,
            "CND 15 CHN 9 STR 4 SPD 7 AGL 7" },
        worked_fighter { "smallest_agility", ropist, 0, 23, 2, str, little, high, high,
            "STR 6 KP 2 SPD 7 AGL 5" }),
    case_name);

// What pays for KP depends on the level: a little takes its 2 from AGL, 18 to 16, while a lot
// takes its 3 from SPD, 17 to 14, and scoring, which squares SPD, drops from 1226 to 832. The two
// just_above_half rows are near ties in STR. They fit 25 x 0.2 x 1.3 = 6.5 and 25 x 0.2 x 0.9 =
// 4.5, but those doubles lie slightly above the decimals, so 7 and 5 come out where true ties
// would give 6 and 4.
INSTANTIATE_TEST_SUITE_P(Dancer, WorkedFighter,
    testing::Values(
        worked_fighter { "plain", dancer, 0, 0, 0, none, kp_none, avg, avg,
            "CND 15 CHN 10 STR 9 SPD 17 KP 0 AGL 18 end 668 stun 668 pct 65 score 1226 weight 88" },
        worked_fighter { "little_kp", dancer, 0, 0, 0, none, little, avg, avg,
            "KP 2 STR 9 SPD 17 AGL 16 end 594 stun 990 pct 58 score 1156 weight 90" },
        worked_fighter { "lot_kp_paid_by_speed", dancer, 0, 0, 0, none, lot, avg, avg,
            "KP 3 STR 9 SPD 14 AGL 18 end 606 stun 1212 pct 59 score 832 weight 88" },
        worked_fighter { "low_chin", dancer, 0, 0, 0, none, kp_none, low, avg,
            "CHN 8 STR 9 SPD 18 AGL 19 end 725 stun 649 pct 71 score 1412 weight 87" },
        worked_fighter { "spd_ties_to_even", dancer, 6, 0, 0, none, kp_none, avg, avg,
            "CND 16 SPD 20 STR 10 AGL 20" },
        worked_fighter {
            "lot_kp_at_77_aps", dancer, 6, 0, 0, none, lot, avg, avg, "KP 3 SPD 17 AGL 20" },
        worked_fighter {
            "little_kp_at_77_aps", dancer, 6, 0, 0, none, little, avg, avg, "KP 2 SPD 20 AGL 18" },
        worked_fighter { "double_multiplier_just_above_half", dancer, 0, 19, 0, str, kp_none, avg,
            avg, "STR 7 SPD 9 AGL 9" },
        worked_fighter { "agl_bias_just_above_half", dancer, 0, 19, 0, agl, kp_none, avg, avg,
            "STR 5 SPD 9 AGL 11" },
        worked_fighter { "high_levels_at_110_aps", dancer, 28, 0, 0, none, kp_none, high, high,
            "CND 20 CHN 13 STR 15 SPD 30 AGL 31" },
        worked_fighter { "fewest_free_aps", dancer, 0, 25, 2, none, kp_none, high, high,
            "CND 16 CHN 11 STR 3 SPD 6 AGL 6" },
        worked_fighter { "fewest_free_aps_lot_kp", dancer, 0, 25, 2, str, lot, high, high,
            "STR 4 KP 1 SPD 4 AGL 6" },
        worked_fighter { "smallest_agility", dancer, 0, 22, 2, spd, little, high, high,
            "STR 4 KP 2 SPD 8 AGL 4" },
        worked_fighter { "largest_speed", dancer, 27, -2, 0, spd, kp_none, low, low, "SPD 36" },
        worked_fighter { "largest_agility", dancer, 28, -2, 0, agl, kp_none, low, low, "AGL 40" },
        worked_fighter {
            "largest_kp", dancer, 24, -2, 0, str, lot, low, low, "KP 7 STR 21 SPD 21 AGL 30" }),
    case_name);

// KP is the smaller of what the level allows and a third of STR rounded down. With STR 6 at status
// 0, a little is held to 1 by the level and a lot reaches 2; at status 28 the same STR holds a
// little to 2, and STR 1 leaves 0. AGL pays, 22 falling to 21 in little_kp. In smallest_str stun
// passes end though KP is 0, since CHN 11 lifts the last factor from 8 to 9: 1 x 3 x 9 = 27
// against 24.
INSTANTIATE_TEST_SUITE_P(Sissy, WorkedFighter,
    testing::Values(
        worked_fighter { "plain", sissy, 0, 0, 0, none, kp_none, avg, avg,
            "CND 15 CHN 10 STR 4 KP 0 SPD 18 AGL 22 end 373 stun 373 pct 36 score 1520 weight 78" },
        worked_fighter { "little_kp", sissy, 0, 0, 0, none, little, avg, avg,
            "KP 1 STR 4 SPD 18 AGL 21 end 356 stun 624 pct 35 score 1485 weight 79" },
        worked_fighter { "lot_kp_same_as_little", sissy, 0, 0, 0, none, lot, avg, avg,
            "KP 1 STR 4 SPD 18 AGL 21 end 356 stun 624 pct 35 score 1485 weight 79" },
        worked_fighter {
            "str_bias", sissy, 0, 0, 0, str, kp_none, avg, avg, "STR 6 SPD 16 AGL 22" },
        worked_fighter { "str_bias_little_kp_capped_by_level", sissy, 0, 0, 0, str, little, avg,
            avg, "KP 1 AGL 21" },
        worked_fighter { "str_bias_lot_kp", sissy, 0, 0, 0, str, lot, avg, avg, "KP 2 AGL 20" },
        worked_fighter {
            "spd_bias", sissy, 0, 0, 0, spd, kp_none, avg, avg, "STR 4 SPD 21 AGL 19" },
        worked_fighter {
            "agl_bias", sissy, 0, 0, 0, agl, kp_none, avg, avg, "STR 4 SPD 14 AGL 26" },
        worked_fighter { "little_kp_at_80_aps", sissy, 8, 0, 0, none, little, avg, avg,
            "CND 16 CHN 10 STR 4 KP 1 SPD 21 AGL 27" },
        worked_fighter { "little_kp_capped_by_third_of_str", sissy, 28, 0, 0, none, little, avg,
            avg, "CND 18 CHN 12 KP 2 STR 6 SPD 32 AGL 39" },
        worked_fighter {
            "no_kp_at_110_aps", sissy, 28, 0, 0, none, kp_none, avg, avg, "KP 0 AGL 41" },
        worked_fighter { "little_kp_equal_to_third", sissy, 28, 0, 0, str, little, avg, avg,
            "STR 10 KP 3 SPD 28 AGL 38" },
        worked_fighter { "smallest_str", sissy, 0, 22, 2, spd, little, high, high,
            "CND 16 CHN 11 STR 1 SPD 9 KP 0 AGL 8 end 24 stun 27 pct 12 score 229 weight 250" },
        worked_fighter { "largest_agility", sissy, 28, -2, 0, agl, kp_none, low, low,
            "CND 16 CHN 10 STR 7 KP 0 SPD 27 AGL 51 score 5206" }),
    case_name);

// The KP level has no effect for this template: the first two rows differ in it alone and expect
// the same values. KP is a third of STR rounded down throughout, 20 giving 6 and 35 giving 11. CHN
// runs from 3 to 29, past the 18 and 16 at which it stands in chin_ceiling and chin_limit. From 89
// to 90 APs the one extra point goes to CHN. The AGL bias row is easy to check by hand, as SPD 9
// has the root 3: 19 x 3 x 17 = 969.
INSTANTIATE_TEST_SUITE_P(Flasher, WorkedFighter,
    testing::Values(worked_fighter { "plain", flasher, 0, 0, 0, none, kp_none, avg, avg,
                        "CND 6 STR 20 SPD 13 CHN 14 KP 6 AGL 10 end 721 stun 1918 pct 70 score 534 "
                        "weight 125" },
        worked_fighter { "ignores_the_kp_level", flasher, 0, 0, 0, none, little, avg, avg,
            "CND 6 STR 20 SPD 13 CHN 14 KP 6 AGL 10 end 721 stun 1918 pct 70 score 534 weight "
            "125" },
        worked_fighter {
            "str_bias", flasher, 0, 0, 0, str, lot, avg, avg, "STR 21 SPD 12 CHN 14 KP 7 AGL 9" },
        worked_fighter { "spd_bias_moves_two_into_cnd", flasher, 0, 0, 0, spd, lot, avg, avg,
            "CND 8 STR 17 SPD 14 CHN 13 KP 5 AGL 12 end 763 stun 1796 pct 74 score 679 weight "
            "113" },
        worked_fighter { "agl_bias_takes_two_off_chin", flasher, 0, 0, 0, agl, lot, avg, avg,
            "STR 19 SPD 9 CHN 12 KP 6 AGL 17 end 969 stun 2109 pct 94 score 334 weight 107" },
        worked_fighter { "chin_quarter_ties_to_even", flasher, 0, -2, 0, str, lot, low, low,
            "CND 5 CHN 13 STR 23 KP 7 SPD 12 AGL 11" },
        worked_fighter { "lowest_cnd", flasher, 5, 0, 0, none, lot, avg, low,
            "CND 4 CHN 17 STR 22 KP 7 SPD 15 AGL 9" },
        worked_fighter { "high_chin_at_75_aps", flasher, 5, 0, 0, none, lot, high, avg,
            "CND 6 CHN 18 STR 21 KP 7 SPD 14 AGL 8" },
        worked_fighter { "at_89_aps", flasher, 14, 0, 0, none, lot, avg, avg,
            "CND 7 CHN 19 STR 25 KP 8 SPD 17 AGL 12" },
        worked_fighter { "at_90_aps", flasher, 15, 0, 0, none, lot, avg, avg,
            "CND 7 CHN 20 STR 25 KP 8 SPD 17 AGL 12" },
        worked_fighter { "at_110_aps", flasher, 28, 0, 0, none, lot, avg, avg,
            "CND 8 CHN 25 STR 31 KP 10 SPD 21 AGL 14" },
        worked_fighter { "tall_at_110_aps", flasher, 28, 18, 0, none, lot, avg, avg,
            "CHN 20 STR 26 KP 8 SPD 17 AGL 12" },
        worked_fighter { "halves_at_105_aps", flasher, 25, 0, 0, none, lot, low, high,
            "CND 10 CHN 22 STR 29 KP 9 SPD 20 AGL 14" },
        worked_fighter { "lowest_agility", flasher, 1, 15, 2, str, lot, high, high,
            "CND 7 CHN 12 STR 16 KP 5 SPD 9 AGL 4 end 192 stun 558 pct 46 score 162" },
        worked_fighter { "highest_chin", flasher, 26, -2, 0, str, lot, high, low,
            "CND 5 CHN 29 STR 35 KP 11 SPD 19 AGL 9" },
        worked_fighter { "lowest_chin", flasher, 0, 23, 2, agl, lot, low, high,
            "CND 7 CHN 3 STR 11 KP 3 SPD 5 AGL 15 pct 203" }),
    case_name);

// exact_half_ties_to_even has 50 free APs; a share of 0.33 gives 16.5 for STR and for SPD, both go
// to 16 and AGL gets the remaining 18. With a lot of KP, CHN gains more the higher its level: 8, 9
// and 10 at low, average and high become 9, 11 and 13 for the same KP 4. In the last two rows KP 8
// and KP 7 both end at CHN 16, the limit, so the larger KP brings no more CHN.
INSTANTIATE_TEST_SUITE_P(Balanced, WorkedFighter,
    testing::Values(
        worked_fighter { "plain", balanced, 0, 0, 0, none, kp_none, avg, avg,
            "CND 14 CHN 9 STR 15 KP 0 SPD 15 AGL 16 end 930 stun 871 pct 91 score 900 weight 105" },
        worked_fighter { "little_kp", balanced, 0, 0, 0, none, little, avg, avg,
            "KP 2 STR 13 SPD 15 CHN 10 AGL 15 end 755 stun 1104 pct 74 score 871 weight 104" },
        worked_fighter { "lot_kp", balanced, 0, 0, 0, none, lot, avg, avg,
            "STR 12 SPD 14 KP 4 CND 13 CHN 11 AGL 15 end 673 stun 1437 pct 66 score 759 weight "
            "102" },
        worked_fighter { "lot_kp_str_bias", balanced, 0, 0, 0, str, lot, avg, avg,
            "STR 14 SPD 11 KP 4 AGL 16 CND 13 CHN 11" },
        worked_fighter { "lot_kp_spd_bias", balanced, 0, 0, 0, spd, lot, avg, avg,
            "STR 12 SPD 17 KP 4 AGL 12 CND 13 CHN 11" },
        worked_fighter { "lot_kp_agl_bias", balanced, 0, 0, 0, agl, lot, avg, avg,
            "STR 12 SPD 12 KP 4 AGL 17 CND 13 CHN 11" },
        worked_fighter {
            "str_bias", balanced, 0, 0, 0, str, kp_none, avg, avg, "STR 18 SPD 14 AGL 14" },
        worked_fighter {
            "spd_bias", balanced, 0, 0, 0, spd, kp_none, avg, avg, "STR 14 SPD 17 AGL 15" },
        worked_fighter {
            "agl_bias", balanced, 0, 0, 0, agl, kp_none, avg, avg, "STR 14 SPD 14 AGL 18" },
        worked_fighter { "exact_half_ties_to_even", balanced, 0, -2, 0, none, kp_none, low, low,
            "CND 13 CHN 8 STR 16 SPD 16 AGL 18 end 1152 stun 1024 pct 101 score 1086 weight 94" },
        worked_fighter { "lot_kp_low_chin", balanced, 0, 0, 0, none, lot, low, avg,
            "STR 13 SPD 15 KP 4 CND 13 CHN 9 AGL 15" },
        worked_fighter { "lot_kp_high_chin", balanced, 0, 0, 0, none, lot, high, avg,
            "STR 12 SPD 14 KP 4 CND 13 CHN 13 AGL 13" },
        worked_fighter { "high_chin", balanced, 0, 0, 0, none, kp_none, high, avg, "CHN 10" },
        worked_fighter { "little_kp_at_80_aps", balanced, 8, 0, 0, none, little, avg, avg,
            "KP 2 CHN 10 STR 16 SPD 18 AGL 18" },
        worked_fighter { "little_kp_at_81_aps", balanced, 9, 0, 0, none, little, avg, avg,
            "KP 3 CHN 11 STR 15 SPD 18 AGL 18" },
        worked_fighter { "little_kp_at_101_aps", balanced, 22, 0, 0, none, little, avg, avg,
            "KP 4 CHN 13 STR 20 SPD 24 AGL 22" },
        worked_fighter { "chin_limit", balanced, 23, -2, 0, str, lot, high, low,
            "STR 24 SPD 18 KP 8 CND 14 CHN 16 AGL 23 end 2342 stun 5906 pct 57 score 1554 weight "
            "94" },
        worked_fighter { "chin_exactly_at_limit", balanced, 23, -2, 0, none, lot, high, low,
            "STR 21 SPD 24 KP 7 CND 14 CHN 16 AGL 21" }),
    case_name);
