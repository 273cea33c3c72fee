/*
 * Lookups by key in one fixed set of strings, turned into numbers, flags or rectangles only when
 * asked; a missing key gives a default, not an error.
 */
#include "window_state.h"

#include <sstream>

namespace win32_test {

// The two maps differ in comparator, hence in type, so the pairs are copied over rather than the
// map moved.
window_state::window_state(std::map<std::string, std::string> values)
    : values_(values.begin(), values.end())
{
}

std::string window_state::value(std::string_view key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool window_state::has(std::string_view key) const
{
    return values_.find(key) != values_.end();
}

std::string window_state::text(std::string_view control) const
{
    return value(std::string(control) + ".text");
}

bool window_state::checked(std::string_view control) const
{
    return value(std::string(control) + ".checked") == "1";
}

bool window_state::tab_stop(std::string_view control) const
{
    return value(std::string(control) + ".tabstop") == "1";
}

bool window_state::pushed(std::string_view control) const
{
    return value(std::string(control) + ".pushed") == "1";
}

int window_state::index(std::string_view list) const
{
    const std::string shown = value(std::string(list) + ".index");
    // -2 marks a list not reported, apart from a reported -1.
    return shown.empty() ? -2 : std::stoi(shown);
}

screen_rect window_state::rect(std::string_view key) const
{
    screen_rect r;
    // "272,208,33,21" gives x 272, y 208, width 33, height 21; a missing key leaves all four 0.
    std::istringstream in(value(key));
    char comma = 0;
    in >> r.x >> comma >> r.y >> comma >> r.width >> comma >> r.height;
    return r;
}

} // namespace win32_test
