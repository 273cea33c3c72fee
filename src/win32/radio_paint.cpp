/*
 * Draws a whole radio button in answer to a custom-draw notification: background, circle, caption,
 * then focus rectangle. The caption is measured first, and the circle is placed relative to it.
 * Check, push, focus and keyboard-cue states are asked of the button at each painting, so nothing
 * is remembered between calls.
 */
#include "radio_paint.h"

#include "wide_text.h"

#include <algorithm>
#include <string>

namespace varnholt {
namespace {

// The caption's rectangle: after the circle and half a digit's width, centred top to bottom.
RECT caption_rect(HDC dc, const RECT& client, const std::wstring& caption, int glyph)
{
    int digit = 0;
    GetCharWidthW(dc, L'0', L'0', &digit);
    // With a 13 pixel circle and a digit 6 pixels wide, the caption starts 13 + 3 + 1 = 17 pixels
    // from the left.
    RECT text { client.left + glyph + digit / 2 + 1, client.top, client.right, client.bottom };
    RECT measured = text;
    DrawTextW(dc, caption.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    const int height = measured.bottom - measured.top;
    text.top += (text.bottom - text.top - height) / 2;
    text.bottom = text.top + height;
    // Ends at the measured text, so the focus rectangle hugs the caption, but never goes beyond
    // the client area.
    text.right = std::min(text.right, measured.right);
    return text;
}

// The circle's square beside the caption: centred on it, a pixel above the middle when the two
// differ by an odd number of pixels.
RECT glyph_rect(const RECT& client, const RECT& caption, int glyph)
{
    // A caption 16 high and a circle of 13 leave 3: the bottom rises by 3 / 2 + 1 = 2, with 1
    // pixel left above. A caption only 10 high gives -3, and the circle starts 2 above it and ends
    // 1 below.
    const int room = caption.bottom - caption.top - glyph;
    RECT box { client.left, caption.top, client.left + glyph, caption.bottom };
    if (room > 0) {
        box.bottom -= room / 2 + 1;
        box.top = box.bottom - glyph;
    } else if (room < 0) {
        box.top -= -room / 2 + 1;
        box.bottom = box.top + glyph;
    }
    return box;
}

} // namespace

int radio_glyph_side(int dpi)
{
    // Integer arithmetic: 13 pixels at 96 dpi, 16 at 120 and 19 at 144.
    return 12 * dpi / 96 + 1;
}

void paint_radio_button(const NMCUSTOMDRAW& draw, HBRUSH background, int dpi)
{
    const HWND button = draw.hdr.hwndFrom;
    HDC dc = draw.hdc;
    RECT client;
    GetClientRect(button, &client);
    FillRect(dc, &client, background);

    // Must come before the caption is measured, since measuring uses the font selected in the
    // device context.
    const HGDIOBJ old_font
        = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(button, WM_GETFONT, 0, 0)));
    const std::wstring caption = window_text(button);
    const int glyph = radio_glyph_side(dpi);
    const RECT text = caption_rect(dc, client, caption, glyph);
    RECT box = glyph_rect(client, text, glyph);

    const auto state = SendMessageW(button, BM_GETSTATE, 0, 0);
    UINT look = DFCS_BUTTONRADIO;
    look |= (state & BST_CHECKED) != 0 ? UINT { DFCS_CHECKED } : 0;
    look |= (state & BST_PUSHED) != 0 ? UINT { DFCS_PUSHED } : 0;
    look |= IsWindowEnabled(button) ? 0 : UINT { DFCS_INACTIVE };
    DrawFrameControl(dc, &box, DFC_BUTTON, look);

    const auto cues = SendMessageW(button, WM_QUERYUISTATE, 0, 0);
    RECT drawn = text;
    // Hiding the prefix drops only the underline of the access key; the ampersand is still not
    // shown as text.
    DrawTextW(dc, caption.c_str(), -1, &drawn,
        DT_SINGLELINE | ((cues & UISF_HIDEACCEL) != 0 ? DT_HIDEPREFIX : 0));
    if ((state & BST_FOCUS) != 0 && (cues & UISF_HIDEFOCUS) == 0) {
        RECT focus { text.left - 1, text.top, text.right + 1, text.bottom };
        // The rectangle is a pixel wider than the caption on both sides and could otherwise leave
        // the button.
        IntersectRect(&focus, &focus, &client);
        DrawFocusRect(dc, &focus);
    }
    // The device context belongs to the caller and gets its own font back.
    SelectObject(dc, old_font);
}

} // namespace varnholt
