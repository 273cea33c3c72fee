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

// The steps of every sweep, over a source of sheets that gives each block's sheets and each
// kept fighter's weight at a build: computed afresh, or read from sheets computed before.
// Listing order: Status, height, cut, build, then the choices in the range's order.
template <typename Source, typename Visitor>
void sweep_sheets(const domain_range& range, Source& source, Visitor& visitor)
{
    // Filled by place, not pushed: nothing in the loops may throw.
    std::vector<typename Source::kept_fighter> kept(range.choices.size());
    // Counted in 64 bits, so that a range ending at the largest 32-bit Status ends.
    for (std::int64_t wide = range.first_status; wide <= range.last_status; ++wide) {
        const auto status = static_cast<std::int32_t>(wide);
        for (const std::int32_t height : range.heights) {
            for (const cut_level cut : range.cuts) {
                const domain_block block { status, height, cut };
                if (!visitor.enter_block(block)) {
                    continue;
                }
                source.enter_block(block);
                std::size_t kept_count = 0;
                for (std::size_t at = 0; at < range.choices.size(); ++at) {
                    const fighter_sheet& sheet = source.sheet(at);
                    if (visitor.keep(block, at, sheet)) {
                        kept[kept_count++] = source.kept(at, sheet);
                    }
                }
                for (const body_build build : range.builds) {
                    if (kept_count == 0 || !visitor.enter_build(block, build)) {
                        continue;
                    }
                    source.enter_build(build);
                    for (std::size_t k = 0; k < kept_count; ++k) {
                        visitor.weigh(block, build, kept[k].choice_at, source.weight(kept[k]));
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

    explicit computed_sheets(std::span<const fighter_choice> choices)
        : choices_(choices)
    {
    }

    void enter_block(const domain_block& block)
    {
        status_ = block.status;
        in_ = fighter_inputs {};
        in_.height = block.height;
        in_.cut = block.cut;
    }

    // Its weight left 0.
    fighter_sheet sheet(std::size_t choice_at)
    {
        in_.choice = choices_[choice_at];
        in_.choice.kp = effective_kp(in_.choice);
        return compute_unweighed_sheet(status_, in_);
    }

    static kept_fighter kept(std::size_t choice_at, const fighter_sheet& sheet)
    {
        return { choice_at, calc_weight_of_stats(sheet.stats.str, sheet.stats.agl) };
    }

    void enter_build(body_build build)
    {
        in_.build = build;
        build_offset_ = in_.build_offset();
    }

    std::int32_t weight(const kept_fighter& f) const
    {
        return static_cast<std::int32_t>(calc_weight(f.stats, build_offset_, in_.height));
    }

private:
    std::span<const fighter_choice> choices_;
    std::int32_t status_ = 0;
    fighter_inputs in_;
    std::int32_t build_offset_ = 0;
};

// Every fighter of the range, computed.
template <typename Visitor> void sweep_domain(const domain_range& range, Visitor& visitor)
{
    computed_sheets source(range.choices);
    sweep_sheets(range, source, visitor);
}

} // namespace varnholt
