#pragma once

#include <string>
#include <string_view>

namespace varnholt::planner {

// The text between single quotes, as refusals show what they refuse.
inline std::string quoted(std::string_view text)
{
    std::string out = "'";
    out += text;
    out += '\'';
    return out;
}

} // namespace varnholt::planner
