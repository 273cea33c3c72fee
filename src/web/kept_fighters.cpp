/*
 * Keeps a player's named fighters in memory and turns the list to and from one line-based text,
 * used both as stored value and as exported file. Incoming text passes read_text, which checks
 * size, encoding, heading and lines before merge works on it; keep and rename use the same name
 * check. Each change validates first and touches fighters_ last, so a refusal leaves the list as
 * it was. Refusals travel as kept_outcome and become words in refusal_message.
 */
#include "kept_fighters.h"

#include "fighter_row.h"
#include "plan_captions.h"
#include "plan_compare.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace varnholt::web {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Each text is a full sentence, because refusal_message may lower its first letter behind a line
// number and append a second sentence.
std::string sentence(kept_refusal refusal)
{
    switch (refusal) {
    case kept_refusal::too_large:
        return "This is too large to be a list of kept fighters.";
    case kept_refusal::not_utf8:
        return "This is not UTF-8 text, so it is no list of kept fighters.";
    case kept_refusal::not_a_list:
        return "This is not a list of kept fighters: its first line must be \""
            + std::string(kept_heading) + "\".";
    case kept_refusal::damaged_line:
        return "This line is damaged: it must hold a name, a tab and a link.";
    case kept_refusal::bad_name:
        return "A name must have 1 to " + std::to_string(longest_kept_name)
            + " characters and no control characters.";
    case kept_refusal::not_a_fighter:
        return "The link does not name a fighter the window can build.";
    case kept_refusal::too_many:
        return "That would make more than " + std::to_string(most_kept) + " kept fighters.";
    case kept_refusal::name_taken:
        return "Another kept fighter has this name.";
    case kept_refusal::no_such_fighter:
        return "There is no such kept fighter.";
    case kept_refusal::storage_full:
        return "The browser's storage is full, so the kept fighters are not saved for the next "
               "visit.";
    }
    return {};
}

constexpr std::string_view nothing_changed = " Nothing kept was changed.";

