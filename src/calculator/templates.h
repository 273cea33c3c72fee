#pragma once

// One routine per template: total APs T and the inputs in, the six stats out. Each also comes
// with a working_recorder, which keeps every step it takes (working.h).

#include "fighter.h"
#include "working.h"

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

fighter_stats calc_slugger(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_clincher(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_ropist(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_dancer(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_sissy(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_flasher(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);
fighter_stats calc_balanced(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);

// The routine of the chosen template.
fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in);
fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w);

} // namespace varnholt
