// A search that finds no one: each bound's toll equals what the search under that bound alone
// leaves out, and the nearest fighters are those a looser search would list first.

#include "nearest_misses.h"
#include "search.h"
#include "search_helpers.h"
#include "status_sheets.h"

#include <gtest/gtest.h>
#include <limits>

using namespace varnholt;
using namespace varnholt::planner;

namespace {

using options = std::vector<std::pair<std::string_view, std::string_view>>;

// Status 15 with each height, cut and build, and no bounds. Tests that need an empty search add
// bounds to these options, and the expected counts below hold for this base alone.
const options whole_status_15 { { "--status", "15" }, { "--height", "any" }, { "--cut", "any" },
    { "--build", "any" } };

// Takes base by value, so the shared constant stays as it is. The additions go last, which keeps
// the bounds in the order a test lists them; the tie rule for the hardest bound depends on that
// order.
table_search with_options(options base, const options& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return search_of(base);
}

} // namespace

class EmptySearch : public testing::TestWithParam<options> { };

// A fighter who breaks two bounds counts in both tolls, so the tolls can add up to more than the
// fighters searched. That is why each is checked against its own one-bound search, not against a
// total.
TEST_P(EmptySearch, TollsAreWhatEachBoundAloneLeavesOut)
{
    const table_search search = with_options(whole_status_15, GetParam());
    ASSERT_EQ(search_table(search).matched, 0U);
    const nearest_misses misses = find_nearest_misses(search);
    ASSERT_EQ(misses.tolls.size(), search.bounds.size());
    for (const bound_toll& toll : misses.tolls) {
        table_search alone = search;
        alone.bounds = { toll.bound };
        const search_result kept = search_table(alone);
        EXPECT_EQ(misses.searched, kept.searched);
        EXPECT_EQ(toll.ruled_out, kept.searched - kept.matched) << bound_words(toll.bound);
    }
    // The hardest rules out the most, and none given before it as many.
    const bound_toll* hardest = hardest_bound(misses);
    for (const bound_toll& toll : misses.tolls) {
        EXPECT_LE(toll.ruled_out, hardest->ruled_out);
        // Comparing addresses works because hardest points into misses.tolls and toll is a
        // reference, not a copy. With CHN and CND both at least 40 the tolls are equal, so the
        // first must be the hardest: the second passes by its position.
        EXPECT_TRUE(&toll >= hardest || toll.ruled_out < hardest->ruled_out);
    }
}

TEST_P(EmptySearch, NearestMissFewestBoundsInOrder)
{
    const table_search search = with_options(whole_status_15, GetParam());
    const nearest_misses misses = find_nearest_misses(search, 50);
    ASSERT_EQ(misses.nearest.size(), 50U);
    for (std::size_t i = 1; i < misses.nearest.size(); ++i) {
        EXPECT_LE(misses.nearest[i - 1].misses.size(), misses.nearest[i].misses.size());
    }
    for (const near_fighter& near : misses.nearest) {
        // A fighter with no misses would be a match, and these searches have none.
        EXPECT_FALSE(near.misses.empty());
    }
    // When the nearest miss two bounds or more, no fighter misses one alone: leaving any one bound
    // out still finds no one.
    const std::size_t fewest = misses.nearest.front().misses.size();
    for (std::size_t left_out = 0; left_out < search.bounds.size() && fewest > 1; ++left_out) {
        table_search looser = search;
        looser.bounds.erase(looser.bounds.begin() + static_cast<std::ptrdiff_t>(left_out));
        EXPECT_EQ(search_table(looser).matched, 0U);
    }
}

TEST_P(EmptySearch, KeptSheetsGiveTheSameAnswer)
{
    // Built once and shared by all the parameter sets; its Status must stay the one in
    // whole_status_15.
    static const status_sheets sheets(15);
    const table_search search = with_options(whole_status_15, GetParam());
    const nearest_misses computed = find_nearest_misses(search);
    const nearest_misses kept = find_nearest_misses(search, nearest_shown, &sheets);
    EXPECT_EQ(misses_lines(kept), misses_lines(computed));
}

// Each set must match no one, or the first test stops at its assertion. In the fourth, SPD under
// 30 cannot also be over 31, so a fighter misses at most two of its three bounds.
INSTANTIATE_TEST_SUITE_P(Bounds, EmptySearch,
    testing::Values(options { { "--max", "weight=50" } },
        options { { "--max", "weight=100" }, { "--min", "CND=20" } },
        options { { "--min", "scoring=5000" }, { "--min", "end=2000" }, { "--max", "STR=10" } },
        options { { "--min", "SPD=30" }, { "--max", "SPD=31" }, { "--min", "AGL=40" } },
        // Each rules out everyone: the first given is the hardest.
        options { { "--min", "CHN=40" }, { "--min", "CND=40" } }));

