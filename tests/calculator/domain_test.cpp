// Every fighter the window admits, checked against the invariants of its template.

#include "domain_sweep.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace varnholt;

namespace {

// The lowest and highest value seen. It starts inverted, so the first value sets both ends: adding
// 7 to an empty span gives 7 to 7.
struct span {
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    std::int64_t high = std::numeric_limits<std::int64_t>::min();

    void add(std::int64_t v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    friend bool operator==(const span&, const span&) = default;
};

// GoogleTest prints spans with this when a comparison fails.
std::ostream& operator<<(std::ostream& os, const span& s)
{
    return os << s.low << " to " << s.high;
}

// What the sweep saw of one template, over all Statuses, heights, cuts, builds and remaining
// choices.
struct observed {
    span str, kp, spd, agl, chn, cnd, end, stun, end_percent, scoring, weight;
    std::int64_t unbalanced = 0; // fighters whose stats, HGT and cut cost miss T (plus any bonus)
};

// The surplus the Ropist's CHN raise adds on top of T.
std::int32_t allowed_surplus(const fighter_stats& s, const fighter_inputs& in)
{
    if (in.choice.which == fighter_template::ropist && in.choice.kp != kp_level::none) {
        // Whole division drops the remainder, so a KP of 7 allows a surplus of 2.
        return s.kp / 3;
    }
    return 0;
}

constexpr std::array all_templates { fighter_template::slugger, fighter_template::clincher,
    fighter_template::ropist, fighter_template::dancer, fighter_template::sissy,
    fighter_template::flasher, fighter_template::balanced };

class observing_visitor : public domain_visitor {
public:
    // choice_at is taken as an index into every_choice, so this visitor suits only a range that
    // lists its choices in that order.
    bool keep(const domain_block& block, std::size_t choice_at, const fighter_sheet& sheet)
    {
        const fighter_choice& choice = every_choice[choice_at];
        // Only the cut and the choice are filled in, for cut_cost and allowed_surplus. The height
        // comes from the block.
        fighter_inputs in;
        in.cut = block.cut;
        in.choice = choice;
        const fighter_stats& s = sheet.stats;
        observed& o = of(choice);
        o.str.add(s.str);
        o.kp.add(s.kp);
        o.spd.add(s.spd);
        o.agl.add(s.agl);
        o.chn.add(s.chn);
        o.cnd.add(s.cnd);
        o.end.add(sheet.end);
        o.stun.add(sheet.stun);
        o.end_percent.add(sheet.end_percent);
        o.scoring.add(sheet.scoring);
        // A negative height lowers the sum, so at height -2 the stats and cut cost must come to 2
        // more than T.
        const std::int32_t sum
            = s.str + s.kp + s.spd + s.agl + s.chn + s.cnd + block.height + in.cut_cost();
        if (sum != sheet.total_aps + allowed_surplus(s, in)) {
            // Misses are counted rather than reported here, so a broken template gives one failure
            // instead of one for each fighter.
            ++o.unbalanced;
        }
        // Keeping every fighter is what brings weigh its calls; without them the weight spans
        // would stay empty.
        return true;
    }
    void weigh(const domain_block&, body_build, std::size_t choice_at, std::int32_t weight)
    {
        // Weight depends on the build, so it arrives apart from the other figures and is filed
        // under the same template.
        of(every_choice[choice_at]).weight.add(weight);
    }

