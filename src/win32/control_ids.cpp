/*
 * Maps a control's name to its numeric id and back through its index in the layout table.
 */
#include "control_ids.h"

namespace varnholt {

int control_id(std::string_view name)
{
    const auto layout = form_layout();
    // The subtraction relies on layout_of returning a reference into this table.
    return first_control_id + static_cast<int>(&layout_of(name) - layout.data());
}

const control_layout* control_of_id(int id)
{
    const auto layout = form_layout();
    const int index = id - first_control_id;
    if (index < 0 || index >= static_cast<int>(layout.size())) {
        return nullptr;
    }
    return &layout[static_cast<std::size_t>(index)];
}

} // namespace varnholt
