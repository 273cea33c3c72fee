// The software extended type against the x87 unit, operation by operation, on random operands
// and on operands built to land on or next to a rounding tie. VARNHOLT_DIFFERENTIAL_PAIRS sets
// the pairs per operation and family (docs/reliability.md has the long run).

#include "decimal_constant.h"
#include "soft_extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>

using namespace varnholt;

namespace {

__extension__ typedef unsigned __int128 uint128;

constexpr std::uint64_t top_bit = std::uint64_t { 1 } << 63;

// The 80-bit memory layout: the significand, then sign and biased exponent.
long double to_x87(const soft_extended& x)
{
    std::uint64_t significand = 0;
    std::uint16_t sign_and_exponent = 0;
    if (x.is_nan()) {
        significand = top_bit | (top_bit >> 1);
        sign_and_exponent = 0x7fff;
    } else if (x.is_infinite()) {
        significand = top_bit;
        sign_and_exponent = 0x7fff;
    } else if (!x.is_zero()) {
        significand = x.bits().significand;
        sign_and_exponent = static_cast<std::uint16_t>(x.bits().exponent + 16383);
    }
    if (!x.is_nan() && x.bits().negative) {
        sign_and_exponent |= 0x8000;
    }
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &sign_and_exponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct x87_fields {
    std::uint64_t significand = 0;
    std::uint16_t sign_and_exponent = 0;
};

x87_fields fields_of(long double x)
{
    x87_fields f;
    std::memcpy(&f.significand, &x, 8);
    std::memcpy(&f.sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return f;
}

std::string describe(long double x)
{
    const x87_fields f = fields_of(x);
    std::ostringstream text;
    text << std::hex << std::setfill('0') << std::setw(4) << f.sign_and_exponent << ':'
         << std::setw(16) << f.significand << std::dec << " (" << std::setprecision(21)
         << static_cast<double>(x) << ")";
    return text.str();
}

// Bit for bit, except that any NaN equals any NaN.
bool same(const soft_extended& soft, long double hardware)
{
    if (soft.is_nan() || std::isnan(hardware)) {
        return soft.is_nan() && std::isnan(hardware);
    }
    const x87_fields a = fields_of(to_x87(soft));
    const x87_fields b = fields_of(hardware);
    return a.significand == b.significand && a.sign_and_exponent == b.sign_and_exponent;
}

std::size_t pairs_per_family()
{
    const char* text = std::getenv("VARNHOLT_DIFFERENTIAL_PAIRS");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 20000;
}

class operand_source {
public:
    explicit operand_source(std::uint64_t seed)
        : rng_(seed)
    {
    }

    std::uint64_t bits() { return rng_(); }
    std::int32_t between(std::int32_t low, std::int32_t high)
    {
        return std::uniform_int_distribution<std::int32_t>(low, high)(rng_);
    }
    bool coin() { return (rng_() & 1) != 0; }

    // A significand with the given number of significant bits, the top one set.
    std::uint64_t significand(int significant_bits)
    {
        const std::uint64_t mask = ~std::uint64_t { 0 } << (64 - significant_bits);
        return (rng_() | top_bit) & mask;
    }

    soft_extended value(std::int32_t low_exponent, std::int32_t high_exponent, int significant = 64)
    {
        return soft_extended::from_bits(
            { coin(), significand(significant), between(low_exponent, high_exponent) });
    }

private:
    std::mt19937_64 rng_;
};

using operands = std::pair<soft_extended, soft_extended>;

// Families of operand pairs, each aimed at a part of the rounding.
operands random_pair(operand_source& s)
{
    return { s.value(-70, 70), s.value(-70, 70) };
}

// Few significant bits: sums, products and quotients land exactly on ties or next to them.
operands short_pair(operand_source& s)
{
    const int bits_a = s.between(1, 64);
    const int bits_b = std::clamp(s.between(63, 68) - bits_a, 1, 64);
    return { s.value(-10, 10, bits_a), s.value(-10, 10, bits_b) };
}

// Exponents a few apart: every alignment, with and without bits shifted out.
operands aligned_pair(operand_source& s)
{
    const soft_extended a = s.value(-20, 20);
    const std::int32_t gap = s.between(0, 130);
    return { a, s.value(a.bits().exponent - gap, a.bits().exponent - gap) };
}

// The second operand is half an ulp of the first, exactly, or a hair above or below.
operands half_ulp_pair(operand_source& s)
{
    const soft_extended a = s.value(-20, 20, s.between(1, 64));
    const std::int32_t half_ulp = a.bits().exponent - 64;
    const std::uint64_t hair = std::uint64_t { 1 } << s.between(0, 62);
    switch (s.between(0, 4)) {
    case 0:
        return { a, soft_extended::from_bits({ s.coin(), top_bit, half_ulp }) };
    case 1:
        return { a, soft_extended::from_bits({ s.coin(), top_bit | hair, half_ulp }) };
    case 2:
        return { a, soft_extended::from_bits({ s.coin(), ~std::uint64_t { 0 }, half_ulp - 1 }) };
    case 3: // one and a half ulps
        return { a,
            soft_extended::from_bits({ s.coin(), top_bit | (top_bit >> 1), half_ulp + 1 }) };
    default: // a power of two less a little: the result drops to the binade below
        return { soft_extended::from_bits({ false, top_bit, a.bits().exponent }),
            soft_extended::from_bits({ true, s.significand(s.between(1, 64)), half_ulp - 1 }) };
    }
}

std::uint64_t multiply_mod(std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
    return static_cast<std::uint64_t>(uint128 { a } * b % m);
}

// A random value in [low, high) that leaves the given residue modulo a modulus far below the span.
std::uint64_t with_residue(operand_source& s, std::uint64_t low, std::uint64_t high,
    std::uint64_t residue, std::uint64_t modulus)
{
    const std::uint64_t first = low + (residue + modulus - low % modulus) % modulus;
    return first + modulus * (s.bits() % ((high - first) / modulus));
}

// Quotients 1/divisor of the last place away from a tie, by an odd divisor d of up to 40 bits.
// With the divisor's significand d << (64 - k), the quotient of a dividend significand a is
// a * 2^k / d, whose rounding depends on a * 2^k mod d alone.
operands near_tie_quotient(operand_source& s)
{
    const int k = s.between(3, 40);
    const std::uint64_t d = (s.bits() >> (64 - k)) | (std::uint64_t { 3 } << (k - 2)) | 1;
    const std::uint64_t divisor = d << (64 - k);
    std::uint64_t inverse_of_power = 1; // of 2^k modulo d, from the inverse of 2, (d + 1) / 2
    for (int i = 0; i < k; ++i) {
        inverse_of_power = multiply_mod(inverse_of_power, (d + 1) / 2, d);
    }
    std::uint64_t dividend = 0;
    if (s.coin()) {
        // A 64-bit quotient: the tie is at a fraction of one half.
        const std::uint64_t residue = s.coin() ? (d - 1) / 2 : (d + 1) / 2;
        dividend = with_residue(s, top_bit, divisor, multiply_mod(residue, inverse_of_power, d), d);
    } else {
        // A 65-bit quotient: the tie is at an odd integer, so just off an integer.
        const std::uint64_t residue = s.coin() ? 1 : d - 1;
        dividend = with_residue(
            s, divisor, ~std::uint64_t { 0 }, multiply_mod(residue, inverse_of_power, d), d);
    }
    return { soft_extended::from_bits({ s.coin(), dividend, s.between(-10, 10) }),
        soft_extended::from_bits({ s.coin(), divisor, s.between(-10, 10) }) };
}

// Square roots: random, exact squares of short values, and a unit in the last place either side.
soft_extended sqrt_operand(operand_source& s)
{
    if (s.between(0, 7) == 0) {
        // The radicands whose root is within 1/2^64 of a tie: (2^63 + 1) 2^63 and (2^64 - 1) 2^64.
        constexpr std::uint64_t edges[]
            = { top_bit, top_bit + 1, ~std::uint64_t { 0 } - 1, ~std::uint64_t { 0 } };
        return soft_extended::from_bits({ false, edges[s.between(0, 3)], s.between(-70, 70) });
    }
    if (s.coin()) {
        const soft_extended x = s.value(-70, 70);
        return s.between(0, 15) == 0 || !x.bits().negative ? x : -x; // a few negative ones
    }
    const int bits = s.between(1, 32);
    const soft_extended root(s.significand(bits) >> (64 - bits));
    extended_bits square = (root * root).bits();
    const std::int32_t nudge = s.between(-1, 1);
    if (square.significand != top_bit && square.significand != ~std::uint64_t { 0 }) {
        square.significand += static_cast<std::uint64_t>(nudge);
    }
    square.exponent += 2 * s.between(-10, 10) + s.between(0, 1);
    return soft_extended::from_bits(square);
}

// Values for Round and Trunc: below 2^63, with halves and near halves.
soft_extended integer_operand(operand_source& s)
{
    if (s.coin()) {
        return s.value(-3, 62);
    }
    // n + 1/2 from the odd integer 2n + 1, then perhaps a unit in the last place either side.
    const int bits = s.between(1, 63);
    const std::uint64_t odd = (s.significand(bits) >> (64 - bits)) | 1;
    const int zeros = std::countl_zero(odd);
    extended_bits b { s.coin(), odd << zeros, 62 - zeros };
    b.significand += static_cast<std::uint64_t>(s.between(-1, 1));
    if (b.significand < top_bit) {
        b.significand = top_bit;
    }
    return soft_extended::from_bits(b);
}

template <typename Make, typename Check>
void run_families(std::initializer_list<Make> families, Check check)
{
    std::uint64_t seed = 1;
    for (const Make& make : families) {
        operand_source source(seed++);
        int failures = 0;
        for (std::size_t i = 0; i < pairs_per_family() && failures < 10; ++i) {
            failures += check(make(source)) ? 0 : 1;
        }
        EXPECT_EQ(failures, 0) << "family " << seed - 1;
    }
}

using pair_maker = std::function<operands(operand_source&)>;

struct binary_case {
    const char* name;
    std::function<soft_extended(soft_extended, soft_extended)> soft;
    std::function<long double(long double, long double)> hardware;
};

void PrintTo(const binary_case& c, std::ostream* os)
{
    *os << c.name;
}

class BinaryOperation : public testing::TestWithParam<binary_case> { };

TEST_P(BinaryOperation, RoundsExactlyAsTheX87Unit)
{
    const binary_case& op = GetParam();
    run_families<pair_maker>(
        { random_pair, short_pair, aligned_pair, half_ulp_pair, near_tie_quotient },
        [&](const operands& p) {
            const long double a = to_x87(p.first);
            const long double b = to_x87(p.second);
            const soft_extended soft = op.soft(p.first, p.second);
            const long double hardware = op.hardware(a, b);
            if (same(soft, hardware)) {
                return true;
            }
            ADD_FAILURE() << op.name << " of " << describe(a) << " and " << describe(b) << ": x87 "
                          << describe(hardware) << ", software " << describe(to_x87(soft));
            return false;
        });
}

INSTANTIATE_TEST_SUITE_P(Extended, BinaryOperation,
    testing::Values(binary_case { "sum", std::plus<soft_extended>(), std::plus<long double>() },
        binary_case { "difference", std::minus<soft_extended>(), std::minus<long double>() },
        binary_case { "product", std::multiplies<soft_extended>(), std::multiplies<long double>() },
        binary_case { "quotient", std::divides<soft_extended>(), std::divides<long double>() }),
    [](const testing::TestParamInfo<binary_case>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(Comparison, OrdersAsTheX87Unit)
{
    run_families<pair_maker>({ random_pair, short_pair, half_ulp_pair }, [](operands p) {
        if (p.second.bits().exponent % 4 == 0) {
            p.second = p.first; // equal values too
        }
        const long double a = to_x87(p.first);
        const long double b = to_x87(p.second);
        const bool agree = (p.first < p.second) == (a < b) && (p.first == p.second) == (a == b)
            && (p.first > p.second) == (a > b) && (p.first <= p.second) == (a <= b);
        EXPECT_TRUE(agree) << describe(a) << " against " << describe(b);
        return agree;
    });
}

using value_maker = std::function<soft_extended(operand_source&)>;

TEST(SquareRoot, RoundsExactlyAsTheX87Unit)
{
    run_families<value_maker>({ sqrt_operand }, [](const soft_extended& x) {
        const long double hardware = std::sqrt(to_x87(x));
        const soft_extended soft = square_root(x);
        EXPECT_TRUE(same(soft, hardware))
            << "sqrt of " << describe(to_x87(x)) << ": x87 " << describe(hardware) << ", software "
            << describe(to_x87(soft));
        return same(soft, hardware);
    });
}

TEST(RoundAndTrunc, GiveTheX87UnitsIntegers)
{
    run_families<value_maker>({ integer_operand }, [](const soft_extended& x) {
        const long double hardware = to_x87(x);
        const bool agree = nearest_int64(x) == std::llrint(hardware)
            && toward_zero_int64(x) == static_cast<std::int64_t>(hardware);
        EXPECT_TRUE(agree) << describe(hardware) << ": x87 " << std::llrint(hardware) << " and "
                           << static_cast<std::int64_t>(hardware) << ", software "
                           << nearest_int64(x) << " and " << toward_zero_int64(x);
        return agree;
    });
}

// Conversions to double, including results that are subnormal or overflow.
TEST(ToDouble, RoundsAsTheX87Unit)
{
    run_families<value_maker>({ [](operand_source& s) { return s.value(-1100, 1100); },
                                  [](operand_source& s) { return s.value(-1080, -1018); },
                                  [](operand_source& s) { return s.value(1020, 1025); } },
        [](const soft_extended& x) {
            const double hardware = static_cast<double>(to_x87(x));
            const double soft = static_cast<double>(x);
            const bool agree = std::memcmp(&hardware, &soft, sizeof soft) == 0;
            EXPECT_TRUE(agree) << describe(to_x87(x)) << ": x87 " << hardware << ", software "
                               << soft;
            return agree;
        });
}

TEST(FromDouble, IsExact)
{
    operand_source source(7);
    for (std::size_t i = 0; i < pairs_per_family(); ++i) {
        const std::uint64_t bits = source.bits();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_TRUE(same(soft_extended(d), static_cast<long double>(d))) << d;
    }
}

std::string decimal_text(uint128 value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// The digits with a point before the last `fraction_digits` of them.
std::string with_point(const std::string& digits, std::size_t fraction_digits)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == digits.size() - fraction_digits) {
            text.push_back('.');
        }
        text.push_back(digits[i]);
    }
    return text;
}

// Random decimals, with a point anywhere and an exponent or none.
std::string random_decimal(operand_source& s)
{
    std::string text = decimal_text(s.bits() >> s.between(0, 63));
    if (s.coin()) {
        text += decimal_text(s.bits() >> s.between(0, 63));
    }
    text = with_point(
        text, static_cast<std::size_t>(s.between(0, static_cast<std::int32_t>(text.size()))));
    if (s.coin()) {
        text.push_back('e');
        text += std::to_string(s.between(-30, 30));
    }
    return text;
}

// Exact ties between two 64-bit significands, m x 2^-j with m odd of 65 bits, written out in full
// (m x 5^j, then a point j digits from the end); or a hair above or below one.
std::string tie_decimal(operand_source& s)
{
    const int j = s.between(0, 26);
    uint128 value = (uint128 { 1 } << 64) | s.bits() | 1;
    for (int i = 0; i < j; ++i) {
        value *= 5;
    }
    const std::string text = with_point(decimal_text(value), static_cast<std::size_t>(j));
    switch (s.between(0, 2)) {
    case 0:
        return text;
    case 1:
        return text + "000000000001";
    default: {
        return with_point(decimal_text(value - 1), static_cast<std::size_t>(j)) + "999999999999";
    }
    }
}

TEST(DecimalConstant, RoundsAsTheCLibrarysStrtold)
{
    run_families<std::function<std::string(operand_source&)>>(
        { random_decimal, tie_decimal }, [](const std::string& text) {
            const long double hardware = std::strtold(text.c_str(), nullptr);
            const soft_extended parsed = soft_extended::from_bits(parse_decimal(text));
            EXPECT_TRUE(same(parsed, hardware)) << text << ": strtold " << describe(hardware)
                                                << ", parsed " << describe(to_x87(parsed));
            return same(parsed, hardware);
        });
}

// Special values: the x87 unit's IEEE rules for zeros, infinities and NaN.
TEST(SpecialValues, FollowTheX87Unit)
{
    const soft_extended values[] = { soft_extended(0.0), -soft_extended(0.0),
        soft_extended::infinity(), soft_extended::infinity(true), soft_extended::quiet_nan(),
        soft_extended(1.5), soft_extended(-3.25) };
    for (const soft_extended& a : values) {
        EXPECT_TRUE(same(square_root(a), std::sqrt(to_x87(a)))) << describe(to_x87(a));
        for (const soft_extended& b : values) {
            const long double x = to_x87(a);
            const long double y = to_x87(b);
            const std::string pair = describe(x) + " and " + describe(y);
            EXPECT_TRUE(same(a + b, x + y)) << "sum of " << pair;
            EXPECT_TRUE(same(a - b, x - y)) << "difference of " << pair;
            EXPECT_TRUE(same(a * b, x * y)) << "product of " << pair;
            EXPECT_TRUE(same(a / b, x / y)) << "quotient of " << pair;
            EXPECT_EQ(a < b, x < y) << pair;
            EXPECT_EQ(a == b, x == y) << pair;
        }
    }
}

} // namespace
