// The sweep hands on the fighters of its range in listing order, each with the figures it has when
// computed on its own, and leaves out what its client drops.

#include "domain_sweep.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace varnholt;

namespace {

// What one weigh() call delivers, with the weight already filled into the sheet.
struct handed_fighter {
    domain_block block;
    body_build build = body_build::normal;
    fighter_choice choice;
    fighter_sheet sheet;
};

// Records what it is handed; drops the blocks, fighters and builds its tests name.
class recording_visitor : public domain_visitor {
public:
    // Holds one sheet slot for each choice, indexed by the choice's place in the range. The range
    // is kept by reference and must outlive the visitor.
    explicit recording_visitor(const domain_range& range)
        : range_(range)
        , block_sheets_(range.choices.size())
    {
    }

    bool enter_block(const domain_block& block) { return block.height != skipped_height; }
    bool keep(const domain_block&, std::size_t choice_at, const fighter_sheet& sheet)
    {
        // Stored before the verdict is given, because weigh() gets only the choice's index and
        // reads the other figures from here. Each block overwrites the slots of the one before.
        block_sheets_[choice_at] = sheet;
        return range_.choices[choice_at].which != dropped_template;
    }
    // An empty optional differs from every build, so nothing is dropped until a test names one.
    bool enter_build(const domain_block&, body_build build) { return build != skipped_build; }
    void weigh(
        const domain_block& block, body_build build, std::size_t choice_at, std::int32_t weight)
    {
        // A copy, since the same slot serves every build of the block and only the weight changes
        // between them.
        fighter_sheet sheet = block_sheets_[choice_at];
        sheet.weight = weight;
        handed.push_back({ block, build, range_.choices[choice_at], sheet });
    }

    // The default must match no height in the range, as the tests that leave it alone expect every
    // fighter.
    std::int32_t skipped_height = -99;
    // This default does occur in small_range, so a test that wants every fighter has to name a
    // template that does not.
    fighter_template dropped_template = fighter_template::balanced;
    std::optional<body_build> skipped_build;
    std::vector<handed_fighter> handed;

private:
    const domain_range& range_;
    std::vector<fighter_sheet> block_sheets_;
};

// Statuses 27 to 29 (the last two give one fighter), two heights at the ends, two cuts and two
// builds, and choices that include a Flasher whose KP is not "A lot".
struct small_range {
    std::array<std::int32_t, 2> heights { shortest_height, tallest_height };
    std::array<cut_level, 2> cuts { cut_level::high, cut_level::low };
    std::array<body_build, 2> builds { body_build::very_heavy, body_build::very_light };
    std::array<fighter_choice, 3> choices { {
        { fighter_template::flasher, stat_bias::str, kp_level::none, level::low, level::high },
        { fighter_template::sissy, stat_bias::none, kp_level::a_little, level::high, level::low },
        { fighter_template::balanced, stat_bias::agl, kp_level::a_lot, level::average,
            level::average },
    } };

    // Covers 3 Statuses × 2 heights × 2 cuts × 2 builds × 3 choices, which makes 72 fighters.
    domain_range range() const
    {
        domain_range r;
        r.first_status = 27;
        r.last_status = 29;
        r.heights = heights;
        r.cuts = cuts;
        r.builds = builds;
        r.choices = choices;
        return r;
    }
};

// Works out one fighter without the sweep, as the figures to compare with. The KP level is
// replaced by the effective one in a copy only, so the handed fighter keeps the choice as it was
// listed.
fighter_sheet on_its_own(const handed_fighter& f)
{
    fighter_choice computed = f.choice;
    computed.kp = effective_kp(f.choice);
    return compute_sheet(f.block.status, { f.block.height, f.block.cut, f.build, computed });
}

} // namespace

