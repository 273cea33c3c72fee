#pragma once

// The layout table is in pixels at 96 dpi; on a screen set to larger text (125 %, 150 %, 200 %)
// the window scales it to the dpi of the monitor it is on.

#include <windows.h>

namespace varnholt {

inline constexpr int layout_dpi = 96;

// The dpi of the window's monitor; on systems without per-monitor dpi (before Windows 10 1607)
// the screen's.
int dpi_of(HWND window);

// A length or place of the layout at that dpi, rounded down: a label's text, which may need a
// pixel more than its stored height, then keeps clear of a control that starts right below it.
int scaled(int pixels, int dpi);

// A rectangle of the layout at that dpi. Its edges are scaled, not its size, so that controls
// that touch or line up at 96 dpi still do.
RECT scaled_rect(int left, int top, int width, int height, int dpi);

// The outer rectangle of a window with that frame whose client area is `client`, at that dpi.
RECT outer_rect(RECT client, DWORD style, int dpi);

} // namespace varnholt
