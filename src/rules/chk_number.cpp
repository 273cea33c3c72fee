/*
 * Looks for forbidden characters first, then for a lone sign or dot, then for emptiness; "-"
 * passes the loop and is caught afterwards.
 */
#include "chk_number.h"

namespace varnholt {

int chk_number(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'-' && c != u'.') {
            return 3;
        }
        if (c == u'-' && i > 0) {
            return 3;
        }
    }
    if (text.size() == 1 && (text[0] == u'-' || text[0] == u'.')) {
        return 2;
    }
    if (text.empty()) {
        return 1;
    }
    return 0;
}

} // namespace varnholt
