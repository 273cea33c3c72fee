// Runs beside varnholt.exe in the same wine prefix and reports what its window shows, read through
// the Windows API as any other program could. Each line "state" on standard input is answered
// with key=value lines and a line holding only "." ("read ..." with only the values named);
// "close" asks the window to close;
// "clipboard TEXT" puts TEXT (UTF-16 code units, four hexadecimal digits each) on the clipboard, as
// a person copies text from elsewhere; "dpi N" tells the window its monitor's scale changed to N.

#include "control_ids.h"
#include "form_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

using varnholt::control_kind;
using varnholt::control_layout;

std::string utf8(std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

// One value per line: line breaks and backslashes are written as escapes.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

// WM_GETTEXT itself: for another process's window GetWindowText returns only the stored title,
// never what an edit control holds. Each message waits for the program's thread, so one will do.
std::string text_of(HWND window)
{
    std::wstring text(4096, L'\0');
    const auto copied = static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(copied);
    return escaped(utf8(text));
}

std::string class_of(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return utf8(name);
}

// Labels, group boxes and radio buttons show their window title, which the system hands out
// without waiting for the program; entries and lists are asked.
std::string shown_text(HWND control, control_kind kind)
{
    if (kind != control_kind::label && kind != control_kind::group && kind != control_kind::radio) {
        return text_of(control);
    }
    wchar_t title[512] = {};
    GetWindowTextW(control, title, 512);
    return escaped(utf8(title));
}

// What the report being written holds so far.
std::map<std::string, std::string> values_put;

void put(const std::string& key, const std::string& value)
{
    values_put[key] = value;
    std::fputs((key + "=" + value + "\n").c_str(), stdout);
}

std::string rect_text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + ","
        + std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
}

bool has_style(HWND window, LONG_PTR flag)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & flag) != 0;
}

// The control's name, or its class for a window that is none of the form's controls.
std::string name_of(HWND form, HWND window)
{
    if (window == nullptr) {
        return "";
    }
    if (GetParent(window) == form) {
        if (const control_layout* c = varnholt::control_of_id(GetDlgCtrlID(window))) {
            return std::string(c->name);
        }
    }
    return class_of(window);
}

// The program's file.
std::wstring program_path(HWND form)
{
    DWORD id = 0;
    GetWindowThreadProcessId(form, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const bool named = process != nullptr && QueryFullProcessImageNameW(process, 0, path, &length);
    if (process != nullptr) {
        CloseHandle(process);
    }
    return named ? path : L"";
}

// Whether the program's file carries an icon that loads at the task bar's size. (The window's
// own icon handle is not given to other processes.)
bool has_icon(HWND form)
{
    const std::wstring path = program_path(form);
    HMODULE file
        = path.empty() ? nullptr : LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (file == nullptr) {
        return false;
    }
    HANDLE icon = LoadImageW(file, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0);
    if (icon != nullptr) {
        DestroyIcon(static_cast<HICON>(icon));
    }
    FreeLibrary(file);
    return icon != nullptr;
}

void report_focus(HWND form)
{
    GUITHREADINFO gui {};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &gui);
    put("focus", name_of(form, gui.hwndFocus));
}

void report_window(HWND form)
{
    put("window.caption", text_of(form));
    RECT outer;
    GetWindowRect(form, &outer);
    put("window.rect", rect_text(outer));
    RECT client;
    GetClientRect(form, &client);
    POINT origin { 0, 0 };
    ClientToScreen(form, &origin);
    OffsetRect(&client, origin.x, origin.y);
    put("window.client", rect_text(client));
    put("window.minimize_box", has_style(form, WS_MINIMIZEBOX) ? "1" : "0");
    put("window.maximize_box", has_style(form, WS_MAXIMIZEBOX) ? "1" : "0");
    put("window.sizing_border", has_style(form, WS_THICKFRAME) ? "1" : "0");
    report_focus(form);
}

