#pragma once

// The golden files of tests/cli/golden (their format in its README.md), read for both of their
// runners: the program through the shell, and the tool in process.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct golden_result {
    int code = -1;
    std::string out;
    std::string err;
};

struct golden_entry {
    int line = 0;
    std::string command; // after "varnholt-cli", as the shell is given it
    golden_result expected;
};

// The entries of a file; a line the format does not know is added to errors.
std::vector<golden_entry> read_golden(
    const std::filesystem::path& file, std::vector<std::string>& errors);

// The names of the files, without ".txt", in order.
std::vector<std::string> golden_files();

std::filesystem::path golden_path(const std::string& name);

// The arguments of a command line that only quotes ('...') and separates words by blanks; none
// for one that needs the shell (a pipe, a redirection, a variable, double quotes, escapes).
std::optional<std::vector<std::string>> plain_arguments(const std::string& command);
