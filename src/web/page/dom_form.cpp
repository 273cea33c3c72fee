/*
 * Carries the shared recalculation's reads and writes to the document's controls. Control names
 * are turned into places in the layout table, which the dom functions take, so the controls must
 * have been bound in that table's order first. Each text written to the document also goes to the
 * announcement, so that what is read out matches what is shown.
 */
#include "dom_form.h"

#include "dom.h"
#include "entry_checks.h"
#include "form_layout.h"
#include "page_markup.h"
#include "radio_choices.h"
#include "radio_group.h"
#include "vocabulary.h"

#include <array>

namespace varnholt::web {
namespace {

template <typename Enum> std::size_t at(Enum which)
{
    return static_cast<std::size_t>(which);
}

// Keeps the order of the names, so an enum value that indexes the names also indexes their places.
template <std::size_t n> std::array<int, n> places_of(const std::array<std::string_view, n>& names)
{
    std::array<int, n> places {};
    for (std::size_t i = 0; i < n; ++i) {
        places[i] = index_of(names[i]);
    }
    return places;
}

// Where the controls stand in the layout table, looked up once: every keystroke reaches them.
struct control_places {
    std::array<int, radio_count> radios = places_of(radio_names());
    std::array<int, 7> outputs = places_of(output_names);
    std::array<int, 3> ratings = places_of(rating_names);
    std::array<int, 2> entries = places_of(entry_names);
    std::array<int, 2> lists = places_of(list_names);
    int memo = index_of("Memo1");
};

const control_places& places()
{
    static const control_places found;
    return found;
}

int radio_index(radio which)
{
    return places().radios[at(which)];
}

// The document keeps each button's state: its checked flag, and its tab index for the tab stop.
class dom_buttons final : public radio_states {
public:
    bool is_checked(const control_layout& button) const override
    {
        return dom::is_checked(index_of(button.name));
    }
    bool is_tab_stop(const control_layout& button) const override
    {
        // The value -1, which set writes, means no tab stop; a stop gets its chain position, which
        // must be above 0 to be read back as one.
        return dom::tab_index(index_of(button.name)) > 0;
    }
    void set(const control_layout& button, bool checked, bool tab_stop) override
    {
        const int at = index_of(button.name);
        dom::set_checked(at, checked);
        dom::set_tab_index(at, tab_stop ? chain_position(button.name) : -1);
    }
};

} // namespace

int index_of(std::string_view control)
{
    // The distance from the start of the table is the place, which works only while layout_of
    // returns a reference into that same table and not to a copy.
    return static_cast<int>(&layout_of(control) - form_layout().data());
}

void check_radio_button(std::string_view button)
{
    dom_buttons buttons;
    check_in_group(buttons, layout_of(button));
}

std::u16string dom_form::text(entry_box which) const
{
    return dom::value(places().entries[at(which)]);
}

int dom_form::item_index(drop_down which) const
{
    return dom::selected_index(places().lists[at(which)]);
}

bool dom_form::is_checked(radio which) const
{
    return dom::is_checked(radio_index(which));
}

void dom_form::write(output_box which, const std::string& text)
{
    dom::write(places().outputs[at(which)], text);
    announcement_.output(which, text);
}

void dom_form::write(rating_label which, const std::string& caption)
{
    dom::write(places().ratings[at(which)], caption);
    announcement_.rating(which, caption);
}

void dom_form::write_memo(std::string_view text)
{
    dom::write(places().memo, text);
    announcement_.memo(text);
}

void dom_form::check_by_program(radio which)
{
    // The button's parent in the layout is its group, whose caption leads the announcement, as in
    // "KP: A lot checked."
    const control_layout& button = layout_of(radio_names()[at(which)]);
    check_radio_button(button.name);
    announcement_.checked_by_program(layout_of(button.parent).caption, button.caption);
}

void dom_form::pass_completed()
{
    completed_ = true;
    announcement_.pass_completed();
}

std::optional<shared_inputs> dom_form::inputs() const
{
    // The choice below is read for the checked template, so without one there is no fighter to
    // describe and the other inputs are not read.
    const std::optional<fighter_template> which = checked_template(*this);
    if (!which) {
        return std::nullopt;
    }
    shared_inputs in;
    in.status = utf8(text(entry_box::txtaps));
    in.height = utf8(text(entry_box::txtheight));
    in.cut = value_at<cut_level>(item_index(drop_down::cmbcuts));
    in.build = value_at<body_build>(item_index(drop_down::cmbbuild));
    in.choice = checked_choice(*this, *which);
    return in;
}

} // namespace varnholt::web
