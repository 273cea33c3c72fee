/*
 * Computes a weight in two stages: STR and AGL give a factor, then build offset and HGT turn it
 * into a whole number. The factor can be kept and reused across builds, and the split and direct
 * calls share the same templates, so they agree. Some intermediates are narrowed to double and
 * others stay extended; moving a conversion can change the result.
 */
#include "weight.h"

#include "extended.h"

namespace varnholt {
namespace {

// Named here, outside the routines' templates, so that every compiler folds them.
constexpr extended root_weight = 0.05_ext;
constexpr extended build_step = 0.02_ext;
constexpr extended just_under_half = 0.49999_ext;

// The rules of one stat's root, by the side of 10 it is on.
struct root_rules {
    // Each rule names exactly one braced value, as one stat is passed with it; the recorder throws
    // std::logic_error when the counts differ.
    std::string_view quantity;
    std::string_view above_ten;
    std::string_view otherwise;
};

constexpr root_rules str_root { "STR root", "sqrt({STR} − 10)", "−sqrt(10 − {STR})" };
constexpr root_rules agl_root { "AGL root", "sqrt({AGL} − 10)", "−sqrt(10 − {AGL})" };

// The signed square root of a stat's distance from 10, rounded to double.
template <typename Working>
double signed_root_from_ten(const root_rules& rules, std::int32_t stat, Working& w)
{
    // Testing the side first keeps the radicand from going negative: 14 gives 2, 6 gives -2, and
    // 10 itself takes the second path to a zero root.
    if (stat > 10) {
        const double root = static_cast<double>(checked_sqrt(stat - 10));
        w.step(rules.quantity, working_cause::none, rules.above_ten, { stat }, as_real(root));
        return root;
    }
    const double root = static_cast<double>(-checked_sqrt(10 - stat));
    w.step(rules.quantity, working_cause::none, rules.otherwise, { stat }, as_real(root));
    return root;
}

template <typename Working>
weight_of_stats weight_of_stats_over(std::int32_t str, std::int32_t agl, Working& w)
{
    const extended rs = signed_root_from_ten(str_root, str, w);
    const extended ra = signed_root_from_ten(agl_root, agl, w);
    // STR above 10 raises the factor and AGL above 10 lowers it: STR 14 and AGL 6 give 1.1 × 1.1 =
    // 1.21.
    const extended factor = ((root_weight * rs) + 1) * (1 - (root_weight * ra));
    w.step("stats factor", working_cause::none,
        "((0.05 × {STR root}) + 1) × (1 − (0.05 × {AGL root}))", { as_real(rs), as_real(ra) },
        as_real(factor));
    return { factor };
}

template <typename Working>
std::int64_t weight_over(
    const weight_of_stats& stats, std::int32_t build_offset, std::int32_t hgt, Working& w)
{
    const std::int32_t h = hgt + 60;
    const double f = static_cast<double>(stats.factor * ((build_offset * build_step) + 1));
    w.step("weight factor", working_cause::none, "{stats factor} × (({build offset} × 0.02) + 1)",
        { as_real(stats.factor), build_offset }, as_real(f));
    // The cube is taken in 32-bit integers before widening, so h must not exceed 1290. With HGT 12
    // and f = 1, 72³ / 2000 is 186.624.
    const double mass = static_cast<double>((h * h * h * static_cast<extended>(f)) / 2000);
    w.step("w", working_cause::none, "(({HGT} + 60)³ × {weight factor}) / 2000",
        { hgt, as_real(f) }, as_real(mass));
    // Round down, except that a fraction above 0.99999 rounds up.
    const extended below = mass - just_under_half;
    // 186.624 becomes 186.12401 and gives 186. A whole 187 becomes 186.50001 and stays 187,
    // whereas subtracting a full half would leave it on a tie.
    const std::int64_t weight = round_even(below);
    w.rounded(
        "weight", working_cause::none, "Round({w} − 0.49999)", { as_real(mass) }, below, weight);
    return weight;
}

} // namespace

weight_of_stats calc_weight_of_stats(std::int32_t str, std::int32_t agl)
{
    no_working w;
    return weight_of_stats_over(str, agl, w);
}

std::int64_t calc_weight(const weight_of_stats& stats, std::int32_t build_offset, std::int32_t hgt)
{
    no_working w;
    return weight_over(stats, build_offset, hgt, w);
}

std::int64_t calc_weight(
    std::int32_t str, std::int32_t agl, std::int32_t build_offset, std::int32_t hgt)
{
    return calc_weight(calc_weight_of_stats(str, agl), build_offset, hgt);
}

std::int64_t calc_weight(std::int32_t str, std::int32_t agl, std::int32_t build_offset,
    std::int32_t hgt, working_recorder& w)
{
    return weight_over(weight_of_stats_over(str, agl, w), build_offset, hgt, w);
}

} // namespace varnholt
