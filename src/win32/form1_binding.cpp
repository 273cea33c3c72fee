#include "form1_binding.h"

#include "form1.h"
#include "radio_choices.h"
#include "wide_text.h"

namespace varnholt {
namespace {

template <typename Enum> std::size_t at(Enum which)
{
    return static_cast<std::size_t>(which);
}

// Keeps the order of the names, so an enum's value indexes both arrays; the enum must therefore
// count from zero in the order of its name list.
template <std::size_t N>
std::array<HWND, N> controls_named(const TForm1& form, const std::array<std::string_view, N>& names)
{
    std::array<HWND, N> controls {};
    for (std::size_t i = 0; i < N; ++i) {
        controls[i] = form.control(names[i]);
    }
    return controls;
}

} // namespace

form1_binding::form1_binding(TForm1& form)
    : form_(form)
    , entries_(controls_named(form, entry_names))
    , lists_(controls_named(form, list_names))
    , radios_(controls_named(form, radio_names()))
    , outputs_(controls_named(form, output_names))
    , ratings_(controls_named(form, rating_names))
    , memo_(form.control("Memo1"))
{
}

std::u16string form1_binding::text(entry_box which) const
{
    // Copies code unit by code unit, since wchar_t is 16 bits wide on Windows.
    const std::wstring text = window_text(entries_[at(which)]);
    return { text.begin(), text.end() };
}

int form1_binding::item_index(drop_down which) const
{
    // CB_GETCURSEL gives CB_ERR, which is -1, when no item is selected.
    return static_cast<int>(SendMessageW(lists_[at(which)], CB_GETCURSEL, 0, 0));
}

bool form1_binding::is_checked(radio which) const
{
    return SendMessageW(radios_[at(which)], BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void form1_binding::write(output_box which, const std::string& text)
{
    form_.write_text(outputs_[at(which)], widen(text));
}

void form1_binding::write(rating_label which, const std::string& caption)
{
    form_.write_caption(ratings_[at(which)], widen(caption));
}

void form1_binding::write_memo(std::string_view text)
{
    form_.write_text(memo_, with_crlf(widen(text)));
}

void form1_binding::check_by_program(radio which)
{
    form_.check_by_program(radios_[at(which)]);
}

} // namespace varnholt
