/*
 * Converts text for Windows calls: UTF-8 to UTF-16, a window's text into a string, bare line feeds
 * into CR LF.
 */
#include "wide_text.h"

namespace varnholt {

std::wstring widen(std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::wstring window_text(HWND window)
{
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(window));
    // GetWindowTextW also writes a null it does not count: "abc" needs 4 places, then shrinks to
    // 3.
    std::wstring text(length + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring with_crlf(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF after a CR gets no second one, so converting twice changes nothing.
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) {
            out += L'\r';
        }
        out += text[i];
    }
    return out;
}

} // namespace varnholt