// Each control where it lies in the client area, with what it shows.
void report_controls(HWND form)
{
    for (const control_layout& c : varnholt::form_layout()) {
        HWND control = GetDlgItem(form, varnholt::control_id(c.name));
        const std::string key(c.name);
        RECT at;
        GetWindowRect(control, &at);
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&at), 2);
        put(key + ".rect", rect_text(at));
        put(key + ".text", shown_text(control, c.kind));
        put(key + ".tabstop", has_style(control, WS_TABSTOP) ? "1" : "0");
        if (c.kind == control_kind::radio) {
            const auto state = SendMessageW(control, BM_GETSTATE, 0, 0);
            put(key + ".checked", (state & BST_CHECKED) != 0 ? "1" : "0");
            // Held down by the mouse: its click has not happened yet.
            put(key + ".pushed", (state & BST_PUSHED) != 0 ? "1" : "0");
        }
        if (c.kind == control_kind::drop_down) {
            put(key + ".index", std::to_string(SendMessageW(control, CB_GETCURSEL, 0, 0)));
            put(key + ".item_height",
                std::to_string(SendMessageW(control, CB_GETITEMHEIGHT, 0, 0)));
        }
        if (c.kind == control_kind::memo) {
            // Where each shown line starts in the text: a stored line that wraps shows as two.
            const auto lines = SendMessageW(control, EM_GETLINECOUNT, 0, 0);
            std::string starts;
            for (WPARAM i = 0; i < static_cast<WPARAM>(lines); ++i) {
                if (i > 0) {
                    starts += ',';
                }
                starts += std::to_string(SendMessageW(control, EM_LINEINDEX, i, 0));
            }
            put(key + ".line_starts", starts);
        }
        if (c.kind == control_kind::entry) {
            const auto selection = static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0));
            put(key + ".selection",
                std::to_string(LOWORD(selection)) + "," + std::to_string(HIWORD(selection)));
        }
    }
}

// Each list's item texts, "X.item<i>", so that a test picks an item as a person does: by what it
// says. They never change, so they are a report of their own.
void report_items(HWND form)
{
    for (const control_layout& c : varnholt::form_layout()) {
        if (c.kind != control_kind::drop_down) {
            continue;
        }
        HWND control = GetDlgItem(form, varnholt::control_id(c.name));
        const auto count = SendMessageW(control, CB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            std::wstring item(
                static_cast<std::size_t>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0)), L'\0');
            SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
            put(std::string(c.name) + ".item" + std::to_string(i), escaped(utf8(item)));
        }
    }
}

struct process_windows {
    DWORD process;
    HWND error_box = nullptr;
    HWND open_list = nullptr;
};

BOOL CALLBACK find_popups(HWND window, LPARAM found)
{
    auto& windows = *reinterpret_cast<process_windows*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != windows.process || !IsWindowVisible(window)) {
        return TRUE;
    }
    const std::string name = class_of(window);
    if (name == "#32770") {
        windows.error_box = window;
    } else if (name == "ComboLBox") {
        windows.open_list = window;
    }
    return TRUE;
}

BOOL CALLBACK report_button(HWND child, LPARAM buttons)
{
    if (class_of(child) == "Button" && IsWindowVisible(child)) {
        auto& names = *reinterpret_cast<std::string*>(buttons);
        if (!names.empty()) {
            names += '|';
        }
        names += text_of(child);
        if (GetDlgCtrlID(child) == IDOK) {
            RECT at;
            GetWindowRect(child, &at);
            put("error.ok", rect_text(at));
        }
    }
    return TRUE;
}

