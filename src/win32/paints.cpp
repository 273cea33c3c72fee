/*
 * Creates and owns the GDI fonts and the background brush, and picks among them by a control's
 * font role or kind. Fonts depend on the dpi and are replaced as a set, while the brush stays the
 * same throughout. Ownership of a font set moves between objects, so that each handle is deleted
 * once.
 */
#include "paints.h"

#include "dpi.h"
#include "wide_text.h"

#include <utility>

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

font_set::font_set(int dpi)
    : normal_(make_font(scaled(font_pixels, dpi), false, false))
    , heading_(make_font(scaled(heading_font_pixels, dpi), true, true))
    , bold_(make_font(scaled(font_pixels, dpi), true, false))
{
}

font_set::~font_set()
{
    release();
}

// Leaves null handles behind, which the other set's destructor then skips.
font_set::font_set(font_set&& other) noexcept
    : normal_(std::exchange(other.normal_, nullptr))
    , heading_(std::exchange(other.heading_, nullptr))
    , bold_(std::exchange(other.bold_, nullptr))
{
}

font_set& font_set::operator=(font_set&& other) noexcept
{
    // Without this test a self-move would delete the very fonts it is meant to keep.
    if (this != &other) {
        release();
        normal_ = std::exchange(other.normal_, nullptr);
        heading_ = std::exchange(other.heading_, nullptr);
        bold_ = std::exchange(other.bold_, nullptr);
    }
    return *this;
}

// Leaves the handles dangling: the destructor is done with them, and the move assignment
// overwrites them at once.
void font_set::release()
{
    for (HFONT font : { normal_, heading_, bold_ }) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

HFONT font_set::of(font_role role) const
{
    switch (role) {
    case font_role::heading:
        return heading_;
    case font_role::bold:
        return bold_;
    case font_role::normal:
        break;
    }
    return normal_;
}

form_paints::form_paints()
    : fonts_(layout_dpi)
    , window_brush_(CreateSolidBrush(colour_ref(window_colour)))
{
}

form_paints::~form_paints()
{
    DeleteObject(window_brush_);
}

HFONT form_paints::font_of(const control_layout& control) const
{
    return fonts_.of(control.font);
}

font_set form_paints::scale_fonts(int dpi)
{
    // The new set is built before the old one is moved out. The caller must hold the result until
    // every control has received its new font, because its destructor deletes the old ones.
    return std::exchange(fonts_, font_set(dpi));
}

HBRUSH form_paints::colours(HDC dc, control_kind kind) const
{
    // Decided by kind, not by message, as a read-only edit control asks through WM_CTLCOLORSTATIC
    // just as a label does. The background colour set here matches the returned brush, otherwise
    // the text would stand on patches of another colour.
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
    // A system brush, which the system owns and nobody here deletes.
    return GetSysColorBrush(COLOR_WINDOW);
}

} // namespace varnholt
