#pragma once

// The window's fonts and colours as GDI objects, made once for the window's life.

#include "form_layout.h"

#include <windows.h>

namespace varnholt {

// The window's three fonts at one dpi.
class font_set {
public:
    explicit font_set(int dpi);
    ~font_set();
    font_set(font_set&& other) noexcept;
    font_set& operator=(font_set&& other) noexcept;
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    HFONT of(font_role role) const;

private:
    void release();

    HFONT normal_;
    HFONT heading_;
    HFONT bold_;
};

class form_paints {
public:
    form_paints();
    ~form_paints();
    form_paints(const form_paints&) = delete;
    form_paints& operator=(const form_paints&) = delete;

    HFONT font_of(const control_layout& control) const;

    // Makes the fonts for another dpi. The old ones are handed back: they must live until no
    // control shows them any more.
    [[nodiscard]] font_set scale_fonts(int dpi);

    // Sets the text and background colours a control of this kind paints with (the answer to
    // WM_CTLCOLOR...) and returns the brush for its background.
    HBRUSH colours(HDC dc, control_kind kind) const;

    HBRUSH window_brush() const { return window_brush_; }

private:
    font_set fonts_;
    HBRUSH window_brush_;
};

} // namespace varnholt
