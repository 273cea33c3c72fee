/*
 * Turns a refusal that check_entries merely reports into a thrown entry_error, so callers receive
 * only admitted entries.
 */
#include "entries.h"

#include "command_errors.h"

#include <string>

namespace varnholt::cli {

entry_check admitted_entries(std::string_view status_text, std::string_view height_text)
{
    const entry_check check = check_entries(status_text, height_text);
    if (!check.admitted()) {
        throw entry_error(std::string(check.refusal));
    }
    return check;
}

} // namespace varnholt::cli
