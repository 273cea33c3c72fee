#pragma once

// A text the C API answers the page's script with: it lasts until the next one, long enough for
// the script to copy it.

#include <string>

namespace varnholt::web {

inline const char* kept(std::string text)
{
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

} // namespace varnholt::web
