// Prints the whole domain's digest of the native calculator, for the page's test to compare.

#include "domain_digest.h"

#include <cstdio>

int main()
{
    std::puts(varnholt::digest_hex(varnholt::digest_domain().value).c_str());
}
