#include "c_api.h"

#include "application.h"

#include <exception>

namespace varnholt::web {

std::string caught_call(text_call call, const void* context, std::string& failure)
{
    // Every exception of the program's own derives from std::exception.
    try {
        return call(context);
    } catch (const std::exception& e) {
        failure = with_full_stop(e.what());
        return {};
    }
}

} // namespace varnholt::web
