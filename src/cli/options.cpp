#include "options.h"

#include "command_errors.h"
#include "help.h"
#include "names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <vector>

namespace varnholt::cli {
namespace {

using setter = std::function<void(std::string_view)>;

struct option {
    std::string_view name;
    setter set;
};

constexpr std::array<spelling<output_format>, 2> fighter_formats { {
    { output_format::text, "text" },
    { output_format::json, "json" },
} };

constexpr std::array<spelling<output_format>, 3> table_formats { {
    { output_format::text, "text" },
    { output_format::csv, "csv" },
    { output_format::json, "json" },
} };

// Spelled as the columns of the CSV output; matched regardless of case.
constexpr std::array<spelling<sort_field>, 11> sort_names { {
    { sort_field::str, "STR" },
    { sort_field::kp, "KP" },
    { sort_field::spd, "SPD" },
    { sort_field::agl, "AGL" },
    { sort_field::chn, "CHN" },
    { sort_field::cnd, "CND" },
    { sort_field::end, "end" },
    { sort_field::stun, "stun" },
    { sort_field::end_percent, "end_percent" },
    { sort_field::scoring, "scoring" },
    { sort_field::weight, "weight" },
} };

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return result;
}

std::string option_list(std::span<const option> options)
{
    std::string list;
    for (const auto& o : options) {
        list += std::string(o.name) + ", ";
    }
    return list + "--help";
}

// Target is the value itself, or an optional of it for a choice that has no default.
template <typename Value, typename Target>
setter choose(const std::string& command, std::string_view option_name,
    std::span<const spelling<Value>> names, Target& target)
{
    return [=, &target](std::string_view text) {
        if (const auto value = find_value(names, text)) {
            target = *value;
            return;
        }
        throw usage_error(command,
            "unknown value '" + std::string(text) + "' for " + std::string(option_name)
                + "; allowed: " + allowed_names(names));
    };
}

setter choose_sort(const std::string& command, std::optional<sort_field>& target)
{
    return [=, &target](std::string_view text) {
        for (const auto& s : sort_names) {
            if (lower(s.name) == lower(text)) {
                target = s.value;
                return;
            }
        }
        throw usage_error(command,
            "unknown value '" + std::string(text)
                + "' for --sort; allowed: " + allowed_names<sort_field>(sort_names));
    };
}

setter read_top(const std::string& command, std::optional<int>& target)
{
    return [=, &target](std::string_view text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc {} || end != text.data() + text.size() || value < 1) {
            throw usage_error(command,
                "--top takes a whole number of 1 or more, not '" + std::string(text) + "'");
        }
        target = value;
    };
}

void parse_options(const std::string& command, std::span<const std::string_view> args,
    std::span<const option> options)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto found = std::find_if(
            options.begin(), options.end(), [&name](const option& o) { return o.name == name; });
        if (found == options.end()) {
            throw usage_error(command,
                "unknown option '" + std::string(args[i]) + "'; allowed: " + option_list(options));
        }
        if (!value) {
            if (i + 1 == args.size()) {
                throw usage_error(command, std::string(name) + " needs a value");
            }
            value = args[++i];
        }
        found->set(*value);
    }
}

template <typename Value>
void require(const std::string& command, const std::optional<Value>& given, std::string_view name)
{
    if (!given) {
        throw usage_error(command, std::string(name) + " is required");
    }
}

fighter_request parse_fighter(std::span<const std::string_view> args)
{
    const std::string command = "fighter";
    fighter_request r;
    std::optional<std::string> status, height;
    std::optional<fighter_template> which;
    const std::vector<option> options {
        { "--status", [&](std::string_view t) { status = std::string(t); } },
        { "--height", [&](std::string_view t) { height = std::string(t); } },
        { "--template", choose<fighter_template>(command, "--template", template_names, which) },
        { "--cut", choose<int>(command, "--cut", cut_names, r.in.cut_index) },
        { "--build", choose<int>(command, "--build", build_names, r.in.build_index) },
        { "--bias", choose<stat_bias>(command, "--bias", bias_names, r.in.choice.bias) },
        { "--kp", choose<kp_level>(command, "--kp", kp_names, r.in.choice.kp) },
        { "--chn", choose<level>(command, "--chn", level_names, r.in.choice.chn) },
        { "--cnd", choose<level>(command, "--cnd", level_names, r.in.choice.cnd) },
        { "--format", choose<output_format>(command, "--format", fighter_formats, r.format) },
    };
    parse_options(command, args, options);
    require(command, status, "--status");
    require(command, height, "--height");
    require(command, which, "--template");
    r.status_text = *status;
    r.height_text = *height;
    r.in.choice.which = *which;
    return r;
}

table_request parse_table(std::span<const std::string_view> args)
{
    const std::string command = "table";
    table_request r;
    std::optional<std::string> status, height;
    const std::vector<option> options {
        { "--status", [&](std::string_view t) { status = std::string(t); } },
        { "--height", [&](std::string_view t) { height = std::string(t); } },
        { "--cut", choose<int>(command, "--cut", cut_names, r.cut_index) },
        { "--build", choose<int>(command, "--build", build_names, r.build_index) },
        { "--sort", choose_sort(command, r.sort) },
        { "--top", read_top(command, r.top) },
        { "--format", choose<output_format>(command, "--format", table_formats, r.format) },
    };
    parse_options(command, args, options);
    require(command, status, "--status");
    require(command, height, "--height");
    r.status_text = *status;
    r.height_text = *height;
    return r;
}

bool asks_for_help(std::span<const std::string_view> args)
{
    return std::any_of(
        args.begin(), args.end(), [](std::string_view a) { return a == "--help" || a == "-h"; });
}

} // namespace

request parse_command(std::span<const std::string_view> args)
{
    if (args.empty()) {
        throw usage_error("", "no command given; commands: fighter, table, all");
    }
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    if (command == "--help" || command == "-h") {
        return help_request { std::string(general_help) };
    }
    if (command == "fighter") {
        return asks_for_help(rest) ? request(help_request { std::string(fighter_help) })
                                   : request(parse_fighter(rest));
    }
    if (command == "table") {
        return asks_for_help(rest) ? request(help_request { std::string(table_help) })
                                   : request(parse_table(rest));
    }
    if (command == "all") {
        if (asks_for_help(rest)) {
            return help_request { std::string(all_help) };
        }
        if (!rest.empty()) {
            throw usage_error(
                "all", "unknown option '" + std::string(rest.front()) + "'; allowed: --help");
        }
        return all_request {};
    }
    throw usage_error(
        "", "unknown command '" + std::string(command) + "'; commands: fighter, table, all");
}

} // namespace varnholt::cli
