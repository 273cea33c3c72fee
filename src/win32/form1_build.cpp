// The window's controls, made from the layout table with their stored settings.

#include "control_ids.h"
#include "dpi.h"
#include "form1.h"
#include "tab_stops.h"
#include "vocabulary.h"
#include "wide_text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <uxtheme.h>

namespace varnholt {
namespace {

struct window_class {
    const wchar_t* name;
    DWORD style;
    DWORD extended_style;
};

window_class class_of(control_kind kind)
{
    switch (kind) {
    case control_kind::label:
        return { L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0 };
    case control_kind::entry:
        return { L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE };
    case control_kind::output:
        return { L"EDIT", ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE };
    case control_kind::drop_down:
        return { L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0 };
    case control_kind::memo:
        // No horizontal scrolling: long lines wrap at the memo's width.
        return { L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
            WS_EX_CLIENTEDGE };
    case control_kind::group:
        return { L"BUTTON", BS_GROUPBOX, 0 };
    case control_kind::radio:
        return { L"BUTTON", BS_AUTORADIOBUTTON, 0 };
    }
    return { L"STATIC", 0, 0 };
}

std::wstring stored_text(const control_layout& control)
{
    if (control.kind != control_kind::memo) {
        return widen(control.caption);
    }
    std::wstring text;
    for (const std::string_view line : stored_memo_lines) {
        text += (text.empty() ? L"" : L"\r\n") + widen(line);
    }
    return text;
}

// Where the control lies in the client area at that dpi. Left and Top of a group's controls count
// from the group box's corner.
RECT placed_rect(const control_layout& control, int dpi)
{
    POINT at { control.left, control.top };
    if (!control.parent.empty()) {
        const control_layout& group = layout_of(control.parent);
        at.x += group.left;
        at.y += group.top;
    }
    return scaled_rect(at.x, at.y, control.width, control.height, dpi);
}

int window_height(HWND window)
{
    RECT at;
    GetWindowRect(window, &at);
    return at.bottom - at.top;
}

// The memo is a multi-line edit control, which would keep Tab for itself; it moves on from there
// as from every other control.
LRESULT CALLBACK memo_procedure(HWND memo, UINT message, WPARAM wparam, LPARAM lparam)
{
    const auto system = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(memo, GWLP_USERDATA));
    LRESULT result = CallWindowProcW(system, memo, message, wparam, lparam);
    if (message == WM_GETDLGCODE) {
        result &= ~LRESULT { DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE };
    }
    return result;
}

void let_tab_leave(HWND memo)
{
    const LONG_PTR system = GetWindowLongPtrW(memo, GWLP_WNDPROC);
    SetWindowLongPtrW(memo, GWLP_USERDATA, system);
    SetWindowLongPtrW(memo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&memo_procedure));
}

constexpr auto selection_field = static_cast<WPARAM>(-1); // CB_SETITEMHEIGHT's closed part

SIZE text_size(HWND control, std::wstring_view text)
{
    HDC dc = GetDC(control);
    const HGDIOBJ old_font
        = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size {};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old_font);
    ReleaseDC(control, dc);
    return size;
}

