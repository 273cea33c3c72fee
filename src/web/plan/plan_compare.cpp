/*
 * Builds the comparison of pinned fighters as JSON. read_fighters turns each line into its inputs
 * and its computed row once, and compare_json then writes the headings, a row per choice and a row
 * per figure from that list. The first fighter leads: its choices name the rows and its figures
 * are what the others are subtracted from, so the order of the lines matters.
 */
#include "plan_compare.h"

#include "fighter_fragment.h"
#include "fighter_row.h"
#include "figures.h"
#include "plan_captions.h"
#include "vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace varnholt::web {
namespace {

struct pinned {
    std::string fragment;
    shared_inputs in;
    planner::fighter_row row;
};

struct pinned_fighters {
    std::vector<pinned> fighters;
    bool refused = false; // a further fighter was left out
};

pinned_fighters read_fighters(std::string_view fragments)
{
    pinned_fighters read;
    std::vector<pinned>& fighters = read.fighters;
    while (!fragments.empty()) {
        const std::size_t end = fragments.find('\n');
        const std::string_view line = fragments.substr(0, end);
        // A last line without a line break leaves nothing behind it, which ends the loop.
        fragments = end == std::string_view::npos ? std::string_view {} : fragments.substr(end + 1);
        const std::optional<shared_inputs> in = from_fragment(line);
        // Repeats are found by comparing the text of the lines, not the inputs decoded from them.
        const bool known = std::any_of(fighters.begin(), fighters.end(),
            [line](const pinned& f) { return f.fragment == line; });
        if (!in || known) {
            continue;
        }
        // Tested after the skip above, so a repeated or unreadable line following the fourth
        // fighter does not count as one left out.
        if (fighters.size() == pin_limit) {
            read.refused = true;
            break;
        }
        fighters.push_back({ std::string(line), *in, fighter_row_of(*in) });
    }
    return read;
}

std::string row_json(std::string_view name, const std::vector<std::string>& cells,
    const std::vector<std::string>& differences)
{
    return "{\"name\":" + planner::json_string(name) + ",\"cells\":" + planner::json_strings(cells)
        + ",\"differences\":" + planner::json_strings(differences) + '}';
}

std::string signed_difference(std::int64_t difference)
{
    // to_string brings the minus itself, so only a gain needs its sign added: 3 gives "+3", -12
    // gives "-12" and 0 gives "0".
    std::string text(difference > 0 ? "+" : "");
    return text.append(std::to_string(difference));
}

// The choices as the link spells them, in its order, the KP being the one computed with.
std::vector<std::pair<std::string_view, std::string>> choices_of(const pinned& f)
{
    // Works on a copy, so the pinned inputs keep the KP they were entered with.
    shared_inputs computed = f.in;
    computed.choice.kp = effective_kp(f.in.choice);
    return link_pairs(computed);
}

} // namespace

std::string fighter_name(const shared_inputs& fighter)
{
    // A Flasher is named with the KP the window forces.
    fighter_choice shown = fighter.choice;
    shown.kp = effective_kp(shown);
    return std::string(caption_of(shown.which)) + ": Status " + fighter.status + ", height "
        + fighter.height + planner::choices_in_words(fighter.cut, fighter.build, shown);
}

std::string compare_json(std::string_view fragments)
{
    const pinned_fighters read = read_fighters(fragments);
    const std::vector<pinned>& fighters = read.fighters;
    std::string out = "{\"fighters\":[";
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const std::string name = fighter_name(fighters[i].in);
        // The heading is the fighter's number, spaced from the buttons that follow it.
        out += (i == 0 ? "{" : ",{") + std::string("\"fragment\":")
            + planner::json_string(fighters[i].fragment) + ",\"name\":" + planner::json_string(name)
            + ",\"heading\":" + planner::json_string(std::to_string(i + 1) + ' ')
            + ",\"labels\":" + action_labels_json(name) + '}';
    }
    out += std::string("],\"full\":") + (read.refused ? "true" : "false") + ",\"rows\":[";
    std::string rows;
    if (!fighters.empty()) {
        const auto choices = choices_of(fighters.front());
        for (std::size_t k = 0; k < choices.size(); ++k) {
            std::vector<std::string> cells;
            for (const pinned& f : fighters) {
                // k counts the first fighter's pairs, so link_pairs must give every fighter as
                // many, in the same order.
                cells.push_back(choices_of(f)[k].second);
            }
            if (k > 0) {
                rows += ',';
            }
            rows += row_json(choices[k].first, cells, {});
        }
        for (const auto& figure : planner::figure_names) {
            const std::int64_t first = planner::figure(fighters.front().row.sheet, figure.value);
            std::vector<std::string> cells;
            std::vector<std::string> differences;
            for (const pinned& f : fighters) {
                const std::int64_t value = planner::figure(f.row.sheet, figure.value);
                cells.push_back(std::to_string(value));
                // The first fighter is known by its address, which works because the loop takes
                // references into the vector; a copy would never match.
                differences.push_back(
                    &f == fighters.data() ? "" : signed_difference(value - first));
            }
            // The comma always leads here, relying on at least one choice row having been written
            // before the figures.
            rows += ',' + row_json(figure.spelling, cells, differences);
        }
    }
    return out + rows + "]}";
}

} // namespace varnholt::web