    std::array<observed, 7> seen {};

private:
    observed& of(const fighter_choice& choice)
    {
        // The enumerators' values serve as indexes, so they must run from 0 to 6.
        return seen[static_cast<std::size_t>(choice.which)];
    }
};

std::array<observed, 7> sweep_whole_domain()
{
    observing_visitor visitor;
    sweep_domain(domain_range {}, visitor);
    return visitor.seen;
}

const std::array<observed, 7>& domain()
{
    // The sweep is long, so it runs once, at the first call, and all tests in the process share
    // its result.
    static const std::array<observed, 7> seen = sweep_whole_domain();
    return seen;
}

const observed& of(fighter_template which)
{
    return domain()[static_cast<std::size_t>(which)];
}

} // namespace

TEST(Domain, StatsHeightAndCutCostAddUpToTotalApsInEveryTemplate)
{
    for (const auto which : all_templates) {
        EXPECT_EQ(of(which).unbalanced, 0) << "template " << static_cast<int>(which);
    }
}

TEST(Domain, NoStatIsNegativeAndSpeedIsAtLeastFour)
{
    for (const auto which : all_templates) {
        const observed& o = of(which);
        EXPECT_GE(o.spd.low, 4);
        EXPECT_GE(o.agl.low, 0);
        EXPECT_GE(o.str.low, 0);
        EXPECT_GE(o.kp.low, 0);
        // STR must stay within two digits.
        EXPECT_LT(o.str.high, 100);
        EXPECT_LT(o.weight.high, 500);
    }
}

// One expected span. The pointer to member says which figure it concerns, so a single test body
// serves them all.
struct range_case {
    std::string name;
    fighter_template which;
    span observed::*field;
    span expected;
};

void PrintTo(const range_case& c, std::ostream* os)
{
    *os << c.name;
}

// The case of one template's promise for one figure, named "slugger_str".
range_case range(fighter_template which, span observed::*field, std::int64_t low, std::int64_t high)
{
    // Indexed by the enumerator's value, so the names must stand in the order of fighter_template.
    constexpr const char* template_names[]
        = { "slugger", "clincher", "ropist", "dancer", "sissy", "flasher", "balanced" };
    const std::pair<span observed::*, const char*> field_names[] = { { &observed::str, "str" },
        { &observed::kp, "kp" }, { &observed::spd, "spd" }, { &observed::agl, "agl" },
        { &observed::chn, "chn" }, { &observed::cnd, "cnd" }, { &observed::end, "end" },
        { &observed::stun, "stun" }, { &observed::end_percent, "end_percent" },
        { &observed::scoring, "scoring" }, { &observed::weight, "weight" } };
    std::string name = template_names[static_cast<std::size_t>(which)];
    // Pointers to members can be compared for equality but not ordered, hence the search through
    // the pairs.
    for (const auto& [member, field_name] : field_names) {
        if (member == field) {
            name = name + "_" + field_name;
        }
    }
    return { name, which, field, { low, high } };
}

class DomainRange : public testing::TestWithParam<range_case> { };

TEST_P(DomainRange, MatchesTheTemplatesPromise)
{
    const range_case& c = GetParam();
    // Both ends must match exactly: Slugger STR has to reach 4 and 41 and never pass them, so a
    // narrower range fails too.
    EXPECT_EQ(of(c.which).*(c.field), c.expected);
}

using enum fighter_template;
// Short names for the members, so that each line of the table below reads as template, figure,
// lowest, highest.
constexpr auto str = &observed::str;
constexpr auto kp = &observed::kp;
constexpr auto spd = &observed::spd;
constexpr auto agl = &observed::agl;
constexpr auto chn = &observed::chn;
constexpr auto cnd = &observed::cnd;
constexpr auto end = &observed::end;
constexpr auto stun = &observed::stun;
constexpr auto end_percent = &observed::end_percent;
constexpr auto scoring = &observed::scoring;
constexpr auto weight = &observed::weight;

// Building the cases only stores names, members and bounds; the sweep waits until a test asks for
// its result. The last argument makes each case's name part of its test name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Templates, DomainRange,
    testing::Values(
        // Slugger
        range(slugger, str, 4, 41), range(slugger, kp, 0, 11), range(slugger, spd, 4, 30),
        range(slugger, agl, 3, 32), range(slugger, chn, 8, 18), range(slugger, cnd, 12, 19),
        range(slugger, end, 39, 4839), range(slugger, stun, 56, 7532),
        range(slugger, end_percent, 27, 122), range(slugger, scoring, 28, 4589),
        range(slugger, weight, 86, 393),
        // Clincher
        range(clincher, spd, 4, 23), range(clincher, agl, 0, 25),
        // Ropist
        range(ropist, spd, 6, 29), range(ropist, agl, 5, 48),
        // Dancer
        range(dancer, spd, 4, 36), range(dancer, agl, 4, 40),
        // Sissy
        range(sissy, str, 1, 11), range(sissy, kp, 0, 3), range(sissy, spd, 5, 41),
        range(sissy, agl, 7, 51), range(sissy, chn, 8, 13), range(sissy, cnd, 14, 20),
        range(sissy, end, 19, 2634), range(sissy, stun, 18, 4491),
        range(sissy, end_percent, 12, 65), range(sissy, scoring, 71, 10225),
        // Flasher
        range(flasher, str, 9, 36), range(flasher, kp, 3, 12), range(flasher, spd, 5, 24),
        range(flasher, agl, 4, 28), range(flasher, chn, 3, 29), range(flasher, cnd, 4, 13),
        range(flasher, end, 158, 3472), range(flasher, stun, 127, 9516),
        range(flasher, end_percent, 15, 279), range(flasher, scoring, 83, 2511),
        // Balanced
        range(balanced, str, 3, 34), range(balanced, kp, 0, 9), range(balanced, spd, 4, 33),
        range(balanced, agl, 4, 35), range(balanced, chn, 7, 16), range(balanced, cnd, 12, 19),
        range(balanced, end, 37, 4508), range(balanced, stun, 59, 7424),
        range(balanced, end_percent, 24, 117), range(balanced, scoring, 36, 5659)),
    [](const testing::TestParamInfo<range_case>& param_info) { return param_info.param.name; });
