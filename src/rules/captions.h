#pragma once

// The three rating lines, as every client words them.

#include <cstdint>
#include <string>

namespace varnholt {

// "Damage Efficiency (End/Stun): 1234/5678": End stands first, unlike the stored caption.
std::string efficiency_caption(std::int64_t end, std::int64_t stun);

// "Damage Efficiency% (End): 97%"
std::string percentage_caption(std::int64_t end_percent);

// "Scoring Rating: 1234"
std::string scoring_caption(std::int64_t scoring);

} // namespace varnholt
