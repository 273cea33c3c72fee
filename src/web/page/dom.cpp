// The page's document operations, in the browser's own language. Each stays small: what to
// write is decided in C++.

#include "dom.h"

#include <emscripten.h>
#include <string>

namespace {

// clang-format off
EM_JS(void, js_bind_controls, (const char* ids), {
    varnholt.controls = UTF8ToString(ids).split(" ").map((id) => document.getElementById(id));
});

// Copies up to `capacity` UTF-16 units of the control's value; returns its whole length.
EM_JS(int, js_value, (int index, char16_t* buffer, int capacity), {
    const text = varnholt.controls[index].value;
    const count = Math.min(text.length, capacity);
    for (let i = 0; i < count; ++i) {
        HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    }
    return text.length;
});

// An unchanged text is left alone: the control looks the same, and the memo keeps its scroll. A
// new description shows from its top, scrolled there with the next frame: reading or setting the
// scroll position now would lay out the page within the keystroke.
EM_JS(void, js_write, (int index, const char* utf8), {
    const control = varnholt.controls[index];
    const text = UTF8ToString(utf8);
    if (control.tagName === "INPUT" || control.tagName === "TEXTAREA") {
        if (control.value !== text) {
            control.value = text;
            if (control.tagName === "TEXTAREA") {
                requestAnimationFrame(() => {
                    control.scrollTop = 0;
                });
            }
        }
    } else if (control.textContent !== text) {
        control.textContent = text;
    }
});

EM_JS(int, js_selected_index, (int index), {
    return varnholt.controls[index].selectedIndex;
});

EM_JS(void, js_select, (int index, int item), {
    varnholt.controls[index].selectedIndex = item;
});

EM_JS(int, js_is_checked, (int index), {
    return varnholt.controls[index].checked ? 1 : 0;
});

EM_JS(void, js_set_checked, (int index, int checked), {
    varnholt.controls[index].checked = checked !== 0;
});

EM_JS(int, js_tab_index, (int index), {
    return varnholt.controls[index].tabIndex;
});

EM_JS(void, js_set_tab_index, (int index, int tab_index), {
    varnholt.controls[index].tabIndex = tab_index;
});

EM_JS(void, js_focus_selected, (int index), {
    const control = varnholt.controls[index];
    control.focus();
    control.select();
});

// Closing the box gives the focus back to where it was, as a closed message box does: the browser
// does that as the box closes. (Doing it again from the close event, which comes as a task of its
// own, took the focus away from a click that came in between.)
EM_JS(void, js_show_error, (const char* message), {
    document.getElementById("errorbox-message").textContent = UTF8ToString(message);
    document.getElementById("errorbox").showModal();
});

EM_JS(void, js_announce, (const char* text), {
    const region = document.getElementById("announcer");
    const spoken = UTF8ToString(text);
    if (region.textContent !== spoken) {
        region.textContent = spoken;
    }
});

// The address holds the fighter's part, written here, and the plan's, which the plan's binding
// sets; varnholt.address (page.js) joins them once the keys pause. Whatever follows the window's
// fighter hears of it by the event "varnholt-fighter".
EM_JS(void, js_replace_fragment, (const char* fragment), {
    varnholt.address.fighter = UTF8ToString(fragment);
    varnholt.address.write();
    document.dispatchEvent(new Event("varnholt-fighter"));
});
// clang-format on

std::string terminated(std::string_view text)
{
    return std::string(text);
}

} // namespace

namespace varnholt::web::dom {

void bind_controls(std::string_view ids)
{
    js_bind_controls(terminated(ids).c_str());
}

std::u16string value(int index)
{
    std::u16string text(8, u'\0');
    for (;;) {
        const int length = js_value(index, text.data(), static_cast<int>(text.size()));
        if (static_cast<std::size_t>(length) <= text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(static_cast<std::size_t>(length));
    }
}

void write(int index, std::string_view text)
{
    js_write(index, terminated(text).c_str());
}

int selected_index(int index)
{
    return js_selected_index(index);
}

void select(int index, int item)
{
    js_select(index, item);
}

bool is_checked(int index)
{
    return js_is_checked(index) != 0;
}

void set_checked(int index, bool checked)
{
    js_set_checked(index, checked ? 1 : 0);
}

int tab_index(int index)
{
    return js_tab_index(index);
}

void set_tab_index(int index, int tab_index)
{
    js_set_tab_index(index, tab_index);
}

void focus_selected(int index)
{
    js_focus_selected(index);
}

void show_error(std::string_view message)
{
    js_show_error(terminated(message).c_str());
}

void announce(std::string_view text)
{
    js_announce(terminated(text).c_str());
}

void replace_fragment(std::string_view fragment)
{
    js_replace_fragment(terminated(fragment).c_str());
}

} // namespace varnholt::web::dom
