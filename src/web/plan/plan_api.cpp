// The Plan view's C API: what its script calls to search (in the worker, or on the page's thread
// where there is none) and to show, pin and compare fighters in the window. The plan's fields
// come as the script reads them (plan_fields.h). Texts in and out are UTF-8; a returned text lasts
// until the next call. A search answers whatever it throws as its failure; the other calls compute
// fighters the window can show, whose recalculation shows its own errors.

#include "advice_json.h"
#include "c_api.h"
#include "fighter_fragment.h"
#include "fighter_row.h"
#include "page.h"
#include "plan_chart.h"
#include "plan_compare.h"
#include "plan_fields.h"
#include "plan_json.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace {

varnholt::web::plan_answers answers;

using varnholt::web::kept;

using varnholt::web::caught;

std::string point_note(const char* fragment, double x, double y, double count)
{
    const auto fighter = varnholt::web::from_fragment(fragment);
    std::string note;
    varnholt::planner::append_number(note, static_cast<std::int64_t>(x));
    note += ", ";
    varnholt::planner::append_number(note, static_cast<std::int64_t>(y));
    note += ": " + (fighter ? varnholt::web::fighter_name(*fighter) : std::string());
    if (count > 1) {
        note += " (";
        varnholt::planner::append_number(note, static_cast<std::int64_t>(count));
        note += ")";
    }
    return note;
}

} // namespace

extern "C" {

// The search's answer to the fields with the chart of two figures (plan_json.h).
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan(
    const char* fields, const char* x_field, const char* y_field)
{
    const auto read = varnholt::web::read_fields(fields);
    const std::string plan = varnholt::web::fields_query(read);
    std::string failure;
    std::string answer
        = caught([&] { return answers.answer(plan, x_field, y_field, read); }, failure);
    return kept(failure.empty() ? std::move(answer) : varnholt::web::failed_answer(plan, failure));
}

// The last answer's points, chart_point_values numbers each; its "points" says how many.
EMSCRIPTEN_KEEPALIVE const double* varnholt_plan_points()
{
    return answers.chart_points().data();
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_csv(const char* fields)
{
    const std::string plan = varnholt::web::fields_query(varnholt::web::read_fields(fields));
    std::string failure;
    return kept(caught([&] { return answers.plan_csv(plan); }, failure));
}

// The share fragment of the first fighter at a point of the chart of the fields and figures, by
// its place among the points; empty for none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_chart_fighter(
    const char* fields, const char* x_field, const char* y_field, int index)
{
    const std::string plan = varnholt::web::fields_query(varnholt::web::read_fields(fields));
    if (index < 0) {
        return kept({});
    }
    std::string failure;
    return kept(caught(
        [&] { return answers.fighter_at(plan, x_field, y_field, static_cast<std::size_t>(index)); },
        failure));
}

// What the fields hold once filled from the plan a link's fragment carries, as a JSON list; "" for
// none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_fields(const char* fragment, const char* fields)
{
    const std::vector<std::string> states
        = varnholt::web::fields_from_fragment(fragment, varnholt::web::read_fields(fields));
    return kept(states.empty() ? std::string() : varnholt::planner::json_strings(states));
}

// A fighter of the results or the chart, by its fragment: the window shows it as if entered.
EMSCRIPTEN_KEEPALIVE int varnholt_show_fighter(const char* fragment)
{
    // Its recalculation shows what it throws in the error box, as the window's own do.
    return varnholt::web::show_fighter(fragment) ? 1 : 0;
}

// Why the window cannot take that fighter, for Show and Pin to say; "" when it can.
EMSCRIPTEN_KEEPALIVE const char* varnholt_window_refusal(const char* fragment)
{
    return kept(varnholt::web::window_refusal(fragment));
}

// One line when the link's plan cannot be read; "" otherwise.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_link_note(const char* fragment)
{
    return kept(varnholt::web::unread_plan_note(fragment));
}

// The fragment of the fighter the window shows, to pin it; "" when it shows none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_shown_fighter()
{
    return kept(varnholt::web::shown_fighter());
}

// What the chart says of a point: its two figures, its first fighter's name and, when it stands
// for more, how many.
EMSCRIPTEN_KEEPALIVE const char* varnholt_point_note(
    const char* fragment, double x, double y, double count)
{
    return kept(point_note(fragment, x, y, count));
}

// The chosen fighter's mark on the chart of that frame, as its circle's markup; "" for none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_chart_mark(const char* fragment, const char* frame)
{
    const auto fighter = varnholt::web::from_fragment(fragment);
    return kept(fighter
            ? varnholt::web::fighter_mark(frame, varnholt::web::fighter_row_of(*fighter))
            : std::string());
}

// Where the window's fighter stands in its Status, from the sheets the search keeps, against the
// fighters better on the chart's two figures (advice_json.h).
EMSCRIPTEN_KEEPALIVE const char* varnholt_standing(
    const char* fragment, const char* x_field, const char* y_field)
{
    std::string failure;
    const std::string answer = caught(
        [&] {
            return varnholt::web::standing_answer(fragment, x_field, y_field,
                [](std::int32_t status) -> const varnholt::planner::status_sheets& {
                    return answers.sheets_of(status);
                });
        },
        failure);
    // A failure shows as no fighter: the section stays empty, and the next change asks again.
    return kept(failure.empty() ? answer : "{\"fighter\":false}");
}

// The pinned fighters, one fragment a line, side by side with their differences (plan_compare.h).
EMSCRIPTEN_KEEPALIVE const char* varnholt_compare(const char* fragments)
{
    return kept(varnholt::web::compare_json(fragments));
}
}
