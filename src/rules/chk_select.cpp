// The recalculation behind every input: checks, template, results, description.

#include "chk_select.h"

#include "aps.h"
#include "captions.h"
#include "chk_number.h"
#include "description.h"
#include "entry_checks.h"
#include "radio_choices.h"
#include "sheet.h"
#include "templates.h"
#include "vocabulary.h"

#include <optional>

namespace varnholt {
namespace {

fighter_inputs read_inputs(const form_controls& form, fighter_template which)
{
    fighter_inputs in;
    in.height = StrToInt(form.text(entry_box::txtheight));
    in.cut = value_at<cut_level>(form.item_index(drop_down::cmbcuts));
    in.build = value_at<body_build>(form.item_index(drop_down::cmbbuild));
    in.choice = checked_choice(form, which);
    return in;
}

// Shows each result as soon as it is known: a failing square root leaves the later ones as they
// were.
class result_writer final : public epilogue_writer {
public:
    explicit result_writer(form_controls& form)
        : form_(form)
    {
    }
    void stats(const fighter_stats& s) override
    {
        form_.write(output_box::txtstr, std::to_string(s.str));
        form_.write(output_box::txtkp, std::to_string(s.kp));
        form_.write(output_box::txtspd, std::to_string(s.spd));
        form_.write(output_box::txtagl, std::to_string(s.agl));
        form_.write(output_box::txtchn, std::to_string(s.chn));
        form_.write(output_box::txtcnd, std::to_string(s.cnd));
    }
    void efficiency(std::int64_t end, std::int64_t stun) override
    {
        form_.write(rating_label::lbleff, efficiency_caption(end, stun));
    }
    void percentage(std::int64_t end_percent) override
    {
        form_.write(rating_label::lblper, percentage_caption(end_percent));
    }
    void scoring(std::int64_t scoring) override
    {
        form_.write(rating_label::lblscore, scoring_caption(scoring));
    }
    void weight(std::int32_t weight) override
    {
        form_.write(output_box::txtwgt, std::to_string(weight));
    }

private:
    form_controls& form_;
};

void run_template(form_controls& form, fighter_template which, std::int32_t total_aps)
{
    const fighter_inputs in = read_inputs(form, which);
    const fighter_stats stats = calc_template(total_aps, in);
    if (effective_kp(in.choice) != in.choice.kp && !form.is_checked(radio::kp3)) {
        form.check_by_program(radio::kp3);
        // Its click event, raised inside the check: one complete recalculation nested here, which
        // finds "A lot" checked and goes no deeper. This pass then writes the same results again,
        // last.
        chk_select(form);
    }
    result_writer writer(form);
    run_epilogue(stats, total_aps, in, writer);
}

} // namespace

void chk_select(form_controls& form)
{
    // Entries that are not yet numbers end the event silently.
    if (chk_number(form.text(entry_box::txtaps)) != 0) {
        return;
    }
    if (chk_number(form.text(entry_box::txtheight)) != 0) {
        return;
    }
    const entry_check entries
        = check_entries(utf8(form.text(entry_box::txtaps)), utf8(form.text(entry_box::txtheight)));
    if (!entries.admitted()) {
        form.write_memo(entries.refusal);
        return;
    }
    const std::optional<fighter_template> which = checked_template(form);
    if (!which) {
        form.write_memo(no_template_checked);
        return;
    }
    run_template(form, *which, calc_aps(entries.status));
    // Read afresh: a Flasher's pass has checked "A lot" by now.
    form.write_memo(compose_description(checked_choice(form, *which)));
    form.pass_completed();
}

} // namespace varnholt
