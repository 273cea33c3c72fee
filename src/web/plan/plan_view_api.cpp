// The Plan view's C API beside the search's: what its script calls to show, pin and compare
// fighters in the window. Texts in and out are UTF-8; a returned text lasts until the next call.

#include "page.h"
#include "plan_compare.h"

#include <emscripten.h>
#include <string>

namespace {

const char* kept(std::string text)
{
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

} // namespace

extern "C" {

// A fighter of the results or the chart, by its fragment: the window shows it as if entered.
EMSCRIPTEN_KEEPALIVE int varnholt_show_fighter(const char* fragment)
{
    return varnholt::web::show_fighter(fragment) ? 1 : 0;
}

// The fragment of the fighter the window shows, to pin it; "" when it shows none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_shown_fighter()
{
    return kept(varnholt::web::shown_fighter());
}

// The name of a fighter by its fragment, as the chart says it; "" for none.
EMSCRIPTEN_KEEPALIVE const char* varnholt_fighter_name(const char* fragment)
{
    const auto fighter = varnholt::web::from_fragment(fragment);
    return kept(fighter ? varnholt::web::fighter_name(*fighter) : std::string {});
}

// The pinned fighters, one fragment a line, side by side with their differences.
EMSCRIPTEN_KEEPALIVE const char* varnholt_compare(const char* fragments)
{
    return kept(varnholt::web::compare_json(fragments));
}
}
