// The extended type the calculator was built with, whichever back end that is: its decimal
// constants, its roundings and its conversions give the x87 unit's results.

#include "extended.h"

#include <gtest/gtest.h>
#include <limits>

using namespace varnholt;

namespace {

struct constant_case {
    extended value;
    // Sign, significand and power of two, with the leading one of the significand stored
    // explicitly: 0xc000000000000000 with power 1 stands for 1.5 x 2, which is 3.0.
    extended_bits x87; // what the x87 unit makes of the literal
    const char* text;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside
// constant_case; without it a failing case would be listed as raw bytes.
void PrintTo(const constant_case& c, std::ostream* os)
{
    *os << c.text;
}

class DecimalConstant : public testing::TestWithParam<constant_case> { };

TEST_P(DecimalConstant, IsTheX87LiteralBitForBit)
{
    EXPECT_TRUE(GetParam().value == extended_from_bits(GetParam().x87));
}

// Every constant of the fighter rules, and one a hair below a tie.
INSTANTIATE_TEST_SUITE_P(FighterRules, DecimalConstant,
    testing::Values(constant_case { 0.43_ext, { false, 0xdc28f5c28f5c28f6ULL, -2 }, "0.43" },
        constant_case { 0.27_ext, { false, 0x8a3d70a3d70a3d71ULL, -2 }, "0.27" },
        constant_case { 0.35_ext, { false, 0xb333333333333333ULL, -2 }, "0.35" },
        constant_case { 0.25_ext, { false, 0x8000000000000000ULL, -2 }, "0.25" },
        constant_case { 0.41_ext, { false, 0xd1eb851eb851eb85ULL, -2 }, "0.41" },
        constant_case { 0.24_ext, { false, 0xf5c28f5c28f5c28fULL, -3 }, "0.24" },
        constant_case { 0.63_ext, { false, 0xa147ae147ae147aeULL, -1 }, "0.63" },
        constant_case { 0.45_ext, { false, 0xe666666666666666ULL, -2 }, "0.45" },
        constant_case { 0.22_ext, { false, 0xe147ae147ae147aeULL, -3 }, "0.22" },
        constant_case { 0.2_ext, { false, 0xcccccccccccccccdULL, -3 }, "0.2" },
        constant_case { 0.39_ext, { false, 0xc7ae147ae147ae14ULL, -2 }, "0.39" },
        constant_case { 0.08_ext, { false, 0xa3d70a3d70a3d70aULL, -4 }, "0.08" },
        constant_case { 0.4_ext, { false, 0xcccccccccccccccdULL, -2 }, "0.4" },
        constant_case { 0.31_ext, { false, 0x9eb851eb851eb852ULL, -2 }, "0.31" },
        constant_case { 0.21_ext, { false, 0xd70a3d70a3d70a3dULL, -3 }, "0.21" },
        constant_case { 0.33_ext, { false, 0xa8f5c28f5c28f5c3ULL, -2 }, "0.33" },
        constant_case { 0.28_ext, { false, 0x8f5c28f5c28f5c29ULL, -2 }, "0.28" },
        constant_case { 0.26_ext, { false, 0x851eb851eb851eb8ULL, -2 }, "0.26" },
        constant_case { 0.32_ext, { false, 0xa3d70a3d70a3d70aULL, -2 }, "0.32" },
        constant_case { 0.07156_ext, { false, 0x928e0c9d9d3458cdULL, -4 }, "0.07156" },
        constant_case { 0.05_ext, { false, 0xcccccccccccccccdULL, -5 }, "0.05" },
        constant_case { 0.02_ext, { false, 0xa3d70a3d70a3d70aULL, -6 }, "0.02" },
        constant_case { 0.49999_ext, { false, 0xfffeb074a771c971ULL, -2 }, "0.49999" },
        constant_case { 2.0_ext, { false, 0x8000000000000000ULL, 1 }, "2.0" },
        constant_case { 3.0_ext, { false, 0xc000000000000000ULL, 1 }, "3.0" },
        constant_case { 9223372036854775808.0_ext, { false, 0x8000000000000000ULL, 63 }, "2^63" },
        constant_case {
            13.4999999999999995_ext, { false, 0xd7fffffffffffdc0ULL, 3 }, "13.4999999999999995" },
        constant_case { 18446744073709551617_ext, { false, 0x8000000000000000ULL, 64 },
            "2^64 + 1, a tie, to even" },
        constant_case { 18446744073709551619_ext, { false, 0x8000000000000002ULL, 64 },
            "2^64 + 3, a tie, to even" }),
    [](const testing::TestParamInfo<constant_case>& param_info) {
        // The index serves as the name because GoogleTest takes only letters, digits and
        // underscores there, which rules out texts such as 0.43 or 2^63. Inserting a case renames
        // those after it.
        return "constant_" + std::to_string(param_info.index);
    });

// With a single rounding of each step, 90 x 0.35 is exactly 31.5 and Round gives 32; a wider
// intermediate format rounded again would give 31.
TEST(Arithmetic, EachStepIsRoundedOnceToSixtyFourBits)
{
    // The stored 0.35 is 0.2 of a last place too small. Times 90 that makes 18, against 64 such
    // units in a last place of the product, so the nearest value is 31.5 itself and the tie goes
    // to 32.
    EXPECT_EQ(round_even(90 * 0.35_ext), 32);
    EXPECT_EQ(round_even(90 * 0.35_ext * extended(1.0)), 32);
}

TEST(Arithmetic, MixesIntegersAndDoublesExactly)
{
    EXPECT_TRUE(extended(0.1) != 0.1_ext); // the double's value, not the decimal's
    // A double carries 53 significant bits, so the tail is d000 where the literal's would run on
    // to cccd.
    EXPECT_TRUE(extended(0.1) == extended_from_bits({ false, 0xccccccccccccd000ULL, -4 }));
    // The int becomes an extended before the addition; as an int sum this would overflow.
    EXPECT_TRUE(extended(2147483647) + 1 == 2147483648.0_ext);
    EXPECT_TRUE(1 - 0.25_ext == 0.75_ext);
    EXPECT_TRUE(-(3 / 2.0_ext) == -1.5_ext);
}

TEST(Conversion, ToDoubleRoundsToNearestWithTiesToEven)
{
    // A double's last place at 1.0 is 0x800 in the longer significand. The tail 0x400 is half of
    // it and falls back to the even 1.0, 0xc00 is one and a half and climbs to the even two, and
    // 0x401 is no longer a tie.
    const extended one_and_half_ulp = extended_from_bits({ false, 0x8000000000000400ULL, 0 });
    const extended three_halves_ulp = extended_from_bits({ false, 0x8000000000000c00ULL, 0 });
    const extended above_half_ulp = extended_from_bits({ false, 0x8000000000000401ULL, 0 });
    EXPECT_EQ(static_cast<double>(one_and_half_ulp), 1.0);
    EXPECT_EQ(static_cast<double>(three_halves_ulp), 1.0 + 0x1p-51);
    EXPECT_EQ(static_cast<double>(above_half_ulp), 1.0 + 0x1p-52);
}

TEST(SquareRoot, IsCorrectlyRoundedAndRefusesNegatives)
{
    EXPECT_TRUE(checked_sqrt(2) == extended_from_bits({ false, 0xb504f333f9de6484ULL, 0 }));
    EXPECT_TRUE(checked_sqrt(0) == 0);
    EXPECT_THROW(checked_sqrt(-1), invalid_float_operation);
}

TEST(Trunc, RefusesValuesWithoutAnInteger)
{
    // Half below 2^63 needs all 64 bits, 63 for the integer and one for the .5, so the argument is
    // exact before the fraction is cut off.
    EXPECT_EQ(trunc_toward_zero(-9223372036854775807.5_ext), -9223372036854775807LL);
    EXPECT_THROW(trunc_toward_zero(9223372036854775808.0_ext), invalid_float_operation);
    // This value would fit an int64 but is refused too: the x87 stores the same pattern when a
    // conversion fails.
    EXPECT_THROW(trunc_toward_zero(-9223372036854775808.0_ext), invalid_float_operation);
    // Comparisons with a NaN are false, so bounds written as too large or too small would not
    // catch it.
    EXPECT_THROW(trunc_toward_zero(extended(std::numeric_limits<double>::quiet_NaN())),
        invalid_float_operation);
}

} // namespace
