#pragma once

// The "key=value" pairs, '&' between them, of the address fragment and of the page's plan: split
// here, and decoded and checked by each reader as it needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

// The parts between the separators, empty ones included: always one more than the separators.
std::vector<std::string_view> split_at(std::string_view text, char separator);

// The '&'-separated pairs, empty ones included.
std::vector<std::string_view> pairs_in(std::string_view text);

// The parts with the separator between them, empty ones included: split_at read back (and, with
// '&', pairs_in).
std::string joined_at(const std::vector<std::string_view>& parts, char separator);

// "key=value" after the pairs before it, '&' between them; key and value as given.
void append_pair(std::string& out, std::string_view key, std::string_view value);

// A pair as written, split at its first '='.
struct written_pair {
    std::string_view key;
    std::optional<std::string_view> value; // none without a '='
};

written_pair split_pair(std::string_view pair);

} // namespace varnholt::web