// A message box of the program's, and the list a drop-down shows while it is open.
void report_popups(HWND form)
{
    process_windows windows {};
    GetWindowThreadProcessId(form, &windows.process);
    EnumWindows(find_popups, reinterpret_cast<LPARAM>(&windows));
    if (windows.error_box != nullptr) {
        put("error.caption", text_of(windows.error_box));
        put("error.text", text_of(GetDlgItem(windows.error_box, 0xFFFF)));
        std::string buttons;
        EnumChildWindows(windows.error_box, report_button, reinterpret_cast<LPARAM>(&buttons));
        put("error.buttons", buttons);
        put("error.owner_enabled", IsWindowEnabled(form) ? "1" : "0");
    }
    if (windows.open_list != nullptr) {
        RECT at;
        GetWindowRect(windows.open_list, &at);
        put("list.rect", rect_text(at));
    }
}

// What Explorer shows in the file's properties: its version resource's texts.
void report_file(HWND form)
{
    put("window.icon", has_icon(form) ? "1" : "0");
    const std::wstring path = program_path(form);
    DWORD unused = 0;
    std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), &unused));
    if (block.empty()
        || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) {
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size)) {
        put("file.version_numbers",
            std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
                + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "."
                + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "."
                + std::to_string(LOWORD(fixed->dwFileVersionLS)));
    }
    for (const wchar_t* name : { L"ProductName", L"ProductVersion", L"FileVersion",
             L"FileDescription", L"LegalCopyright", L"OriginalFilename" }) {
        wchar_t* text = nullptr;
        std::wstring key = L"\\StringFileInfo\\040904B0\\";
        key += name;
        if (VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &size)) {
            put("file." + utf8(name), escaped(utf8(text)));
        }
    }
}

std::uint32_t pixel_word(varnholt::rgb colour)
{
    return (std::uint32_t { colour.red } << 16) | (std::uint32_t { colour.green } << 8)
        | colour.blue;
}

// The pixels of a screen rectangle, one 0x00RRGGBB word each, from the top row down.
std::vector<std::uint32_t> grab(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(
        words, words + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::uint32_t& p : pixels) {
        p &= 0xFFFFFFu;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Where a control of the window stands on the screen.
RECT screen_rect(HWND form, const control_layout& c)
{
    RECT at;
    GetWindowRect(GetDlgItem(form, varnholt::control_id(c.name)), &at);
    return at;
}

// The box around the text in `area` of the screen, relative to `origin`; "none" when there is no
// text. The text is what has the colour `ink`, or without one, what differs from the area's
// bottom right pixel.
std::string ink_in(const RECT& area, std::optional<std::uint32_t> ink, POINT origin)
{
    const std::vector<std::uint32_t> pixels = grab(area);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    const std::uint32_t background = pixels.back();
    RECT box { width, height, 0, 0 };
    for (LONG y = 0; y < height; ++y) {
        for (LONG x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
            if (ink ? p == *ink : p != background) {
                box = { std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                    std::max(box.bottom, y + 1) };
            }
        }
    }
    if (box.left >= box.right) {
        return "none";
    }
    OffsetRect(&box, area.left - origin.x, area.top - origin.y);
    return rect_text(box);
}

// Moves and sizes a control by its screen rectangle and puts it below `above` (HWND_TOP: above
// all its siblings), then has it drawn.
void place(HWND form, HWND control, RECT on_screen, HWND above)
{
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&on_screen), 2);
    SetWindowPos(control, above, on_screen.left, on_screen.top, on_screen.right - on_screen.left,
        on_screen.bottom - on_screen.top, SWP_NOACTIVATE);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    RedrawWindow(form, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageW(form, WM_NULL, 0, 0);
}

std::string roomy_caption(HWND form, HWND control, const RECT& at, const control_layout& c)
{
    constexpr int room = 8;
    RECT roomy = at;
    roomy.right += room;
    roomy.bottom += room;
    roomy.top -= c.kind == control_kind::radio ? room : 0;
    // Above its siblings while it has room, then back in its place in the tab order.
    HWND previous = GetWindow(control, GW_HWNDPREV);
    place(form, control, roomy, HWND_TOP);
    // The program shows what it drew once it is idle, soon after.
    Sleep(10);
    std::string ink = ink_in(roomy, pixel_word(varnholt::caption_colour), { at.left, at.top });
    place(form, control, at, previous != nullptr ? previous : HWND_TOP);
    return ink;
}

// Each label's and radio button's caption where the control draws it ("X.ink") and where it
// draws it with room to spare ("X.roomy_ink"), both relative to the control: they differ where
// the control cuts the caption off. Room to the right and below; a radio button, which centres
// its caption, gets as much above.
void report_captions(HWND form)
{
    std::vector<RECT> places;
    for (const control_layout& c : varnholt::form_layout()) {
        const RECT at = screen_rect(form, c);
        places.push_back(at);
        if (c.kind == control_kind::label || c.kind == control_kind::radio) {
            put(std::string(c.name) + ".ink",
                ink_in(at, pixel_word(varnholt::caption_colour), { at.left, at.top }));
        }
    }
    const auto layout = varnholt::form_layout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const control_layout& c = layout[i];
        if (c.kind != control_kind::label && c.kind != control_kind::radio) {
            continue;
        }
        const std::string key(c.name);
        HWND control = GetDlgItem(form, varnholt::control_id(c.name));
        std::string roomy = roomy_caption(form, control, places[i], c);
        if (roomy != values_put[key + ".ink"]) {
            Sleep(200); // a second look, in case the screen was not up to date
            roomy = roomy_caption(form, control, places[i], c);
        }
        put(key + ".roomy_ink", roomy);
    }
}

