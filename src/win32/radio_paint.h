#pragma once

// Radio buttons drawn by the window in the system's classic look at the window's own dpi. The
// system sizes a classic button's circle by a dpi of its own choosing (the screen's at start, not
// the monitor's the window moved to), and would leave it small beside a grown caption.

// The common controls' header needs windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace varnholt {

// The side of the square that holds the circle: the classic 13 pixels at 96 dpi, grown with the
// dpi.
int radio_glyph_side(int dpi);

// Paints the whole button (background, circle, caption, focus) in the colours the window set on
// the button's device context, for a custom draw's pre-paint stage.
void paint_radio_button(const NMCUSTOMDRAW& draw, HBRUSH background, int dpi);

} // namespace varnholt
