/*
 * Cuts text into views and builds strings from them; the views from split_at, pairs_in and
 * split_pair point into the caller's text, which must outlive them.
 */
#include "query_pairs.h"

namespace varnholt::web {

std::vector<std::string_view> split_at(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator, start equals the text's size, where substr still gives an
        // empty part: "a&" yields "a" and "".
        start = end + 1;
    }
}

std::vector<std::string_view> pairs_in(std::string_view text)
{
    return split_at(text, '&');
}

std::string joined_at(const std::vector<std::string_view>& parts, char separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text.append(parts[i]);
    }
    return text;
}

void append_pair(std::string& out, std::string_view key, std::string_view value)
{
    out.append(out.empty() ? "" : "&").append(key).append("=").append(value);
}

written_pair split_pair(std::string_view pair)
{
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return { pair, std::nullopt };
    }
    // Later '=' stay in the value: "k=a=b" gives "k" and "a=b", while "k=" gives an empty value,
    // not none.
    return { pair.substr(0, equals), pair.substr(equals + 1) };
}

} // namespace varnholt::web
