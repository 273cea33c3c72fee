/*
 * Builds the rating lines by putting a fixed label before the digits of std::to_string, so a
 * negative value keeps its minus sign.
 */
#include "captions.h"

namespace varnholt {

std::string efficiency_caption(std::int64_t end, std::int64_t stun)
{
    return "Damage Efficiency (End/Stun): " + std::to_string(end) + '/' + std::to_string(stun);
}

std::string percentage_caption(std::int64_t end_percent)
{
    return "Damage Efficiency% (End): " + std::to_string(end_percent) + '%';
}

std::string scoring_caption(std::int64_t scoring)
{
    return "Scoring Rating: " + std::to_string(scoring);
}

} // namespace varnholt
