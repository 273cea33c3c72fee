// The entry check and the integer conversion, fed any bytes: as UTF-16 text the way the window
// hands an entry's text to chk_number (and what passes it on to str_to_int), and as the raw
// bytes that varnholt-cli hands to str_to_int.

#include "chk_number.h"
#include "errors.h"
#include "str_to_int.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool entry_character(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

// The standard library's reading of an optional "-" and decimal digits in 32 bits: no "+", no
// blanks, no other scripts' digits.
std::optional<std::int32_t> decimal_int32(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc {} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// str_to_int must agree with decimal_int32, and name the whole text when it refuses it.
void check_conversion(const std::string& text)
{
    const std::optional<std::int32_t> expected = decimal_int32(text);
    try {
        const std::int32_t value = varnholt::str_to_int(text);
        require(expected && *expected == value, "str_to_int accepted a text or misread it");
    } catch (const varnholt::conversion_error& error) {
        require(!expected, "str_to_int refused a decimal integer");
        // what() is a C string: a NUL byte, which no entry or argument can hold, would end it.
        const std::string message = "'" + text + "' is not a valid integer value";
        require(error.what() == message.substr(0, message.find('\0')),
            "the conversion message does not name the text");
    }
}

void check_entry(std::u16string_view text)
{
    const int code = varnholt::chk_number(text);
    bool other = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        other = other || !entry_character(text[i]) || (text[i] == u'-' && i > 0);
    }
    const bool lone_sign = text == u"-" || text == u".";
    require(code == (other ? 3 : text.empty() ? 1 : lone_sign ? 2 : 0), "wrong check code");
    if (code != 0) {
        return;
    }
    // Only ASCII passed, so the window's conversion sees the same characters as bytes.
    std::string narrow;
    for (const char16_t c : text) {
        narrow += static_cast<char>(c);
    }
    check_conversion(narrow);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    check_entry(text);
    check_conversion(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
