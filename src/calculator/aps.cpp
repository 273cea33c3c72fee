#include "aps.h"

#include "domain.h"
#include "extended.h"

#include <algorithm>

namespace varnholt {

std::int32_t calc_aps(std::int32_t status)
{
    const std::int32_t capped = std::min(highest_distinct_status, status);
    const std::int64_t bonus = std::max<std::int64_t>(0, trunc_toward_zero((capped - 4) / 2.0_ext));
    return low32(70 + capped + bonus);
}

std::int32_t third_down(std::int32_t x)
{
    // Subtracting just under a half makes Round act as floor for every integer x.
    return low32(round_even(x / 3.0_ext - 0.49999_ext));
}

} // namespace varnholt
