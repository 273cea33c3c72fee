/*
 * Returns a callback that redraws a one-line bar only when the whole percentage changes. Copies of
 * the callback share the last percentage drawn.
 */
#include "progress_bar.h"

#include <memory>
#include <string>

namespace varnholt::cli {

progress_function progress_bar(const write_function& terminal)
{
    constexpr std::size_t width = 50;
    auto shown = std::make_shared<std::size_t>(101); // no percentage drawn yet
    return [terminal, shown](std::size_t done, std::size_t total) {
        const std::size_t percent = total == 0 ? 100 : done * 100 / total;
        if (percent == *shown) {
            return;
        }
        *shown = percent;
        if (done == total) {
            // Blanks 58 columns; a bar with a three-digit percentage takes 57: brackets and space
            // 3, width 50, "100%" 4.
            terminal("\r" + std::string(width + 8, ' ') + "\r");
            return;
        }
        const std::size_t filled = percent * width / 100;
        terminal("\r[" + std::string(filled, '#') + std::string(width - filled, ' ') + "] "
            + std::to_string(percent) + "%");
    };
}

} // namespace varnholt::cli
