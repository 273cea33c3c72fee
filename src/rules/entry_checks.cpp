/*
 * Converts the status and height entries to numbers and records the first reason to refuse them.
 * The other half rewrites UTF-16 text as UTF-8, so that StrToInt can pass an entry to the same
 * str_to_int that check_entries uses.
 */
#include "entry_checks.h"

#include "str_to_int.h"

namespace varnholt {

entry_check check_entries(std::string_view status_text, std::string_view height_text)
{
    entry_check check;
    check.status = str_to_int(status_text);
    if (check.status < 0) {
        check.refusal = not_enough_aps;
        // The height text is not even converted once the status is refused, so the status refusal
        // comes first.
        return check;
    }
    check.height = str_to_int(height_text);
    if (check.height > tallest_height) {
        check.refusal = too_tall;
    } else if (check.height < shortest_height) {
        check.refusal = too_short;
    }
    return check;
}

namespace {

// The lead byte tells the length and the others carry six bits each: 0xE9 becomes 0xC3 0xA9.
void append_code_point(std::string& out, char32_t c)
{
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

bool is_high_surrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool is_low_surrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::string utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            const char16_t low = text[++i];
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            append_code_point(out, 0x10000 + ((char32_t { c } - 0xD800) << 10) + (low - 0xDC00));
        } else if (is_high_surrogate(c) || is_low_surrogate(c)) {
            append_code_point(out, 0xFFFD); // a lone surrogate has no UTF-8 form
        } else {
            append_code_point(out, c);
        }
    }
    return out;
}

std::int32_t StrToInt(std::u16string_view text)
{
    return str_to_int(utf8(text));
}

} // namespace varnholt
