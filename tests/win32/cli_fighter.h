#pragma once

// The native varnholt-cli's sheet of one fighter, read from its JSON output.

#include <map>
#include <string>
#include <vector>

namespace win32_test {

// Every member of `varnholt-cli fighter ... --format json` as text: numbers as written, strings
// unescaped.
std::map<std::string, std::string> cli_fighter(const std::vector<std::string>& options);

} // namespace win32_test