TEST(DomainSweep, HandsOnEveryFighterInListingOrderWithItsOwnFigures)
{
    const small_range lists;
    const domain_range range = lists.range();
    recording_visitor visitor(range);
    visitor.dropped_template = fighter_template::slugger; // none in the range
    sweep_domain(range, visitor);

    // This has to stop the test on a mismatch, because the loops below index the list without a
    // bounds check.
    ASSERT_EQ(visitor.handed.size(), range.fighters());
    std::size_t i = 0;
    // The nesting is the expected order: the choice changes fastest and the Status slowest. The
    // second build's first choice is therefore at index 3, and Status 28 begins at index 24.
    for (std::int32_t status = 27; status <= 29; ++status) {
        for (const std::int32_t height : lists.heights) {
            for (const cut_level cut : lists.cuts) {
                for (const body_build build : lists.builds) {
                    for (const fighter_choice& choice : lists.choices) {
                        const handed_fighter& f = visitor.handed[i++];
                        EXPECT_EQ(f.block.status, status);
                        EXPECT_EQ(f.block.height, height);
                        EXPECT_EQ(f.block.cut, cut);
                        EXPECT_EQ(f.build, build);
                        EXPECT_EQ(f.choice, choice);
                        const fighter_sheet own = on_its_own(f);
                        EXPECT_EQ(f.sheet.total_aps, own.total_aps);
                        EXPECT_EQ(f.sheet.stats, own.stats);
                        EXPECT_EQ(f.sheet.end, own.end);
                        EXPECT_EQ(f.sheet.stun, own.stun);
                        EXPECT_EQ(f.sheet.end_percent, own.end_percent);
                        EXPECT_EQ(f.sheet.scoring, own.scoring);
                        EXPECT_EQ(f.sheet.weight, own.weight);
                    }
                }
            }
        }
    }
}

TEST(DomainSweep, LeavesOutTheBlocksFightersAndBuildsItsClientDrops)
{
    const small_range lists;
    const domain_range range = lists.range();
    recording_visitor visitor(range);
    // Each filter acts at its own level: of 72 fighters, dropping a height leaves 36, dropping a
    // build leaves 18, and dropping one choice in three leaves 12.
    visitor.skipped_height = tallest_height;
    visitor.dropped_template = fighter_template::sissy;
    visitor.skipped_build = body_build::very_light;
    sweep_domain(range, visitor);

    // 3 Statuses × 1 height × 2 cuts × 1 build × 2 choices.
    ASSERT_EQ(visitor.handed.size(), 12U);
    // The count alone would also be met by dropping the wrong height or build, so each fighter
    // left is checked.
    for (const handed_fighter& f : visitor.handed) {
        EXPECT_EQ(f.block.height, shortest_height);
        EXPECT_EQ(f.build, body_build::very_heavy);
        EXPECT_NE(f.choice.which, fighter_template::sissy);
    }
}

// Statuses at the ends of 32 bits: the sweep ends after the largest, and counts what it covers
// without overflowing; a range whose last Status is below its first covers no one.
TEST(DomainSweep, RangesAtTheEndsOf32BitsHandOnWhatTheyCount)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t first;
        std::int32_t last;
        // The number of Statuses expected. In the first two cases a 32-bit counter stepped past
        // the last Status would overflow; in the last, the difference between the ends does not
        // fit in 32 bits.
        std::size_t statuses;
    } cases[] = { { largest, largest, 1 }, { largest - 1, largest, 2 }, { largest, 28, 0 },
        { largest, smallest, 0 } };
    const small_range lists;
    for (const auto& c : cases) {
        // Names the range in any failure message, as all the cases share the checks below.
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        domain_range range = lists.range();
        range.first_status = c.first;
        range.last_status = c.last;
        recording_visitor visitor(range);
        visitor.dropped_template = fighter_template::slugger; // none in the range
        sweep_domain(range, visitor);
        EXPECT_EQ(range.statuses(), c.statuses);
        // One Status gives 24 fighters and two give 48; a reversed range gives 0, and then the
        // loop below has nothing to check.
        EXPECT_EQ(range.fighters(), c.statuses * 2 * 2 * 2 * lists.choices.size());
        ASSERT_EQ(visitor.handed.size(), range.fighters());
        for (const handed_fighter& f : visitor.handed) {
            // A Status that wrapped round past the largest would be negative and fail here.
            EXPECT_GE(f.block.status, c.first);
            EXPECT_EQ(f.sheet.stats, on_its_own(f).stats);
        }
    }
}
