#pragma once

// The one walk over many fighters at once, for every client that lists, searches or checks them
// by the million. The stats and ratings do not depend on the build, so each (Status, height, cut)
// block computes each choice's sheet once, and each build adds only the weight.

#include "domain.h"
#include "fighter.h"
#include "sheet.h"
#include "weight.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace varnholt {

// What a sweep covers: by default the whole admitted domain. The lists are walked in their order.
struct domain_range {
    std::int32_t first_status = 0;
    std::int32_t last_status = highest_distinct_status;
    std::span<const std::int32_t> heights = every_height;
    std::span<const cut_level> cuts = every_cut;
    std::span<const body_build> builds = every_build;
    std::span<const fighter_choice> choices = every_choice;

    // How many Statuses the range covers, counted in 64 bits: the last may be the largest
    // 32-bit one. None when the last is below the first.
    std::size_t statuses() const
    {
        const std::int64_t count = std::int64_t { last_status } - first_status + 1;
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    // Every fighter the range covers, each build counted.
    std::size_t fighters() const
    {
        return statuses() * heights.size() * cuts.size() * builds.size() * choices.size();
    }
};

// The fighters of one Status, height and cut: every choice at every build.
struct domain_block {
    std::int32_t status = 0;
    std::int32_t height = 0;
    cut_level cut = cut_level::low;
};

// The steps of a sweep, in the order it takes them. A client derives from this and hides the
// steps it needs; the others do nothing and keep everything.
struct domain_visitor {
    // Before the block's sheets; false skips the whole block.
    bool enter_block(const domain_block&) { return true; }
    // Each choice's sheet, once for all builds, its weight left 0. choice_at is the choice's
    // place in the range's list. False drops the fighter from every build of the block.
    bool keep(const domain_block&, std::size_t /*choice_at*/, const fighter_sheet&) { return true; }
    // Before a build's weights; false skips the build. Not called when the block kept no one.
    bool enter_build(const domain_block&, body_build) { return true; }
    // The weight of each fighter kept, at the build entered.
    void weigh(const domain_block&, body_build, std::size_t /*choice_at*/, std::int32_t /*weight*/)
    {
    }
    // After the block's last build.
    void leave_block(const domain_block&) { }
};

// The steps of every sweep, over a source of sheets: computed afresh, or read from sheets
// computed before. For each block the source gives a reader of its sheets, which keeps what a
// fighter's weight needs and gives a reader of the weights at each build.
// Listing order: Status, height, cut, build, then the choices in the range's order.
template <typename Source, typename Visitor>
void sweep_sheets(const domain_range& range, const Source& source, Visitor& visitor)
{
    // A block keeps at most every choice, so pushing never grows it.
    std::vector<typename Source::kept_fighter> kept;
    kept.reserve(range.choices.size());
    // Counted in 64 bits, so that a range ending at the largest 32-bit Status ends.
    for (std::int64_t wide = range.first_status; wide <= range.last_status; ++wide) {
        const auto status = static_cast<std::int32_t>(wide);
        for (const std::int32_t height : range.heights) {
            for (const cut_level cut : range.cuts) {
                const domain_block block { status, height, cut };
                if (!visitor.enter_block(block)) {
                    continue;
                }
                auto sheets = source.block_sheets(block);
                kept.clear();
                for (std::size_t at = 0; at < range.choices.size(); ++at) {
                    const fighter_sheet& sheet = sheets.sheet(at);
                    if (visitor.keep(block, at, sheet)) {
                        kept.push_back(sheets.kept(at, sheet));
                    }
                }
                for (const body_build build : range.builds) {
                    if (kept.empty() || !visitor.enter_build(block, build)) {
                        continue;
                    }
                    const auto weights = sheets.weights(build);
                    for (const auto& f : kept) {
                        visitor.weigh(block, build, f.choice_at, weights.weight(f));
                    }
                }
                visitor.leave_block(block);
            }
        }
    }
}

// The sheets of a range computed as the sweep reaches them. A Flasher is computed with KP
// "A lot", whatever its choice says, as the window shows it.
class computed_sheets {
public:
    struct kept_fighter {
        std::size_t choice_at = 0;
        weight_of_stats stats;
    };

    // The weights of a block's fighters at one build.
    struct build_weights {
        std::int32_t offset = 0;
        std::int32_t height = 0;

        std::int32_t weight(const kept_fighter& f) const
        {
            return static_cast<std::int32_t>(calc_weight(f.stats, offset, height));
        }
    };

    class block_reader {
    public:
        block_reader(std::span<const fighter_choice> choices, const domain_block& block)
            : choices_(choices)
            , block_(block)
        {
        }

        // Its weight left 0.
        fighter_sheet sheet(std::size_t choice_at) const
        {
            fighter_inputs in;
            in.height = block_.height;
            in.cut = block_.cut;
            in.choice = choices_[choice_at];
            in.choice.kp = effective_kp(in.choice);
            return compute_unweighed_sheet(block_.status, in);
        }

        static kept_fighter kept(std::size_t choice_at, const fighter_sheet& sheet)
        {
            return { choice_at, calc_weight_of_stats(sheet.stats.str, sheet.stats.agl) };
        }

        build_weights weights(body_build build) const
        {
            return { build_offset(build), block_.height };
        }

    private:
        std::span<const fighter_choice> choices_;
        domain_block block_;
    };

    explicit computed_sheets(std::span<const fighter_choice> choices)
        : choices_(choices)
    {
    }

    block_reader block_sheets(const domain_block& block) const { return { choices_, block }; }

private:
    std::span<const fighter_choice> choices_;
};

// Every fighter of the range, computed.
template <typename Visitor> void sweep_domain(const domain_range& range, Visitor& visitor)
{
    sweep_sheets(range, computed_sheets(range.choices), visitor);
}

} // namespace varnholt