// The closed list's width at which its widest item shows whole beside the arrow: the system's
// arrow is wider than the one the stored width was measured with.
int width_for_items(HWND list)
{
    COMBOBOXINFO parts {};
    parts.cbSize = sizeof(parts);
    if (!GetComboBoxInfo(list, &parts)) {
        return 0;
    }
    int widest = 0;
    const auto count = static_cast<WPARAM>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (WPARAM i = 0; i < count; ++i) {
        std::wstring item(
            static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        widest = std::max<int>(widest, text_size(list, item).cx);
    }
    RECT outer;
    GetWindowRect(list, &outer);
    const int beside_item = (outer.right - outer.left) - (parts.rcItem.right - parts.rcItem.left);
    // The item's text keeps a margin from each side of its field.
    constexpr int text_margins = 2 * 2;
    return widest + text_margins + beside_item;
}

// The closed list takes the stored height and at least the stored width, the open one shows the
// stored number of items.
void size_list(HWND list, const RECT& stored)
{
    const int height = stored.bottom - stored.top;
    // How the closed part's item height adds up to the list's height differs between systems:
    // correct by what is measured.
    auto field = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, selection_field, 0));
    for (int attempt = 0; attempt < 3 && window_height(list) != height; ++attempt) {
        field += height - window_height(list);
        SendMessageW(list, CB_SETITEMHEIGHT, selection_field, field);
    }
    const auto item = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    const int dropped = height + visible_list_items * item + 2;
    const int width = std::max<int>(stored.right - stored.left, width_for_items(list));
    SetWindowPos(list, nullptr, 0, 0, width, dropped, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void TForm1::build_controls(HINSTANCE instance)
{
    const auto layout = form_layout();
    controls_.assign(layout.size(), nullptr);
    checked_.assign(layout.size(), false);
    tab_stops_.assign(layout.size(), false);
    std::string_view last_parent;
    // The dialog manager's tab order and the stacking order are both the order of creation.
    for (const control_layout* created : sibling_order()) {
        const control_layout& c = *created;
        const auto i = static_cast<std::size_t>(&c - layout.data());
        // A group's first button starts the group within which the system's radio buttons
        // uncheck each other; the group box after its buttons ends it.
        const bool starts_group = c.kind == control_kind::group
            || (c.kind == control_kind::radio && c.parent != last_parent);
        controls_[i] = create_control(instance, c, starts_group);
        last_parent = c.parent;
        checked_[i] = c.checked;
        tab_stops_[i] = starts_as_tab_stop(c);
    }
    apply_tab_stops();
}

HWND TForm1::create_control(HINSTANCE instance, const control_layout& c, bool starts_group)
{
    const window_class kind = class_of(c.kind);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    style |= c.tab_stop ? WS_TABSTOP : 0;
    style |= starts_group ? WS_GROUP : 0;
    const RECT at = placed_rect(c, dpi_);
    const std::wstring text = stored_text(c);
    HWND control = CreateWindowExW(kind.extended_style, kind.name, text.c_str(), style, at.left,
        at.top, at.right - at.left, at.bottom - at.top, window_,
        reinterpret_cast<HMENU>(INT_PTR { control_id(c.name) }), instance, nullptr);
    // The window's own look, not the visual style's: a styled group box or radio button draws
    // its caption in the style's colour, not in the window's green.
    SetWindowTheme(control, L" ", L" ");
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(paints_.font_of(c)), FALSE);

    switch (c.kind) {
    case control_kind::entry:
    case control_kind::output:
        // Limits only what the user types: the program's texts show whole.
        SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(c.max_length), 0);
        break;
    case control_kind::drop_down:
        for (const std::string_view item : items_of_list(c.name)) {
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
        }
        size_list(control, at);
        break;
    case control_kind::radio:
        SendMessageW(control, BM_SETCHECK, c.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case control_kind::label:
        fit_to_caption(control);
        break;
    case control_kind::memo:
        let_tab_leave(control);
        break;
    default:
        break;
    }
    return control;
}

void TForm1::rescale(int dpi)
{
    dpi_ = dpi;
    const font_set old_fonts = paints_.scale_fonts(dpi);
    const auto layout = form_layout();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const control_layout& c = layout[i];
        const RECT at = placed_rect(c, dpi);
        SetWindowPos(controls_[i], nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(paints_.font_of(c)), TRUE);
        if (c.kind == control_kind::drop_down) {
            size_list(controls_[i], at);
        } else if (c.kind == control_kind::label) {
            fit_to_caption(controls_[i]);
        }
    }
}

// Labels size themselves to their caption, as the stored widths were measured; at a larger scale
// the font may need a pixel more than the stored height.
void TForm1::fit_to_caption(HWND label)
{
    const SIZE text = text_size(label, window_text(label));
    SetWindowPos(label, nullptr, 0, 0, text.cx, std::max<int>(window_height(label), text.cy),
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace varnholt
