/*
 * Widens the message and title for MessageBoxW, which returns to the caller only once the box is
 * closed.
 */
#include "error_box.h"

#include "application.h"
#include "wide_text.h"

namespace varnholt {

void show_error_box(HWND owner, std::string_view message)
{
    const std::wstring text = widen(with_full_stop(message));
    const std::wstring caption = widen(application_title);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
}

} // namespace varnholt
