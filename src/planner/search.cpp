#include "search.h"

#include "choices.h"
#include "domain_sweep.h"
#include "sort_rows.h"
#include "vocabulary.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace varnholt::planner {

fighter_row with_build(const fighter_row& block_row, body_build build, std::int32_t weight)
{
    fighter_row row = block_row;
    row.build = build;
    row.sheet.weight = weight;
    return row;
}

namespace {

bool is_covered(const table_choices& covered, const fighter_choice& c)
{
    return covers_value(covered.templates, c.which) && covers_value(covered.biases, c.bias)
        && covers_value(covered.kps, c.kp) && covers_value(covered.chns, c.chn)
        && covers_value(covered.cnds, c.cnd);
}

std::vector<fighter_choice> covered_choices(const table_choices& covered)
{
    std::vector<fighter_choice> choices;
    for (const fighter_choice& choice : all_choices()) {
        if (is_shown_as_chosen(choice) && is_covered(covered, choice)) {
            choices.push_back(choice);
        }
    }
    return choices;
}

template <typename Value> std::vector<Value> covered_items(item_set covered)
{
    std::vector<Value> items;
    for (const auto& row : words_of<Value>()) {
        if (covers_value(covered, row.value)) {
            items.push_back(row.value);
        }
    }
    return items;
}

// The weight is the one figure the build changes; it is bounded per build, the rest per block.
struct split_bounds {
    std::vector<figure_bound> build_free;
    figure_bound weight;
};

split_bounds split_off_weight(const std::vector<figure_bound>& bounds)
{
    split_bounds split;
    for (const figure_bound& b : bounds) {
        if (b.field == sort_field::weight) {
            split.weight = b;
        } else {
            split.build_free.push_back(b);
        }
    }
    return split;
}

bool within(const fighter_sheet& sheet, const std::vector<figure_bound>& bounds)
{
    return std::all_of(bounds.begin(), bounds.end(),
        [&sheet](const figure_bound& b) { return b.admits(figure(sheet, b.field)); });
}

// Takes the matching fighters in listing order and keeps what the table shows: all of them, the
// first few, or, sorted with --top, the best few by a bounded selection that sorts nothing else.
class row_collector : public match_sink {
public:
    // Room for every row that may be kept is reserved up front, so that hundreds of thousands of
    // rows are never copied as the vector grows. Untouched, the room costs no memory.
    row_collector(std::optional<sort_field> sort, std::optional<std::size_t> top, std::size_t most)
        : sort_(sort)
        , top_(top)
    {
        const std::size_t kept = top ? std::min(*top, most) : most;
        if (sort && top) {
            best_.reserve(kept);
        } else {
            listed_.reserve(kept);
        }
    }

    void offer(
        const fighter_row& block_row, body_build build, std::int32_t weight) noexcept override
    {
        ++matched_;
        if (sort_ && top_) {
            offer_ranked(block_row, build, weight);
        } else if (sort_ || !top_ || listed_.size() < *top_) {
            listed_.push_back(with_build(block_row, build, weight));
        }
    }

    std::size_t matched() const { return matched_; }

    std::vector<fighter_row> rows() &&
    {
        if (sort_ && top_) {
            std::sort_heap(best_.begin(), best_.end(), ranks_before);
            listed_.reserve(best_.size());
            for (ranked& r : best_) {
                listed_.push_back(std::move(r.row));
            }
        } else if (sort_) {
            sort_rows(listed_, *sort_);
        }
        return std::move(listed_);
    }

private:
    // Lower keys go first; among equal keys, the fighter listed first.
    struct ranked {
        std::int64_t key = 0;
        std::size_t listed_at = 0;
        fighter_row row;
    };

    static bool ranks_before(const ranked& a, const ranked& b)
    {
        return a.key != b.key ? a.key < b.key : a.listed_at < b.listed_at;
    }

    std::int64_t key_of(const fighter_row& block_row, std::int32_t weight) const
    {
        const std::int64_t value
            = *sort_ == sort_field::weight ? weight : figure(block_row.sheet, *sort_);
        return is_highest_first(*sort_) ? -value : value;
    }

    // best_ is a heap whose front is the worst fighter kept.
    void offer_ranked(const fighter_row& block_row, body_build build, std::int32_t weight)
    {
        const std::int64_t key = key_of(block_row, weight);
        if (best_.size() < *top_) {
            best_.push_back({ key, matched_, with_build(block_row, build, weight) });
            std::push_heap(best_.begin(), best_.end(), ranks_before);
            return;
        }
        // Listed later, a fighter with the same key as the worst kept ranks behind it.
        if (key < best_.front().key) {
            std::pop_heap(best_.begin(), best_.end(), ranks_before);
            best_.back() = { key, matched_, with_build(block_row, build, weight) };
            std::push_heap(best_.begin(), best_.end(), ranks_before);
        }
    }

