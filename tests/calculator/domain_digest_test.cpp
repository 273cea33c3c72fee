// Every figure of every fighter the window admits, folded into one digest and held against the
// digest of the x87 unit's figures. The test is built once per back end, so a run compares them.

#include "choices.h"
#include "sheet.h"
#include "weight.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ios>

using namespace varnholt;

namespace {

// The x87 build's digest: recompute it only if a figure is meant to change.
constexpr std::uint64_t x87_digest = 0x1bfb469948b1e862;

class digest {
public:
    void add(std::int64_t figure)
    {
        // Each figure is mixed in whole, so that a change anywhere spreads through the digest.
        std::uint64_t x = static_cast<std::uint64_t>(figure) + 0x9e3779b97f4a7c15ULL + value_;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        value_ = x ^ (x >> 31);
        ++count_;
    }
    std::uint64_t value() const { return value_; }
    std::uint64_t count() const { return count_; }

private:
    std::uint64_t value_ = 0;
    std::uint64_t count_ = 0;
};

digest sweep_domain()
{
    digest d;
    for (std::int32_t status = 0; status <= 29; ++status) {
        for (std::int32_t height = -2; height <= 25; ++height) {
            for (int cut = 0; cut < 3; ++cut) {
                for (const fighter_choice& choice : all_choices()) {
                    const fighter_sheet s = compute_sheet(status,
                        { height, static_cast<cut_level>(cut), body_build::normal, choice });
                    for (const std::int64_t figure : { std::int64_t { s.total_aps },
                             std::int64_t { s.stats.str }, std::int64_t { s.stats.kp },
                             std::int64_t { s.stats.spd }, std::int64_t { s.stats.agl },
                             std::int64_t { s.stats.chn }, std::int64_t { s.stats.cnd }, s.end,
                             s.stun, s.end_percent, s.scoring }) {
                        d.add(figure);
                    }
                    for (int build = -3; build <= 3; ++build) {
                        d.add(calc_weight(s.stats.str, s.stats.agl, build, height));
                    }
                }
            }
        }
    }
    return d;
}

} // namespace

TEST(DomainDigest, EveryFigureOfEveryFighterIsTheX87Units)
{
    const digest d = sweep_domain();
    EXPECT_EQ(d.count(), 30ULL * 28 * 3 * 7 * 4 * 3 * 3 * 3 * (11 + 7));
    EXPECT_EQ(d.value(), x87_digest) << std::hex << "0x" << d.value();
}
