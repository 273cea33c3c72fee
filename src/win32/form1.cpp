#include "form1.h"

#include "application.h"
#include "chk_select.h"
#include "control_ids.h"
#include "error_box.h"
#include "radio_group.h"
#include "radio_paint.h"
#include "resources.h"
#include "tab_stops.h"
#include "vocabulary.h"
#include "wide_text.h"

#include <exception>

namespace varnholt {

TForm1* Form1 = nullptr;

namespace {

const wchar_t window_class[] = L"TForm1";

// Fixed single border, window menu, minimise button; no sizing, no maximise.
constexpr DWORD frame_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void register_window_class(HINSTANCE instance, WNDPROC procedure, HBRUSH background)
{
    WNDCLASSEXW window {};
    window.cbSize = sizeof(window);
    window.lpfnWndProc = procedure;
    window.hInstance = instance;
    window.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(VARNHOLT_ICON));
    window.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(VARNHOLT_ICON),
        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    window.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    window.hbrBackground = background;
    window.lpszClassName = window_class;
    RegisterClassExW(&window);
}

void set_tab_stop(HWND control, bool stop)
{
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR wanted = stop ? (style | WS_TABSTOP) : (style & ~LONG_PTR { WS_TABSTOP });
    if (wanted != style) {
        SetWindowLongPtrW(control, GWL_STYLE, wanted);
    }
}

bool is_checked(HWND button)
{
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

TForm1::TForm1(HINSTANCE instance)
{
    Form1 = this;
    create_window(instance);
    build_controls(instance);
    binding_ = std::make_unique<form1_binding>(*this);
    events_attached_ = true;
    FormCreate();
}

TForm1::~TForm1()
{
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::create_window(HINSTANCE instance)
{
    register_window_class(instance, &TForm1::window_proc, paints_.window_brush());
    const std::wstring title = widen(application_title);
    // No WS_CLIPCHILDREN: the window's own background shows inside the group boxes, which leave
    // it unpainted.
    CreateWindowExW(0, window_class, title.c_str(), frame_style, window_left, window_top, 0, 0,
        nullptr, nullptr, instance, this);
    // Its dpi is known once it is on a monitor: the stored place and size at that dpi.
    dpi_ = dpi_of(window_);
    const font_set unused = paints_.scale_fonts(dpi_);
    const RECT outer = outer_rect(
        { 0, 0, scaled(client_width, dpi_), scaled(client_height, dpi_) }, frame_style, dpi_);
    SetWindowPos(window_, nullptr, scaled(window_left, dpi_), scaled(window_top, dpi_),
        outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The task bar and Alt+Tab show the large icon; the title bar the small one.
    SendMessageW(window_, WM_SETICON, ICON_BIG,
        reinterpret_cast<LPARAM>(LoadIconW(instance, MAKEINTRESOURCEW(VARNHOLT_ICON))));
}

void TForm1::FormCreate()
{
    // Selecting by program raises no change event: nothing is calculated at start.
    SendMessageW(control("cmbcuts"), CB_SETCURSEL, index_in_list(first_cut), 0);
    SendMessageW(control("cmbbuild"), CB_SETCURSEL, index_in_list(first_build), 0);
}

void TForm1::chk_select()
{
    varnholt::chk_select(*binding_);
}

void TForm1::show(int how)
{
    focus_ = control("txtaps");
    ShowWindow(window_, how);
    UpdateWindow(window_);
    SetFocus(focus_);
    SendMessageW(focus_, EM_SETSEL, 0, -1);
}

HWND TForm1::control(std::string_view name) const
{
    return controls_[static_cast<std::size_t>(control_id(name) - first_control_id)];
}

const control_layout* TForm1::layout_of_window(HWND window) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i] == window) {
            return &form_layout()[i];
        }
    }
    return nullptr;
}

void TForm1::write_text(HWND control, std::wstring_view text)
{
    // An unchanged text is not written again: it would only flicker, and every keystroke
    // rewrites all outputs.
    if (window_text(control) == text) {
        return;
    }
    ++program_writes_;
    SetWindowTextW(control, std::wstring(text).c_str());
    --program_writes_;
}

void TForm1::write_caption(HWND label, std::wstring_view caption)
{
    write_text(label, caption);
    fit_to_caption(label);
}

