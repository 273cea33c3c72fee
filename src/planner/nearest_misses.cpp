/*
 * Explains an empty table by sweeping the search's range once more without its bounds. The sweep
 * offers each fighter to nearest_finder, which adds to the toll of every bound it misses and keeps
 * the few that miss least. find_nearest_misses then works out the kept fighters' misses again from
 * their finished rows, and the remaining functions turn the result into lines and JSON. Tolls stay
 * in the order of the search's bounds throughout, because they are matched to them by index.
 */
#include "nearest_misses.h"

#include "statement.h"
#include "vocabulary.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace varnholt::planner {

namespace {

// The words of the lines, together.
constexpr std::string_view tolls_heading[]
    = { "Of the ", " fighters searched, each bound alone rules out:" };
constexpr std::string_view most_mark = ", the most";
constexpr std::string_view nearest_heading = "The nearest fighters, fewest bounds missed first:";
constexpr std::string_view at_least = " at least ";
constexpr std::string_view at_most = " at most ";
constexpr std::string_view over = " over";
constexpr std::string_view under = " under";

// b - a, for a at most b: the distance may pass the signed range, never the unsigned one.
std::uint64_t distance(std::int64_t a, std::int64_t b)
{
    // Unsigned subtraction wraps modulo 2^64, which gives the true distance even across zero: from
    // -1 to 2 it yields 3.
    return static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

// Both ends are inclusive, so with a least of 20 the value 20 is no miss and 18 is a miss by 2,
// under. An end that is not set rules out nothing.
std::optional<figure_miss> miss_of(const figure_bound& bound, std::int64_t value)
{
    if (bound.least && value < *bound.least) {
        return figure_miss { bound.field, value, distance(value, *bound.least), false };
    }
    if (bound.most && value > *bound.most) {
        return figure_miss { bound.field, value, distance(*bound.most, value), true };
    }
    return std::nullopt;
}

double share_of(const figure_bound& bound, const figure_miss& miss)
{
    // The miss must come from this same bound, since that is what guarantees that the end read
    // here is set.
    const std::int64_t end = miss.over ? *bound.most : *bound.least;
    // A least of 20 missed by 5 gives 0.25. The floor of 1 avoids dividing by zero, so a bound of
    // 0 missed by 3 gives 3. Converting before fabs keeps the lowest 64-bit value from
    // overflowing.
    return static_cast<double>(miss.by) / std::max(1.0, std::fabs(static_cast<double>(end)));
}

std::int64_t value_in(const fighter_row& block_row, sort_field field, std::int32_t weight)
{
    // One block row serves several builds, so its own sheet does not hold this build's weight,
    // which comes as an argument.
    return field == sort_field::weight ? weight : figure(block_row.sheet, field);
}

// Counts each bound's toll over every searched fighter and keeps the nearest few in a heap whose
// front is the farthest kept. Room is reserved up front, so that offer allocates nothing.
class nearest_finder : public match_sink {
public:
    nearest_finder(const std::vector<figure_bound>& bounds, std::size_t shown)
        : bounds_(bounds)
        , shown_(shown)
        , tolls_(bounds.size(), 0)
    {
        // offer is noexcept, so an exception from a growing vector would end the program. kept_
        // never holds more than shown entries.
        kept_.reserve(shown);
    }

    void offer(
        const fighter_row& block_row, body_build build, std::int32_t weight) noexcept override
    {
        // Every fighter offered takes the next number, kept or not, so listed_at gives the listing
        // order that settles ties.
        ranked r { 0, 0.0, listed_++, {} };
        for (std::size_t i = 0; i < bounds_.size(); ++i) {
            const figure_bound& b = bounds_[i];
            if (const std::optional<figure_miss> m
                = miss_of(b, value_in(block_row, b.field, weight))) {
                ++tolls_[i];
                ++r.missed;
                r.share += share_of(b, *m);
            }
        }
        // The tolls are counted by now. With no room at all, the code below would read the front
        // of an empty heap.
        if (shown_ == 0) {
            return;
        }
        if (kept_.size() < shown_) {
            r.row = with_build(block_row, build, weight);
            kept_.push_back(r);
            std::push_heap(kept_.begin(), kept_.end(), nearer);
        } else if (nearer(r, kept_.front())) {
            // pop_heap moves the farthest fighter to the back, where the new one overwrites it.
            // The row is copied only for a fighter that gets in, as most of the work is comparing.
            std::pop_heap(kept_.begin(), kept_.end(), nearer);
            r.row = with_build(block_row, build, weight);
            kept_.back() = r;
            std::push_heap(kept_.begin(), kept_.end(), nearer);
        }
    }

    std::vector<std::size_t> tolls() const { return tolls_; }

    std::vector<fighter_row> nearest() &&
    {
        // Sorting by nearer turns the heap into a nearest-first list and ends its use as a heap,
        // hence the call on an expiring finder.
        std::sort_heap(kept_.begin(), kept_.end(), nearer);
        std::vector<fighter_row> rows;
        for (const ranked& r : kept_) {
            rows.push_back(r.row);
        }
        return rows;
    }

private:
    struct ranked {
        std::size_t missed = 0;
        double share = 0.0;
        std::size_t listed_at = 0;
        fighter_row row;
    };

    // No two fighters share a listed_at, so this order has no ties and the same sweep gives the
    // same result.
    static bool nearer(const ranked& a, const ranked& b)
    {
        if (a.missed != b.missed) {
            return a.missed < b.missed;
        }
        return a.share != b.share ? a.share < b.share : a.listed_at < b.listed_at;
    }

    // Held by reference, so the bounds must outlive the finder.
    const std::vector<figure_bound>& bounds_;
    std::size_t shown_;
    std::size_t listed_ = 0;
    std::vector<std::size_t> tolls_;
    std::vector<ranked> kept_;
};

} // namespace

nearest_misses find_nearest_misses(
    const table_search& search, std::size_t shown, const status_sheets* sheets)
{
    table_search every = search;
    // Only the copy loses its bounds, so that every fighter in range is offered. The finder must
    // be given search.bounds, which still has them.
    every.bounds.clear();
    nearest_finder finder(search.bounds, shown);
    nearest_misses misses;
    misses.searched = sweep_matches(every, finder, sheets);
    const std::vector<std::size_t> tolls = finder.tolls();
    for (std::size_t i = 0; i < search.bounds.size(); ++i) {
        misses.tolls.push_back({ search.bounds[i], tolls[i] });
    }
    for (const fighter_row& row : std::move(finder).nearest()) {
        near_fighter& near = misses.nearest.emplace_back();
        near.row = row;
        for (const figure_bound& b : search.bounds) {
            // with_build has put the build's own weight into this row's sheet, so figure can be
            // used for the weight as well.
            if (const std::optional<figure_miss> m = miss_of(b, figure(row.sheet, b.field))) {
                near.misses.push_back(*m);
            }
        }
    }
    return misses;
}

const bound_toll* hardest_bound(const nearest_misses& misses)
{
    const bound_toll* hardest = nullptr;
    for (const bound_toll& t : misses.tolls) {
        // The strict comparison keeps the first of a tie: tolls of 40, 70 and 70 give the second
        // bound. The pointer leads into misses.tolls and lasts only as long as that vector is
        // unchanged.
        if (hardest == nullptr || t.ruled_out > hardest->ruled_out) {
            hardest = &t;
        }
    }
    return hardest;
}

std::string bound_words(const figure_bound& b)
{
    std::string words(figure_name(b.field));
    // A bound passed here needs at least one end: without a least, the most is read.
    if (b.least && b.most) {
        return words + " from " + std::to_string(*b.least) + " to " + std::to_string(*b.most);
    }
    return b.least ? words + std::string(at_least) + std::to_string(*b.least)
                   : words + std::string(at_most) + std::to_string(*b.most);
}

std::string miss_words(const figure_miss& m)
{
    return std::string(figure_name(m.field)) + " " + std::to_string(m.value) + ", "
        + std::to_string(m.by) + std::string(m.over ? over : under);
}

std::string fighter_words(const fighter_row& row)
{
    const fighter_choice& c = row.choice;
    return std::string(caption_of(c.which)) + ", height " + std::to_string(row.height)
        + choices_in_words(row.cut, row.build, c);
}

std::vector<std::string> misses_lines(const nearest_misses& misses)
{
    std::vector<std::string> lines;
    const bound_toll* hardest = hardest_bound(misses);
    // No lines at all when the range was empty or the search had no bounds.
    if (misses.searched == 0 || hardest == nullptr) {
        return lines;
    }
    lines.push_back(std::string(tolls_heading[0]) + with_thousands(misses.searched)
        + std::string(tolls_heading[1]));
    for (const bound_toll& t : misses.tolls) {
        // hardest points into the vector being looped over by reference, so comparing addresses
        // marks exactly one line, even when several tolls are equal.
        lines.push_back("  " + bound_words(t.bound) + ": " + with_thousands(t.ruled_out)
            + std::string(&t == hardest ? most_mark : ""));
    }
    lines.push_back(std::string(nearest_heading));
    for (const near_fighter& near : misses.nearest) {
        std::string line = "  " + fighter_words(near.row) + ":";
        for (const figure_miss& m : near.misses) {
            // A semicolon parts the misses because each has a comma of its own: "weight 105, 5
            // over; CND 18, 2 under".
            line += (&m == near.misses.data() ? " " : "; ") + miss_words(m);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string misses_json(
    const nearest_misses& misses, const std::function<std::string(const fighter_row&)>& link_of)
{
    const bound_toll* hardest = hardest_bound(misses);
    // The tolls are written even when misses_lines returns nothing, as for an empty range. Their
    // counts are plain JSON numbers, while the lines group thousands.
    std::string out = "{\"lines\":" + json_strings(misses_lines(misses)) + ",\"tolls\":[";
    for (const bound_toll& t : misses.tolls) {
        out += &t == misses.tolls.data() ? "{" : ",{";
        out += "\"bound\":" + json_string(bound_words(t.bound)) + ",\"ruled_out\":"
            + std::to_string(t.ruled_out) + ",\"most\":" + (&t == hardest ? "true" : "false") + "}";
    }
    out += "],\"nearest\":[";
    for (const near_fighter& near : misses.nearest) {
        std::vector<std::string> words;
        for (const figure_miss& m : near.misses) {
            words.push_back(miss_words(m));
        }
        out += &near == misses.nearest.data() ? "{" : ",{";
        // link_of is called once for each nearest fighter and must hold a function whenever there
        // are any; its result is escaped here, so it should return plain text.
        out += "\"fighter\":" + json_string(link_of(near.row)) + ",\"name\":"
            + json_string(fighter_words(near.row)) + ",\"misses\":" + json_strings(words) + "}";
    }
    return out + "]}";
}

} // namespace varnholt::planner
