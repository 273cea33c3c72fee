#pragma once

// A whole fighter at once, for clients that do not show results step by step.

#include "fighter.h"

#include <cstdint>

namespace varnholt {

struct fighter_sheet {
    std::int32_t total_aps = 0;
    fighter_stats stats;
    std::int64_t end = 0;
    std::int64_t stun = 0;
    std::int64_t end_percent = 0;
    std::int64_t scoring = 0;
    std::int32_t weight = 0;
};

// Status value (0 and above) and checked inputs to the finished fighter.
fighter_sheet compute_sheet(std::int32_t status, fighter_template which, const fighter_inputs& in);

} // namespace varnholt
