#pragma once

// What the page tells of the window's fighter, below the window: the what-if line of the choice
// pointed at, and the sections that list every change, show the working and the same design at
// every Status. Written into the page when it is built; the script sets the texts the C API
// answers.

#include <string>
#include <string_view>

namespace varnholt::web {

// The id of the element whose text describes what choosing in that radio button or list would
// change, which the control names as its description.
std::string description_id(std::string_view control);

// The line under the window, the choices' descriptions and the sections.
std::string advice_markup();

// The sections' style: the fixed sheet, and on a phone their targets and text a finger's size.
std::string advice_style();

} // namespace varnholt::web
