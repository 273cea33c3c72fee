// Every figure of every fighter the window admits, folded into one digest and held against the
// digest of the x87 unit's figures. The test is built once per back end, so a run compares them.

#include "domain_digest.h"

#include <gtest/gtest.h>
#include <ios>

using namespace varnholt;

namespace {

// The x87 build's digest: recompute it only if a figure is meant to change.
constexpr std::uint64_t x87_digest = 0x735dd5fef8ad8fb6;

} // namespace

TEST(DomainDigest, EveryFigureOfEveryFighterIsTheX87Units)
{
    const domain_digest d = digest_domain();
    EXPECT_EQ(d.figures, 29ULL * 28 * 3 * 7 * 4 * 3 * 3 * 3 * (11 + 7));
    EXPECT_EQ(d.value, x87_digest) << std::hex << "0x" << d.value;
}