// Each closed list's item text, "X.ink" relative to the list, and where its item field ends,
// "X.field_right": the first column right of the text, along its middle row, in neither the
// text's nor the field's colour. (A list with the focus shows its item in the system's colours.)
void report_lists(HWND form)
{
    const std::uint32_t ink = pixel_word(varnholt::entry_text_colour);
    for (const control_layout& c : varnholt::form_layout()) {
        if (c.kind != control_kind::drop_down) {
            continue;
        }
        const RECT at = screen_rect(form, c);
        const std::string text = ink_in(at, ink, { at.left, at.top });
        put(std::string(c.name) + ".ink", text);
        int x = 0, y = 0, width = 0, height = 0;
        if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height) != 4) {
            continue;
        }
        const RECT row { at.left, at.top + y + height / 2, at.right, at.top + y + height / 2 + 1 };
        const std::vector<std::uint32_t> pixels = grab(row);
        const std::uint32_t field = pixels[static_cast<std::size_t>(x - 1)];
        auto end = static_cast<std::size_t>(x + width);
        while (end < pixels.size() && (pixels[end] == field || pixels[end] == ink)) {
            ++end;
        }
        put(std::string(c.name) + ".field_right", std::to_string(end));
    }
}

// The item text in each row of the open list: "list.row<i>.ink", relative to the row.
void report_rows(HWND form)
{
    process_windows windows {};
    GetWindowThreadProcessId(form, &windows.process);
    EnumWindows(find_popups, reinterpret_cast<LPARAM>(&windows));
    if (windows.open_list == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(windows.open_list, &client);
    MapWindowPoints(windows.open_list, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const auto row_height
        = static_cast<LONG>(SendMessageW(windows.open_list, LB_GETITEMHEIGHT, 0, 0));
    for (LONG top = client.top, row = 0; row_height > 0 && top + row_height <= client.bottom;
         top += row_height, ++row) {
        const RECT at { client.left, top, client.right, top + row_height };
        put("list.row" + std::to_string(row) + ".ink",
            ink_in(at, std::nullopt, { at.left, at.top }));
    }
}

// Each radio button's circle, "X.glyph" relative to the button: what differs from the window's
// colour left of the caption.
void report_glyphs(HWND form)
{
    const std::uint32_t ink = pixel_word(varnholt::caption_colour);
    for (const control_layout& c : varnholt::form_layout()) {
        if (c.kind != control_kind::radio) {
            continue;
        }
        const RECT at = screen_rect(form, c);
        const std::vector<std::uint32_t> pixels = grab(at);
        const LONG width = at.right - at.left;
        LONG caption = width;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == ink) {
                caption = std::min(caption, static_cast<LONG>(i % static_cast<std::size_t>(width)));
            }
        }
        const RECT left_of_caption { at.left, at.top, at.left + caption, at.bottom };
        put(std::string(c.name) + ".glyph",
            caption == 0 ? "none" : ink_in(left_of_caption, std::nullopt, { at.left, at.top }));
    }
}

