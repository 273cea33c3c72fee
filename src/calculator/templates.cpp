/*
 * Hands the AP total and the inputs unchanged to the routine of the chosen template and returns
 * its stats as they come.
 */
#include "templates.h"

namespace varnholt {

fighter_stats calc_template(std::int32_t total_aps, const fighter_inputs& in)
{
    switch (in.choice.which) {
    case fighter_template::slugger:
        return calc_slugger(total_aps, in);
    case fighter_template::clincher:
        return calc_clincher(total_aps, in);
    case fighter_template::ropist:
        return calc_ropist(total_aps, in);
    case fighter_template::dancer:
        return calc_dancer(total_aps, in);
    case fighter_template::sissy:
        return calc_sissy(total_aps, in);
    case fighter_template::flasher:
        return calc_flasher(total_aps, in);
    case fighter_template::balanced:
        return calc_balanced(total_aps, in);
    }
    // Reached when the choice holds none of the values above; the stats are then
    // value-initialized.
    return {};
}

} // namespace varnholt
