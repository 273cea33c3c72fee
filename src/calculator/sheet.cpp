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
    out.efficiency(end, stun_rating(s));
    out.percentage(end_percentage(s, total_aps, in.height));
    out.scoring(scoring_rating(s));
    out.weight(static_cast<std::int32_t>(calc_weight(s.str, s.agl, in.build_offset(), in.height)));
}

namespace {

class sheet_writer final : public epilogue_writer {
public:
    explicit sheet_writer(fighter_sheet& sheet)
        : sheet_(sheet)
    {
    }
    void stats(const fighter_stats& s) override { sheet_.stats = s; }
    void efficiency(std::int64_t end, std::int64_t stun) override
    {
        sheet_.end = end;
        sheet_.stun = stun;
    }
    void percentage(std::int64_t end_percent) override { sheet_.end_percent = end_percent; }
    void scoring(std::int64_t scoring) override { sheet_.scoring = scoring; }
    void weight(std::int32_t weight) override { sheet_.weight = weight; }

private:
    fighter_sheet& sheet_;
};

} // namespace

fighter_sheet compute_sheet(std::int32_t status, const fighter_inputs& in)
{
    fighter_sheet sheet;
    sheet.total_aps = calc_aps(status);
    sheet_writer writer(sheet);
    run_epilogue(calc_template(sheet.total_aps, in), sheet.total_aps, in, writer);
    return sheet;
}

} // namespace varnholt