// The next character of valid UTF-8 (no overlong form, surrogate or value past U+10FFFF), and
// the text after it; nothing when the text does not start with one.
std::optional<char32_t> next_character(std::string_view& text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The text must not be empty, as its first byte is read unchecked; the callers test for that
    // in their loops.
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC, the euro sign.
        value = (value << 6) | (byte(i) & 0x3FU);
    }
    // Indexed by length, so the first two entries are fillers. E0 80 80 gives 0, below 0x800, and
    // is refused as overlong; ED A0 80 gives 0xD800, a surrogate.
    constexpr char32_t least_of_length[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (value < least_of_length[length] || value > 0x10FFFF
        || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return value;
}

bool is_utf8(std::string_view text)
{
    while (!text.empty()) {
        if (!next_character(text)) {
            return false;
        }
    }
    return true;
}

// Controls, line and paragraph separators, and the marks that turn text around, which would let
// a name disguise itself or the lines around it.
bool is_unwelcome(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The name as kept, or nothing when it may not be one.
std::optional<std::string> checked_name(std::string_view name)
{
    name = trimmed(name);
    std::size_t characters = 0;
    // Counts characters, not bytes, one for each turn that next_character accepts. The check for
    // valid UTF-8 matters for keep and rename, whose names have not passed is_utf8.
    for (std::string_view rest = name; !rest.empty(); ++characters) {
        const std::optional<char32_t> c = next_character(rest);
        if (!c || is_unwelcome(*c)) {
            return std::nullopt;
        }
    }
    if (characters == 0 || characters > longest_kept_name) {
        return std::nullopt;
    }
    return std::string(name);
}

// The name cut to its first characters, never within one.
std::string first_characters(std::string_view name, std::size_t count)
{
    std::string_view rest = name;
    for (std::size_t i = 0; i < count && !rest.empty(); ++i) {
        next_character(rest);
    }
    // The bytes gone from rest are those of the characters counted. The name must be valid UTF-8,
    // or next_character would stop moving and the cut come early.
    return std::string(name.substr(0, name.size() - rest.size()));
}

// Takes a full link or a bare fragment alike, so keep can be given either, and stored lines, whose
// links begin with '#', read like exported ones.
std::optional<shared_inputs> fighter_of(std::string_view link)
{
    const std::size_t hash = link.find('#');
    return from_fragment(hash == std::string_view::npos ? link : link.substr(hash + 1));
}

// Compares byte for byte, so Ann and ann are two names. The pointer leads into the vector and must
// not be used after that changes.
const kept_fighter* named(const std::vector<kept_fighter>& fighters, std::string_view name)
{
    const auto found = std::find_if(
        fighters.begin(), fighters.end(), [name](const kept_fighter& f) { return f.name == name; });
    return found == fighters.end() ? nullptr : &*found;
}

// The name a fighter read is merged under: its own, or when another fighter has that, the first
// of "name (2)", "name (3)", ... that no other fighter has, cut to stay within the longest name.
// Nothing when the fighter is kept under it already, so that merging a list twice adds nothing.
std::optional<std::string> merged_name(
    const std::vector<kept_fighter>& fighters, const kept_fighter& read)
{
    std::string candidate = read.name;
    for (std::size_t n = 2;; ++n) {
        // With Ann and Ann (2) kept for other fighters, a third Ann fails twice and comes back as
        // Ann (3). The loop ends because each turn tries a new name against a finite list.
        const kept_fighter* same = named(fighters, candidate);
        if (same == nullptr) {
            return candidate;
        }
        if (same->inputs == read.inputs) {
            return std::nullopt;
        }
        const std::string suffix = " (" + std::to_string(n) + ")";
        // Cut from the name read, not from the last candidate, so suffixes do not pile up. The
        // suffix is ASCII, so its bytes count as characters: a name of 60 keeps its first 56
        // before " (2)".
        candidate = first_characters(read.name, longest_kept_name - suffix.size()) + suffix;
    }
}

kept_outcome refused(kept_refusal refusal, std::size_t line = 0)
{
    return { refusal, line, 0 };
}

// After a refusal, fighters may still hold the lines read before the bad one, so outcome must be
// looked at first.
struct read_lines {
    kept_outcome outcome;
    std::vector<kept_fighter> fighters;
};

// The one line of a fighter, numbered from 1, into the fighters read.
std::optional<kept_refusal> read_line(std::string_view line, std::vector<kept_fighter>& fighters)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
        return kept_refusal::damaged_line;
    }
    std::optional<std::string> name = checked_name(line.substr(0, tab));
    if (!name) {
        return kept_refusal::bad_name;
    }
    const std::optional<shared_inputs> inputs = fighter_of(line.substr(tab + 1));
    if (!inputs) {
        return kept_refusal::not_a_fighter;
    }
    fighters.push_back({ std::move(*name), *inputs });
    return std::nullopt;
}

read_lines read_text(std::string_view text)
{
    read_lines read;
    if (text.size() > largest_kept_text) {
        read.outcome = refused(kept_refusal::too_large);
        return read;
    }
    if (!is_utf8(text)) {
        read.outcome = refused(kept_refusal::not_utf8);
        return read;
    }
    if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    // The test for number 1 runs the loop once for an empty text too, so that it is refused for
    // its heading and not read as an empty list.
    for (std::size_t number = 1; !text.empty() || number == 1; ++number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view {} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (number == 1) {
            if (line != kept_heading) {
                read.outcome = refused(kept_refusal::not_a_list, number);
                return read;
            }
        } else if (!line.empty()) {
            if (const std::optional<kept_refusal> r = read_line(line, read.fighters)) {
                read.outcome = refused(*r, number);
                return read;
            }
        }
    }
    return read;
}

// An address the text file can hold: without its fragment, and nothing when it would break a line.
std::string_view link_address(std::string_view address)
{
    address = address.substr(0, address.find('#'));
    // The cast matters where char is signed: bytes of non-ASCII characters would be negative and
    // count as controls.
    const bool breaks = std::any_of(address.begin(), address.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return breaks ? std::string_view {} : address;
}

} // namespace

std::string refusal_message(const kept_outcome& outcome)
{
    if (!outcome.refusal) {
        return {};
    }
    std::string text(sentence(*outcome.refusal));
    if (outcome.line > 0) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        text = "Line " + std::to_string(outcome.line) + ": " + text;
    }
    // This refusal concerns saving and not a change to the list, so the words that nothing was
    // changed are left off.
    if (*outcome.refusal != kept_refusal::storage_full) {
        text += nothing_changed;
    }
    return text;
}

