#include "sheet.h"

#include "aps.h"
#include "ratings.h"
#include "templates.h"
#include "weight.h"

namespace varnholt {

fighter_sheet compute_sheet(std::int32_t status, fighter_template which, const fighter_inputs& in)
{
    fighter_sheet sheet;
    sheet.total_aps = calc_aps(status);
    sheet.stats = calc_template(which, sheet.total_aps, in);
    sheet.end = end_rating(sheet.stats);
    sheet.stun = stun_rating(sheet.stats);
    sheet.end_percent = end_percentage(sheet.stats, sheet.total_aps, in.height);
    sheet.scoring = scoring_rating(sheet.stats);
    sheet.weight = static_cast<std::int32_t>(
        calc_weight(sheet.stats.str, sheet.stats.agl, in.build_offset(), in.height));
    return sheet;
}

} // namespace varnholt
