/*
 * Turns a seed into a repeatable list of user actions, plays such actions on a window_model, and
 * writes them out as prose or as replayable lines. Generation draws from one mt19937 in a fixed
 * order and redraws whatever the given repertoire cannot produce. The resulting actions go one by
 * one to apply, which changes the model and raises its input event where the rules call for it. A
 * line written by to_line comes back through from_line, which checks the target and the typed text
 * that apply and describe rely on.
 */
#include "random_actions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace varnholt::model {
namespace {

// Indexed by the value of kind, in both directions: kind_name looks a name up and from_line turns
// a position back into a kind. The order must therefore follow the enum exactly.
constexpr std::string_view kind_names[] = { "type_at_end", "type_at_start", "type_over_all",
    "backspace_at_end", "delete_all", "cut_all", "paste_at_end", "paste_over_all", "click",
    "double_click", "pick_cut", "pick_build", "key_cut", "key_build" };

// A whole number from 0 to n - 1.
int below(std::mt19937& rng, int n)
{
    // The standard fixes mt19937's output but not that of its distributions, so a plain remainder
    // keeps a seed's actions the same with every standard library. n must be positive.
    return static_cast<int>(rng() % static_cast<std::mt19937::result_type>(n));
}

std::u16string one(char16_t c)
{
    return std::u16string(1, c);
}

const std::u16string emoji = u"\U0001F600"; // beyond the 16-bit range: two code units

// Without non_ascii the limit is below 0x7f, so DEL is refused along with everything above it. An
// empty text passes, which is why random_paste tests for that itself.
bool allowed(const repertoire& person, std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [&](char16_t c) {
        return (person.control_characters || typeable(c)) && (person.non_ascii || c < 0x7f);
    });
}

// What a person might type: mostly digits, signs and points, then anything else a keyboard or
// an input method gives, other scripts' digits among them.
std::u16string any_character(std::mt19937& rng)
{
    // Picked by index, one code unit at a time, so a character needing two units cannot go in
    // here; the emoji has its own branch below.
    static const std::u16string odd = u" +eE,\\~\t\u001b\u007f"
                                      u"\u0663\uff15\u0969\u00a0\u00e9\u2212\uff0d\u200b\u0301"
                                      u"\u00b2";
    // Out of 100: 55 digits, 10 minus signs, 7 points, 8 printable ASCII, 3 emoji and 17 from odd.
    // A roll of 60, for example, gives "-".
    const int roll = below(rng, 100);
    if (roll < 55) {
        return one(static_cast<char16_t>(u'0' + below(rng, 10)));
    }
    if (roll < 65) {
        return u"-";
    }
    if (roll < 72) {
        return u".";
    }
    if (roll < 80) {
        // 0x21 plus 0 to 93 ends at 0x7e, leaving out the space and DEL.
        return one(static_cast<char16_t>(0x21 + below(rng, 94))); // any printable ASCII
    }
    if (roll < 83) {
        return emoji;
    }
    return one(odd[static_cast<std::size_t>(below(rng, static_cast<int>(odd.size())))]);
}

std::u16string random_character(std::mt19937& rng, const repertoire& person)
{
    // Each refusal uses up further draws, so two repertoires given the same seed can part ways
    // from the first refused character on. The result is not empty, as apply needs for typing.
    for (;;) {
        std::u16string c = any_character(rng);
        if (allowed(person, c)) {
            return c;
        }
    }
}

