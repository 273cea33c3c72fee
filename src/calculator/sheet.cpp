/*
 * Runs the calculation from a status value to a finished fighter: total APs, then the template's
 * stats, then the ratings, then the weight. The epilogue starts from stats already computed and
 * hands each result to a writer as it goes, while the sheet functions return everything together,
 * so an exception from a rating leaves them with no sheet to return.
 */
#include "sheet.h"

#include "aps.h"
#include "ratings.h"
#include "templates.h"
#include "weight.h"

namespace varnholt {

void run_epilogue(
    const fighter_stats& s, std::int32_t total_aps, const fighter_inputs& in, epilogue_writer& out)
{
    out.stats(s);
    const std::int64_t end = end_rating(s);
    // The stun rating is worked out before the call is made, so the writer gets end and stun
    // together or neither.
    out.efficiency(end, stun_rating(s));
    out.percentage(end_percentage(s, total_aps, in.height));
    out.scoring(scoring_rating(s));
    out.weight(static_cast<std::int32_t>(calc_weight(s.str, s.agl, in.build_offset(), in.height)));
}

fighter_sheet compute_unweighed_sheet(std::int32_t status, const fighter_inputs& in)
{
    fighter_sheet sheet;
    sheet.total_aps = calc_aps(status);
    sheet.stats = calc_template(sheet.total_aps, in);
    sheet.end = end_rating(sheet.stats);
    sheet.stun = stun_rating(sheet.stats);
    sheet.end_percent = end_percentage(sheet.stats, sheet.total_aps, in.height);
    sheet.scoring = scoring_rating(sheet.stats);
    return sheet;
}

fighter_sheet compute_sheet(std::int32_t status, const fighter_inputs& in)
{
    fighter_sheet sheet = compute_unweighed_sheet(status, in);
    sheet.weight = static_cast<std::int32_t>(
        calc_weight(sheet.stats.str, sheet.stats.agl, in.build_offset(), in.height));
    return sheet;
}

worked_sheet compute_worked_sheet(std::int32_t status, const fighter_inputs& in)
{
    // One recorder goes through all the calls, so their order here is the order of the steps. The
    // sequence mirrors compute_sheet, and a change to one belongs in the other.
    working_recorder w;
    fighter_sheet sheet;
    sheet.total_aps = calc_aps(status, w);
    sheet.stats = calc_template(sheet.total_aps, in, w);
    sheet.end = end_rating(sheet.stats, w);
    sheet.stun = stun_rating(sheet.stats, w);
    sheet.end_percent = end_percentage(sheet.stats, sheet.total_aps, in.height, w);
    sheet.scoring = scoring_rating(sheet.stats, w);
    sheet.weight = static_cast<std::int32_t>(
        calc_weight(sheet.stats.str, sheet.stats.agl, in.build_offset(), in.height, w));
    return { sheet, w.steps() };
}

} // namespace varnholt
