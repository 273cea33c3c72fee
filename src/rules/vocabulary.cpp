/*
 * Copies the captions of a choice's rows, in row order, into a drop-down's items.
 */
#include "vocabulary.h"

namespace varnholt {
namespace {

template <typename Value> std::vector<std::string_view> captions()
{
    std::vector<std::string_view> items;
    for (const choice_words<Value>& row : words_of<Value>()) {
        items.push_back(row.caption);
    }
    return items;
}

} // namespace

std::vector<std::string_view> items_of_list(std::string_view list)
{
    // Any name but "cmbcuts" gets the builds.
    return list == "cmbcuts" ? captions<cut_level>() : captions<body_build>();
}

} // namespace varnholt
