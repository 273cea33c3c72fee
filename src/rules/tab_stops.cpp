/*
 * Works out tab-stop flags from a control's stored settings and from checked-state changes.
 */
#include "tab_stops.h"

namespace varnholt {

bool starts_as_tab_stop(const control_layout& control)
{
    return control.tab_stop || control.checked;
}

bool tab_stop_after(bool tab_stop, bool was_checked, bool checked)
{
    return checked == was_checked ? tab_stop : checked;
}

} // namespace varnholt
