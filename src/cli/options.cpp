/*
 * Turns the argument list into one request. parse_command takes the command from the first word
 * and hands the rest to that command's parser, which builds a table of options, lets parse_options
 * run the matching setters, and then checks the entries that have no default. The setters write
 * straight into a request and helper objects that are locals of the parser, so an option table
 * must not outlive the call that built it. Misspelt options, unknown words and missing entries end
 * in a usage_error that carries the command's name.
 */
#include "options.h"

#include "choice_names.h"
#include "command_errors.h"
#include "help.h"
#include "named_value.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace varnholt::cli {

using namespace planner;
namespace {

using setter = std::function<void(std::string_view)>;

// One entry of a command's option table. set runs once for each time the option is given, so a
// second --cut overwrites the first.
struct option {
    std::string_view name;
    setter set;
    bool takes_value = true; // false: a switch, given alone
};

// Written by hand, so it has to be kept in step with the branches of parse_command; the messages
// for a missing and an unknown command both print it.
constexpr std::string_view command_list = "fighter, table, all, what-if, standing, statuses";

// Also used by standing. With no csv row here, choose refuses that word and its message offers
// text and json alone.
constexpr std::array<named_value<output_format>, 2> fighter_formats { {
    { output_format::text, "text" },
    { output_format::json, "json" },
} };

constexpr std::array<named_value<output_format>, 3> table_formats { {
    { output_format::text, "text" },
    { output_format::csv, "csv" },
    { output_format::json, "json" },
} };

std::string option_list(std::span<const option> options)
{
    // Each name can be followed by a comma because --help closes the list. That one is not in the
    // table: parse_command deals with it before any parser runs.
    std::string list;
    for (const auto& o : options) {
        list += std::string(o.name) + ", ";
    }
    return list + "--help";
}

// Target is the value itself, or an optional of it for a choice that has no default.
template <typename Rows, typename Target>
setter choose(
    const std::string& command, std::string_view option_name, const Rows& rows, Target& target)
{
    // The command, the option's name and the rows are copied into the setter, but target is held
    // by reference and has to live until parsing ends. target is left untouched when the word is
    // unknown.
    return [=, &target](std::string_view text) {
        if (const auto value = find_spelled(rows, text)) {
            target = *value;
            return;
        }
        throw usage_error(command,
            "unknown value '" + std::string(text) + "' for " + std::string(option_name)
                + "; allowed: " + spelling_list(rows));
    };
}

// The option of a choice, its words read into target.
template <typename Rows, typename Target>
option chosen(const std::string& command, choice_field field, const Rows& rows, Target& target)
{
    // This view points into the static choice_option_text, so it stays valid in both the option
    // and its setter.
    const std::string_view name = choice_option(field);
    return { name, choose(command, name, rows, target) };
}

// A reader whose complaint (std::invalid_argument) is a usage error of the command.
template <typename Reader> setter reporting_usage(const std::string& command, Reader read)
{
    // Translates std::invalid_argument and what derives from it, keeping the reader's own message;
    // any other exception passes through unchanged.
    return [=](std::string_view text) {
        try {
            read(text);
        } catch (const std::invalid_argument& e) {
            throw usage_error(command, e.what());
        }
    };
}

// Goes through the arguments from left to right and accepts both "--format json" and
// "--format=json". The first form uses up two arguments, the second one. Setters run as their
// options are met, so a later error leaves earlier values already written.
void parse_options(const std::string& command, std::span<const std::string_view> args,
    std::span<const option> options)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        // Splits at the first '=' alone, so "--min=FIELD=5" gives the name "--min" and the value
        // "FIELD=5". A word without the leading "--" is kept whole and then looked up as it
        // stands.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto found = std::find_if(
            options.begin(), options.end(), [name](const option& o) { return o.name == name; });
        if (found == options.end()) {
            throw usage_error(command,
                "unknown option '" + std::string(args[i]) + "'; allowed: " + option_list(options));
        }
        if (!found->takes_value) {
            // Even "--explain=" is refused: its value is empty, but it was given.
            if (value) {
                throw usage_error(command, std::string(name) + " takes no value");
            }
            // The setter is called through the same signature as the others, so a switch gets an
            // empty text to ignore.
            value = std::string_view();
        } else if (!value) {
            // An option at the very end has nothing to take. Otherwise the next argument is the
            // value whatever it looks like: in "--format --explain" the word "--explain" is read
            // as the format. "--format=" does not come here, since an empty value counts as given.
            if (i + 1 == args.size()) {
                throw usage_error(command, std::string(name) + " needs a value");
            }
            value = args[++i];
        }
        found->set(*value);
    }
}

