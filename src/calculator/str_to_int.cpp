/*
 * Parses strict decimal text by gathering the digits as a negative 64-bit number, then flips the
 * sign at the end if no minus led the text.
 */
#include "str_to_int.h"

#include "errors.h"

#include <string>

namespace varnholt {

std::int32_t str_to_int(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // True for empty text and for a lone "-".
    if (digits.empty()) {
        throw conversion_error(std::string(text));
    }
    // Accumulate toward the negative side so that -2147483648 fits.
    constexpr std::int64_t lowest = -2147483648LL;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            throw conversion_error(std::string(text));
        }
        value = value * 10 - (c - '0');
        // Checked after each digit, so the 64-bit product cannot overflow however long the text
        // is.
        if (value < lowest) {
            throw conversion_error(std::string(text));
        }
    }
    if (!negative) {
        value = -value;
        // "2147483648" passes the loop's check and is refused here.
        if (value > 2147483647LL) {
            throw conversion_error(std::string(text));
        }
    }
    return static_cast<std::int32_t>(value);
}

} // namespace varnholt
