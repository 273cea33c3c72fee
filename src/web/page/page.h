#pragma once

// The page's life: start-up, and one recalculation per input event, with the error box in the
// application shell's place.

#include <string>
#include <string_view>

namespace varnholt::web {

// Binds the page's controls, runs FormCreate, shows the fighter of a valid address fragment as if
// it had been entered, and puts the focus in Status with its text selected.
void start(std::string_view fragment);

// The change or click event of an input control, named by its id: a radio button has just been
// checked by the user.
void input_event(std::string_view control);

// Shows the fighter of a fragment spelled as the share link spells it, as if it had been entered,
// as a shared link does at start-up. Any other text leaves the window as it is: false.
bool show_fighter(std::string_view fragment);

// Why the window cannot take the fragment's fighter (its Status is longer than the window's Status
// holds); empty when it can.
std::string window_refusal(std::string_view fragment);

// The fragment of the fighter the window's inputs name; empty when its entries name none.
std::string shown_fighter();

} // namespace varnholt::web
