#include "paints.h"

#include "wide_text.h"

namespace varnholt {
namespace {

COLORREF colour_ref(rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// Heights are character heights in pixels, hence negative for CreateFont.
HFONT make_font(int pixels, bool bold, bool underline)
{
    const std::wstring family = widen(font_family);
    return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
        underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str());
}

} // namespace

form_paints::form_paints()
    : window_font_(make_font(font_pixels, false, false))
    , heading_font_(make_font(heading_font_pixels, true, true))
    , bold_font_(make_font(font_pixels, true, false))
    , window_brush_(CreateSolidBrush(colour_ref(window_colour)))
{
}

form_paints::~form_paints()
{
    DeleteObject(window_font_);
    DeleteObject(heading_font_);
    DeleteObject(bold_font_);
    DeleteObject(window_brush_);
}

HFONT form_paints::font_of(const control_layout& control) const
{
    switch (control.font) {
    case font_role::heading:
        return heading_font_;
    case font_role::bold:
        return bold_font_;
    case font_role::normal:
        break;
    }
    return window_font_;
}

HBRUSH form_paints::colours(HDC dc, control_kind kind) const
{
    switch (kind) {
    case control_kind::label:
    case control_kind::group:
    case control_kind::radio:
        SetTextColor(dc, colour_ref(caption_colour));
        SetBkColor(dc, colour_ref(window_colour));
        return window_brush_;
    case control_kind::memo:
        SetTextColor(dc, colour_ref(memo_text_colour));
        break;
    case control_kind::entry:
    case control_kind::output:
    case control_kind::drop_down:
        SetTextColor(dc, colour_ref(entry_text_colour));
        break;
    }
    // Boxes and lists keep the system's window colour, white as a rule.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

} // namespace varnholt
