#pragma once

// The few things the page does to its document, one function each: the controls are addressed
// by their place in the layout table. Writing raises no event.

#include <string>
#include <string_view>

namespace varnholt::web::dom {

// Makes each control reachable by its place in the layout table: `ids` holds their ids in that
// order, separated by blanks.
void bind_controls(std::string_view ids);

std::u16string value(int index);
void write(int index, std::string_view text); // an entry's value, a label's caption
int selected_index(int index);
void select(int index, int item);
bool is_checked(int index);
void set_checked(int index, bool checked);
int tab_index(int index);
void set_tab_index(int index, int tab_index);

// Focus from the keyboard: the control takes the focus with its whole text selected.
void focus_selected(int index);

// Opens the modal error box with the message; the page goes on when it is closed.
void show_error(std::string_view message);

// Replaces the live region's text, when it differs.
void announce(std::string_view text);

// The address fragment (without "#"), replaced in place, without a new history entry, once the
// keys pause; of several calls in a row the last one counts.
void replace_fragment(std::string_view fragment);

} // namespace varnholt::web::dom
