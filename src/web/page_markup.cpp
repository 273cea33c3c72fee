#include "page_markup.h"

#include "advice_markup.h"
#include "application.h"
#include "form_controls.h"
#include "form_layout.h"
#include "html_text.h"
#include "page_css.h"
#include "plan_markup.h"
#include "tab_stops.h"
#include "touch_style.h"
#include "vocabulary.h"

#include <algorithm>

namespace varnholt::web {
namespace {

std::string px(int value)
{
    return std::to_string(value) + "px";
}

std::string corner_and_height(const control_layout& c)
{
    return "left:" + px(c.left) + ";top:" + px(c.top) + ";height:" + px(c.height);
}

// Where a control stands within its parent, and how wide it is.
std::string placement(const control_layout& c, int width)
{
    return attribute("style", corner_and_height(c) + ";width:" + px(width));
}

// Labels size themselves to their caption.
std::string placement(const control_layout& c)
{
    return c.kind == control_kind::label ? attribute("style", corner_and_height(c))
                                         : placement(c, c.width);
}

// Entries, lists and radio buttons that are tab stops take their place in the chain; the rest
// are reached by pointer only.
std::string tab_index(const control_layout& c)
{
    return attribute(
        "tabindex", std::to_string(starts_as_tab_stop(c) ? chain_position(c.name) : -1));
}

// The DOM event that stands for the window's change or click event.
std::string raises_attribute(const control_layout& c)
{
    switch (c.event) {
    case raises::change:
        return attribute("data-raises", c.kind == control_kind::entry ? "input" : "change");
    case raises::click:
        return attribute("data-raises", "change");
    case raises::nothing:
        break;
    }
    return {};
}

// What a screen reader adds after the control's name, such as an entry's range.
std::string description_attribute(const control_layout& c)
{
    return c.description.empty() ? std::string {} : attribute("aria-description", c.description);
}

std::string list_items(std::string_view name)
{
    std::string options;
    for (const std::string_view item : items_of_list(name)) {
        options += "<option>" + escaped(item) + "</option>";
    }
    return options;
}

std::string stored_memo_text()
{
    std::string text;
    for (const std::string_view line : stored_memo_lines) {
        text += text.empty() ? "" : "\n";
        text += line;
    }
    return text;
}

// The control that a label names; empty for none.
std::string_view control_named_by(const control_layout& label)
{
    for (const control_layout& c : form_layout()) {
        if (c.label == label.name) {
            return c.name;
        }
    }
    return {};
}

// A label in the heading's font is the window's heading; one inside a group lies beneath the
// group's buttons, which hide it: nothing to read out.
std::string label_markup(const control_layout& c)
{
    std::string classes = "at label";
    std::string roles;
    if (c.font == font_role::heading) {
        classes += " heading";
        roles = " role=\"heading\" aria-level=\"1\"";
    } else if (c.font == font_role::bold) {
        classes += " bold";
    }
    if (!c.parent.empty()) {
        roles += " aria-hidden=\"true\"";
    }
    const std::string_view named = control_named_by(c);
    const std::string tag = named.empty() ? "div" : "label";
    return '<' + tag + attribute("id", c.name) + (named.empty() ? "" : attribute("for", named))
        + attribute("class", classes) + roles + placement(c) + '>' + escaped(c.caption) + "</" + tag
        + '>';
}

bool is_rating(const control_layout& c)
{
    return std::find(rating_names.begin(), rating_names.end(), c.name) != rating_names.end();
}

// A rating line is an output that the recalculation writes whole, caption and figures alike, so
// it is named by its own text. The live region reads it already: the output itself stays silent.
// Its box reaches the window's right edge, over nothing: a longer figure needs no wider box.
std::string rating_markup(const control_layout& c)
{
    return "<output" + attribute("id", c.name) + " class=\"at label rating\""
        + attribute("aria-labelledby", c.name) + " aria-live=\"off\""
        + placement(c, client_width - c.left) + '>' + escaped(c.caption) + "</output>";
}

std::string control_markup(const control_layout& c)
{
    const std::string id = attribute("id", c.name);
    switch (c.kind) {
    case control_kind::label:
        return is_rating(c) ? rating_markup(c) : label_markup(c);
    case control_kind::entry:
        return "<input" + id + " class=\"at entry\" type=\"text\" autocomplete=\"off\""
            + " spellcheck=\"false\"" + attribute("inputmode", entry_keyboard)
            + attribute("maxlength", std::to_string(c.max_length)) + attribute("value", c.caption)
            + description_attribute(c) + tab_index(c) + raises_attribute(c) + placement(c) + '>';
    case control_kind::output:
        // The typing limit never applies: nothing can be typed, and a weight has three digits.
        return "<input" + id + " class=\"at entry\" type=\"text\" readonly tabindex=\"-1\""
            + placement(c) + '>';
    case control_kind::drop_down:
        return "<select" + id + " class=\"at entry\"" + tab_index(c) + raises_attribute(c)
            + attribute("aria-describedby", description_id(c.name)) + placement(c) + '>'
            + list_items(c.name) + "</select>";
    case control_kind::memo:
        return "<textarea" + id + " class=\"at entry memo\" readonly tabindex=\"-1\"" + placement(c)
            + '>' + escaped(stored_memo_text()) + "</textarea>";
    case control_kind::group:
        return "<fieldset" + id + " class=\"at group\"" + placement(c) + "><legend>"
            + escaped(c.caption) + "</legend>";
    case control_kind::radio:
        return "<label class=\"at radio\"" + placement(c) + "><input" + id + " type=\"radio\""
            + (c.checked ? " checked" : "") + tab_index(c) + raises_attribute(c)
            + attribute("aria-describedby", description_id(c.name)) + '>' + escaped(c.caption)
            + "</label>";
    }
    return {};
}

std::string error_box_markup()
{
    return "<dialog id=\"errorbox\" role=\"alertdialog\""
        + attribute("aria-labelledby", error_title_id)
        + attribute("aria-describedby", error_message_id) + "><form method=\"dialog\"><div"
        + attribute("id", error_title_id) + " class=\"titlebar\">" + escaped(application_title)
        + "</div><div class=\"message\"><span class=\"error-icon\" aria-hidden=\"true\"></span><p"
        + attribute("id", error_message_id) + "></p></div><button>" + escaped(ok_caption)
        + "</button></form></dialog>";
}

} // namespace

std::string css_colour(rgb c)
{
    return "rgb(" + std::to_string(c.red) + ',' + std::to_string(c.green) + ','
        + std::to_string(c.blue) + ')';
}

int chain_position(std::string_view control)
{
    const auto chain = tab_chain();
    const auto found = std::find(chain.begin(), chain.end(), control);
    return found == chain.end() ? -1 : static_cast<int>(found - chain.begin()) + 1;
}

std::string page_markup()
{
    std::string html = "<main><div class=\"window-side\"><div id=\"Form1\" class=\"form\">";
    std::string_view open_group;
    for (const control_layout& c : form_layout()) {
        if (!open_group.empty() && c.parent != open_group) {
            html += "</fieldset>";
            open_group = {};
        }
        html += control_markup(c);
        if (c.kind == control_kind::group) {
            open_group = c.name;
        }
    }
    if (!open_group.empty()) {
        html += "</fieldset>";
    }
    html += "</div>" + advice_markup() + "</div>" + plan_markup() + "</main>" + error_box_markup();
    html += "<div" + attribute("id", announcer_id)
        + " class=\"unseen\" aria-live=\"polite\" aria-atomic=\"true\"></div>";
    return html;
}

std::string page_style()
{
    // Where the design font is missing: its successor, then the free face the window falls back to.
    std::string fonts(1, '"');
    fonts.append(font_family)
        .append(R"(","Microsoft Sans Serif","Liberation Sans",Arial,sans-serif)");
    const std::string window = css_colour(window_colour);
    std::string css;
    css += "html,body{margin:0;background:" + window + "}";
    css += ".form{position:relative;margin:0 auto;overflow:hidden;width:" + px(client_width)
        + ";height:" + px(client_height) + ";background:" + window
        + ";color:" + css_colour(caption_colour) + ";font:" + px(font_pixels) + ' ' + fonts + "}";
    css += ".label{white-space:nowrap;line-height:" + px(font_pixels + 2) + "}";
    css += ".heading{font-size:" + px(heading_font_pixels) + ";line-height:"
        + px(heading_font_pixels + 3) + ";font-weight:bold;text-decoration:underline}";
    css += ".entry{font:" + px(font_pixels) + ' ' + fonts
        + ";color:" + css_colour(entry_text_colour)
        + ";background:#fff;border:1px solid #7a7a7a;border-radius:0;padding:0 2px}";
    css += ".memo{color:" + css_colour(memo_text_colour)
        + ";padding:2px;resize:none;overflow-x:hidden;overflow-y:scroll;white-space:pre-wrap}";
    css += ".group>legend{position:absolute;left:8px;top:0;padding:0 2px;line-height:"
        + px(font_pixels + 2) + ";background:" + window + "}";
    css += ".radio{display:flex;align-items:center;white-space:nowrap;background:" + window + "}";
    css += "#errorbox{padding:0;border:1px solid #444;max-width:calc(100vw - 16px);font:"
        + px(font_pixels + 1) + ' ' + fonts + "}";
    return css + std::string(page_css);
}

std::string page_shell()
{
    return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; "
           // The plan's search worker, made from the page's own script.
           "worker-src blob:\">\n<title>"
        + escaped(application_title) + "</title>\n<style>" + page_style() + plan_style()
        + advice_style()
        // Last, so that on a phone the touch layout has the final word over both.
        + touch_style() + "</style>\n</head>\n<body>\n" + page_markup() + '\n'
        + std::string(script_mark) + "\n</body>\n</html>\n";
}

} // namespace varnholt::web
