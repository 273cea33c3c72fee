/*
 * Builds one fighter from the entry texts of a request and renders its sheet as text or JSON.
 * requested_row is the common way in: it has the entries checked, settles the KP and has the row
 * computed. fighter_output then picks the format and, if asked, appends the working, which is
 * drawn from that same row.
 */
#include "fighter_command.h"

#include "captions.h"
#include "description.h"
#include "design_json.h"
#include "entries.h"
#include "vocabulary.h"
#include "working_lines.h"

#include <utility>

namespace varnholt::cli {

using namespace planner;

namespace {

void append_line(std::string& out, std::string_view label, std::int64_t value)
{
    out += label;
    out += ": ";
    append_number(out, value);
    out += '\n';
}

} // namespace

std::string design_line(const fighter_row& row, bool with_status)
{
    const fighter_choice& c = row.choice;
    std::string out(spelling_of(c.which));
    if (with_status) {
        out += ": Status ";
        append_number(out, row.status);
        out += ", height ";
    } else {
        out += ": height ";
    }
    append_number(out, row.height);
    // The text so far ends in the height's digits, so choices_in_words has to bring its own
    // separator before the cut.
    return out + choices_in_words(row.cut, row.build, c);
}

namespace {

std::string as_text(const fighter_row& row)
{
    const fighter_sheet& s = row.sheet;
    std::string out = design_line(row) + '\n';
    append_line(out, "T", s.total_aps);
    for (const figure_words& f : figure_names) {
        // Figures without a caption get no line here; the rating captions below show end, stun,
        // end_percent and scoring.
        if (!f.caption.empty()) {
            append_line(out, f.caption, figure(s, f.value));
        }
    }
    // The empty string makes the blank line between the ratings and the description.
    for (const std::string& line :
        { efficiency_caption(s.end, s.stun), percentage_caption(s.end_percent),
            scoring_caption(s.scoring), std::string(), compose_description(row.choice) }) {
        out += line;
        out += '\n';
    }
    return out;
}

// The object without its closing brace, for the working to follow.
std::string as_open_json(const fighter_row& row)
{
    std::string out = "{";
    // The next member starts with a comma, so this call must write at least one member and leave
    // no comma at its end.
    append_json_members(out, row);
    out += ",\"T\":" + std::to_string(row.sheet.total_aps);
    const fighter_sheet& s = row.sheet;
    out += ",\"efficiency_caption\":" + json_string(efficiency_caption(s.end, s.stun));
    out += ",\"percent_caption\":" + json_string(percentage_caption(s.end_percent));
    out += ",\"scoring_caption\":" + json_string(scoring_caption(s.scoring));
    out += ",\"description\":" + json_string(compose_description(row.choice));
    return out;
}

std::string working_text(const fighter_row& row)
{
    std::string out = "\nWorking:\n";
    for (const working_step& step : row_working(row)) {
        out += working_line(step, row.choice) + '\n';
    }
    return out;
}

} // namespace

fighter_row requested_row(const fighter_request& wanted)
{
    const entry_check entries = admitted_entries(wanted.status_text, wanted.height_text);
    fighter_choice choice = wanted.in.choice;
    // Settled before make_row, so that the figures and the choice printed beside them are those of
    // the same KP.
    choice.kp = effective_kp(choice);
    return make_row(entries.status, entries.height, wanted.in.cut, wanted.in.build, choice);
}

std::string fighter_output(const fighter_request& wanted)
{
    const fighter_row row = requested_row(wanted);
    if (wanted.format == output_format::json) {
        // The closing brace comes last in either case, since as_open_json leaves the object open
        // for the optional working member.
        return as_open_json(row) + (wanted.explain ? ",\"working\":" + working_json(row) : "")
            + "}\n";
    }
    return as_text(row) + (wanted.explain ? working_text(row) : "");
}

} // namespace varnholt::cli