// Tests whether the option was given, not what it holds: an empty text passes here.
template <typename Value>
void require(const std::string& command, const std::optional<Value>& given, std::string_view name)
{
    if (!given) {
        throw usage_error(command, std::string(name) + " is required");
    }
}

// The options of every command about one design, and those of them that have no default.
struct design_options {
    // Held as optionals so that finish can tell an entry that was not given from one that was. The
    // other choices go directly into the request, where an option left out keeps the request's
    // default.
    std::optional<std::string> status, height;
    std::optional<fighter_template> which;

    // The setters capture this object and r, so neither may move or go away before parse_options
    // has returned. Status has to stay the first entry, because parse_statuses removes it by
    // position.
    std::vector<option> list(const std::string& command, fighter_request& r)
    {
        return {
            { choice_option(choice_field::status),
                [this](std::string_view t) { status = std::string(t); } },
            { choice_option(choice_field::height),
                [this](std::string_view t) { height = std::string(t); } },
            chosen(command, choice_field::which, template_words, which),
            chosen(command, choice_field::cut, cut_words, r.in.cut),
            chosen(command, choice_field::build, build_words, r.in.build),
            chosen(command, choice_field::bias, bias_words, r.in.choice.bias),
            chosen(command, choice_field::kp, kp_words, r.in.choice.kp),
            chosen(command, choice_field::chn, level_words, r.in.choice.chn),
            chosen(command, choice_field::cnd, level_words, r.in.choice.cnd),
        };
    }

    // Status is not asked of a command that goes through every Status: it checks Status 0.
    void finish(const std::string& command, fighter_request& r, bool needs_status = true)
    {
        // Call this after parse_options, which fills the optionals. The checks run in a fixed
        // order, so with both height and template missing the height is the one reported.
        if (needs_status) {
            require(command, status, choice_option(choice_field::status));
        }
        require(command, height, choice_option(choice_field::height));
        require(command, which, choice_option(choice_field::which));
        // "0" is used just when needs_status is false; otherwise require has already thrown for an
        // empty status.
        r.status_text = status.value_or("0");
        r.height_text = *height;
        r.in.choice.which = *which;
    }
};

// A figure's name, in any case, for --sort and the like.
setter choose_figure(
    const std::string& command, std::string_view option_name, planner::sort_field& target)
{
    // Works like choose, but looks the word up with find_figure; target is again held by
    // reference.
    return [=, &target](std::string_view text) {
        if (const auto field = planner::find_figure(text)) {
            target = *field;
            return;
        }
        throw usage_error(command,
            "unknown value '" + std::string(text) + "' for " + std::string(option_name)
                + "; allowed: " + spelling_list(planner::figure_names));
    };
}

// The other design commands follow the same steps: take the shared options, add their own, parse,
// then finish.
fighter_request parse_fighter(std::span<const std::string_view> args)
{
    const std::string command = "fighter";
    fighter_request r;
    design_options design;
    std::vector<option> options = design.list(command, r);
    options.push_back({ "--format", choose(command, "--format", fighter_formats, r.format) });
    // The false marks a switch, so parse_options takes no argument for it.
    options.push_back({ "--explain", [&r](std::string_view) { r.explain = true; }, false });
    parse_options(command, args, options);
    design.finish(command, r);
    return r;
}

what_if_request parse_what_if(std::span<const std::string_view> args)
{
    const std::string command = "what-if";
    what_if_request r;
    design_options design;
    // choose_figure needs a plain sort_field to write to, while r.sort is an optional. The setter
    // below copies this value over only after the word was accepted, so r.sort stays empty when
    // --sort is not given.
    planner::sort_field sort {};
    std::vector<option> options = design.list(command, r.fighter);
    options.push_back(
        { "--sort", [&, set = choose_figure(command, "--sort", sort)](std::string_view t) {
             set(t);
             r.sort = sort;
         } });
    // Read as `table` reads it, with its words for a count it refuses.
    options.push_back({ "--top", reporting_usage(command, [&r](std::string_view t) {
                           // A scratch query for the table's reader; only its top is kept.
                           planner::table_query q;
                           planner::read_query_option(q, "--top", t);
                           r.top = q.top;
                       }) });
    options.push_back({ "--format", choose(command, "--format", table_formats, r.fighter.format) });
    parse_options(command, args, options);
    design.finish(command, r.fighter);
    return r;
}

