/*
 * Words the steps of a fighter's calculation as readable lines. row_working runs the calculation
 * again from the row's inputs to obtain the steps, and working_line joins the parts of one step
 * with equals signs and adds the choice named by cause_name. The choice passed along should be
 * that of the same row, or the cause named will not fit the numbers.
 */
#include "working_lines.h"

#include "vocabulary.h"
#include "what_if.h"

#include <vector>

namespace varnholt::planner {

std::vector<working_step> row_working(const fighter_row& row)
{
    const fighter_inputs in { row.height, row.cut, row.build, row.choice };
    return compute_worked_sheet(row.status, in).steps;
}

std::string cause_name(working_cause cause, const fighter_choice& choice)
{
    switch (cause) {
    case working_cause::none:
        break;
    case working_cause::bias:
        return choice_name("gbbias", caption_of(choice.bias));
    case working_cause::kp:
        // Names the level in force, which for a Flasher can differ from the one stored in the
        // choice.
        return choice_name("gbkp", caption_of(effective_kp(choice)));
    case working_cause::chn:
        return choice_name("gbchn", caption_of(choice.chn));
    case working_cause::cnd:
        return choice_name("gbcnd", caption_of(choice.cnd));
    }
    return {};
}

std::string working_line(const working_step& step, const fighter_choice& choice)
{
    std::vector<std::string> parts { std::string(step.quantity), step.rule, step.values };
    // An empty text means the step has no rounding to show, so its values lead straight to the
    // result.
    if (!step.before_rounding.empty()) {
        parts.push_back("Round(" + step.before_rounding + ")");
    }
    parts.push_back(step.result);
    std::string line;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A constant's rule is its name, and its values its value: each is said once.
        if (i > 0 && parts[i] == parts[i - 1]) {
            continue;
        }
        line += (i == 0 ? "" : " = ") + parts[i];
    }
    const std::string cause = cause_name(step.cause, choice);
    return cause.empty() ? line : line + " (" + cause + ")";
}

} // namespace varnholt::planner
