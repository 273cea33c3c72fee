// Every fighter the window admits, checked against the invariants of its template.

#include "aps.h"
#include "ratings.h"
#include "templates.h"
#include "weight.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace varnholt;

namespace {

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

std::ostream& operator<<(std::ostream& os, const span& s)
{
    return os << s.low << " to " << s.high;
}

struct observed {
    span str, kp, spd, agl, chn, cnd, end, stun, end_percent, scoring, weight;
    std::int64_t unbalanced = 0; // fighters whose stats, HGT and cut cost miss T (plus any bonus)
};

// The ranges each template promises over all admitted inputs; -1 marks a range left unstated.
struct promised {
    fighter_template which;
    std::array<std::int64_t, 22>
        ranges; // str, kp, spd, agl, chn, cnd, end, stun, pct, score, weight
};

// The surplus the Ropist's CHN raise adds on top of T.
std::int32_t allowed_surplus(
    fighter_template which, const fighter_stats& s, const fighter_inputs& in)
{
    if (which == fighter_template::ropist && in.kp != kp_level::none) {
        return s.kp / 3;
    }
    return 0;
}

constexpr std::array all_templates { fighter_template::slugger, fighter_template::clincher,
    fighter_template::ropist, fighter_template::dancer, fighter_template::sissy,
    fighter_template::flasher, fighter_template::balanced };
constexpr std::array all_biases { stat_bias::str, stat_bias::spd, stat_bias::agl, stat_bias::none };
constexpr std::array all_kp { kp_level::none, kp_level::a_little, kp_level::a_lot };
constexpr std::array all_levels { level::low, level::average, level::high };

std::array<observed, 7> sweep_domain()
{
    std::array<observed, 7> seen {};
    for (std::int32_t status = 0; status <= 29; ++status) {
        const std::int32_t total = calc_aps(status);
        for (std::int32_t height = -2; height <= 25; ++height) {
            for (int cut = 0; cut < 3; ++cut) {
                for (const auto which : all_templates) {
                    observed& o = seen[static_cast<std::size_t>(which)];
                    for (const auto bias : all_biases) {
                        for (const auto kp : all_kp) {
                            for (const auto chn : all_levels) {
                                for (const auto cnd : all_levels) {
                                    const fighter_inputs in { height, cut, 3, bias, kp, chn, cnd };
                                    const fighter_stats s = calc_template(which, total, in);
                                    o.str.add(s.str);
                                    o.kp.add(s.kp);
                                    o.spd.add(s.spd);
                                    o.agl.add(s.agl);
                                    o.chn.add(s.chn);
                                    o.cnd.add(s.cnd);
                                    o.end.add(end_rating(s));
                                    o.stun.add(stun_rating(s));
                                    o.end_percent.add(end_percentage(s, total, height));
                                    o.scoring.add(scoring_rating(s));
                                    for (int build = -3; build <= 3; ++build) {
                                        o.weight.add(calc_weight(s.str, s.agl, build, height));
                                    }
                                    const std::int32_t sum = s.str + s.kp + s.spd + s.agl + s.chn
                                        + s.cnd + height + in.cut_cost();
                                    if (sum != total + allowed_surplus(which, s, in)) {
                                        ++o.unbalanced;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return seen;
}

const std::array<observed, 7>& domain()
{
    static const std::array<observed, 7> seen = sweep_domain();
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
        EXPECT_LT(o.str.high, 100);
        EXPECT_LT(o.weight.high, 500);
    }
}

struct range_case {
    const char* name;
    fighter_template which;
    span observed::*field;
    span expected;
};

void PrintTo(const range_case& c, std::ostream* os)
{
    *os << c.name;
}

class DomainRange : public testing::TestWithParam<range_case> { };

TEST_P(DomainRange, MatchesTheTemplatesPromise)
{
    const range_case& c = GetParam();
    EXPECT_EQ(of(c.which).*(c.field), c.expected);
}

#define RANGE(tmpl, field, lo, hi)                                                                 \
    range_case                                                                                     \
    {                                                                                              \
#tmpl "_" #field, fighter_template::tmpl, &observed::field, span                           \
        {                                                                                          \
            lo, hi                                                                                 \
        }                                                                                          \
    }

INSTANTIATE_TEST_SUITE_P(Templates, DomainRange,
    testing::Values(
        // Slugger
        RANGE(slugger, str, 4, 41), RANGE(slugger, kp, 0, 11), RANGE(slugger, spd, 4, 30),
        RANGE(slugger, agl, 3, 32), RANGE(slugger, chn, 8, 18), RANGE(slugger, cnd, 12, 19),
        RANGE(slugger, end, 39, 4839), RANGE(slugger, stun, 56, 7532),
        RANGE(slugger, end_percent, 27, 122), RANGE(slugger, scoring, 28, 4589),
        RANGE(slugger, weight, 86, 393),
        // Clincher
        RANGE(clincher, spd, 4, 23), RANGE(clincher, agl, 0, 25),
        // Ropist
        RANGE(ropist, spd, 6, 29), RANGE(ropist, agl, 5, 48),
        // Dancer
        RANGE(dancer, spd, 4, 36), RANGE(dancer, agl, 4, 40),
        // Sissy
        RANGE(sissy, str, 1, 11), RANGE(sissy, kp, 0, 3), RANGE(sissy, spd, 5, 41),
        RANGE(sissy, agl, 7, 51), RANGE(sissy, chn, 8, 13), RANGE(sissy, cnd, 14, 20),
        RANGE(sissy, end, 19, 2634), RANGE(sissy, stun, 18, 4491),
        RANGE(sissy, end_percent, 12, 65), RANGE(sissy, scoring, 71, 10225),
        // Flasher
        RANGE(flasher, str, 9, 36), RANGE(flasher, kp, 3, 12), RANGE(flasher, spd, 5, 24),
        RANGE(flasher, agl, 4, 28), RANGE(flasher, chn, 3, 29), RANGE(flasher, cnd, 4, 13),
        RANGE(flasher, end, 158, 3472), RANGE(flasher, stun, 127, 9516),
        RANGE(flasher, end_percent, 15, 279), RANGE(flasher, scoring, 83, 2511),
        // Balanced
        RANGE(balanced, str, 3, 34), RANGE(balanced, kp, 0, 9), RANGE(balanced, spd, 4, 33),
        RANGE(balanced, agl, 4, 35), RANGE(balanced, chn, 7, 16), RANGE(balanced, cnd, 12, 19),
        RANGE(balanced, end, 37, 4508), RANGE(balanced, stun, 59, 7424),
        RANGE(balanced, end_percent, 24, 117), RANGE(balanced, scoring, 36, 5659)),
    [](const testing::TestParamInfo<range_case>& param_info) {
        return std::string(param_info.param.name);
    });
