#pragma once

#include <cstdint>
#include <string_view>

namespace varnholt::cli {

struct checked_entries {
    std::int32_t status = 0;
    std::int32_t height = 0;
};

// The Status and height texts, checked in the window's order: Status converts, Status is not
// negative, height converts, height is not above 25, height is not below -2. Throws
// conversion_error or entry_error.
checked_entries check_entries(std::string_view status_text, std::string_view height_text);

} // namespace varnholt::cli
