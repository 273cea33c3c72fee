// The kept fighters' C API: the page's one list, each change answered as kept_answer.h says.

#include "c_api.h"
#include "kept_answer.h"

#include <cstdint>
#include <emscripten.h>

namespace {

varnholt::web::kept_answers& list()
{
    static varnholt::web::kept_answers answers;
    return answers;
}

using varnholt::web::kept;

// A place in the list; a negative one is past its end.
std::size_t place(int at)
{
    return at < 0 ? SIZE_MAX : static_cast<std::size_t>(at);
}

std::string_view bytes(const char* start, int length)
{
    return { start, length < 0 ? 0 : static_cast<std::size_t>(length) };
}

} // namespace

extern "C" {

// The page's key in the browser's local storage.
EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_key()
{
    return kept(std::string(varnholt::web::kept_storage_key));
}

// The most bytes a file to import may hold: the script reads no more than one past it.
EMSCRIPTEN_KEEPALIVE int varnholt_kept_largest()
{
    return static_cast<int>(varnholt::web::largest_kept_text);
}

// The value the browser's storage holds, as bytes: a NUL in it is damage, not its end.
EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_load(const char* stored, int length)
{
    return kept(list().load(bytes(stored, length)));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_keep(const char* name, const char* fragment)
{
    return kept(list().keep(name, fragment));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_rename(int at, const char* name)
{
    return kept(list().rename(place(at), name));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_remove(int at)
{
    return kept(list().remove(place(at)));
}

// A file's bytes as read, whatever they hold.
EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_import(const char* file, int length)
{
    return kept(list().import(bytes(file, length)));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_export(const char* page_address)
{
    return kept(list().exported(page_address));
}

EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_fragment(int at)
{
    return kept(list().fragment(place(at)));
}

// What the browser's refusal to save the list means for the player.
EMSCRIPTEN_KEEPALIVE const char* varnholt_kept_unsaved()
{
    return kept(varnholt::web::storage_full_message());
}
}
