#include "entries.h"

#include "command_errors.h"
#include "str_to_int.h"

namespace varnholt::cli {

checked_entries check_entries(std::string_view status_text, std::string_view height_text)
{
    const std::int32_t status = str_to_int(status_text);
    if (status < 0) {
        throw entry_error("Not enough APs");
    }
    const std::int32_t height = str_to_int(height_text);
    if (height > 25) {
        throw entry_error("Too Tall");
    }
    if (height < -2) {
        throw entry_error("Too Short");
    }
    return { status, height };
}

} // namespace varnholt::cli