std::u16string any_paste(std::mt19937& rng, const repertoire& person)
{
    // The text starting with NUL is built with a count, because a plain literal would be cut off
    // at the NUL when converted to a string.
    static const std::vector<std::u16string> texts { u"12345678901234567890", u"-", u"-1", u"5.",
        u" 7", u"+5", u"\u0663\u0663", u"\uff15", u"999", u"-30", u"25", u"26", u"-2", u"-3", u"\n",
        u"5\n6", u"\t5", std::u16string(1, u'\0') + u"5", u"", u"0", u"-0", u"007", u"2147483648",
        u"1" + emoji, emoji + u"1", u"\u200e5", std::u16string(200, u'9') };
    // One paste in four is 1 to 12 random characters; the others come from the fixed list.
    if (below(rng, 4) == 0) {
        std::u16string text;
        for (int n = 1 + below(rng, 12); n > 0; --n) {
            text += random_character(rng, person);
        }
        return text;
    }
    return texts[static_cast<std::size_t>(below(rng, static_cast<int>(texts.size())))];
}

std::u16string random_paste(std::mt19937& rng, const repertoire& person)
{
    for (;;) {
        std::u16string text = any_paste(rng, person);
        if (allowed(person, text) && (person.empty_paste || !text.empty())) {
            return text;
        }
    }
}

std::string hex4(unsigned unit)
{
    // Callers pass at most 0xffff, so four digits and the terminating NUL fit. The padding
    // matters: from_line reads the digits in groups of four.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", unit);
    return buffer;
}

// Printable ASCII as it is, anything else as \uXXXX code units.
std::string escaped(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\u";
            out += hex4(c);
        }
    }
    return out;
}

// How many targets an action of the kind chooses from.
int target_count(kind k)
{
    switch (k) {
    case kind::click:
    case kind::double_click:
        return static_cast<int>(radio_button_names().size());
    case kind::pick_cut:
    case kind::key_cut:
        return static_cast<int>(cut_items().size());
    case kind::pick_build:
    case kind::key_build:
        return static_cast<int>(build_items().size());
    default:
        // The remaining kinds act on an entry, 0 for Status or 1 for Height.
        return 2;
    }
}

} // namespace

std::optional<window_kind> window_named(std::string_view name)
{
    if (name == "qt") {
        return window_kind {};
    }
    if (name == "page") {
        // The first braces follow repertoire's field order: this person has non-ASCII characters
        // but no control characters, empty pastes or mouse picks. The "win32" one has mouse picks
        // alone, and "qt" keeps the defaults.
        return window_kind { { false, false, true, false }, { false, false } };
    }
    if (name == "win32") {
        return window_kind { { false, false, false, true }, { true, false } };
    }
    return std::nullopt;
}

const std::vector<std::string>& cut_items()
{
    // The position is the action's target and the model's cut_index. add_random_action draws from
    // 0 to 2 to match, so a change in length must be made there too; the same goes for the seven
    // build items.
    static const std::vector<std::string> items { "low", "normal", "high" };
    return items;
}

const std::vector<std::string>& build_items()
{
    static const std::vector<std::string> items { "very light", "light", "little light", "normal",
        "little heavy", "heavy", "very heavy" };
    return items;
}

void add_random_action(std::mt19937& rng, const repertoire& person, std::vector<action>& actions)
{
    // Status is chosen three times in five. This is drawn even when the roll leads to a click or a
    // list, and adding, dropping or reordering draws changes what existing seeds produce.
    const int entry = below(rng, 5) < 3 ? 0 : 1;
    const int roll = below(rng, 100);
    if (roll < 26) {
        actions.push_back({ kind::type_at_end, entry, random_character(rng, person) });
    } else if (roll < 30) {
        actions.push_back({ kind::type_at_start, entry, random_character(rng, person) });
    } else if (roll < 37) {
        actions.push_back({ kind::type_over_all, entry, random_character(rng, person) });
    } else if (roll < 45) {
        actions.push_back({ kind::backspace_at_end, entry, {} });
    } else if (roll < 48) {
        actions.push_back({ kind::delete_all, entry, {} });
    } else if (roll < 51) {
        actions.push_back({ kind::cut_all, entry, {} });
    } else if (roll < 55) {
        actions.push_back({ kind::paste_at_end, entry, random_paste(rng, person) });
    } else if (roll < 58) {
        actions.push_back({ kind::paste_over_all, entry, random_paste(rng, person) });
    } else if (roll < 84) {
        // One in ten of these is a double click. The braces guarantee evaluation from left to
        // right, so the kind is drawn before the button.
        actions.push_back(
            { below(rng, 10) == 0 ? kind::double_click : kind::click, below(rng, 20), {} });
    } else if (roll < 90) {
        // One roll adds two clicks, the second on button 11, 12 or 13, so the list can grow by
        // two.
        actions.push_back({ kind::click, 5, {} }); // Flasher
        actions.push_back({ kind::click, 11 + below(rng, 3), {} });
    } else if (roll < 94) {
        // The draw stands before the mouse_picks test so that it is consumed for every repertoire;
        // swapped, the short circuit would skip it and shift all later draws.
        const bool keys = below(rng, 2) == 0 || !person.mouse_picks;
        actions.push_back({ keys ? kind::key_cut : kind::pick_cut, below(rng, 3), {} });
    } else {
        const bool keys = below(rng, 2) == 0 || !person.mouse_picks;
        actions.push_back({ keys ? kind::key_build : kind::pick_build, below(rng, 7), {} });
    }
}

