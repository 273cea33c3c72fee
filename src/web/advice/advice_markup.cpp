/*
 * Writes the HTML frame of the advice below the window, and its style. advice_markup takes no
 * input and gives the elements without results: the line, a hidden description for each control,
 * and the four sections in order, each built by section() around a table, list or chart box. What
 * ties the frame to the texts set later is the ids, made by id_of from a section's key and by
 * description_id from a control's name.
 */
#include "advice_markup.h"

#include "advice_css.h"
#include "advice_sections.h"
#include "form_controls.h"
#include "html_text.h"
#include "page_markup.h"
#include "radio_choices.h"
#include "touch_style.h"

#include <span>

namespace varnholt::web {
namespace {

constexpr std::string_view advice_title = "About this fighter";
constexpr std::string_view no_fighter = "The window shows no fighter: its entries name none.";

constexpr std::string_view whatif_hint
    = "What each single change would do to the figures. Point at or focus a choice in the window "
      "to read its line below the window; choose a change here to try it in the window; a heading "
      "sorts by its figure's difference.";
constexpr std::string_view working_hint
    = "How each figure was worked out, step by step, in the order the calculator works.";
constexpr std::string_view standing_hint
    = "Each figure's place among every fighter of the Status, and the fighters at least as good on "
      "both of the plan's chart figures; choose the nearest of them to show it in the window.";
constexpr std::string_view nearest_caption = "The nearest: ";
constexpr std::string_view statuses_hint
    = "The same design at every Status, the window's marked; choose a point or a Status to show "
      "it in the window.";

// The ids hang on the key, so changing a key changes each id of its section: the key whatif with
// the part table gives advice-whatif-table, and with no part advice-whatif.
std::string id_of(const advice_section& s, std::string_view part = {})
{
    std::string id = "advice-";
    id.append(s.key);
    if (!part.empty()) {
        id.append("-").append(part);
    }
    return id;
}

// A section folds away under its title; its said line tells a screen reader what changed.
std::string section(const advice_section& s, std::string_view hint, const std::string& body)
{
    // The title and hint are escaped, but the body goes in as it is, so it has to be finished
    // markup. The said line starts empty because a live region announces text put into it later,
    // not what it held when the page loaded.
    return "<details" + attribute("id", id_of(s)) + attribute("data-section", s.key)
        + " class=\"advice-part\"><summary" + attribute("id", id_of(s, "title")) + '>'
        + escaped(s.title) + "</summary><p class=\"advice-hint\">" + escaped(hint) + "</p><p"
        + attribute("id", id_of(s, "said")) + " class=\"advice-said\" role=\"status\""
        + " aria-live=\"polite\"></p>" + body + "</details>";
}

std::string table(const advice_section& s)
{
    // The table is named by the summary that section() writes for the same key, so it has no name
    // unless that section is on the page too.
    return "<div class=\"advice-scroll\"><table" + attribute("id", id_of(s, "table"))
        + " class=\"advice-table\"" + attribute("aria-labelledby", id_of(s, "title"))
        + "><thead></thead><tbody></tbody></table></div>";
}

// Each radio button's what-if line and each list's, which the control names as its description.
std::string choice_descriptions()
{
    // Hidden elements can still serve as a control's accessible description, so these texts stay
    // out of sight without being lost to a screen reader.
    std::string html = "<div hidden>";
    for (const auto& names : { std::span<const std::string_view>(radio_names()),
             std::span<const std::string_view>(list_names) }) {
        for (const std::string_view control : names) {
            html += "<span" + attribute("id", description_id(control)) + "></span>";
        }
    }
    return html + "</div>";
}

} // namespace

std::string description_id(std::string_view control)
{
    return "advice-about-" + std::string(control);
}

std::string advice_markup()
{
    // Taken by position, so advice_sections has to keep this order; swapping two entries there
    // would put a title over another section's hint and body.
    const advice_section& whatif = advice_sections[0];
    const advice_section& working = advice_sections[1];
    const advice_section& standing = advice_sections[2];
    const advice_section& statuses = advice_sections[3];
    // Not live: a screen reader hears the same line as the focused choice's description.
    std::string html = "<p id=\"advice-line\" class=\"advice-line\"></p>" + choice_descriptions();
    html += "<section id=\"advice\" class=\"advice\"" + attribute("aria-label", advice_title)
        + "><p id=\"advice-none\" class=\"advice-hint\" hidden>" + escaped(no_fighter) + "</p>";
    html += section(whatif, whatif_hint, table(whatif));
    html += section(working, working_hint,
        "<ol" + attribute("id", id_of(working, "steps")) + " class=\"advice-steps\"></ol>");
    html += section(standing, standing_hint,
        "<ul" + attribute("id", id_of(standing, "lines")) + " class=\"advice-steps\"></ul><p"
            + attribute("id", id_of(standing, "nearest")) + " hidden>" + escaped(nearest_caption)
            + "<button type=\"button\"></button></p>");
    html += section(statuses, statuses_hint,
        "<div" + attribute("id", id_of(statuses, "chart")) + " class=\"advice-chart\"></div>"
            + table(statuses));
    return html + "</section>";
}

// The added rules follow the fixed sheet, so they win over its rules of equal specificity. The
// first column needs a background of its own, or the figures scrolling under it would show
// through.
std::string advice_style()
{
    // A change's name stays in sight while its figures scroll beneath the window's colour.
    return std::string(advice_css)
        + ".advice-table tr>:first-child{position:sticky;left:0;background:"
        + css_colour(window_colour) + "}" + std::string(touch_media)
        + "{.window-side{flex:1 1 auto;width:auto;max-width:560px}"
          ".advice,.advice summary,.advice-line,.advice-table{font-size:16px}"
          ".advice summary,.advice button{min-height:44px;min-width:44px}}";
}

} // namespace varnholt::web
