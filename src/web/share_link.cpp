#include "share_link.h"

#include "entry_checks.h"
#include "errors.h"
#include "form_layout.h"
#include "plan_query.h"
#include "vocabulary.h"

#include <array>

namespace varnholt::web {
namespace {

// Longer than any fragment the page writes; anything longer is not worth reading.
constexpr std::size_t longest_fragment = 160;

constexpr std::array<std::string_view, 9> keys { "status", "height", "cut", "build", "template",
    "bias", "kp", "chn", "cnd" };

template <typename Value> bool read_choice(std::string_view text, Value& out)
{
    const std::optional<Value> found = parse_choice<Value>(text);
    if (found) {
        out = *found;
    }
    return found.has_value();
}

// What the user could type into the entry: no more characters than it takes.
bool fits_entry(std::string_view text, std::string_view entry)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(layout_of(entry).max_length);
}

bool admitted_entries(const shared_inputs& in)
{
    if (!fits_entry(in.status, "txtaps") || !fits_entry(in.height, "txtheight")) {
        return false;
    }
    try {
        return check_entries(in.status, in.height).admitted();
    } catch (const conversion_error&) {
        return false;
    }
}

bool read_value(shared_inputs& in, std::size_t key, std::string_view value)
{
    switch (key) {
    case 0:
        in.status = value;
        return true;
    case 1:
        in.height = value;
        return true;
    case 2:
        return read_choice(value, in.cut);
    case 3:
        return read_choice(value, in.build);
    case 4:
        return read_choice(value, in.choice.which);
    case 5:
        return read_choice(value, in.choice.bias);
    case 6:
        return read_choice(value, in.choice.kp);
    case 7:
        return read_choice(value, in.choice.chn);
    default:
        return read_choice(value, in.choice.cnd);
    }
}

// Reads one "key=value" pair, marking its key as seen; a repeated or unknown key fails.
bool read_pair(shared_inputs& in, std::array<bool, 9>& seen, std::string_view pair)
{
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view key = pair.substr(0, equals);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] == key && !seen[k]) {
            seen[k] = true;
            return read_value(in, k, pair.substr(equals + 1));
        }
    }
    return false;
}

} // namespace

std::string to_fragment(const shared_inputs& in)
{
    return "status=" + in.status + "&height=" + in.height + "&cut="
        + std::string(spelling_of(in.cut)) + "&build=" + std::string(spelling_of(in.build))
        + "&template=" + std::string(spelling_of(in.choice.which)) + "&bias="
        + std::string(spelling_of(in.choice.bias)) + "&kp=" + std::string(spelling_of(in.choice.kp))
        + "&chn=" + std::string(spelling_of(in.choice.chn))
        + "&cnd=" + std::string(spelling_of(in.choice.cnd));
}

std::optional<shared_inputs> from_fragment(std::string_view link)
{
    // A plan's pairs may come before, between or after the fighter's; a plan too long to read
    // leaves the fighter as it is.
    const std::string fighter = fighter_part(link);
    const std::string_view fragment = fighter;
    if (fragment.size() > longest_fragment) {
        return std::nullopt;
    }
    shared_inputs in;
    std::array<bool, 9> seen {};
    std::size_t start = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::size_t end = fragment.find('&', start);
        const bool last = k + 1 == keys.size();
        if ((end == std::string_view::npos) != last) {
            return std::nullopt; // too few or too many pairs
        }
        if (!read_pair(in, seen, fragment.substr(start, end - start))) {
            return std::nullopt;
        }
        start = end + 1;
    }
    if (!admitted_entries(in)) {
        return std::nullopt;
    }
    return in;
}

} // namespace varnholt::web
