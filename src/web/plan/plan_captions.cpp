/*
 * Finds the words shown for plan keys and button actions by walking small constant tables, and
 * falls back to the key or action itself. That fallback is a view of the caller's own text, so the
 * text must outlive the result.
 */
#include "plan_captions.h"

#include "fighter_row.h"
#include "form_layout.h"

#include <array>

namespace varnholt::web {
namespace {

struct keyed_caption {
    std::string_view key;
    std::string_view control; // the window's control whose caption it takes, else empty
    std::string_view caption;
};

constexpr std::array<keyed_caption, 15> captions { {
    { "status", "Label7", {} },
    { "height", "Label6", {} },
    { "cut", "Label5", {} },
    { "build", "Label8", {} },
    { "template", "gbtemp", {} },
    { "bias", "gbbias", {} },
    { "kp", "gbkp", {} },
    { "chn", "gbchn", {} },
    { "cnd", "gbcnd", {} },
    { "min", {}, "Bounds" },
    { "max", {}, "Bounds" },
    { "sort", {}, "Sort by" },
    { "top", {}, "Rows" },
    { "x", {}, "Across" },
    { "y", {}, "Up" },
} };

} // namespace

std::string_view plan_caption(std::string_view key)
{
    for (const keyed_caption& c : captions) {
        if (c.key == key) {
            // A key tied to a control takes its caption from the window's layout and leaves its
            // own empty; "min" has no control and gives "Bounds".
            return c.control.empty() ? c.caption : layout_of(c.control).caption;
        }
    }
    return key;
}

std::string_view action_caption(std::string_view action)
{
    for (const fighter_action& a : fighter_actions) {
        if (a.action == action) {
            return a.caption;
        }
    }
    return action;
}

std::string action_labels_json(std::string_view name)
{
    std::string out;
    for (const fighter_action& a : fighter_actions) {
        // The first action writes the opening brace, so the list relies on fighter_actions not
        // being empty.
        out += out.empty() ? "{" : ",";
        out += planner::json_string(a.action) + ':'
            + planner::json_string(std::string(a.caption) + ' ' + std::string(name));
    }
    return out + '}';
}

} // namespace varnholt::web
