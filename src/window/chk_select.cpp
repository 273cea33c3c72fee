// The recalculation behind every input: checks, template, results, description.

#include "aps.h"
#include "controls.h"
#include "description.h"
#include "form1.h"
#include "ratings.h"
#include "templates.h"
#include "weight.h"

namespace varnholt {

void TForm1::chk_select()
{
    // Entries that are not yet numbers end the event silently.
    if (chk_number(txtaps) != 0) {
        return;
    }
    if (chk_number(txtheight) != 0) {
        return;
    }
    if (StrToInt(txtaps) < 0) {
        set_memo_text(Memo1, QStringLiteral("Not enough APs"));
        return;
    }
    if (StrToInt(txtheight) > 25) {
        set_memo_text(Memo1, QStringLiteral("Too Tall"));
        return;
    }
    if (StrToInt(txtheight) < -2) {
        set_memo_text(Memo1, QStringLiteral("Too Short"));
        return;
    }
    const std::int32_t status = StrToInt(txtaps);
    const std::optional<fighter_template> which = checked_template();
    if (!which) {
        set_memo_text(Memo1, QStringLiteral("Please select a fighter type!"));
        return;
    }
    run_template(*which, calc_aps(status));
    write_description();
    Q_EMIT recalculated();
}

std::optional<fighter_template> TForm1::checked_template() const
{
    const std::pair<QRadioButton*, fighter_template> buttons[] = {
        { slugger, fighter_template::slugger },
        { clincher, fighter_template::clincher },
        { ropist, fighter_template::ropist },
        { dancer, fighter_template::dancer },
        { sissy, fighter_template::sissy },
        { flasher, fighter_template::flasher },
        { balanced, fighter_template::balanced },
    };
    for (const auto& [button, which] : buttons) {
        if (button->isChecked()) {
            return which;
        }
    }
    return std::nullopt;
}

namespace {
stat_bias checked_bias(const TForm1& f)
{
    if (f.bias1->isChecked()) {
        return stat_bias::str;
    }
    if (f.bias2->isChecked()) {
        return stat_bias::spd;
    }
    if (f.bias3->isChecked()) {
        return stat_bias::agl;
    }
    return stat_bias::none;
}

kp_level checked_kp(const TForm1& f)
{
    if (f.kp2->isChecked()) {
        return kp_level::a_little;
    }
    if (f.kp3->isChecked()) {
        return kp_level::a_lot;
    }
    return kp_level::none;
}

// Average is neither Low nor High.
level checked_level(const QRadioButton* low, const QRadioButton* high)
{
    if (low->isChecked()) {
        return level::low;
    }
    if (high->isChecked()) {
        return level::high;
    }
    return level::average;
}
} // namespace

fighter_inputs TForm1::read_inputs() const
{
    fighter_inputs in;
    in.height = StrToInt(txtheight);
    in.cnd = checked_level(cnd1, cnd3);
    in.chn = checked_level(chn1, chn3);
    in.cut_index = cmbcuts->currentIndex();
    in.bias = checked_bias(*this);
    in.kp = checked_kp(*this);
    in.build_index = cmbbuild->currentIndex();
    return in;
}

void TForm1::run_template(fighter_template which, std::int32_t total_aps)
{
    const fighter_inputs in = read_inputs();
    const fighter_stats stats = calc_template(which, total_aps, in);
    if (which == fighter_template::flasher) {
        // A Flasher always has a lot of KP. Checking kp3 when it was not checked raises its
        // click event at once, so one complete recalculation runs nested here; the nested one
        // finds kp3 checked and goes no deeper. This call then writes the same results again.
        kp3->setChecked(true);
    }
    write_results(stats, total_aps, in.height);
}

void TForm1::write_results(const fighter_stats& stats, std::int32_t total_aps, std::int32_t hgt)
{
    // Each result is shown as soon as it is known: a failing square root leaves the later ones
    // as they were.
    set_text(txtstr, IntToStr(stats.str));
    set_text(txtkp, IntToStr(stats.kp));
    set_text(txtspd, IntToStr(stats.spd));
    set_text(txtagl, IntToStr(stats.agl));
    set_text(txtchn, IntToStr(stats.chn));
    set_text(txtcnd, IntToStr(stats.cnd));
    const std::int64_t end = end_rating(stats);
    const std::int64_t stun = stun_rating(stats);
    set_caption(lbleff,
        QStringLiteral("Damage Efficiency (End/Stun): ") + IntToStr(end) + u'/' + IntToStr(stun));
    set_caption(lblper,
        QStringLiteral("Damage Efficiency% (End): ")
            + IntToStr(end_percentage(stats, total_aps, hgt)) + u'%');
    set_caption(lblscore, QStringLiteral("Scoring Rating: ") + IntToStr(scoring_rating(stats)));
    const std::int32_t build_offset = cmbbuild->currentIndex() - 3;
    const auto weight
        = static_cast<std::int32_t>(calc_weight(stats.str, stats.agl, build_offset, hgt));
    set_text(txtwgt, IntToStr(weight));
}

void TForm1::write_description()
{
    const description_choice choice { *checked_template(), checked_bias(*this), checked_kp(*this),
        checked_level(chn1, chn3), checked_level(cnd1, cnd3) };
    set_memo_text(Memo1, QString::fromStdString(compose_description(choice)));
}

} // namespace varnholt