std::vector<action> random_actions(std::uint32_t seed, std::size_t count, const repertoire& person)
{
    std::mt19937 rng(seed);
    std::vector<action> actions;
    while (actions.size() < count) {
        add_random_action(rng, person, actions);
    }
    // A pair of clicks can overshoot count by one; the second click is then dropped. A longer run
    // with the same seed and repertoire starts with the same actions.
    actions.resize(count);
    return actions;
}

void apply(window_model& model, const action& a)
{
    // For clicks and list picks the target is no entry number, and this reference goes unused.
    entry_model& entry = a.target == 0 ? model.status : model.height;
    const auto typed = [&](std::size_t position) {
        // Only the first code unit is tested, so the text must not be empty. The generator and
        // from_line both see to that.
        return typeable(a.text.front()) && entry.insert_at(position, a.text);
    };
    // Each arrow key moves one item and raises the change event; no key at the item itself.
    const auto keys_to = [&](int& index) {
        while (index != a.target) {
            // The index moves before the event, so going from item 0 to 2 raises one event at item
            // 1 and another at item 2.
            index += index < a.target ? 1 : -1;
            model.input_event();
        }
    };
    bool edited = false;
    switch (a.what) {
    case kind::type_at_end:
        edited = typed(entry.text.size());
        break;
    case kind::type_at_start:
        edited = typed(0);
        break;
    case kind::type_over_all:
        edited = typeable(a.text.front()) && entry.replace_all(a.text);
        break;
    case kind::backspace_at_end:
        edited = entry.backspace_at_end();
        break;
    case kind::delete_all:
    case kind::cut_all:
        // Cutting and deleting are the same to the model; apply keeps no clipboard, as a paste
        // carries its own text.
        edited = entry.delete_all();
        break;
    case kind::paste_at_end:
        // Unlike typing, a paste skips the typeable test, so its text may be empty or hold control
        // characters.
        edited = entry.insert_at(entry.text.size(), a.text);
        break;
    case kind::paste_over_all:
        edited = entry.replace_all(a.text);
        break;
    case kind::click:
    case kind::double_click:
        // A double click counts as a single one here. Returning at once leaves any event to click
        // itself.
        model.click(a.target);
        return;
    case kind::pick_cut:
        model.cut_index = a.target;
        model.input_event(); // picking an item raises the change event, the same item too
        return;
    case kind::pick_build:
        model.build_index = a.target;
        model.input_event();
        return;
    case kind::key_cut:
        keys_to(model.cut_index);
        return;
    case kind::key_build:
        keys_to(model.build_index);
        return;
    }
    // Just the entry edits get this far, and one that reports no change raises no event.
    if (edited) {
        model.input_event();
    }
}

