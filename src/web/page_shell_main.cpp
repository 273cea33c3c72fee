// Writes the page's HTML, all but its script, to the file named by the one argument: run while
// the page is built, so that the page carries its controls, texts and styles from the start.

#include "page_markup.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: varnholt_page_shell OUTPUT.html\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string shell = varnholt::web::page_shell();
    const bool written = std::fwrite(shell.data(), 1, shell.size(), out) == shell.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
