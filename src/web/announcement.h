#pragma once

// What the page's live region reads out after an input: the results of a complete
// recalculation, or the message that stopped it.

#include "form_controls.h"

#include <array>
#include <string>
#include <string_view>

namespace varnholt::web {

class results_announcement {
public:
    void output(output_box which, std::string_view text);
    void rating(rating_label which, std::string_view caption);
    void memo(std::string_view text);
    void pass_completed() { completed_ = true; }

    // "STR 25, KP 0, SPD 15, AGL 17, CHN 10, CND 16, Weight 142. Damage Efficiency (End/Stun):
    // 1646/1646. ..." after a complete recalculation; the message after one that stopped with a
    // message; empty when nothing was written.
    std::string text() const;

private:
    std::array<std::string, 7> outputs_;
    std::array<std::string, 3> ratings_;
    std::string memo_;
    bool completed_ = false;
};

} // namespace varnholt::web
