#pragma once

// The sheets and weights of every fighter of one Status, kept so that further searches of that
// Status compute nothing: the page searches again at every change of its query, and computing a
// whole Status is most of a search's time.

#include "domain_sweep.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace varnholt::planner {

// Every choice the window can end with, in the buttons' order: a Flasher only with "A lot".
const std::vector<fighter_choice>& shown_choices();

class status_sheets {
public:
    // Computes every height, cut, build and choice the window can show of the Status.
    explicit status_sheets(std::int32_t status);

    std::int32_t status() const { return status_; }

    // The same steps, in the same order, as sweep_domain over a range of this Status alone.
    template <typename Visitor> void sweep(const domain_range& range, Visitor& visitor) const
    {
        const std::vector<std::size_t> choice_at_all = places_of(range.choices);
        // Filled by place, not pushed: nothing in the loops may throw (see match_sink).
        std::vector<std::size_t> kept(range.choices.size());
        for (const std::int32_t height : range.heights) {
            for (const cut_level cut : range.cuts) {
                const domain_block block { status_, height, cut };
                if (!visitor.enter_block(block)) {
                    continue;
                }
                const std::size_t block_at = block_index(height, cut);
                std::size_t kept_count = 0;
                for (std::size_t at = 0; at < range.choices.size(); ++at) {
                    if (visitor.keep(block, at, sheets_[block_at * choices_ + choice_at_all[at]])) {
                        kept[kept_count++] = at;
                    }
                }
                for (const body_build build : range.builds) {
                    if (kept_count == 0 || !visitor.enter_build(block, build)) {
                        continue;
                    }
                    const std::size_t build_at = block_at * every_build.size() + index_of(build);
                    for (std::size_t k = 0; k < kept_count; ++k) {
                        visitor.weigh(block, build, kept[k],
                            weights_[build_at * choices_ + choice_at_all[kept[k]]]);
                    }
                }
                visitor.leave_block(block);
            }
        }
    }

private:
    friend class sheet_recorder;

    static std::size_t index_of(body_build build);
    std::size_t block_index(std::int32_t height, cut_level cut) const;
    // Each choice's place in the list of every shown choice.
    std::vector<std::size_t> places_of(std::span<const fighter_choice> choices) const;

    std::int32_t status_ = 0;
    std::size_t choices_ = 0; // every shown choice
    std::vector<fighter_sheet> sheets_; // by height, cut, choice; weight 0
    std::vector<std::int32_t> weights_; // by height, cut, build, choice
};

} // namespace varnholt::planner
