/*
 * Turns text files of recorded command lines into entries that pair a command with its expected
 * result, for tests to loop over. A `$ varnholt-cli` line opens an entry, and the output, error
 * and exit lines after it fill in that latest entry. File names travel without `.txt`: the listing
 * strips it and golden_path puts it back. A command stays raw shell text until plain_arguments
 * splits it or turns it down.
 */
#include "golden_file.h"

#include <algorithm>
#include <fstream>
#include <string_view>

std::vector<golden_entry> read_golden(
    const std::filesystem::path& file, std::vector<std::string>& errors)
{
    std::vector<golden_entry> entries;
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot open");
    }
    std::string line;
    // Drops the prefix and the one character after it: `> abc` gives `abc`. A bare `>` gives an
    // empty string, which stands for a blank line of output.
    const auto rest_of = [&line](std::string_view prefix) {
        return line.size() == prefix.size() ? std::string() : line.substr(prefix.size() + 1);
    };
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("$ varnholt-cli")) {
            entries.push_back(
                { number, line.substr(std::string_view("$ varnholt-cli").size()), {} });
        } else if (entries.empty() || line.empty() || line.starts_with('#')) {
            // Text before the first command is passed over too, since the branches below call
            // back() and need an entry to exist.
            continue;
        } else if (line.starts_with("2>")) {
            entries.back().expected.err += rest_of("2>") + "\n";
        } else if (line.starts_with('>')) {
            entries.back().expected.out += rest_of(">") + "\n";
        } else if (line.starts_with("exit ")) {
            entries.back().expected.code = std::stoi(line.substr(5));
        } else {
            errors.push_back(
                file.string() + ":" + std::to_string(number) + ": cannot read \"" + line + "\"");
        }
    }
    return entries;
}

std::filesystem::path golden_path(const std::string& name)
{
    return std::filesystem::path(VARNHOLT_GOLDEN_DIR) / (name + ".txt");
}

std::vector<std::string> golden_files()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VARNHOLT_GOLDEN_DIR)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::string>> plain_arguments(const std::string& command)
{
    std::vector<std::string> args;
    bool in_word = false;
    bool quoted = false;
    for (const char c : command) {
        if (quoted) {
            if (c == '\'') {
                quoted = false;
            } else {
                args.back() += c;
            }
        } else if (c == ' ') {
            // A blank ends a word only outside quotes, so `a'b c'd` gives the one argument `ab
            // cd`, and `''` gives an empty one.
            in_word = false;
        } else if (std::string_view("|&;<>()$`\\\"*?[#~").find(c) != std::string_view::npos) {
            return std::nullopt;
        } else {
            if (!in_word) {
                args.emplace_back();
                in_word = true;
            }
            if (c == '\'') {
                quoted = true;
            } else {
                args.back() += c;
            }
        }
    }
    return args;
}
