/*
 * Replaces the ampersand, angle brackets and double quote with entities, in one pass, so the
 * ampersands it inserts are not escaped again.
 */
#include "html_text.h"

namespace varnholt::web {

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Single quotes stay unescaped, so the value relies on its double quotes; the name is inserted as
// it is.
std::string attribute(std::string_view name, std::string_view value)
{
    return ' ' + std::string(name) + "=\"" + escaped(value) + '"';
}

} // namespace varnholt::web
