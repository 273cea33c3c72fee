#include "application.h"

namespace varnholt {

std::string with_full_stop(std::string_view message)
{
    std::string shown(message);
    // Bytes of UTF-8 sequences lie above '.', as the characters they encode do.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

} // namespace varnholt
