// Prints the whole domain's digest of the native calculator, for the page's test to compare.

#include "domain_digest.h"

#include <cstdio>

int main()
{
    std::puts(varnholt::web::digest_hex(varnholt::web::domain_digest()).c_str());
}
