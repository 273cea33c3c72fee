/*
 * Picks the calculation for the chosen template. Both public overloads go through one switch, and
 * the parameter pack, empty or holding the recorder, decides which overload of each routine is
 * called.
 */
#include "templates.h"

namespace varnholt {
namespace {

// Extra is nothing, or the recorder that the chosen routine takes too.
template <typename... Extra>
fighter_stats chosen_template(std::int32_t total_aps, const fighter_inputs& in, Extra&... extra)
{
    // There is no default branch, so a new enumerator needs its own case here or it falls through
    // to the empty result.
    switch (in.choice.which) {
    case fighter_template::slugger:
        return calc_slugger(total_aps, in, extra...);
    case fighter_template::clincher:
        return calc_clincher(total_aps, in, extra...);
    case fighter_template::ropist:
        return calc_ropist(total_aps, in, extra...);
    case fighter_template::dancer:
        return calc_dancer(total_aps, in, extra...);
    case fighter_template::sissy:
        return calc_sissy(total_aps, in, extra...);
    case fighter_template::flasher:
        return calc_flasher(total_aps, in, extra...);
    case fighter_template::balanced:
        return calc_balanced(total_aps, in, extra...);
    }
    // Reached only when the value matches no case; the caller gets an empty-brace result, not an
    // exception.
    return {};
}

} // namespace

fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in)
{
    return chosen_template(total_aps, in);
}

fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return chosen_template(total_aps, in, w);
}

} // namespace varnholt
