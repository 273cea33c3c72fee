#include "options.h"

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

struct option {
    std::string_view name;
    setter set;
};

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

// A reader whose complaint (std::invalid_argument) is a usage error of the command.
template <typename Reader> setter reporting_usage(const std::string& command, Reader read)
{
    return [=](std::string_view text) {
        try {
            read(text);
        } catch (const std::invalid_argument& e) {
            throw usage_error(command, e.what());
        }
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
            options.begin(), options.end(), [name](const option& o) { return o.name == name; });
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
        { "--template", choose(command, "--template", template_words, which) },
        { "--cut", choose(command, "--cut", cut_words, r.in.cut) },
        { "--build", choose(command, "--build", build_words, r.in.build) },
        { "--bias", choose(command, "--bias", bias_words, r.in.choice.bias) },
        { "--kp", choose(command, "--kp", kp_words, r.in.choice.kp) },
        { "--chn", choose(command, "--chn", level_words, r.in.choice.chn) },
        { "--cnd", choose(command, "--cnd", level_words, r.in.choice.cnd) },
        { "--format", choose(command, "--format", fighter_formats, r.format) },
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
    std::vector<option> options;
    for (const std::string_view name : planner::query_options) {
        options.push_back({ name, reporting_usage(command, [&r, name](std::string_view t) {
                               planner::read_query_option(r.query, name, t);
                           }) });
    }
    options.push_back({ "--format", choose(command, "--format", table_formats, r.format) });
    parse_options(command, args, options);
    try {
        planner::check_query(r.query);
    } catch (const std::invalid_argument& e) {
        throw usage_error(command, e.what());
    }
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
        return asks_for_help(rest) ? request(help_request { fighter_help() })
                                   : request(parse_fighter(rest));
    }
    if (command == "table") {
        return asks_for_help(rest) ? request(help_request { table_help() })
                                   : request(parse_table(rest));
    }
    if (command == "all") {
        if (asks_for_help(rest)) {
            return help_request { all_help() };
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
