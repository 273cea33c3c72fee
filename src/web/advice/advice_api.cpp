// The advice sections' C API: what their script calls with the fragment of the window's fighter.
// Texts in and out are UTF-8; a returned text lasts until the next call.

#include "advice_json.h"
#include "advice_sections.h"
#include "c_api.h"
#include "fighter_row.h"

#include <emscripten.h>

using varnholt::web::kept;

extern "C" {

// Every change to the fighter, sorted by the figure named, or in listing order for "".
EMSCRIPTEN_KEEPALIVE const char* varnholt_what_if(const char* fragment, const char* sort)
{
    return kept(varnholt::web::what_if_answer(fragment, sort));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_working(const char* fragment)
{
    return kept(varnholt::web::working_answer(fragment));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_statuses(const char* fragment)
{
    return kept(varnholt::web::statuses_answer(fragment));
}

// The link's pair for the open sections, their keys given separated by spaces.
EMSCRIPTEN_KEEPALIVE const char* varnholt_open_pair(const char* keys)
{
    return kept(varnholt::web::open_pair(keys));
}

// The keys of the sections a link's fragment opens, as a JSON list.
EMSCRIPTEN_KEEPALIVE const char* varnholt_open_sections(const char* fragment)
{
    return kept(varnholt::planner::json_strings(varnholt::web::open_sections(fragment)));
}
}
