#pragma once

// The Plan view beside the window: the fields of a search, its results, chart and comparison,
// and their style sheet. Written into the page when it is built, from the vocabulary, the control
// table's captions and the search's field names; the script draws rows and points into it but
// writes no caption of its own.

#include <string>

namespace varnholt::web {

// The Plan view's HTML, which follows the window inside the page's main element.
std::string plan_markup();

// The style of the Plan view and of the page's arrangement: the window and the plan side by side
// where there is room, the plan below the window on a phone.
std::string plan_style();

} // namespace varnholt::web