// --x and --y overwrite the request's defaults, weight and scoring, so either can be left out.
standing_request parse_standing(std::span<const std::string_view> args)
{
    const std::string command = "standing";
    standing_request r;
    design_options design;
    std::vector<option> options = design.list(command, r.fighter);
    options.push_back({ "--x", choose_figure(command, "--x", r.x) });
    options.push_back({ "--y", choose_figure(command, "--y", r.y) });
    options.push_back(
        { "--format", choose(command, "--format", fighter_formats, r.fighter.format) });
    parse_options(command, args, options);
    design.finish(command, r.fighter);
    return r;
}

// With its entry removed, --status is refused here as an unknown option, and finish is told not to
// require it.
statuses_request parse_statuses(std::span<const std::string_view> args)
{
    const std::string command = "statuses";
    statuses_request r;
    design_options design;
    std::vector<option> options = design.list(command, r.fighter);
    options.erase(options.begin()); // every Status is listed
    options.push_back({ "--format", choose(command, "--format", table_formats, r.fighter.format) });
    parse_options(command, args, options);
    design.finish(command, r.fighter, false);
    return r;
}

table_request parse_table(std::span<const std::string_view> args)
{
    const std::string command = "table";
    table_request r;
    std::vector<option> options;
    for (const std::string_view name : planner::query_options) {
        // name is captured by value because it changes with each turn of the loop; r is captured
        // by reference so that all the setters fill the same query.
        options.push_back({ name, reporting_usage(command, [&r, name](std::string_view t) {
                               planner::read_query_option(r.query, name, t);
                           }) });
    }
    options.push_back({ "--format", choose(command, "--format", table_formats, r.format) });
    parse_options(command, args, options);
    try {
        // Runs once every option has been read, so the order in which they were typed does not
        // matter to it.
        planner::check_query(r.query);
    } catch (const std::invalid_argument& e) {
        throw usage_error(command, e.what());
    }
    return r;
}

// Looks at every argument, even one standing where a value would be, and runs before parsing:
// "fighter --bogus --help" gives the help, not an error.
bool asks_for_help(std::span<const std::string_view> args)
{
    return std::any_of(
        args.begin(), args.end(), [](std::string_view a) { return a == "--help" || a == "-h"; });
}

} // namespace

request parse_command(std::span<const std::string_view> args)
{
    if (args.empty()) {
        throw usage_error("", "no command given; commands: " + std::string(command_list));
    }
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    // As the first word this gives the general help and ignores what follows; after a command it
    // gives that command's help.
    if (command == "--help" || command == "-h") {
        return help_request { std::string(general_help) };
    }
    if (command == "fighter") {
        // Both sides are wrapped in request because the conditional operator needs one common
        // type, and the two structs do not convert to each other.
        return asks_for_help(rest) ? request(help_request { fighter_help() })
                                   : request(parse_fighter(rest));
    }
    if (command == "table") {
        return asks_for_help(rest) ? request(help_request { table_help() })
                                   : request(parse_table(rest));
    }
    if (command == "what-if") {
        return asks_for_help(rest) ? request(help_request { what_if_help() })
                                   : request(parse_what_if(rest));
    }
    if (command == "standing") {
        return asks_for_help(rest) ? request(help_request { standing_help() })
                                   : request(parse_standing(rest));
    }
    if (command == "statuses") {
        return asks_for_help(rest) ? request(help_request { statuses_help() })
                                   : request(parse_statuses(rest));
    }
    if (command == "all") {
        if (asks_for_help(rest)) {
            return help_request { all_help() };
        }
        // This command takes no options, so the first word left over is reported.
        if (!rest.empty()) {
            throw usage_error(
                "all", "unknown option '" + std::string(rest.front()) + "'; allowed: --help");
        }
        return all_request {};
    }
    // The command name is empty because the word given matches no command.
    throw usage_error("",
        "unknown command '" + std::string(command) + "'; commands: " + std::string(command_list));
}

} // namespace varnholt::cli
