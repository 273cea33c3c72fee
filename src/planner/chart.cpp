/*
 * Gathers a search's matches into points, one for each distinct pair of figure values. The sweep
 * hands matches to offer, which counts each into its point; chart then sorts the points and walks
 * them once to find the front. The index stores positions in the unsorted vector, so sorting makes
 * it stale, and chart can therefore be called only on a collector that is being given up.
 */
#include "chart.h"

#include <algorithm>
#include <unordered_map>

namespace varnholt::planner {

namespace {

struct point_key {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const point_key&, const point_key&) = default;
};

struct point_hash {
    std::size_t operator()(const point_key& k) const
    {
        // Different pairs may share a hash, and operator== then tells them apart. For x 2 and y 5
        // the number hashed is 2,000,011.
        return std::hash<std::int64_t>()(k.x * 1'000'003 + k.y);
    }
};

// Merges the matches as they come; only a point's first fighter is copied.
class point_collector : public match_sink {
public:
    point_collector(sort_field x, sort_field y)
        : x_(x)
        , y_(y)
    {
        // A whole Status at weight and scoring makes some 14,000 points; growing is the cost.
        index_.reserve(1 << 15);
        points_.reserve(1 << 15);
    }

    void offer(
        const fighter_row& block_row, body_build build, std::int32_t weight) noexcept override
    {
        ++matched_;
        const point_key key { value_of(block_row, weight, x_), value_of(block_row, weight, y_) };
        // The current size is the position a new point will take; for a known pair try_emplace
        // keeps the stored one.
        const auto [at, added] = index_.try_emplace(key, points_.size());
        if (added) {
            // The count starts at 0 because the line after this block counts the fighter, whether
            // its point is new or not.
            points_.push_back({ key.x, key.y, 0, with_build(block_row, build, weight) });
        }
        ++points_[at->second].count;
    }

    search_chart chart() &&
    {
        search_chart chart;
        chart.matched = matched_;
        chart.points = std::move(points_);
        std::sort(chart.points.begin(), chart.points.end(),
            [](const chart_point& a, const chart_point& b) {
                return a.x != b.x ? a.x < b.x : a.y < b.y;
            });
        chart.front = front_of(chart.points);
        return chart;
    }

private:
    static std::int64_t value_of(const fighter_row& block_row, std::int32_t weight, sort_field f)
    {
        return f == sort_field::weight ? weight : figure(block_row.sheet, f);
    }

    static std::vector<std::size_t> front_of(const std::vector<chart_point>& points)
    {
        std::vector<std::size_t> front;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // In the sorted points the last one with a given x has its highest y. For (1,5),
            // (1,7), (2,6), (3,9) the front is indices 1 and 3, as 6 is not above 7.
            const bool highest_at_x = i + 1 == points.size() || points[i + 1].x != points[i].x;
            if (highest_at_x && (front.empty() || points[i].y > points[front.back()].y)) {
                front.push_back(i);
            }
        }
        return front;
    }

    sort_field x_;
    sort_field y_;
    std::size_t matched_ = 0;
    std::vector<chart_point> points_;
    std::unordered_map<point_key, std::size_t, point_hash> index_;
};

} // namespace

search_chart chart_search(
    const table_search& search, sort_field x, sort_field y, const status_sheets* sheets)
{
    point_collector collector(x, y);
    sweep_matches(search, collector, sheets);
    return std::move(collector).chart();
}

table_and_chart search_table_and_chart(
    const table_search& search, sort_field x, sort_field y, const status_sheets* sheets)
{
    point_collector collector(x, y);
    // Must come before chart(), since this search is what fills the collector.
    search_result table = search_table(search, collector, sheets);
    return { std::move(table), std::move(collector).chart() };
}

} // namespace varnholt::planner
