#pragma once

// The window's fonts and colours as GDI objects, made once for the window's life.

#include "form_layout.h"

#include <windows.h>

namespace varnholt {

class form_paints {
public:
    form_paints();
    ~form_paints();
    form_paints(const form_paints&) = delete;
    form_paints& operator=(const form_paints&) = delete;

    HFONT font_of(const control_layout& control) const;

    // Sets the text and background colours a control of this kind paints with (the answer to
    // WM_CTLCOLOR...) and returns the brush for its background.
    HBRUSH colours(HDC dc, control_kind kind) const;

    HBRUSH window_brush() const { return window_brush_; }

private:
    HFONT window_font_;
    HFONT heading_font_;
    HFONT bold_font_;
    HBRUSH window_brush_;
};

} // namespace varnholt
