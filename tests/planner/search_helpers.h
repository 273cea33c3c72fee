#pragma once

// What the tests of searches share: a search read from `table`'s options, and the words of a line
// of its text table.

#include "table_query.h"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The search `table` runs for these options, read and checked in its order.
inline varnholt::planner::table_search search_of(
    const std::vector<std::pair<std::string_view, std::string_view>>& options)
{
    varnholt::planner::table_query query;
    for (const auto& [option, value] : options) {
        varnholt::planner::read_query_option(query, option, value);
    }
    varnholt::planner::check_query(query);
    return varnholt::planner::admitted_search(query);
}

// The words of a line, as the blanks between them separate them.
inline std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}
