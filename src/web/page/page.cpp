#include "page.h"

#include "application.h"
#include "chk_select.h"
#include "dom.h"
#include "dom_form.h"
#include "entry_texts.h"
#include "form_layout.h"
#include "radio_choices.h"
#include "share_link.h"
#include "vocabulary.h"

#include <exception>
#include <string>

namespace varnholt::web {
namespace {

void FormCreate()
{
    // Selecting by program raises no change event: nothing is calculated at start.
    dom::select(index_of("cmbcuts"), index_in_list(first_cut));
    dom::select(index_of("cmbbuild"), index_in_list(first_build));
}

// One recalculation as an input event runs it. An error that leaves it goes to the error box, as
// the application shell would show it; what was written before stays.
void recalculate()
{
    dom_form form;
    try {
        chk_select(form);
    } catch (const std::exception& error) {
        dom::show_error(with_full_stop(error.what()));
        return;
    }
    const std::string spoken = form.announcement().text();
    if (!spoken.empty()) {
        dom::announce(spoken);
    }
    if (form.completed()) {
        dom::replace_fragment(to_fragment(*form.inputs()));
    }
}

// Fills the inputs as the user would have, group by group.
void enter(const shared_inputs& in)
{
    dom::write(index_of("txtaps"), in.status);
    dom::write(index_of("txtheight"), in.height);
    dom::select(index_of("cmbcuts"), index_in_list(in.cut));
    dom::select(index_of("cmbbuild"), index_in_list(in.build));
    for (const radio button : buttons_showing(in.choice)) {
        check_radio_button(radio_names()[static_cast<std::size_t>(button)]);
    }
}

// The browser reports an input event also for an edit that left the text as it was.
entry_texts& last_texts()
{
    static entry_texts texts;
    return texts;
}

void remember_entry_texts()
{
    for (const control_layout& c : form_layout()) {
        if (c.kind == control_kind::entry) {
            last_texts().remember(c.name, dom::value(index_of(c.name)));
        }
    }
}

bool text_changed(std::string_view entry)
{
    return last_texts().changed(entry, dom::value(index_of(entry)));
}

} // namespace

void start(std::string_view fragment)
{
    std::string ids;
    for (const control_layout& c : form_layout()) {
        ids.append(ids.empty() ? "" : " ").append(c.name);
    }
    dom::bind_controls(ids);
    FormCreate();
    show_fighter(fragment);
    remember_entry_texts();
    dom::focus_selected(index_of("txtaps"));
}

bool show_fighter(std::string_view fragment)
{
    const std::optional<shared_inputs> shared = from_fragment(fragment);
    if (shared) {
        enter(*shared);
        recalculate();
        remember_entry_texts();
    }
    return shared.has_value();
}

std::string window_refusal(std::string_view fragment)
{
    if (from_fragment(fragment)) {
        return {};
    }
    return "The window's " + std::string(layout_of("Label7").caption) + " holds at most "
        + std::to_string(layout_of("txtaps").max_length)
        + " digits, so this fighter can be neither shown in it nor pinned.";
}

std::string shown_fighter()
{
    const std::optional<shared_inputs> shown = dom_form().inputs();
    const std::string fragment = shown ? to_fragment(*shown) : std::string {};
    return from_fragment(fragment) ? fragment : std::string {};
}

void input_event(std::string_view control)
{
    const control_layout* raised = find_layout(control);
    if (raised == nullptr || raised->event == raises::nothing) {
        return;
    }
    if (raised->kind == control_kind::entry && !text_changed(raised->name)) {
        return;
    }
    if (raised->kind == control_kind::radio) {
        // The browser has checked it; the rest of its group and the tab stops follow here.
        check_radio_button(raised->name);
    }
    recalculate();
}

} // namespace varnholt::web
