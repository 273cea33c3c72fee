// Runs beside varnholt.exe in the same wine prefix and reports what its window shows, read through
// the Windows API as any other program could. Each line "state" on standard input is answered
// with key=value lines and a line holding only "."; "close" asks the window to close;
// "clipboard TEXT" puts TEXT (UTF-16 code units, four hexadecimal digits each) on the clipboard, as
// a person copies text from elsewhere.

#include "control_ids.h"
#include "form_layout.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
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

void put(const std::string& key, const std::string& value)
{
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

// Whether the program's file carries an icon that loads at the task bar's size. (The window's
// own icon handle is not given to other processes.)
bool has_icon(HWND form)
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
    HMODULE file = named ? LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr;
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
    put("window.icon", has_icon(form) ? "1" : "0");
    GUITHREADINFO gui {};
    gui.cbSize = sizeof(gui);
    GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &gui);
    put("focus", name_of(form, gui.hwndFocus));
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
            // Each item's text, so that a test picks an item as a person does: by what it says.
            const auto count = SendMessageW(control, CB_GETCOUNT, 0, 0);
            for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
                std::wstring item(
                    static_cast<std::size_t>(SendMessageW(control, CB_GETLBTEXTLEN, i, 0)), L'\0');
                SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
                put(key + ".item" + std::to_string(i), escaped(utf8(item)));
            }
        }
        if (c.kind == control_kind::entry) {
            const auto selection = static_cast<DWORD>(SendMessageW(control, EM_GETSEL, 0, 0));
            put(key + ".selection",
                std::to_string(LOWORD(selection)) + "," + std::to_string(HIWORD(selection)));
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
    char line[4096]; // a clipboard text of a thousand code units
    while (std::fgets(line, sizeof(line), stdin) != nullptr) {
        const std::string_view command(line);
        if (command.starts_with("state")) {
            report_state();
        } else if (command.starts_with("clipboard ")) {
            std::string_view hex = command.substr(10);
            while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) {
                hex.remove_suffix(1);
            }
            set_clipboard(hex);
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
