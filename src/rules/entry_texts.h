#pragma once

// What each entry's text was at its last change event. Some toolkits report an edit that left the
// text as it was (a paste at the typing limit, a key the limit refused, a character typed over
// the same one); it raises nothing.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnholt {

class entry_texts {
public:
    // Records the entry's text without counting it as a change.
    void remember(std::string_view entry, std::u16string text);

    // Whether the text differs from the one last recorded for the entry, recording it. An entry
    // with nothing recorded yet has changed.
    bool changed(std::string_view entry, std::u16string text);

private:
    std::u16string* recorded(std::string_view entry);

    std::vector<std::pair<std::string_view, std::u16string>> texts_;
};

} // namespace varnholt
