#include "weight.h"

#include "extended.h"

namespace varnholt {
namespace {

// The signed square root of a stat's distance from 10, rounded to double.
double signed_root_from_ten(std::int32_t stat)
{
    if (stat > 10) {
        return static_cast<double>(checked_sqrt(stat - 10));
    }
    return static_cast<double>(-checked_sqrt(10 - stat));
}

} // namespace

weight_of_stats calc_weight_of_stats(std::int32_t str, std::int32_t agl)
{
    const extended rs = signed_root_from_ten(str);
    const extended ra = signed_root_from_ten(agl);
    return { ((0.05_ext * rs) + 1) * (1 - (0.05_ext * ra)) };
}

std::int64_t calc_weight(const weight_of_stats& stats, std::int32_t build_offset, std::int32_t hgt)
{
    const std::int32_t h = hgt + 60;
    const double f = static_cast<double>(stats.factor * ((build_offset * 0.02_ext) + 1));
    const double w = static_cast<double>((h * h * h * static_cast<extended>(f)) / 2000);
    // Round down, except that a fraction above 0.99999 rounds up.
    return round_even(w - 0.49999_ext);
}

std::int64_t calc_weight(
    std::int32_t str, std::int32_t agl, std::int32_t build_offset, std::int32_t hgt)
{
    return calc_weight(calc_weight_of_stats(str, agl), build_offset, hgt);
}

} // namespace varnholt
