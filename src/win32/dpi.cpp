/*
 * Scales layout pixels to a monitor's dpi and sizes window frames to match, through per-dpi system
 * calls where user32 exports them and older ones elsewhere.
 */
#include "dpi.h"

#include <bit>

namespace varnholt {
namespace {

// Looked up by name: Windows before 10 1607 lacks them, and the program still starts there.
template <typename Function> Function user32_function(const char* name)
{
    return std::bit_cast<Function>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
}

using dpi_for_window = UINT(WINAPI*)(HWND);
using adjust_for_dpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

} // namespace

int dpi_of(HWND window)
{
    // Looked up once, on the first call; null leads to the screen's dpi below.
    static const auto for_window = user32_function<dpi_for_window>("GetDpiForWindow");
    if (for_window != nullptr) {
        return static_cast<int>(for_window(window));
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int scaled(int pixels, int dpi)
{
    // Multiplying first keeps the precision: 15 at 120 dpi is 1800 / 96, so 18.
    return pixels * dpi / layout_dpi;
}

RECT scaled_rect(int left, int top, int width, int height, int dpi)
{
    // At 120 dpi, left 3 and width 3 give edges 3 and 7; a neighbour starting at 6 also lands on
    // 7.
    return { scaled(left, dpi), scaled(top, dpi), scaled(left + width, dpi),
        scaled(top + height, dpi) };
}

RECT outer_rect(RECT client, DWORD style, int dpi)
{
    static const auto adjust = user32_function<adjust_for_dpi>("AdjustWindowRectExForDpi");
    if (adjust != nullptr) {
        adjust(&client, style, FALSE, 0, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&client, style, FALSE, 0);
    }
    return client;
}

} // namespace varnholt