std::string describe(const action& a)
{
    const std::string entry = a.target == 0 ? "Status" : "Height";
    const std::string text = json_string(a.text);
    // Used without a bounds check below, so the target must suit the kind; from_line enforces this
    // through target_count.
    const auto index = static_cast<std::size_t>(a.target);
    switch (a.what) {
    case kind::type_at_end:
        return entry + ": type " + text + " at the end";
    case kind::type_at_start:
        return entry + ": type " + text + " at the start";
    case kind::type_over_all:
        return entry + ": select all, type " + text;
    case kind::backspace_at_end:
        return entry + ": backspace at the end";
    case kind::delete_all:
        return entry + ": select all, delete";
    case kind::cut_all:
        return entry + ": select all, cut";
    case kind::paste_at_end:
        return entry + ": paste " + text + " at the end";
    case kind::paste_over_all:
        return entry + ": select all, paste " + text;
    case kind::click:
        return std::string("click ") + radio_button_names()[index];
    case kind::double_click:
        return std::string("double-click ") + radio_button_names()[index];
    case kind::pick_cut:
        return "Cut: pick " + cut_items()[index] + " with the mouse";
    case kind::pick_build:
        return "Build: pick " + build_items()[index] + " with the mouse";
    case kind::key_cut:
        return "Cut: arrow keys to " + cut_items()[index];
    case kind::key_build:
        return "Build: arrow keys to " + build_items()[index];
    }
    return {};
}

std::string describe(const std::vector<action>& actions)
{
    std::string out;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Each action begins with a line break, so the list can be appended straight to a message.
        out += "\n  " + std::to_string(i + 1) + ". " + describe(actions[i]);
    }
    return out;
}

std::string_view kind_name(kind k)
{
    return kind_names[static_cast<std::size_t>(k)];
}

std::string to_line(const action& a)
{
    std::string text;
    for (const char16_t c : a.text) {
        text += hex4(c);
    }
    // The "-" keeps the third field from being empty: a click on button 5 is written "click 5 -".
    return std::string(kind_name(a.what)) + ' ' + std::to_string(a.target) + ' '
        + (text.empty() ? "-" : text);
}

std::optional<action> from_line(std::string_view line)
{
    const std::size_t first = line.find(' ');
    // With no first space, first + 1 wraps round to 0 and this search finds nothing either; the
    // test below covers both.
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto name
        = std::find(std::begin(kind_names), std::end(kind_names), line.substr(0, first));
    if (name == std::end(kind_names)) {
        return std::nullopt;
    }
    action a { static_cast<kind>(name - std::begin(kind_names)), 0, {} };
    const std::string_view target = line.substr(first + 1, second - first - 1);
    // The upper limit depends on the kind: "pick_cut 2 -" is accepted, while "pick_cut 3 -" is
    // refused because there are three cut items.
    if (std::from_chars(target.data(), target.data() + target.size(), a.target).ec != std::errc {}
        || a.target < 0 || a.target >= target_count(a.what)) {
        return std::nullopt;
    }
    std::string_view text = line.substr(second + 1);
    // Lets a line from a file with Windows line ends, or with trailing blanks, read the same.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    if (text != "-") {
        for (; text.size() >= 4; text.remove_prefix(4)) {
            unsigned unit = 0;
            std::from_chars(text.data(), text.data() + 4, unit, 16);
            a.text += static_cast<char16_t>(unit);
        }
        // One to three digits left over mean a broken code unit, so "003" refuses the whole line.
        if (!text.empty()) {
            return std::nullopt;
        }
    }
    const bool typing = a.what == kind::type_at_end || a.what == kind::type_at_start
        || a.what == kind::type_over_all;
    // apply calls front() on typed text, which an empty string does not allow. Pastes may be
    // empty.
    if (typing && a.text.empty()) {
        return std::nullopt;
    }
    return a;
}

std::string json_string(std::u16string_view text)
{
    std::string out = "\"";
    out += escaped(text);
    return out += '"';
}

std::string json_string(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || c == '"' || c == '\\') {
            out += "\\u";
            out += hex4(byte);
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace varnholt::model
