#pragma once

// The behaviour cases every window must pass alike, read from tests/cases/*.tsv (see README.md).
// Toolkit-free: each window suite performs the actions with its own driver.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varnholt::cases {

// One action as a person performs it, and what the window must show afterwards.
struct step {
    std::string action; // empty for the checks of the opening screen
    std::vector<std::string> arguments;
    std::map<std::string, std::string> shown; // field -> its exact text
    bool unchanged = false; // every result not in `shown` is as before the action
    std::optional<std::string> error; // the error box's message, closed with OK afterwards
    int line = 0;
};

struct behaviour_case {
    std::string name; // "file: case"
    std::vector<step> steps;
};

// The results a recalculation can change, by field name: what `unchanged` compares.
const std::vector<std::string>& result_fields();

// Every case of every .tsv file in the folder, files in name order; throws std::runtime_error
// naming the file and line of anything it cannot read.
std::vector<behaviour_case> read_cases(const std::string& folder);

} // namespace varnholt::cases
