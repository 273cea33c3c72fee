#pragma once

#include "working.h"

#include <cstdint>
#include <string_view>

namespace varnholt {

// Status value (0 and above) to total APs T, 70 .. 110.
std::int32_t calc_aps(std::int32_t status);
std::int32_t calc_aps(std::int32_t status, working_recorder& w);

// A third, rounded down: the largest integer not above x / 3.
std::int32_t third_down(std::int32_t x);

// The same, kept as the step that sets quantity; x is named operand in its rule.
std::int32_t third_down(std::int32_t x, std::string_view quantity, working_cause cause,
    std::string_view rule, working_recorder& w);
inline std::int32_t third_down(
    std::int32_t x, std::string_view, working_cause, std::string_view, no_working&)
{
    return third_down(x);
}

} // namespace varnholt
