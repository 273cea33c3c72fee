// The plan view's C API: the planner's answers as JSON and CSV texts (plan_json.h), UTF-8 in and
// out. Each answer stays valid until the next call of the same function.

#include "plan_json.h"
#include "plan_query.h"

#include <emscripten.h>
#include <string>

namespace {

varnholt::web::plan_answers answers;

const char* kept(std::string& slot, std::string text)
{
    slot = std::move(text);
    return slot.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* varnholt_plan(const char* plan)
{
    static std::string answer;
    return kept(answer, answers.plan_json(plan));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_csv(const char* plan)
{
    static std::string answer;
    return kept(answer, answers.plan_csv(plan));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_chart(
    const char* plan, const char* x_field, const char* y_field)
{
    static std::string answer;
    return kept(answer, answers.chart_json(plan, x_field, y_field));
}

// The share fragment of the first fighter at a point of the last chart, by its place in
// "points"; empty for none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_chart_fighter(int index)
{
    static std::string answer;
    return kept(
        answer, index < 0 ? std::string() : answers.fighter_at(static_cast<std::size_t>(index)));
}

// The plan's pairs for the share link, each key prefixed "plan."; empty when it has errors.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_link(const char* plan)
{
    static std::string answer;
    return kept(answer, varnholt::web::plan_link(plan));
}

// The plan a link's fragment carries, for the plan view's fields; empty for none or a bad one.
EMSCRIPTEN_KEEPALIVE const char* varnholt_plan_from_fragment(const char* fragment)
{
    static std::string answer;
    return kept(answer, varnholt::web::plan_from_fragment(fragment));
}
}
