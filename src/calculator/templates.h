#pragma once

// One routine per template: total APs T and the inputs in, the six stats out.

#include "fighter.h"

#include <cstdint>

namespace varnholt {

fighter_stats calc_slugger(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_clincher(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_ropist(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_dancer(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_sissy(std::int32_t total_aps, const fighter_inputs& in);
// Flasher ignores the KP level: a Flasher always has "A lot".
fighter_stats calc_flasher(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_balanced(std::int32_t total_aps, const fighter_inputs& in);

// The routine of the chosen template.
fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in);

} // namespace varnholt
