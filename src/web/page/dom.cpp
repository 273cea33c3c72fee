// The page's document operations, in the browser's own language. Each stays small: what to
// write is decided in C++.

#include "dom.h"

#include <emscripten.h>
#include <string>

namespace {

// clang-format off
EM_JS(void, js_bind_controls, (const char* ids), {
    Module.varnholtControls = UTF8ToString(ids).split(" ").map(function(id) {
        return document.getElementById(id);
    });
});

// Copies up to `capacity` UTF-16 units of the control's value; returns its whole length.
EM_JS(int, js_value, (int index, char16_t* buffer, int capacity), {
    var text = Module.varnholtControls[index].value;
    var count = Math.min(text.length, capacity);
    for (var i = 0; i < count; ++i) {
        HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    }
    return text.length;
});

// An unchanged text is left alone: the control looks the same, and the memo keeps its scroll. A
// new description shows from its top, scrolled there with the next frame: reading or setting the
// scroll position now would lay out the page within the keystroke.
EM_JS(void, js_write, (int index, const char* utf8), {
    var control = Module.varnholtControls[index];
    var text = UTF8ToString(utf8);
    if (control.tagName === "INPUT" || control.tagName === "TEXTAREA") {
        if (control.value !== text) {
            control.value = text;
            if (control.tagName === "TEXTAREA") {
                requestAnimationFrame(function() {
                    control.scrollTop = 0;
                });
            }
        }
    } else if (control.textContent !== text) {
        control.textContent = text;
    }
});

EM_JS(int, js_selected_index, (int index), {
    return Module.varnholtControls[index].selectedIndex;
});

EM_JS(void, js_select, (int index, int item), {
    Module.varnholtControls[index].selectedIndex = item;
});

EM_JS(int, js_is_checked, (int index), {
    return Module.varnholtControls[index].checked ? 1 : 0;
});

EM_JS(void, js_set_checked, (int index, int checked), {
    Module.varnholtControls[index].checked = checked !== 0;
});

EM_JS(int, js_tab_index, (int index), {
    return Module.varnholtControls[index].tabIndex;
});

EM_JS(void, js_set_tab_index, (int index, int tab_index), {
    Module.varnholtControls[index].tabIndex = tab_index;
});

EM_JS(void, js_focus_selected, (int index), {
    var control = Module.varnholtControls[index];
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
    var region = document.getElementById("announcer");
    var spoken = UTF8ToString(text);
    if (region.textContent !== spoken) {
        region.textContent = spoken;
    }
});

// The address holds the fighter's part, written here, and the plan's, which the plan's binding
// sets; Module.varnholtWriteAddress (page.js) joins them once the keys pause.
EM_JS(void, js_replace_fragment, (const char* fragment), {
    Module.varnholtFighterPart = UTF8ToString(fragment);
    Module.varnholtWriteAddress();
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
