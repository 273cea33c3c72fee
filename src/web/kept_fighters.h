#pragma once

// The fighters a player keeps, each under a name of their choice, as the page's links. The list
// is kept in the browser's local storage and exported as a text file, both in one format:
//
//     Varnholt kept fighters
//     Fast sissy<TAB>https://example.org/varnholt.html#status=15&height=5&...
//
// the heading line, then one fighter a line: its name, a tab, and its link. What a link holds
// after its first '#' is the fighter; without a '#', the whole link is. Lines may end in CRLF,
// empty lines are passed over, and a UTF-8 byte order mark before the heading is allowed.

#include "share_link.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

// The page's own key in the browser's local storage.
inline constexpr std::string_view kept_storage_key = "varnholt.kept-fighters";

inline constexpr std::string_view kept_heading = "Varnholt kept fighters";

inline constexpr std::size_t most_kept = 500;
inline constexpr std::size_t longest_kept_name = 60; // characters, not bytes
inline constexpr std::size_t largest_kept_text = 1024 * 1024; // bytes of a file or stored value

struct kept_fighter {
    std::string name;
    shared_inputs inputs;
};

// Why the list refused a change; it is then as it was.
enum class kept_refusal {
    too_large,
    not_utf8,
    not_a_list,
    damaged_line,
    bad_name,
    not_a_fighter,
    too_many,
    name_taken,
    no_such_fighter,
    storage_full, // the browser's, which only the page can tell
};

struct kept_outcome {
    std::optional<kept_refusal> refusal;
    std::size_t line = 0; // of the text read, counted from 1; 0 when no line is to blame
    std::size_t added = 0;

    explicit operator bool() const { return !refusal; }
};

// The player's words for a refusal, with its line when there is one.
std::string refusal_message(const kept_outcome& outcome);

// Names are trimmed of spaces at both ends; a name must then hold 1 to longest_kept_name
// characters and no control, line-separator or text-direction character. Any other text may be
// a name, markup included: the page sets names as text, never as markup.
//
// A fighter may be kept under several names, but a name names one fighter: keeping or renaming
// to a name that another fighter has is refused, and keeping a fighter again under its own name
// changes nothing. Merging never refuses for names: an entry already on the list (same name, same
// fighter) is passed over, and one whose name another fighter has gets the first free " (2)",
// " (3)", ... after it, unless the fighter is kept under that already: nothing kept or read is
// lost, and merging one list twice adds it once.
class kept_list {
public:
    const std::vector<kept_fighter>& fighters() const { return fighters_; }

    kept_outcome keep(std::string_view name, std::string_view link);
    kept_outcome rename(std::size_t at, std::string_view name);
    kept_outcome remove(std::size_t at);

    // The fighter's link without the page's address, to open it into the window or pin it.
    std::optional<std::string> fragment(std::size_t at) const;

    // The value for the browser's storage: the list with links of the fragment alone.
    std::string stored() const;
    // The text file: each link the page's address, a '#' and the fighter.
    std::string exported(std::string_view page_address) const;

    // Reads a stored value or an exported file and merges it in; all or nothing. The page leaves
    // a stored value that is refused where it is, so that what was kept is not overwritten.
    kept_outcome merge(std::string_view text);

    // {"fighters":[{"name","fragment","fighter"}...]}, "fighter" in the comparison's words.
    std::string json() const;

private:
    std::string text_of(std::string_view address) const;
    std::vector<kept_fighter> fighters_;
};

} // namespace varnholt::web
