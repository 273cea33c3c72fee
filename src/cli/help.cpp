/*
 * Composes the help texts. The general one is a fixed literal; those for the commands join raw
 * strings with option lines generated from the vocabulary, so spellings, short forms and most
 * defaults follow the tables they come from. The path runs from spellings or any_by_default, which
 * make a list of words, through option_line, which wraps them into columns. Counts, ranges and the
 * options without a word list are typed by hand and need changing whenever the rules they describe
 * do.
 */
#include "help.h"

#include "vocabulary.h"

#include <optional>
#include <vector>

namespace varnholt::cli {

namespace {

constexpr std::size_t description_column = 20;
// A list's words run up to this column, then go on in a line of their own under the first.
constexpr std::size_t list_width = 84;

// "  --cut LEVEL       low (default), normal, high\n"
std::string option_line(std::string_view option, const std::vector<std::string>& words)
{
    std::string line = "  " + std::string(option);
    // Pads the option to the description column. resize also cuts, so the option itself may have
    // at most 18 characters after the two spaces, and 17 if a gap is to remain. "--cut LEVEL"
    // takes 13 with the indent and gets 7 spaces.
    line.resize(description_column, ' ');
    std::string text;
    for (const std::string& word : words) {
        // A line exactly as long as the column holds no word yet. Its first word is placed even if
        // it is too wide, as wrapping then would only leave an empty line behind.
        const bool first = line.size() == description_column;
        // The 1 is the space before the word. A line of 78 characters still takes a word of 5,
        // reaching 84, but one of 6 starts a new line. A word may contain spaces, as in "low
        // (default),", and is never split.
        if (!first && line.size() + 1 + word.size() > list_width) {
            text += line + "\n";
            line = std::string(description_column, ' ');
        }
        line += (line.size() == description_column ? "" : " ") + word;
    }
    return text + line + "\n";
}

// The spellings as a list's words: "low (default),", "normal,", "high".
template <typename Value>
std::vector<std::string> spellings(std::optional<Value> by_default = std::nullopt)
{
    std::vector<std::string> words;
    for (const choice_words<Value>& row : words_of<Value>()) {
        if (!words.empty()) {
            // The comma goes on the previous word only once another follows, which leaves the last
            // without one and puts it after a "(default)" mark.
            words.back() += ',';
        }
        words.emplace_back(row.spelling);
        // Compares a value with an optional: an empty optional equals no value, so without a
        // default nothing is marked.
        if (row.value == by_default) {
            words.back() += " (default)";
        }
    }
    return words;
}

// A choice that the table searches whole unless told.
template <typename Value> std::vector<std::string> any_by_default()
{
    std::vector<std::string> words = spellings<Value>();
    // Added after the list is joined, so no comma comes before it and it becomes the last word.
    words.emplace_back("(default: any)");
    return words;
}

// "lo, nrm, hi"
template <typename Value> std::string short_forms()
{
    std::string list;
    for (const choice_words<Value>& row : words_of<Value>()) {
        list += list.empty() ? "" : ", ";
        list += row.short_form;
    }
    return list;
}

template <typename Value> std::string spelled(Value value)
{
    // Copied into a std::string so that the callers can join it to literals with +.
    return std::string(spelling_of(value));
}

// "a flasher always has lot"
std::string flasher_note()
{
    return "; a flasher always has " + spelled(kp_level::a_lot);
}

} // namespace

// The text begins right behind the opening parenthesis, because a line break there would be
// printed as a blank first line. The command list is typed by hand and has to follow the commands
// on offer.
const std::string_view general_help = R"(Usage: varnholt-cli COMMAND [OPTIONS]

Plans fighters from the command line with the same figures as the window.

Commands:
  fighter   one fighter sheet, and with --explain how every figure was worked out
  table     every fighter the window can build for one Status, height, cut and build
  all       every fighter of every admitted entry, as CSV
  what-if   what each single change would do to one fighter's figures
  standing  where one fighter stands among every fighter of its Status
  statuses  one design at every Status from 0 to 28

Run 'varnholt-cli COMMAND --help' for the options of a command.
)";

