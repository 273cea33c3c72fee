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
        sweep_sheets(own, kept_sheets(*this, places_of(range.choices)), visitor);
    }

private:
    friend class sheet_recorder;

    // The sheets and weights kept, as the sweep asks for them.
    class kept_sheets {
    public:
        struct kept_fighter {
            std::size_t choice_at = 0;
        };

        // The weights of a block's fighters at one build.
        struct build_weights {
            const std::int32_t* weights; // the build's, by shown choice
            const std::size_t* choice_at_all;

            std::int32_t weight(const kept_fighter& f) const
            {
                return weights[choice_at_all[f.choice_at]];
            }
        };

        struct block_reader {
            const status_sheets& sheets;
            const std::size_t* choice_at_all;
            std::size_t block_at;

            const fighter_sheet& sheet(std::size_t choice_at) const
            {
                return sheets.sheets_[block_at * sheets.choices_ + choice_at_all[choice_at]];
            }

            static kept_fighter kept(std::size_t choice_at, const fighter_sheet&)
            {
                return { choice_at };
            }

            build_weights weights(body_build build) const
            {
                const std::size_t build_at = block_at * every_build.size() + index_of(build);
                return { sheets.weights_.data() + build_at * sheets.choices_, choice_at_all };
            }
        };

        // choice_at_all: each of the range's choices' place among every shown choice.
        kept_sheets(const status_sheets& sheets, std::vector<std::size_t> choice_at_all)
            : sheets_(sheets)
            , choice_at_all_(std::move(choice_at_all))
        {
        }

        block_reader block_sheets(const domain_block& block) const
        {
            return { sheets_, choice_at_all_.data(), sheets_.block_index(block.height, block.cut) };
        }

    private:
        const status_sheets& sheets_;
        std::vector<std::size_t> choice_at_all_;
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
