#pragma once

#include <cstdint>

namespace varnholt {

// Status value (0 and above) to total APs T, 70 .. 110.
std::int32_t calc_aps(std::int32_t status);

// A third, rounded down: the largest integer not above x / 3.
std::int32_t third_down(std::int32_t x);

} // namespace varnholt
