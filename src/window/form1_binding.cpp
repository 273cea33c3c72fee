#include "form1_binding.h"

#include "controls.h"
#include "form1.h"

namespace varnholt {
namespace {

template <typename Enum> std::size_t at(Enum which)
{
    return static_cast<std::size_t>(which);
}

QString from_utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Each array follows its enumeration's order.
form1_binding::form1_binding(TForm1& form)
    : form_(form)
    , radios_ { form.slugger, form.clincher, form.ropist, form.dancer, form.sissy, form.flasher,
        form.balanced, form.bias1, form.bias2, form.bias3, form.bias4, form.kp1, form.kp2, form.kp3,
        form.chn1, form.chn2, form.chn3, form.cnd1, form.cnd2, form.cnd3 }
    , outputs_ { form.txtstr, form.txtkp, form.txtspd, form.txtagl, form.txtchn, form.txtcnd,
        form.txtwgt }
    , ratings_ { form.lbleff, form.lblper, form.lblscore }
{
}

std::u16string form1_binding::text(entry_box which) const
{
    const QString text = (which == entry_box::txtaps ? form_.txtaps : form_.txtheight)->text();
    return { reinterpret_cast<const char16_t*>(text.utf16()),
        static_cast<std::size_t>(text.size()) };
}

int form1_binding::item_index(drop_down which) const
{
    return (which == drop_down::cmbcuts ? form_.cmbcuts : form_.cmbbuild)->currentIndex();
}

bool form1_binding::is_checked(radio which) const
{
    return radios_[at(which)]->isChecked();
}

void form1_binding::write(output_box which, const std::string& text)
{
    set_text(outputs_[at(which)], from_utf8(text));
}

void form1_binding::write(rating_label which, const std::string& caption)
{
    set_caption(ratings_[at(which)], from_utf8(caption));
}

void form1_binding::write_memo(std::string_view text)
{
    set_memo_text(form_.Memo1, from_utf8(text));
}

void form1_binding::check_kp3()
{
    // A button that becomes checked raises its click event inside this call.
    form_.kp3->setChecked(true);
}

void form1_binding::pass_completed()
{
    Q_EMIT form_.recalculated();
}

} // namespace varnholt