    std::optional<sort_field> sort_;
    std::optional<std::size_t> top_;
    std::size_t matched_ = 0;
    std::vector<fighter_row> listed_;
    std::vector<ranked> best_;
};

// The table's fighters as the sweep finds them: bounds on the figures the build leaves alone are
// checked once per fighter of a block, so one outside them drops out with all its builds.
class search_visitor : public domain_visitor {
public:
    search_visitor(
        const std::vector<fighter_choice>& choices, const split_bounds& bounds, match_sink& sink)
        : choices_(choices)
        , bounds_(bounds)
        , sink_(sink)
        , block_rows_(choices.size())
    {
    }

    bool keep(const domain_block& block, std::size_t choice_at, const fighter_sheet& sheet)
    {
        if (!within(sheet, bounds_.build_free)) {
            return false;
        }
        // The build and the weight are each offer's own.
        fighter_row& row = block_rows_[choice_at];
        row.status = block.status;
        row.height = block.height;
        row.cut = block.cut;
        row.choice = choices_[choice_at];
        row.sheet = sheet;
        return true;
    }

    void weigh(const domain_block&, body_build build, std::size_t choice_at, std::int32_t weight)
    {
        if (bounds_.weight.admits(weight)) {
            sink_.offer(block_rows_[choice_at], build, weight);
        }
    }

private:
    const std::vector<fighter_choice>& choices_;
    const split_bounds& bounds_;
    match_sink& sink_;
    std::vector<fighter_row> block_rows_; // the rows of the block's fighters kept, by choice
};

// The search's lists as the sweep takes them, kept alive while it runs.
struct swept_range {
    std::vector<fighter_choice> choices;
    std::vector<cut_level> cuts;
    std::vector<body_build> builds;
    split_bounds bounds;
    domain_range range;

    explicit swept_range(const table_search& search)
        : choices(covered_choices(search.choices))
        , cuts(covered_items<cut_level>(search.choices.cuts))
        , builds(covered_items<body_build>(search.choices.builds))
        , bounds(split_off_weight(search.bounds))
    {
        range.first_status = search.status;
        range.last_status = search.status;
        range.heights = search.heights;
        range.cuts = cuts;
        range.builds = builds;
        range.choices = choices;
    }

    void sweep(match_sink& sink, const status_sheets* sheets) const
    {
        search_visitor visitor(choices, bounds, sink);
        if (sheets != nullptr && sheets->status() == range.first_status) {
            sheets->sweep(range, visitor);
        } else {
            sweep_domain(range, visitor);
        }
    }
};

} // namespace

std::size_t sweep_matches(const table_search& search, match_sink& sink, const status_sheets* sheets)
{
    const swept_range swept(search);
    swept.sweep(sink, sheets);
    return swept.range.fighters();
}

namespace {

// Tells each match to both sinks, so that one sweep serves two answers.
class both_sinks : public match_sink {
public:
    both_sinks(match_sink& first, match_sink& second)
        : first_(first)
        , second_(second)
    {
    }

    void offer(
        const fighter_row& block_row, body_build build, std::int32_t weight) noexcept override
    {
        first_.offer(block_row, build, weight);
        second_.offer(block_row, build, weight);
    }

private:
    match_sink& first_;
    match_sink& second_;
};

search_result collected_search(
    const table_search& search, match_sink* also, const status_sheets* sheets)
{
    const swept_range swept(search);
    const std::size_t searched = swept.range.fighters();
    row_collector collector(search.sort, search.top, searched);
    // One call of the sweep, whichever sink: it is the biggest code of the search.
    std::optional<both_sinks> both;
    match_sink* sink = &collector;
    if (also != nullptr) {
        sink = &both.emplace(collector, *also);
    }
    swept.sweep(*sink, sheets);
    search_result result;
    result.searched = searched;
    result.matched = collector.matched();
    result.rows = std::move(collector).rows();
    return result;
}

} // namespace

search_result search_table(const table_search& search, const status_sheets* sheets)
{
    return collected_search(search, nullptr, sheets);
}

search_result search_table(
    const table_search& search, match_sink& also, const status_sheets* sheets)
{
    return collected_search(search, &also, sheets);
}

} // namespace varnholt::planner