kept_outcome kept_list::keep(std::string_view name, std::string_view link)
{
    const std::optional<std::string> checked = checked_name(name);
    if (!checked) {
        return refused(kept_refusal::bad_name);
    }
    const std::optional<shared_inputs> inputs = fighter_of(link);
    if (!inputs) {
        return refused(kept_refusal::not_a_fighter);
    }
    // Looked up before the limit is tested, so keeping a fighter again under its own name succeeds
    // with nothing added even when the list is full.
    if (const kept_fighter* same = named(fighters_, *checked)) {
        return same->inputs == *inputs ? kept_outcome {} : refused(kept_refusal::name_taken);
    }
    if (fighters_.size() >= most_kept) {
        return refused(kept_refusal::too_many);
    }
    fighters_.push_back({ *checked, *inputs });
    return { std::nullopt, 0, 1 };
}

kept_outcome kept_list::rename(std::size_t at, std::string_view name)
{
    if (at >= fighters_.size()) {
        return refused(kept_refusal::no_such_fighter);
    }
    const std::optional<std::string> checked = checked_name(name);
    if (!checked) {
        return refused(kept_refusal::bad_name);
    }
    const kept_fighter* same = named(fighters_, *checked);
    // Finding the entry itself is no clash: a fighter may be renamed to the name it has, for
    // instance with spaces around it.
    if (same != nullptr && same != &fighters_[at]) {
        return refused(kept_refusal::name_taken);
    }
    fighters_[at].name = *checked;
    return {};
}

kept_outcome kept_list::remove(std::size_t at)
{
    if (at >= fighters_.size()) {
        return refused(kept_refusal::no_such_fighter);
    }
    fighters_.erase(fighters_.begin() + static_cast<std::ptrdiff_t>(at));
    return {};
}

std::optional<std::string> kept_list::fragment(std::size_t at) const
{
    if (at >= fighters_.size()) {
        return std::nullopt;
    }
    return to_fragment(fighters_[at].inputs);
}

// Writes one line per fighter, which holds because checked names contain no tab or line feed. The
// '#' is written even after an empty address, and fighter_of finds the fragment behind it.
std::string kept_list::text_of(std::string_view address) const
{
    std::string text(kept_heading);
    text += '\n';
    for (const kept_fighter& f : fighters_) {
        text += f.name;
        text += '\t';
        text += address;
        text += '#';
        text += to_fragment(f.inputs);
        text += '\n';
    }
    return text;
}

std::string kept_list::stored() const
{
    return text_of({});
}

std::string kept_list::exported(std::string_view page_address) const
{
    return text_of(link_address(page_address));
}

kept_outcome kept_list::merge(std::string_view text)
{
    read_lines read = read_text(text);
    if (read.outcome.refusal) {
        return read.outcome;
    }
    // Works on a copy because the final count is known only after the loop; fighters_ is replaced
    // once all entries fit.
    std::vector<kept_fighter> merged = fighters_;
    std::size_t added = 0;
    for (kept_fighter& f : read.fighters) {
        // Each entry joins merged before the next is named, so entries of one text are also
        // checked against each other: two equal lines add one fighter.
        if (std::optional<std::string> name = merged_name(merged, f)) {
            f.name = std::move(*name);
            merged.push_back(std::move(f));
            ++added;
        }
    }
    // Tested after duplicates are passed over, so entries already kept do not count twice towards
    // the limit.
    if (merged.size() > most_kept) {
        return refused(kept_refusal::too_many);
    }
    fighters_ = std::move(merged);
    return { std::nullopt, 0, added };
}

std::string kept_list::json() const
{
    std::string out = "{\"fighters\":[";
    for (const kept_fighter& f : fighters_) {
        out += &f == fighters_.data() ? "" : ",";
        out += "{\"name\":" + planner::json_string(f.name)
            + ",\"fragment\":" + planner::json_string(to_fragment(f.inputs))
            + ",\"fighter\":" + planner::json_string(fighter_name(f.inputs))
            + ",\"labels\":" + action_labels_json(f.name) + '}';
    }
    return out + "]}";
}

} // namespace varnholt::web
