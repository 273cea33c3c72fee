#pragma once

#include <cstdint>
#include <string_view>

namespace varnholt {

// Decimal text with an optional leading "-" to a 32-bit integer. Anything else,
// including a value outside the 32-bit range, throws conversion_error naming the text.
std::int32_t str_to_int(std::string_view text);

} // namespace varnholt
