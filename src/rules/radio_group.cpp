/*
 * Walks the control table once and writes only the buttons whose checked state turns.
 */
#include "radio_group.h"

#include "tab_stops.h"

namespace varnholt {

void check_in_group(radio_states& buttons, const control_layout& button)
{
    for (const control_layout& b : form_layout()) {
        if (b.kind != control_kind::radio || b.parent != button.parent) {
            continue;
        }
        // The button is recognised by its address, so it must be the table's own row, not a copy.
        const bool was_checked = &b != &button && buttons.is_checked(b);
        const bool checked = &b == &button;
        if (was_checked != checked) {
            buttons.set(b, checked, tab_stop_after(buttons.is_tab_stop(b), was_checked, checked));
        }
    }
}

} // namespace varnholt