// With one bound that everyone breaks, the nearest are those least over it, so the order is
// lightest first. The default number of nearest must equal the 5 asked of --top.
TEST(NearestMisses, OneBoundGivesTheFightersALooserSearchListsFirst)
{
    const nearest_misses misses
        = find_nearest_misses(with_options(whole_status_15, { { "--max", "weight=50" } }));
    const search_result lightest
        = search_table(with_options(whole_status_15, { { "--sort", "weight" }, { "--top", "5" } }));
    ASSERT_EQ(misses.nearest.size(), lightest.rows.size());
    for (std::size_t i = 0; i < lightest.rows.size(); ++i) {
        const near_fighter& near = misses.nearest[i];
        EXPECT_EQ(rows_csv({ near.row }), rows_csv({ lightest.rows[i] }));
        ASSERT_EQ(near.misses.size(), 1U);
        EXPECT_TRUE(near.misses[0].over);
        // Everyone weighs more than 50 here, so the difference is positive before the cast: a
        // weight of 58 gives 8.
        EXPECT_EQ(near.misses[0].by, static_cast<std::uint64_t>(near.row.sheet.weight - 50));
    }
    EXPECT_EQ(hardest_bound(misses)->ruled_out, misses.searched);
}

TEST(NearestMisses, MissesAsFarAsAnyBoundReachesAreExact)
{
    const auto lowest = std::numeric_limits<std::int64_t>::min();
    const auto highest = std::numeric_limits<std::int64_t>::max();
    figure_bound below;
    below.field = sort_field::stun;
    below.most = lowest;
    figure_bound above;
    above.field = sort_field::scoring;
    above.least = highest;
    table_search search = search_of({ { "--status", "0" }, { "--height", "21" } });
    search.bounds = { below, above };
    // Binding the loop to the member nearest keeps the whole temporary result alive until the loop
    // ends.
    for (const near_fighter& near : find_nearest_misses(search).nearest) {
        ASSERT_EQ(near.misses.size(), 2U);
        const figure_miss& stun = near.misses[0];
        // The distance down to the lowest value is the stun plus 2^63, which only an unsigned
        // number holds: a stun of 10 gives 9223372036854775818. A negative stun wraps in the cast
        // and the sum wraps it back.
        EXPECT_EQ(stun.by, static_cast<std::uint64_t>(stun.value) + (std::uint64_t { 1 } << 63));
        const figure_miss& scoring = near.misses[1];
        EXPECT_EQ(scoring.by, static_cast<std::uint64_t>(highest - scoring.value));
    }
}

TEST(NearestMisses, GivesThePageItsWordsAndLinks)
{
    const nearest_misses misses = find_nearest_misses(
        with_options(whole_status_15, { { "--max", "weight=100" }, { "--min", "CND=20" } }), 1);
    // The callback supplies the "fighter" value, here just the height, hence "height=-2" below.
    const std::string json = misses_json(
        misses, [](const fighter_row& row) { return "height=" + std::to_string(row.height); });
    // CND at least 20 has the larger toll, 402192 against 355079, so it alone has "most" true. The
    // one fighter asked for keeps within the weight bound and has CND 19, so a single miss of 1 is
    // listed.
    EXPECT_EQ(json,
        "{\"lines\":" + json_strings(misses_lines(misses))
            + ",\"tolls\":[{\"bound\":\"weight at most 100\",\"ruled_out\":355079,\"most\":false},"
              "{\"bound\":\"CND at least 20\",\"ruled_out\":402192,\"most\":true}],"
              "\"nearest\":[{\"fighter\":\"height=-2\",\"name\":\"Dancer, height -2, cut low, "
              "build "
              "very-light, bias str, KP none, CHN low, CND high\",\"misses\":[\"CND 19, 1 "
              "under\"]}]}");
}

TEST(NearestMisses, SaysNothingWithoutBoundsOrFighters)
{
    EXPECT_TRUE(misses_lines(find_nearest_misses(search_of(whole_status_15))).empty());
    // A flasher always has KP lot: these choices cover no fighter.
    table_search none = with_options(whole_status_15,
        { { "--template", "flasher" }, { "--kp", "none" }, { "--max", "weight=50" } });
    // The weight bound is present, so the empty answer here comes from having no fighters to
    // search, not from a lack of bounds.
    const nearest_misses misses = find_nearest_misses(none);
    EXPECT_EQ(misses.searched, 0U);
    EXPECT_TRUE(misses_lines(misses).empty());
}
