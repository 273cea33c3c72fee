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
    // A radio button the pass checked itself, as a Flasher checks "A lot".
    void checked_by_program(std::string_view group, std::string_view button);
    void pass_completed() { completed_ = true; }

    // "STR 25, KP 0, SPD 15, AGL 17, CHN 10, CND 16, Weight 142. Damage Efficiency (End/Stun):
    // 1646/1646. ... Scoring Rating: 1237. SLUGGER: ..." after a complete recalculation, led by
    // "KP: A lot checked." when the pass checked that button; the message after one that stopped
    // with a message; empty when nothing was written.
    std::string text() const;

private:
    std::array<std::string, 7> outputs_;
    std::array<std::string, 3> ratings_;
    std::string memo_;
    std::string checked_;
    bool completed_ = false;
};

} // namespace varnholt::web
