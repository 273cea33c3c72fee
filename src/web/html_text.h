#pragma once

// Text made safe to stand in the page's HTML, shared by the window's markup and the plan's.

#include <string>
#include <string_view>

namespace varnholt::web {

std::string escaped(std::string_view text);

// ` name="value"`, the value escaped.
std::string attribute(std::string_view name, std::string_view value);

} // namespace varnholt::web
