#pragma once

// The page's kept fighters as its script asks for them: one list for the page's life, each change
// answered ready to set,
//
//     {"fighters":[{"name","fragment","fighter"}..],"changed":true,"stored":"<the value for the
//      browser's storage>","message":"<a refusal, or what an import added>"}
//
// "stored" only when "changed"; "message" empty when there is nothing to say.

#include "kept_fighters.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace varnholt::web {

class kept_answers {
public:
    // The value the browser's storage held at start-up (empty for none). A value that cannot be
    // read is refused: the list starts empty, and the answer's "readable" is false, so that the
    // page never overwrites it.
    std::string load(std::string_view stored);

    std::string keep(std::string_view name, std::string_view fragment);
    std::string rename(std::size_t at, std::string_view name);
    std::string remove(std::size_t at);
    // A file the player chose, merged in.
    std::string import(std::string_view text);

    // The file to export, with the page's address in each link.
    std::string exported(std::string_view page_address) const
    {
        return list_.exported(page_address);
    }

    // The fighter's fragment, to open it into the window or pin it; empty for none.
    std::string fragment(std::size_t at) const;

private:
    std::string answer(const kept_outcome& outcome, std::string_view message = {}) const;

    kept_list list_;
};

// The words when the browser would not save the list.
std::string storage_full_message();

} // namespace varnholt::web
