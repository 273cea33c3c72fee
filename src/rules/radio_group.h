#pragma once

// Checking a radio button the way every window does it, whatever toolkit draws the buttons.

#include "form_layout.h"

namespace varnholt {

// What a window keeps of each radio button: whether it is checked and its own tab-stop flag.
class radio_states {
public:
    virtual bool is_checked(const control_layout& button) const = 0;
    virtual bool is_tab_stop(const control_layout& button) const = 0;
    virtual void set(const control_layout& button, bool checked, bool tab_stop) = 0;

protected:
    ~radio_states() = default;
};

// Checks `button` and unchecks the rest of its group, without an event; each button whose state
// changes has its tab-stop flag follow. The button counts as becoming checked even where the
// toolkit has checked it already, as a browser does before it reports the click.
void check_in_group(radio_states& buttons, const control_layout& button);

} // namespace varnholt
