/*
 * Writes, reads and removes the fragment's pair of open sections. Both open_pair and open_sections
 * pass their keys through known(), which walks advice_sections, so the order is fixed, repeats
 * collapse and unknown keys vanish: "working whatif working" gives whatif.working.
 */
#include "advice_sections.h"

#include "query_pairs.h"

#include <algorithm>
#include <vector>

namespace varnholt::web {
namespace {

constexpr std::string_view open_key = "open";

bool is_open_pair(std::string_view pair)
{
    // A pair without a value does not count, which is what lets open_sections dereference the
    // value.
    const written_pair p = split_pair(pair);
    return p.key == open_key && p.value;
}

// The known keys among those given, in the sections' order.
std::vector<std::string_view> known(const std::vector<std::string_view>& keys)
{
    std::vector<std::string_view> out;
    for (const advice_section& s : advice_sections) {
        if (std::find(keys.begin(), keys.end(), s.key) != keys.end()) {
            out.emplace_back(s.key);
        }
    }
    return out;
}

} // namespace

std::string open_pair(std::string_view keys)
{
    const std::string open = joined_at(known(split_at(keys, ' ')), '.');
    std::string pair;
    if (!open.empty()) {
        append_pair(pair, open_key, open);
    }
    return pair;
}

std::vector<std::string> open_sections(std::string_view fragment)
{
    std::vector<std::string_view> keys;
    for (const std::string_view pair : pairs_in(fragment)) {
        if (is_open_pair(pair)) {
            const std::vector<std::string_view> named = split_at(*split_pair(pair).value, '.');
            // Keys of several open pairs are pooled; known() then drops the repeats.
            keys.insert(keys.end(), named.begin(), named.end());
        }
    }
    const std::vector<std::string_view> open = known(keys);
    return { open.begin(), open.end() };
}

std::string without_open_pair(std::string_view fragment)
{
    std::vector<std::string_view> kept = pairs_in(fragment);
    std::erase_if(kept, is_open_pair);
    return joined_at(kept, '&');
}

} // namespace varnholt::web
