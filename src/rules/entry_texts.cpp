/*
 * Searches a small vector in order for an entry's last text, and compares with it before
 * remember() overwrites it.
 */
#include "entry_texts.h"

#include <algorithm>

namespace varnholt {

std::u16string* entry_texts::recorded(std::string_view entry)
{
    const auto found = std::find_if(
        texts_.begin(), texts_.end(), [entry](const auto& known) { return known.first == entry; });
    return found == texts_.end() ? nullptr : &found->second;
}

void entry_texts::remember(std::string_view entry, std::u16string text)
{
    if (std::u16string* known = recorded(entry)) {
        *known = std::move(text);
    } else {
        // The key is stored as a view, not a copy, so the entry name's characters must outlive
        // this object.
        texts_.emplace_back(entry, std::move(text));
    }
}

bool entry_texts::changed(std::string_view entry, std::u16string text)
{
    const std::u16string* known = recorded(entry);
    if (known != nullptr && *known == text) {
        return false;
    }
    remember(entry, std::move(text));
    return true;
}

} // namespace varnholt
