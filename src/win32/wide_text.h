#pragma once

// Windows takes and gives its texts in UTF-16; the shared rules speak UTF-8.

#include <string>
#include <string_view>
#include <windows.h>

namespace varnholt {

std::wstring widen(std::string_view utf8);

// A control's whole text.
std::wstring window_text(HWND window);

// Line breaks as a multi-line edit control shows them: CR LF.
std::wstring with_crlf(std::wstring_view text);

} // namespace varnholt
