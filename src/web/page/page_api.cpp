// The page's C API: what its script calls. Texts in and out are UTF-8.

#include "c_api.h"
#include "domain_digest.h"
#include "page.h"
#include "share_link.h"

#include <emscripten.h>

extern "C" {

// Once the WebAssembly is ready: builds the page, with the address fragment (without "#") as the
// browser holds it.
EMSCRIPTEN_KEEPALIVE void varnholt_start(const char* fragment)
{
    varnholt::web::start(fragment);
}

// The change or click event of the control with that id.
EMSCRIPTEN_KEEPALIVE void varnholt_input_event(const char* control)
{
    varnholt::web::input_event(control);
}

// The address fragment of the parts the page keeps: the fighter's, the plan's, the open sections'.
EMSCRIPTEN_KEEPALIVE const char* varnholt_address_fragment(
    const char* fighter, const char* plan, const char* open_sections)
{
    return varnholt::web::kept(varnholt::web::address_fragment(fighter, plan, open_sections));
}

// For the tests: the whole domain's digest, computed here, to hold against the native one.
EMSCRIPTEN_KEEPALIVE const char* varnholt_domain_digest()
{
    return varnholt::web::kept(varnholt::digest_hex(varnholt::digest_domain().value));
}
}
