/*
 * Carries the shared recalculation's reads and writes to the window's widgets. The constructor
 * resolves the control names into arrays once; after that an enumerator serves directly as the
 * index, so the enumerators must stand in the order of the name lists. Text is read as UTF-16 and
 * written from UTF-8.
 */
#include "form1_binding.h"

#include "controls.h"
#include "form1.h"
#include "radio_choices.h"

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

template <typename Control, std::size_t count>
std::array<Control*, count> controls_named(
    const TForm1& form, const std::array<std::string_view, count>& names)
{
    std::array<Control*, count> controls {};
    for (std::size_t i = 0; i < count; ++i) {
        // The cast is unchecked: each name must belong to a control built as that type, as
        // make_label builds a caption_label for the ratings.
        controls[i] = static_cast<Control*>(form.control(names[i]));
    }
    return controls;
}

} // namespace

form1_binding::form1_binding(TForm1& form)
    : form_(form)
    , entries_(controls_named<QLineEdit>(form, entry_names))
    , lists_(controls_named<QComboBox>(form, list_names))
    , radios_(controls_named<QRadioButton>(form, radio_names()))
    , outputs_(controls_named<output_field>(form, output_names))
    , ratings_(controls_named<caption_label>(form, rating_names))
    , memo_(static_cast<QPlainTextEdit*>(form.control("Memo1")))
{
}

std::u16string form1_binding::text(entry_box which) const
{
    // The local string keeps the buffer alive while its characters are copied into the result.
    const QString text = entries_[at(which)]->text();
    return { reinterpret_cast<const char16_t*>(text.utf16()),
        static_cast<std::size_t>(text.size()) };
}

int form1_binding::item_index(drop_down which) const
{
    return lists_[at(which)]->currentIndex();
}

bool form1_binding::is_checked(radio which) const
{
    return radios_[at(which)]->isChecked();
}

void form1_binding::write(output_box which, const std::string& text)
{
    outputs_[at(which)]->set_text(from_utf8(text));
}

void form1_binding::write(rating_label which, const std::string& caption)
{
    ratings_[at(which)]->set_caption(from_utf8(caption));
}

void form1_binding::write_memo(std::string_view text)
{
    set_memo_text(memo_, from_utf8(text));
}

void form1_binding::check_by_program(radio which)
{
    // Checking the button directly would raise its click event and start a second pass inside this
    // one.
    form_.check_by_program(radios_[at(which)]);
}

void form1_binding::pass_completed()
{
    Q_EMIT form_.recalculated();
}

} // namespace varnholt
