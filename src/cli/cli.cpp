/*
 * Turns a command line into output and an exit code. Parsing yields a request variant; the full
 * sweep is streamed piece by piece, while the other kinds are rendered to one string and written
 * in a single call. Failures travel as exceptions up to run, whose handlers turn each kind into a
 * message on io.err and a code.
 */
#include "cli.h"

#include "command_errors.h"
#include "design_commands.h"
#include "errors.h"
#include "fighter_command.h"
#include "options.h"
#include "progress_bar.h"
#include "table_command.h"

#include <exception>
#include <string>
#include <type_traits>

namespace varnholt::cli {
namespace {

// Produces the whole output before anything is written, so an error leaves standard output empty.
std::string small_output(const request& r)
{
    return std::visit(
        [](const auto& req) -> std::string {
            using kind = std::decay_t<decltype(req)>;
            if constexpr (std::is_same_v<kind, help_request>) {
                return req.text;
            } else if constexpr (std::is_same_v<kind, fighter_request>) {
                return fighter_output(req);
            } else if constexpr (std::is_same_v<kind, table_request>) {
                return table_output(req);
            } else if constexpr (std::is_same_v<kind, what_if_request>) {
                return what_if_output(req);
            } else if constexpr (std::is_same_v<kind, standing_request>) {
                return standing_output(req);
            } else if constexpr (std::is_same_v<kind, statuses_request>) {
                return statuses_output(req);
            } else {
                // run hands all_request to write_all before it gets here. A request kind added
                // without a branch of its own would also land here and print nothing, yet exit
                // with 0.
                return {};
            }
        },
        r);
}

std::string tool_name(std::string_view command)
{
    return command.empty() ? "varnholt-cli" : "varnholt-cli " + std::string(command);
}

std::string usage_message(const usage_error& e)
{
    const std::string name = tool_name(e.command());
    return name + ": " + e.what() + "\nTry '" + name + " --help'.\n";
}

} // namespace

int run(std::span<const std::string_view> args, const console& io)
{
    std::string_view command; // known once the command line is read
    // Handlers are tried from the top and usage_error is a std::runtime_error, so the
    // std::exception handler has to stay last, or a bad command line would exit with 1 instead of
    // 2.
    try {
        const request r = parse_command(args);
        if (!std::holds_alternative<help_request>(r)) {
            // Kept for the last handler's message. front() needs a non-empty span, so a request
            // other than help must imply at least one argument.
            command = args.front();
        }
        if (std::holds_alternative<all_request>(r)) {
            write_all(io.out, io.err_is_terminal ? progress_bar(io.err) : progress_function {});
            return 0;
        }
        io.out(small_output(r));
        return 0;
    } catch (const usage_error& e) {
        io.err(usage_message(e));
        return 2;
    } catch (const entry_error& e) {
        io.err(std::string(e.what()) + "\n");
        return 1;
    } catch (const conversion_error& e) {
        io.err(std::string(e.what()) + "\n");
        return 1;
    } catch (const std::exception& e) {
        // A fault of the tool itself: said like any other failure, never left to abort.
        io.err(tool_name(command) + ": " + e.what() + "\n");
        return 1;
    }
}

} // namespace varnholt::cli