namespace {

// The options that name one design, as every command about one fighter takes them.
std::string design_option_lines(bool with_status)
{
    // A default-constructed request supplies the marked defaults, so changing one there changes
    // the help too. The template is listed without a default, in line with the usage lines, which
    // show it outside the brackets.
    const fighter_inputs given;
    std::vector<std::string> kps = spellings(std::optional(given.choice.kp));
    // The note becomes part of the last word, so option_line moves both to a new line together and
    // counts their full width.
    kps.back() += flasher_note();
    // Wrapped in std::string because two plain literals can't be added; the rest of the chain then
    // joins onto a string.
    return std::string(with_status
                   ? "  --status N        Status, 0 and above (above 28 counts as 28)\n"
                   : "")
        + "  --height H        height, -2 to 25\n"
        + option_line("--template NAME", spellings<fighter_template>())
        + option_line("--cut LEVEL", spellings(std::optional(given.cut)))
        + option_line("--build BUILD", spellings(std::optional(given.build)))
        + option_line("--bias STAT", spellings(std::optional(given.choice.bias)))
        + option_line("--kp LEVEL", kps)
        + option_line("--chn LEVEL", spellings(std::optional(given.choice.chn)))
        + option_line("--cnd LEVEL", spellings(std::optional(given.choice.cnd)));
}

// Shared by the help of the four commands about one design. The leading newline makes the blank
// line after the options. table has a wording of its own, since finding no fighter also counts as
// done there.
constexpr std::string_view fighter_exit_codes
    = "\nExit codes: 0 done, 1 an entry the window refuses, 2 an unknown option or value.\n";

} // namespace

std::string fighter_help()
{
    // The raw piece ends in a blank line and the generated lines bring their own newlines, so the
    // next piece starts at the left edge again.
    return R"(Usage: varnholt-cli fighter --status N --height H --template NAME [OPTIONS]

Prints T, the six stats, the weight, the three rating lines and the description.

)" + design_option_lines(true)
        + R"(  --explain         then every step that worked the figures out, with its values
  --format FORMAT   text (default), json
  --help            this text
)" + std::string(fighter_exit_codes);
}

std::string what_if_help()
{
    // The hand-typed options are indented to column 20 to match description_column; if that
    // constant changes, these lines have to be moved as well.
    return R"(Usage: varnholt-cli what-if --status N --height H --template NAME [OPTIONS]

Lists every single change the window offers this fighter: each other template, bias,
KP, CHN and CND level, cut and build, the height one down and one up, and the next
Status that adds an AP, with what it changes in each figure (new minus now).

)" + design_option_lines(true)
        + R"(  --sort FIELD      by the change in FIELD: STR, KP, SPD, AGL, CHN, CND, weight
                    (lowest first) or end, stun, end_percent, scoring (highest
                    first); ties keep list order
  --top K           only the first K changes
  --format FORMAT   text (default), csv, json
  --help            this text
)" + std::string(fighter_exit_codes);
}

std::string standing_help()
{
    // The defaults named for --x and --y are plain text here, not read from the request, so they
    // must be kept equal to what the command uses.
    return R"(Usage: varnholt-cli standing --status N --height H --template NAME [OPTIONS]

Places each figure among every fighter the window can build at this Status, and counts
the fighters at least as good on two figures and better on one, with the nearest.

)" + design_option_lines(true)
        + R"(  --x FIELD         the first of the two figures (default: weight)
  --y FIELD         the second (default: scoring); better is higher for end, stun,
                    end_percent and scoring, lower for the stats and weight
  --format FORMAT   text (default), json
  --help            this text
)" + std::string(fighter_exit_codes);
}

