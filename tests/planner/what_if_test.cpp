// What each single change does to a fighter, where it stands in its Status, and one design across
// the Statuses.

#include "across_statuses.h"
#include "standing.h"
#include "what_if.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::planner;

namespace {

// Builds fighters with normal cut and build and checks the planner's advice on them against names,
// lines and figures written out here. Most tests start from one shared Slugger of Status 15 and
// height 5: what_if lists its changes, change_named picks one by name, and what_if_line or
// sort_changes works on the result. The later tests place the same fighter among the sheets of its
// Status and then carry it through the other Statuses.
fighter_row design(std::int32_t status, std::int32_t height, fighter_choice choice = {})
{
    return make_row(status, height, cut_level::normal, body_build::normal, choice);
}

const fighter_row status_15_slugger = design(15, 5);

std::vector<std::string> names_of(const std::vector<what_if_change>& changes)
{
    std::vector<std::string> names;
    for (const auto& c : changes) {
        names.push_back(c.name);
    }
    return names;
}

// The reference points into the caller's vector. A temporary list will do within one expression,
// as in the line test; to keep the result longer, hold the list in a variable first.
const what_if_change& change_named(
    const std::vector<what_if_change>& changes, std::string_view name)
{
    const auto found = std::find_if(
        changes.begin(), changes.end(), [name](const auto& c) { return c.name == name; });
    EXPECT_NE(found, changes.end()) << name;
    return *found;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct line_case {
    const char* name;
    fighter_row now;
    std::string_view change;
    std::string_view line;
};

class WhatIfLine : public testing::TestWithParam<line_case> { };

} // namespace

// Slugger 15/5/normal by hand: CND High costs two free APs (57 to 55): STR Round(23.65) = 24,
// SPD Round(14.85) = 15, AGL 90 - 10 - 18 - 5 - 2 - 24 - 0 - 15 = 16, scoring Round(4 x 225) = 900.
TEST_P(WhatIfLine, NamesTheChoiceThenWhatChanges)
{
    const line_case& c = GetParam();
    EXPECT_EQ(what_if_line(change_named(what_if(c.now), c.change)), c.line);
}

INSTANTIATE_TEST_SUITE_P(Lines, WhatIfLine,
    testing::Values(
        line_case { "cnd_high_its_own_stat_first", status_15_slugger, "CND High",
            "CND High: CND +2, STR \u22121, AGL \u22121, End \u2212159, Stun \u2212159, End% "
            "\u22127, Scoring \u221228, weight +1" },
        line_case { "build_changes_the_weight_alone", status_15_slugger, "Build very heavy",
            "Build very heavy: weight +8" },
        line_case { "a_flashers_kp_is_forced",
            design(15, 5, { fighter_template::flasher, stat_bias::none, kp_level::none }),
            "KP None", "KP None: no change, as a Flasher always has \"A lot\"" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The fighter's present choices are missing from the list. That leaves 6 templates, 3 biases, 2
// each of KP, CHN, CND and cut, 6 builds, 2 heights and 1 Status: 26 changes.
TEST(WhatIf, OffersEveryOtherChoiceOnceInTheWindowsOrder)
{
    const std::vector<std::string> names = names_of(what_if(status_15_slugger));
    const std::vector<std::string> expected { "Clincher", "Ropist", "Dancer", "Sissy", "Flasher",
        "Balanced", "Stat Bias STR (Strength)", "Stat Bias SPD (Speed)", "Stat Bias AGL (Agility)",
        "KP A little", "KP A lot", "CHN Low", "CHN High", "CND Low", "CND High", "Cut low",
        "Cut high", "Build very light", "Build light", "Build little light", "Build little heavy",
        "Build heavy", "Build very heavy", "Height 4", "Height 6", "Status 16" };
    EXPECT_EQ(names, expected);
}

TEST(WhatIf, StopsAtTheEndsOfHeightAndStatus)
{
    const std::vector<std::string> names = names_of(what_if(design(28, 25)));
    EXPECT_EQ(names.back(), "Height 24"); // no height 26, no Status beyond 28
    EXPECT_EQ(names_of(what_if(design(5, -2))).back(), "Status 6"); // T 75 to 77
    EXPECT_EQ(names_of(what_if(design(5, -2))).end()[-2], "Height -1");
}

// The fighter was asked for with no KP, yet the Slugger tried in its place has a lot, the level
// the Flasher really had. A change of KP alone leaves it a Flasher, so that one is still marked as
// forced.
TEST(WhatIf, LeavingTheFlasherKeepsTheLotOfKpItForced)
{
    const auto changes
        = what_if(design(15, 5, { fighter_template::flasher, stat_bias::none, kp_level::none }));
    const what_if_change& slugger = change_named(changes, "Slugger");
    EXPECT_EQ(slugger.tried.choice.kp, kp_level::a_lot);
    EXPECT_FALSE(slugger.forced_kp);
    EXPECT_TRUE(change_named(changes, "KP A little").forced_kp);
}

TEST(WhatIf, SortsByAFiguresDifferenceAsTheTableSorts)
{
    auto changes = what_if(status_15_slugger);
    sort_changes(changes, sort_field::scoring);
    EXPECT_EQ(changes.front().name, "Sissy"); // +1678, the most scoring gained
    // Better means more scoring but less weight, so the two sorts run in opposite directions.
    sort_changes(changes, sort_field::weight);
    EXPECT_EQ(changes.front().name, "Sissy"); // -48, the most weight lost
}

TEST(Standing, PlacesEachFigureAndCountsTheBetterFighters)
{
    const status_sheets sheets(15);
    const auto standings = figure_standings(sheets, status_15_slugger);
    const figure_standing& kp = standings[static_cast<std::size_t>(sort_field::kp)];
    // 402,192 is 28 heights x 3 cuts x 7 builds x 684 choices. Six templates have 4 biases x 3 KP
    // x 3 CHN x 3 CND = 108 each, and the Flasher, with its KP fixed, has 36.
    EXPECT_EQ(standing_line(kp, 15), "KP 0: higher than 0 % of the 402,192 Status 15 fighters");
    const figure_standing& scoring = standings[static_cast<std::size_t>(sort_field::scoring)];
    EXPECT_EQ(scoring.fighters, 402'192U);
    EXPECT_EQ(scoring.percent_higher_than(), 100 * scoring.lower / 402'192);

    const dominance d
        = dominating_fighters(sheets, status_15_slugger, sort_field::weight, sort_field::scoring);
    ASSERT_TRUE(d.nearest);
    EXPECT_GT(d.count, 0U);
    EXPECT_LE(d.nearest->sheet.weight, status_15_slugger.sheet.weight);
    EXPECT_GE(d.nearest->sheet.scoring, status_15_slugger.sheet.scoring);
    // No worse in both figures is not enough: one must be strictly better, which rules out the
    // fighter itself and its equals.
    EXPECT_TRUE(d.nearest->sheet.weight < status_15_slugger.sheet.weight
        || d.nearest->sheet.scoring > status_15_slugger.sheet.scoring);
}

// 29 rows run from Status 0 to 28, so a row's index is its Status, and row 15 is the starting
// fighter with its own scoring of 928.
TEST(AcrossStatuses, KeepsTheDesignFromStatusZeroTo28)
{
    const std::vector<fighter_row> rows = across_statuses(status_15_slugger);
    ASSERT_EQ(rows.size(), 29U);
    EXPECT_EQ(rows.front().sheet.total_aps, 70);
    EXPECT_EQ(rows[15].sheet.scoring, 928);
    EXPECT_EQ(rows.back().sheet.total_aps, 110);
}