// The window keeps each button's state as last seen and its own tab-stop flag, which
// apply_tab_stops gives the system's buttons.
class TForm1::button_states final : public radio_states {
public:
    explicit button_states(TForm1& form)
        : form_(form)
    {
    }
    bool is_checked(const control_layout& button) const override
    {
        return form_.checked_[at(button)];
    }
    bool is_tab_stop(const control_layout& button) const override
    {
        return form_.tab_stops_[at(button)];
    }
    void set(const control_layout& button, bool checked, bool tab_stop) override
    {
        const std::size_t i = at(button);
        SendMessageW(form_.controls_[i], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        form_.checked_[i] = checked;
        form_.tab_stops_[i] = tab_stop;
    }

private:
    static std::size_t at(const control_layout& button)
    {
        return static_cast<std::size_t>(&button - form_layout().data());
    }

    TForm1& form_;
};

void TForm1::check_by_program(HWND button)
{
    if (!is_checked(button)) {
        button_states buttons(*this);
        check_in_group(buttons, *layout_of_window(button));
        // Checking a button, the system takes the tab stop from every other one of its group.
        apply_tab_stops();
    }
}

// The system's radio buttons take the tab stop from every button they uncheck, checked or not;
// the window keeps each button's own flag, changed only when the button itself changes state.
bool TForm1::note_radio_states(HWND clicked)
{
    bool clicked_became_checked = false;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (form_layout()[i].kind != control_kind::radio) {
            continue;
        }
        const bool now = is_checked(controls_[i]);
        tab_stops_[i] = tab_stop_after(tab_stops_[i], checked_[i], now);
        clicked_became_checked
            = clicked_became_checked || (now && !checked_[i] && controls_[i] == clicked);
        checked_[i] = now;
    }
    apply_tab_stops();
    return clicked_became_checked;
}

void TForm1::apply_tab_stops()
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (form_layout()[i].kind == control_kind::radio) {
            set_tab_stop(controls_[i], tab_stops_[i]);
        }
    }
}

void TForm1::on_command(HWND from, int code)
{
    const control_layout* control = layout_of_window(from);
    if (!events_attached_ || control == nullptr || control->event == raises::nothing) {
        return;
    }
    switch (control->kind) {
    case control_kind::entry:
        // Every change the user makes; the program's own writes are no events.
        if (code == EN_CHANGE && program_writes_ == 0 && text_changed(from)) {
            on_input_event();
        }
        break;
    case control_kind::drop_down:
        // Only the user's pick; a selection made by the program sends nothing.
        if (code == CBN_SELCHANGE) {
            on_input_event();
        }
        break;
    case control_kind::radio:
        // The click event: only a button that has just become checked raises it.
        if ((code == BN_CLICKED || code == BN_DOUBLECLICKED) && note_radio_states(from)) {
            on_input_event();
        }
        break;
    default:
        break;
    }
}

bool TForm1::text_changed(HWND entry)
{
    const std::wstring text = window_text(entry);
    return entry_texts_.changed(layout_of_window(entry)->name, { text.begin(), text.end() });
}

void TForm1::on_input_event()
{
    try {
        chk_select();
    } catch (const std::exception& error) {
        // As the application shell does: the message in a box, then the program goes on.
        show_error_box(window_, error.what());
    }
}

LRESULT CALLBACK TForm1::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    return form->handle_message(message, wparam, lparam);
}

LRESULT TForm1::handle_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    const HWND handle = window_;
    switch (message) {
    case WM_COMMAND:
        if (lparam != 0) {
            on_command(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
        // A list's drop-down part asks on its list's behalf.
        const auto control = reinterpret_cast<HWND>(lparam);
        const control_layout* painted = layout_of_window(control);
        if (painted == nullptr) {
            painted = layout_of_window(GetParent(control));
        }
        if (painted != nullptr) {
            return reinterpret_cast<LRESULT>(
                paints_.colours(reinterpret_cast<HDC>(wparam), painted->kind));
        }
        break;
    }
    case WM_NOTIFY: {
        // The radio buttons are drawn by the window, their circles at its dpi.
        const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
        const control_layout* from = layout_of_window(header.hwndFrom);
        if (header.code == NM_CUSTOMDRAW && from != nullptr && from->kind == control_kind::radio) {
            const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(lparam);
            if (draw.dwDrawStage != CDDS_PREPAINT) {
                return CDRF_DODEFAULT;
            }
            paint_radio_button(draw, paints_.colours(draw.hdc, control_kind::radio), dpi_);
            return CDRF_SKIPDEFAULT;
        }
        break;
    }
    case WM_ACTIVATE:
        // The focused control is remembered while another window (the error box) is active.
        if (LOWORD(wparam) == WA_INACTIVE && IsChild(window_, GetFocus())) {
            focus_ = GetFocus();
        }
        break;
    case WM_SETFOCUS:
        if (focus_ != nullptr) {
            SetFocus(focus_);
        }
        return 0;
    case WM_DPICHANGED: {
        // Moved to a monitor of another dpi, or the user changed the display's scale: the
        // system suggests the window's new place and size.
        rescale(HIWORD(wparam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
            suggested.right - suggested.left, suggested.bottom - suggested.top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        // All of it afresh: the group boxes leave their inside to the window, which would keep
        // the controls' old pictures there.
        RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wparam, lparam);
}

} // namespace varnholt