// Inside each group box, what is neither the window's colour nor one of its radio buttons:
// "X.stray", the number of such pixels (an old picture left behind, say). From the first
// button's top down, three pixels clear of the box's frame.
void report_strays(HWND form)
{
    const std::uint32_t background = pixel_word(varnholt::window_colour);
    for (const control_layout& group : varnholt::form_layout()) {
        if (group.kind != control_kind::group) {
            continue;
        }
        RECT inside;
        GetWindowRect(GetDlgItem(form, varnholt::control_id(group.name)), &inside);
        std::vector<RECT> buttons;
        for (const control_layout& c : varnholt::form_layout()) {
            if (c.parent == group.name && c.kind == control_kind::radio) {
                buttons.push_back(screen_rect(form, c));
                inside.top = buttons.size() == 1 ? buttons.back().top : inside.top;
            }
        }
        InflateRect(&inside, -3, 0);
        inside.bottom -= 3;
        const std::vector<std::uint32_t> pixels = grab(inside);
        const LONG width = inside.right - inside.left;
        int stray = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const POINT at { inside.left + static_cast<LONG>(i % static_cast<std::size_t>(width)),
                inside.top + static_cast<LONG>(i / static_cast<std::size_t>(width)) };
            stray += pixels[i] != background
                && std::none_of(buttons.begin(), buttons.end(),
                    [at](const RECT& b) { return PtInRect(&b, at); });
        }
        put(std::string(group.name) + ".stray", std::to_string(stray));
    }
}

// What the system sends a window whose monitor changed its scale: the new dpi, and the rectangle
// it suggests, which the message points to in the window's own process. It holds the client
// area of the layout at that dpi in the window's frame, and keeps the window's corner. (Wine
// draws frames at the screen's dpi whatever the window's, so the frame is the one it has now.)
void post_dpi_change(HWND form, int dpi)
{
    RECT outer;
    GetWindowRect(form, &outer);
    RECT client;
    GetClientRect(form, &client);
    const RECT suggested { outer.left, outer.top,
        outer.right + varnholt::client_width * dpi / 96 - client.right,
        outer.bottom + varnholt::client_height * dpi / 96 - client.bottom };
    DWORD id = 0;
    GetWindowThreadProcessId(form, &id);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, id);
    // Left to the program's end, as a few bytes per change are.
    void* there = process == nullptr ? nullptr
                                     : VirtualAllocEx(process, nullptr, sizeof(suggested),
                                         MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (there != nullptr
        && WriteProcessMemory(process, there, &suggested, sizeof(suggested), nullptr)) {
        const auto both = static_cast<WPARAM>(dpi);
        PostMessageW(form, WM_DPICHANGED, MAKEWPARAM(both, both), reinterpret_cast<LPARAM>(there));
    }
    if (process != nullptr) {
        CloseHandle(process);
    }
}

void report_state()
{
    HWND form = FindWindowW(L"TForm1", nullptr);
    put("window.found", form != nullptr ? "1" : "0");
    if (form != nullptr) {
        report_window(form);
        report_controls(form);
        report_popups(form);
    }
    std::fputs(".\n", stdout);
    std::fflush(stdout);
}

// A control's handle, looked up once for each window: every lookup is a request to the wine server.
HWND control_of(HWND form, int id)
{
    static HWND cached_form = nullptr;
    static std::map<int, HWND> controls;
    if (form != cached_form) {
        cached_form = form;
        controls.clear();
    }
    auto [at, added] = controls.try_emplace(id, nullptr);
    if (added) {
        at->second = GetDlgItem(form, id);
    }
    return at->second;
}