std::string statuses_help()
{
    // Passing false leaves out the --status line, because this command goes through the Statuses
    // itself.
    return R"(Usage: varnholt-cli statuses --height H --template NAME [OPTIONS]

Lists the same design at every Status from 0 to 28 (above 28 nothing changes).

)" + design_option_lines(false)
        + R"(  --format FORMAT   text (default), csv, json
  --help            this text
)" + std::string(fighter_exit_codes);
}

std::string table_help()
{
    std::vector<std::string> kps = any_by_default<kp_level>();
    // The last word here is "(default: any)", so the note about the flasher follows that and not
    // the last KP level.
    kps.back() += flasher_note();
    // A raw string ends only at a parenthesis directly followed by a quote. Pieces that open with
    // two characters "()" therefore print the second one, closing a bracket opened in the piece
    // before. Cut and build are marked with first_cut and first_build, while the other choices
    // default to any.
    return R"(Usage: varnholt-cli table --status N --height H [OPTIONS]

Lists every template, bias, KP, CHN and CND choice for these entries: 684 fighters,
a flasher once per bias, CHN and CND (always with KP )"
        + spelled(kp_level::a_lot) + R"(). Heights, cuts, builds
and the choices also take a range in the list's order (0..5, )"
        + spelled(body_build::light) + ".." + spelled(body_build::heavy) + R"(),
a list ()"
        + spelled(cut_level::normal) + "," + spelled(cut_level::high)
        + R"( or 0,3,7..9) or any, to search them all at once.

  --status N        Status, 0 and above (above 28 counts as 28)
  --height H        height, -2 to 25; or a range, a list, any
)" + option_line("--cut LEVEL", spellings(std::optional(first_cut)))
        + option_line("--build BUILD", spellings(std::optional(first_build)))
        + option_line("--template NAME", any_by_default<fighter_template>())
        + option_line("--bias STAT", any_by_default<stat_bias>()) + option_line("--kp LEVEL", kps)
        + option_line("--chn LEVEL", any_by_default<level>())
        + option_line("--cnd LEVEL", any_by_default<level>())
        + R"(  --min FIELD=V     only fighters with FIELD at least V; FIELD as for --sort
  --max FIELD=V     only fighters with FIELD at most V; both may be repeated
  --sort FIELD      STR, KP, SPD, AGL, CHN, CND, weight (lowest first) or
                    end, stun, end_percent, scoring (highest first); ties keep list order
  --top K           only the first K rows
  --format FORMAT   text (default: a line stating the search, then a table that
                    fits 80 columns; ")"
        + std::string(table_word_of(level::average)) + "\" stands for " + spelled(level::average)
        + R"(), csv, json
  --help            this text

Where the full names would not fit, the text table shortens them: cut )"
        + short_forms<cut_level>() + ";\nbuild " + short_forms<body_build>() + "; template "
        + short_forms<fighter_template>() + ";\nKP " + short_forms<kp_level>() + "; CHN and CND "
        + short_forms<level>() + R"(.

Exit codes: 0 done, also when no fighter matches; 1 an entry the window refuses;
2 an unknown option or value.
)";
}

std::string all_help()
{
    // The row count is fixed text: 29 Statuses, 28 heights, 3 cuts and 7 builds give 17,052
    // blocks, and 756 choices in each make 12,891,312. The table's 684 is 72 lower because it
    // lists a flasher with one KP level, where this loop goes through them all.
    return R"(Usage: varnholt-cli all

Writes every fighter of every admitted entry as CSV to standard output: Status 0 to 28,
height -2 to 25, every cut, build, template, bias and KP, CHN and CND level, in that
nesting order (12,891,312 rows after the header). Flasher rows keep the KP column of the
loop but always carry the figures of KP )"
        + spelled(kp_level::a_lot) + R"(. A progress bar goes to standard error when
it is a terminal.

  --help            this text
)";
}

} // namespace varnholt::cli
