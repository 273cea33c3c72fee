#include "advice_sections.h"

#include <functional>

namespace varnholt::web {
namespace {

constexpr std::string_view open_prefix = "open=";

void for_each_part(
    std::string_view text, char separator, const std::function<void(std::string_view)>& use)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        use(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return;
        }
        start = end + 1;
    }
}

bool names(std::string_view keys, char separator, std::string_view key)
{
    bool found = false;
    for_each_part(keys, separator, [&](std::string_view k) { found = found || k == key; });
    return found;
}

// The known keys among those given, in the sections' order, joined by the separator.
std::string known(std::string_view keys, char given, char joined)
{
    std::string out;
    for (const advice_section& s : advice_sections) {
        if (names(keys, given, s.key)) {
            out.append(out.empty() ? "" : std::string(1, joined)).append(s.key);
        }
    }
    return out;
}

} // namespace

std::string open_pair(std::string_view keys)
{
    const std::string open = known(keys, ' ', '.');
    return open.empty() ? open : std::string(open_prefix) + open;
}

std::string open_sections(std::string_view fragment)
{
    std::string keys;
    for_each_part(fragment, '&', [&](std::string_view pair) {
        if (pair.starts_with(open_prefix)) {
            keys.append(keys.empty() ? "" : ".").append(pair.substr(open_prefix.size()));
        }
    });
    return known(keys, '.', ' ');
}

std::string without_open_pair(std::string_view fragment)
{
    std::string out;
    bool first = true;
    for_each_part(fragment, '&', [&](std::string_view pair) {
        if (!pair.starts_with(open_prefix)) {
            out.append(first ? "" : "&").append(pair);
            first = false;
        }
    });
    return out;
}

} // namespace varnholt::web
