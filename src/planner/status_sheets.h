#pragma once

// The sheets and weights of every fighter of one Status, kept so that further searches of that
// Status compute nothing: the page searches again at every change of its query, and computing a
// whole Status is most of a search's time.

#include "domain_sweep.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace varnholt::planner {

// Every choice the window can end with, in the buttons' order: a Flasher only with "A lot".
const std::vector<fighter_choice>& shown_choices();

class status_sheets {
public:
    // Computes every height, cut, build and choice the window can show of the Status.
    explicit status_sheets(std::int32_t status);

    std::int32_t status() const { return status_; }

    // The sweep of a range of this Status alone, its sheets read instead of computed.
    template <typename Visitor> void sweep(const domain_range& range, Visitor& visitor) const
    {
        domain_range own = range;
        own.first_status = status_;
        own.last_status = status_;
        kept_sheets source(*this, places_of(range.choices));
        sweep_sheets(own, source, visitor);
    }

private:
    friend class sheet_recorder;

    // The sheets and weights kept, as the sweep asks for them.
    class kept_sheets {
    public:
        struct kept_fighter {
            std::size_t choice_at = 0;
        };

        // choice_at_all: each of the range's choices' place among every shown choice.
        kept_sheets(const status_sheets& sheets, std::vector<std::size_t> choice_at_all)
            : sheets_(sheets)
            , choice_at_all_(std::move(choice_at_all))
        {
        }

        void enter_block(const domain_block& block)
        {
            block_at_ = sheets_.block_index(block.height, block.cut);
        }

        const fighter_sheet& sheet(std::size_t choice_at) const
        {
            return sheets_.sheets_[block_at_ * sheets_.choices_ + choice_at_all_[choice_at]];
        }

        static kept_fighter kept(std::size_t choice_at, const fighter_sheet&)
        {
            return { choice_at };
        }

        void enter_build(body_build build)
        {
            build_at_ = block_at_ * every_build.size() + index_of(build);
        }

        std::int32_t weight(const kept_fighter& f) const
        {
            return sheets_.weights_[build_at_ * sheets_.choices_ + choice_at_all_[f.choice_at]];
        }

    private:
        const status_sheets& sheets_;
        std::vector<std::size_t> choice_at_all_;
        std::size_t block_at_ = 0;
        std::size_t build_at_ = 0;
    };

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
