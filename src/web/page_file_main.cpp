// Writes the page as the one file players get: the page's HTML with, in place of its script's
// mark, the WebAssembly as base64 in a data block of its own and then the script. Kept out of the
// script, the module's text is neither parsed as script nor copied into the plan's search worker,
// which is sent the compiled module instead.

#include "page_markup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

using varnholt::web::script_mark;

std::optional<std::string> contents(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string base64(std::string_view bytes)
{
    constexpr std::string_view digits
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::array<unsigned, 3> byte {};
        for (std::size_t i = 0; i < count; ++i) {
            byte[i] = static_cast<unsigned char>(bytes[at + i]);
        }
        const unsigned group = byte[0] << 16 | byte[1] << 8 | byte[2];
        for (std::size_t i = 0; i < 4; ++i) {
            text += i <= count ? digits[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

// A script that held "</script" would end early; emscripten's output never does, but a page cut
// short must not be written.
bool safe_in_script(std::string_view text)
{
    return text.find("</script") == std::string_view::npos;
}

// The module first: the script reads it as it starts.
std::string embedded(std::string_view module, std::string_view script)
{
    return "<script type=\"application/wasm\" id=\"varnholt-wasm\">" + base64(module)
        + "</script>\n<script>\n" + std::string(script) + "</script>";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs(
            "usage: varnholt_page_file SHELL.html SCRIPT.js MODULE.wasm OUTPUT.html\n", stderr);
        return 2;
    }
    const auto shell = contents(argv[1]);
    const auto script = contents(argv[2]);
    const auto module = contents(argv[3]);
    const std::size_t mark = shell ? shell->find(script_mark) : std::string::npos;
    if (!shell || !script || !module || mark == std::string::npos || !safe_in_script(*script)) {
        std::fputs(
            "varnholt_page_file: a part of the page is missing or cannot be embedded\n", stderr);
        return 1;
    }
    const std::string page = shell->substr(0, mark) + embedded(*module, *script)
        + shell->substr(mark + script_mark.size());
    std::ofstream out(argv[4], std::ios::binary);
    out << page;
    out.close();
    return out ? 0 : 1;
}
