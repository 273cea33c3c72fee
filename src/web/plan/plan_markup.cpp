/*
 * Builds the Plan view's HTML as one string, without any state: each function returns one part,
 * and plan_markup() joins them in page order. Captions and option lists come from shared tables
 * and pass through escaped() or attribute(), while tags and fixed ids are literals. The parts are
 * tied together by ids and data attributes: labels, error places and headings are found by ids
 * built from a field's key or a figure's spelling. Tables, lists and the chart are written empty,
 * with templates for the buttons and entries that are copied into them.
 */
#include "plan_markup.h"

#include "choice_names.h"
#include "figures.h"
#include "html_text.h"
#include "plan_captions.h"
#include "plan_chart.h"
#include "plan_css.h"
#include "vocabulary.h"

#include <initializer_list>
#include <string_view>

namespace varnholt::web {
namespace {

// The page's own words around the search; the search's words come from where it reads them.
constexpr std::string_view plan_title = "Plan";
// The pieces are joined by the compiler with nothing between them, so each one has to end in its
// own space.
constexpr std::string_view plan_hint
    = "Finds the fighters of one Status that fit what you ask, and lists the best first. Height "
      "takes one height (5), a range (2..4), a list (2,5,6) or \"any\". A choice with no box "
      "ticked takes every option. A bound keeps only the fighters whose figure is at least, or at "
      "most, the number you give. Sort by picks the figure the list is ordered by; a click on a "
      "figure's heading does the same.";
constexpr std::string_view figure_caption = "Figure";
// Names the sort's empty item. A list left on its empty item adds nothing to the query, so this
// choice sends no sort at all.
constexpr std::string_view listing_order = "no figure (by height, then the choices)";
constexpr std::string_view results_caption = "Fighters found";
constexpr std::string_view csv_caption = "Download CSV";
constexpr std::string_view more_caption = "Show more rows";
constexpr std::string_view chart_title = "Chart";
constexpr std::string_view chart_hint
    = "Each point stands for the fighters with those two figures; the line joins the points that "
      "no point to their left is as high as. Point at one to name it, choose it to show it in the "
      "window.";
// Kept apart from chart_hint because it is written into a span with a class of its own, as
// switch_hint is.
constexpr std::string_view chart_keys_hint
    = "With the keys, the arrows walk the line and Enter shows.";
constexpr std::string_view compare_title = "Compare";
constexpr std::string_view pin_window_caption = "Pin the window's fighter";
constexpr std::string_view compare_hint
    = "Pin up to four fighters; each figure shows its difference from the first.";
constexpr std::string_view compare_full = "Four fighters are pinned: remove one first.";
constexpr std::string_view switch_hint = "F6 moves between the window and the plan.";
constexpr std::string_view skip_caption = "Skip to the fighters found";
constexpr std::string_view misses_title = "Nearest fighters";
constexpr std::string_view kept_title = "Kept fighters";
constexpr std::string_view kept_hint
    = "Keep a fighter under a name of your choice: type the name, then Keep by the window, a row "
      "or a pinned fighter. This browser keeps the list for your next visit and sends it nowhere; "
      "export it as a file to move it, import a file to add its fighters.";
constexpr std::string_view kept_name_caption = "Name to keep under";
constexpr std::string_view keep_window_caption = "Keep the window's fighter";
constexpr std::string_view export_caption = "Export kept fighters";
constexpr std::string_view import_caption = "Import kept fighters";
constexpr std::string_view name_caption = "Name";

// What the form's "top" field holds at first. A plan without a "top" does not get this value but
// page_top, which the plan's reader sets before it reads the pairs.
constexpr std::string_view default_rows = "20";
// These names have to be spelled as in planner::figure_names. figure_options() marks an option
// only on an exact match; with none marked, a browser shows the first option of the list, which
// for the sort is the empty one.
constexpr std::string_view default_across = "weight";
constexpr std::string_view default_up = "scoring";
// The first table a player sees answers a question: the best at scoring first.
constexpr std::string_view default_sort = "scoring";

// The buttons of a fighter's row, pin or kept entry, each marked with its action.
std::string action_buttons(std::initializer_list<std::string_view> actions)
{
    // The action's name is both the data-action the button carries and the key its caption is
    // looked up by, so a new action needs a caption too. type="button" keeps a button from
    // submitting a form it may stand in.
    std::string html;
    for (const std::string_view action : actions) {
        html += "<button type=\"button\"" + attribute("data-action", action) + '>'
            + escaped(action_caption(action)) + "</button>";
    }
    return html;
}

// The id is the one the fields name in aria-describedby, such as "plan-error-top" for "top". An id
// may stand only once in a page, so each key gets one slot, even where several fields share the
// key, as the bounds do.
std::string error_slot(std::string_view key)
{
    return "<span" + attribute("id", "plan-error-" + std::string(key))
        + " class=\"plan-error\"></span>";
}

// A field named with a caption of the window's, told apart from the window's own for a screen
// reader, its caption kept in its name: "Plan: Status".
std::string plan_name(std::string_view caption)
{
    // Returns the whole attribute, ready to be put into a tag. An aria-label takes the place of
    // the visible label for a screen reader, so the caption is repeated in it.
    return attribute("aria-label", std::string(plan_title) + ": " + std::string(caption));
}

// A text field of the query: its label, the field and the place its error is shown.
std::string text_field(std::string_view key, std::string_view caption, std::string_view value,
    std::string_view name = {})
{
    // The key gives the field's id, so "top" becomes "plan-top". A new key must not make an id
    // used elsewhere in the view, such as "plan-line" or "plan-chart". `name` is put into the tag
    // as it is, so it has to be a finished attribute like the one plan_name() returns.
    const std::string id = "plan-" + std::string(key);
    return "<div class=\"plan-field\"><label" + attribute("for", id) + '>' + escaped(caption)
        + "</label><input" + attribute("id", id) + attribute("data-key", key)
        + " type=\"text\" autocomplete=\"off\" spellcheck=\"false\"" + attribute("value", value)
        + attribute("aria-describedby", "plan-error-" + std::string(key)) + std::string(name) + '>'
        + error_slot(key) + "</div>";
}

// A choice as a set of boxes, one per item in the list's order, spelled as the command line
// spells it.
template <typename Value> std::string choice_set(planner::choice_field field)
{
    // Value picks the words and `field` the key and caption; nothing checks that the two belong
    // together, so the caller has to pair them. The key stands on the fieldset and not on its
    // boxes.
    const std::string_view key = planner::choice_name(field);
    const std::string_view caption = plan_caption(key);
    std::string html = "<fieldset class=\"plan-set\"" + attribute("data-key", key)
        + plan_name(caption) + "><legend>" + escaped(caption) + "</legend>";
    // No box starts ticked, which the query counts as "any".
    for (const auto& row : words_of<Value>()) {
        html += "<label><input type=\"checkbox\"" + attribute("value", row.spelling) + '>'
            + escaped(row.caption) + "</label>";
    }
    return html + "</fieldset>";
}

// An option's value and its text are the same spelling, so the list shows just what the query will
// hold. If `chosen` is no figure's spelling, no option is marked.
std::string figure_options(std::string_view chosen)
{
    std::string html;
    for (const auto& figure : planner::figure_names) {
        html += "<option" + attribute("value", figure.spelling)
            + (figure.spelling == chosen ? " selected" : "") + '>' + escaped(figure.spelling)
            + "</option>";
    }
    return html;
}

// The key "min" or "max" returns in each row, so the field has no id and data-field tells the
// figure. Its name is put together from two ids: "plan-figure-scoring plan-least" reads the row's
// heading, then the column's. `heading` must therefore be the id of a column heading in
// bounds_table().
std::string bound_input(std::string_view end, std::string_view figure, std::string_view heading)
{
    return "<td><input type=\"text\" inputmode=\"numeric\" autocomplete=\"off\" size=\"5\""
        + attribute("data-key", end) + attribute("data-field", figure)
        + attribute(
            "aria-labelledby", "plan-figure-" + std::string(figure) + ' ' + std::string(heading))
        + attribute("aria-describedby", "plan-error-" + std::string(end)) + "></td>";
}

// --min and --max for every figure, one row each.
std::string bounds_table()
{
    std::string html
        = "<details class=\"plan-bounds\" aria-labelledby=\"plan-bounds-title\"><summary "
          "id=\"plan-bounds-title\">"
        + escaped(plan_caption("min")) + "</summary><table><thead><tr><th scope=\"col\">"
        + escaped(figure_caption) + "</th><th scope=\"col\" id=\"plan-least\">"
        + escaped(least_caption) + "</th><th scope=\"col\" id=\"plan-most\">"
        + escaped(most_caption) + "</th></tr></thead><tbody>";
    // The row heading's id has to be built just as bound_input() builds it, or the two fields lose
    // half of their name.
    for (const auto& figure : planner::figure_names) {
        html += "<tr><th scope=\"row\""
            + attribute("id", "plan-figure-" + std::string(figure.spelling)) + '>'
            + escaped(figure.spelling) + "</th>" + bound_input("min", figure.spelling, "plan-least")
            + bound_input("max", figure.spelling, "plan-most") + "</tr>";
    }
    // One slot for each end serves all the rows, since a refusal is known by its key and not by
    // its figure.
    return html + "</tbody></table>" + error_slot("min") + error_slot("max") + "</details>";
}

// The empty item is written here and not in figure_options(), because the chart's two lists use
// the same options and must always name a figure.
std::string sort_field()
{
    return "<div class=\"plan-field\"><label for=\"plan-sort\">" + escaped(plan_caption("sort"))
        + "</label><select id=\"plan-sort\" data-key=\"sort\"><option value=\"\">"
        + escaped(listing_order) + "</option>" + figure_options(default_sort) + "</select>"
        + error_slot("sort") + "</div>";
}

// The order of the parts is also the order of the query's pairs, since the fields are handed over
// in the form's order: Status, height, sort, top, the sets, then the bounds.
std::string query_form()
{
    using planner::choice_field;
    using planner::choice_name;
    std::string html
        = "<form id=\"planform\" class=\"plan-form\" novalidate><button type=\"button\" "
          "id=\"plan-skip\" class=\"plan-skip\">"
        + escaped(skip_caption) + "</button>";
    const std::string_view status = plan_caption(choice_name(choice_field::status));
    const std::string_view height = plan_caption(choice_name(choice_field::height));
    // Status and height start filled in because a plan that lacks either is refused; with "0" and
    // "any" the untouched form is already a full query.
    html += "<div class=\"plan-fields\">"
        + text_field(choice_name(choice_field::status), status, "0", plan_name(status))
        + text_field(choice_name(choice_field::height), height, "any", plan_name(height))
        + sort_field() + text_field("top", plan_caption("top"), default_rows) + "</div>";
    // The last two sets share the type `level`, so they offer the same items and differ only in
    // key and caption.
    html += "<div class=\"plan-sets\">" + choice_set<cut_level>(choice_field::cut)
        + choice_set<body_build>(choice_field::build)
        + choice_set<fighter_template>(choice_field::which)
        + choice_set<stat_bias>(choice_field::bias) + choice_set<kp_level>(choice_field::kp)
        + choice_set<level>(choice_field::chn) + choice_set<level>(choice_field::cnd) + "</div>";
    return html + bounds_table() + "</form>";
}

// When nothing matches: each bound's toll and the nearest fighters, each with the row's buttons.
std::string misses()
{
    // Starts hidden, with both headings and lists empty, as there is something to show only when
    // the bounds leave no fighter.
    return "<section id=\"plan-misses\" class=\"plan-misses\" "
           "aria-labelledby=\"plan-misses-title\" "
           "hidden><h3 id=\"plan-misses-title\">"
        + escaped(misses_title)
        + "</h3><p id=\"plan-tolls-heading\"></p><ul id=\"plan-tolls\"></ul><p "
          "id=\"plan-nearest-heading\"></p><ul id=\"plan-nearest\"></ul></section>";
}

// The rows the search found; the script fills the head and body from the search's own texts,
// and each row takes a copy of the buttons in the template. A long list is drawn a part at a
// time, the rest on "more", since laying out thousands of rows holds the page for seconds.
std::string results()
{
    // The tabindex of -1 lets a script move the focus to the line without making it a stop for the
    // Tab key, while the 0 on the scrolling region makes it one, so that it can be scrolled from
    // the keyboard. "Show more rows" starts hidden.
    return "<p id=\"plan-message\" class=\"plan-note\" role=\"status\" aria-live=\"polite\"></p><p "
           "id=\"plan-line\" class=\"plan-line\" role=\"status\" aria-live=\"polite\" "
           "aria-atomic=\"true\" tabindex=\"-1\"></p><div class=\"plan-actions\"><button "
           "type=\"button\" "
           "id=\"plan-csv\">"
        + escaped(csv_caption)
        + "</button></div><div class=\"plan-scroll\" role=\"region\" tabindex=\"0\" "
          "aria-labelledby=\"plan-results-caption\"><table id=\"plan-results\" "
          "class=\"plan-table\"><caption id=\"plan-results-caption\" class=\"unseen\">"
        + escaped(results_caption)
        + "</caption><thead></thead><tbody></tbody></table></div><button type=\"button\" "
          "id=\"plan-more\" hidden>"
        + escaped(more_caption)
        + "</button><template "
          "id=\"plan-row-actions\">"
        + action_buttons({ "show", "pin", "keep" }) + "</template>" + misses();
}

// The kept fighters: the name to keep under, the list as the script draws it, export and import.
std::string kept_part()
{
    // What stands in a template is not shown until it is copied. The entry carries no ids, since
    // each kept fighter gets a copy and the ids would repeat; its parts are found by data-action
    // and class. The file field lies inside its label, which names it and opens it on a click.
    return "<section class=\"plan-part\" aria-labelledby=\"kept-title\"><h3 id=\"kept-title\">"
        + escaped(kept_title) + "</h3><p class=\"plan-hint\">" + escaped(kept_hint)
        + "</p><div class=\"plan-fields\"><div class=\"plan-field\"><label for=\"kept-name\">"
        + escaped(kept_name_caption)
        + "</label><input id=\"kept-name\" type=\"text\" autocomplete=\"off\"></div></div><div "
          "class=\"plan-actions\"><button type=\"button\" id=\"kept-window\">"
        + escaped(keep_window_caption) + "</button><button type=\"button\" id=\"kept-export\">"
        + escaped(export_caption) + "</button><label class=\"plan-file\">" + escaped(import_caption)
        + "<input type=\"file\" id=\"kept-import\" accept=\".txt,text/plain\"></label></div><p "
          "id=\"kept-note\" class=\"plan-note\" role=\"status\" aria-live=\"polite\"></p><ul "
          "id=\"kept-list\" class=\"kept-list\"></ul><template id=\"kept-entry\"><li><input "
          "type=\"text\" autocomplete=\"off\" data-action=\"rename\""
        + attribute("aria-label", name_caption) + "><span class=\"kept-fighter\"></span>"
        + action_buttons({ "open", "pin", "remove" }) + "</li></template></section>";
}

// The two lists stand outside the form and carry no data-key, so they are not fields of the query;
// their figures are given to the search beside the plan. The viewBox fixes the drawing's units:
// points lie within chart_width by chart_height however large the chart is shown.
std::string chart()
{
    return "<section class=\"plan-part\" aria-labelledby=\"plan-chart-title\"><h3 "
           "id=\"plan-chart-title\">"
        + escaped(chart_title) + "</h3><div class=\"plan-fields\"><div class=\"plan-field\">"
        + "<label for=\"plan-x\">" + escaped(plan_caption("x")) + "</label><select id=\"plan-x\">"
        + figure_options(default_across) + "</select></div><div class=\"plan-field\">"
        + "<label for=\"plan-y\">" + escaped(plan_caption("y")) + "</label><select id=\"plan-y\">"
        + figure_options(default_up)
        + "</select></div></div><p id=\"plan-chart-hint\" class=\"plan-hint\">"
        + escaped(chart_hint) + " <span class=\"keys-hint\">" + escaped(chart_keys_hint)
        + "</span></p><svg id=\"plan-chart\" class=\"plan-chart\""
        + attribute(
            "viewBox", "0 0 " + std::to_string(chart_width) + ' ' + std::to_string(chart_height))
        + " role=\"application\" tabindex=\"0\" aria-labelledby=\"plan-chart-title\" "
          "aria-describedby=\"plan-chart-hint plan-chart-note\"></svg><p id=\"plan-chart-note\" "
          "class=\"plan-note\" aria-live=\"polite\"></p></section>";
}

// The note about four pinned fighters is written with its words and only hidden, so showing it
// needs no text from elsewhere. The pins have a template of their own because their buttons differ
// from a row's: "unpin" and "keep".
std::string compare()
{
    return "<section class=\"plan-part\" aria-labelledby=\"plan-compare-title\"><h3 "
           "id=\"plan-compare-title\">"
        + escaped(compare_title) + "</h3><p class=\"plan-hint\">" + escaped(compare_hint)
        + "</p><div class=\"plan-actions\"><button type=\"button\" id=\"plan-pin-window\">"
        + escaped(pin_window_caption) + "</button></div><p id=\"plan-compare-full\" "
        + "class=\"plan-note\" role=\"status\" hidden>" + escaped(compare_full)
        + "</p><div class=\"plan-scroll\"><table id=\"plan-compare\" class=\"plan-table\"><caption "
          "class=\"unseen\">"
        + escaped(compare_title)
        + "</caption><thead></thead><tbody></tbody></table></div><template "
          "id=\"plan-unpin\">"
        + action_buttons({ "unpin", "keep" }) + "</template></section>";
}

} // namespace

// The ids are fixed, so the view can stand only once in a page. Its h2 comes before the h3
// headings of the parts, which keeps the outline in order.
std::string plan_markup()
{
    return "<section id=\"plan\" class=\"plan\" aria-labelledby=\"plan-title\" "
           "aria-keyshortcuts=\"F6\"><h2 id=\"plan-title\">"
        + escaped(plan_title) + "</h2><p class=\"plan-hint\">" + escaped(plan_hint)
        + " <span class=\"keys-hint\">" + escaped(switch_hint) + "</span></p>" + query_form()
        + results() + chart() + compare() + kept_part() + "</section>";
}

// The sheet is handed out as it stands, with nothing filled in, so a class renamed in the markup
// has to be renamed there as well.
std::string plan_style()
{
    return std::string(plan_css);
}

} // namespace varnholt::web
