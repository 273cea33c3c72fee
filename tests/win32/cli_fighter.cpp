/*
 * Runs the command line program for one fighter and turns its JSON output into a map of texts. The
 * exit code and opening brace are checked first, and a failure is thrown. One index then walks the
 * object: json_string takes it by reference and moves it past each string, so names and values
 * must be read strictly in turn.
 */
#include "cli_fighter.h"

#include "process.h"

#include <stdexcept>

namespace win32_test {
namespace {

void append_utf8(std::string& out, unsigned code)
{
    // Four hexadecimal digits reach 0xFFFF at most, so three bytes suffice; 0xE9 takes two, C3 A9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A JSON string from its opening quote on; at ends past the closing quote.
std::string json_string(const std::string& json, std::size_t& at)
{
    std::string out;
    for (++at; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] != '\\') {
            out += json[at];
            continue;
        }
        // Taking the escaped character here keeps \" from ending the loop.
        const char escape = json[++at];
        switch (escape) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'u':
            append_utf8(
                out, static_cast<unsigned>(std::stoul(json.substr(at + 1, 4), nullptr, 16)));
            // Stops on the last digit, since the loop's own step moves past it.
            at += 4;
            break;
        default:
            out += escape; // \" \\ \/
        }
    }
    ++at;
    return out;
}

} // namespace

std::map<std::string, std::string> cli_fighter(const std::vector<std::string>& options)
{
    std::vector<std::string> command { VARNHOLT_CLI, "fighter", "--format", "json" };
    command.insert(command.end(), options.begin(), options.end());
    int code = 0;
    const std::string json = run(command, &code);
    if (code != 0 || json.empty() || json.front() != '{') {
        throw std::runtime_error("varnholt-cli gave no fighter");
    }
    // One flat object: "name":value pairs, each value a string or a number.
    std::map<std::string, std::string> members;
    std::size_t at = 1;
    // Ends at the closing brace, at once for {}; a blank before a name would end it too.
    while (at < json.size() && json[at] == '"') {
        const std::string name = json_string(json, at);
        ++at; // the colon
        if (json[at] == '"') {
            // A repeated name keeps its last value.
            members[name] = json_string(json, at);
        } else {
            const std::size_t end = json.find_first_of(",}", at);
            members[name] = json.substr(at, end - at);
            at = end;
        }
        if (json[at] == ',') {
            ++at;
        }
    }
    return members;
}

} // namespace win32_test