// Only the values named, "read focus popups kp2.pushed txtaps.text cmbcuts.index": a control's
// "text", "checked" (with "pushed"), "index"; "focus"; "popups", the error box and an open list.
// Each costs the window one message at most, where "state" costs it dozens: what a test waits
// for after each key or click.
void report_values(HWND form, std::string_view keys)
{
    while (!keys.empty()) {
        const std::size_t space = keys.find_first_of(" \r\n");
        const std::string_view key = keys.substr(0, space);
        keys = space == std::string_view::npos ? std::string_view() : keys.substr(space + 1);
        const std::size_t dot = key.find('.');
        if (key == "focus") {
            report_focus(form);
        } else if (key == "popups") {
            report_popups(form);
        } else if (dot != std::string_view::npos) {
            const std::string name(key.substr(0, dot));
            const std::string_view field = key.substr(dot + 1);
            const int id = varnholt::control_id(name);
            const control_layout* c = varnholt::control_of_id(id);
            HWND control = control_of(form, id);
            if (c == nullptr || control == nullptr) {
                continue;
            }
            if (field == "text") {
                put(name + ".text", shown_text(control, c->kind));
            } else if (field == "checked") {
                const auto state = SendMessageW(control, BM_GETSTATE, 0, 0);
                put(name + ".checked", (state & BST_CHECKED) != 0 ? "1" : "0");
                put(name + ".pushed", (state & BST_PUSHED) != 0 ? "1" : "0");
            } else if (field == "index") {
                put(name + ".index", std::to_string(SendMessageW(control, CB_GETCURSEL, 0, 0)));
            }
        }
    }
}

using report_function = void (*)(HWND form);

report_function other_report(std::string_view command)
{
    const std::pair<std::string_view, report_function> reports[] = { { "file", report_file },
        { "captions", report_captions }, { "lists", report_lists }, { "rows", report_rows },
        { "items", report_items }, { "glyphs", report_glyphs }, { "strays", report_strays } };
    for (const auto& [name, report] : reports) {
        if (command.starts_with(name)) {
            return report;
        }
    }
    return nullptr;
}

void set_clipboard(std::string_view hex)
{
    std::wstring text;
    for (; hex.size() >= 4; hex.remove_prefix(4)) {
        text += static_cast<wchar_t>(std::stoul(std::string(hex.substr(0, 4)), nullptr, 16));
    }
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
}

} // namespace

int main()
{
    // Every rectangle in the screen's own pixels, whatever the dpi the window runs at.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    char line[4096]; // a clipboard text of a thousand code units
    while (std::fgets(line, sizeof(line), stdin) != nullptr) {
        const std::string_view command(line);
        values_put.clear();
        if (command.starts_with("state")) {
            report_state();
        } else if (command.starts_with("read ")) {
            if (HWND form = FindWindowW(L"TForm1", nullptr)) {
                report_values(form, command.substr(5));
            }
            std::fputs(".\n", stdout);
            std::fflush(stdout);
        } else if (const auto report = other_report(command)) {
            if (HWND form = FindWindowW(L"TForm1", nullptr)) {
                report(form);
            }
            std::fputs(".\n", stdout);
            std::fflush(stdout);
        } else if (command.starts_with("clipboard ")) {
            std::string_view hex = command.substr(10);
            while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) {
                hex.remove_suffix(1);
            }
            set_clipboard(hex);
            std::fputs(".\n", stdout);
            std::fflush(stdout);
        } else if (command.starts_with("dpi ")) {
            post_dpi_change(FindWindowW(L"TForm1", nullptr), std::atoi(line + 4));
            std::fputs(".\n", stdout);
            std::fflush(stdout);
        } else if (command.starts_with("close")) {
            PostMessageW(FindWindowW(L"TForm1", nullptr), WM_CLOSE, 0, 0);
            std::fputs(".\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
