/*
 * Turns a search's points into SVG markup and plain numbers. draw_chart takes the range of each
 * axis from the points, then passes one placed_axes to the axes, the front and the dots, so that
 * all share a scale. It also writes the figures' names and ranges into the frame text;
 * fighter_mark later parses that text to rebuild the same scale and place a single ring without
 * needing the points.
 */
#include "plan_chart.h"

#include "fighter_fragment.h"
#include "html_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace varnholt::web {
namespace {

// The plot's edges in pixels inside the chart's box. SVG's y grows downward, so bottom is the
// larger number.
constexpr int left = 34;
constexpr int right = 312;
constexpr int top = 8;
constexpr int bottom = 196;
constexpr int numbers_line = 212; // the baseline of the numbers across
constexpr int middle_across = (left + right) / 2;
constexpr int middle_up = (top + bottom) / 2;
constexpr int mark_radius = 6; // the chosen fighter's ring, about a front point's dot

struct axis_range {
    std::int64_t least = 0;
    std::int64_t most = 0;

    bool holds(std::int64_t value) const { return value >= least && value <= most; }
};

// A place in tenths of a pixel, from `from` at the least to `to` at the most; the middle when all
// values are one.
std::int64_t place_tenths(std::int64_t value, axis_range range, int from, int to)
{
    // Equal ends are split off because the division would be by zero. Both ends become doubles
    // before subtracting, so a wide range cannot overflow the integer. With a range of 0 to 100
    // across 34 to 312, the value 25 gives 34 + 0.25 * 278 = 103.5, returned as 1035.
    const double place = range.most == range.least ? (from + to) / 2.0
                                                   : from
            + (static_cast<double>(value) - static_cast<double>(range.least))
                / (static_cast<double>(range.most) - static_cast<double>(range.least))
                * (to - from);
    return std::llround(place * 10);
}

void append_integer(std::string& out, std::int64_t value)
{
    planner::append_number(out, value);
}

// "34.5", or "34" for a whole pixel.
void append_short(std::string& out, std::int64_t tenths)
{
    append_integer(out, tenths / 10);
    // The remainder is a single digit only for tenths that are not negative, which holds for
    // places inside the plot: 1035 is written "103.5" and 1030 just "103".
    if (tenths % 10 != 0) {
        out += '.';
        out += static_cast<char>('0' + tenths % 10);
    }
}

// Always with its tenth: "34.0".
std::string fixed(std::int64_t tenths)
{
    std::string out;
    append_integer(out, tenths / 10);
    out += '.';
    out += static_cast<char>('0' + tenths % 10);
    return out;
}

std::string number(std::int64_t value)
{
    std::string out;
    append_integer(out, value);
    return out;
}

// A label at (x, y); its text, a number or a figure's name, needs no escaping.
void append_label(std::string& out, int x, int y, std::string_view more, std::string_view text)
{
    out += "<text x=\"";
    append_integer(out, x);
    out += "\" y=\"";
    append_integer(out, y);
    out.append("\"").append(more).append(">").append(text).append("</text>");
}

// A whole number as number() writes it, of at most 18 digits.
bool read_integer(std::string_view text, std::int64_t& value)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    // Eighteen digits always fit in 64 signed bits, so the loop below cannot overflow. The check
    // for empty text also refuses a lone "-". After a false return the value may be partly filled
    // and must not be used.
    if (text.empty() || text.size() > 18) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    return true;
}

// The scale of both axes, in figures. up() passes bottom before top, which turns the axis over: in
// a range of 0 to 100 the value 25 lands at 196 - 0.25 * 188 = 149, and 100 lands at 8.
struct placed_axes {
    axis_range x;
    axis_range y;

    std::int64_t across(std::int64_t value) const { return place_tenths(value, x, left, right); }
    std::int64_t up(std::int64_t value) const { return place_tenths(value, y, bottom, top); }
};

placed_axes axes_of(const planner::search_chart& chart)
{
    // The points must not be empty and must come in ascending x: the first and last are taken as
    // the ends of that axis, while y has no such order and is searched. draw_chart returns before
    // this for an empty chart.
    const auto& points = chart.points;
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    return { { points.front().x, points.back().x }, { low->y, high->y } };
}

void append_axes(
    std::string& out, const placed_axes& axes, planner::sort_field x, planner::sort_field y)
{
    out += "<path class=\"axis\" d=\"M";
    append_integer(out, left);
    out += ' ';
    append_integer(out, top);
    out += 'V';
    append_integer(out, bottom);
    out += 'H';
    append_integer(out, right);
    out += "\"></path>";
    constexpr std::string_view middle = " text-anchor=\"middle\"";
    constexpr std::string_view end = " text-anchor=\"end\"";
    append_label(out, left, numbers_line, middle, number(axes.x.least));
    append_label(out, right, numbers_line, end, number(axes.x.most));
    append_label(out, left - 3, bottom, end, number(axes.y.least));
    append_label(out, left - 3, top + 8, end, number(axes.y.most));
    append_label(out, middle_across, numbers_line, middle, planner::figure_name(x));
    const std::string rotation = " transform=\"rotate(-90 8 " + number(middle_up) + ")\"";
    append_label(out, 2, middle_up, rotation, planner::figure_name(y));
}

void append_front(std::string& out, const planner::search_chart& chart, const placed_axes& axes)
{
    std::string line;
    std::string points;
    // The front holds indexes into the points, in the order the line joins them: the first is a
    // move, the others are line segments. The circles are gathered apart and appended after the
    // path, so they are painted over the line.
    for (const std::size_t i : chart.front) {
        const planner::chart_point& p = chart.points[i];
        const std::string cx = fixed(axes.across(p.x));
        const std::string cy = fixed(axes.up(p.y));
        line.append(line.empty() ? "M" : "L").append(cx).append(" ").append(cy);
        points.append("<circle class=\"on-front\" cx=\"").append(cx).append("\" cy=\"").append(cy);
        points.append("\" r=\"3\"").append(attribute("data-fighter", fighter_fragment(p.first)));
        points.append(" data-x=\"").append(number(p.x)).append("\" data-y=\"");
        points.append(number(p.y)).append("\" data-count=\"");
        points.append(std::to_string(p.count)).append("\"></circle>");
    }
    out.append("<path class=\"front\" d=\"").append(line).append("\"></path>").append(points);
}

// Every place once, in the points' order: a bit per tenth of a pixel of the box.
void place_points(const planner::search_chart& chart, const placed_axes& axes, chart_drawing& out)
{
    // The width of a row in tenths, with one more for the far edge itself. The place (1035, 1490)
    // takes bit 1490 * 3201 + 1035 = 4770525, so no two places share a bit.
    constexpr std::int64_t across = chart_width * 10 + 1;
    std::vector<bool> taken(static_cast<std::size_t>(across * (chart_height * 10 + 1)));
    out.points.reserve(chart.points.size() * chart_point_values);
    out.dots.reserve(chart.points.size() * 16);
    for (const planner::chart_point& p : chart.points) {
        const std::int64_t x = axes.across(p.x);
        const std::int64_t y = axes.up(p.y);
        // The numbers are written for every point, even where the place is already taken, so that
        // an index here matches the chart's own order; just the dots are thinned.
        out.points.insert(out.points.end(),
            { static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.count),
                static_cast<double>(x) / 10, static_cast<double>(y) / 10 });
        const auto bit = static_cast<std::size_t>(y * across + x);
        if (!taken[bit]) {
            taken[bit] = true;
            out.dots += 'M';
            append_short(out.dots, x);
            out.dots += ' ';
            append_short(out.dots, y);
            // A segment of no length, which SVG paints as a dot when the path's line caps are
            // round or square.
            out.dots += "h0";
        }
    }
}

} // namespace

chart_drawing draw_chart(
    const planner::search_chart& chart, planner::sort_field x, planner::sort_field y)
{
    chart_drawing drawing;
    if (chart.points.empty()) {
        return drawing;
    }
    const placed_axes axes = axes_of(chart);
    // Six words with single spaces between them: name, least, most, for x and then for y.
    // fighter_mark reads them by position, so this order has to match there and a figure's name
    // must hold no space.
    drawing.frame.append(planner::figure_name(x)).append(" ").append(number(axes.x.least));
    drawing.frame.append(" ").append(number(axes.x.most)).append(" ");
    drawing.frame.append(planner::figure_name(y)).append(" ").append(number(axes.y.least));
    drawing.frame.append(" ").append(number(axes.y.most));
    append_axes(drawing.markup, axes, x, y);
    drawing.markup += "<path class=\"points\"></path>";
    append_front(drawing.markup, chart, axes);
    place_points(chart, axes, drawing);
    return drawing;
}

std::string fighter_mark(std::string_view frame, const planner::fighter_row& fighter)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < frame.size() && words.size() < 6;) {
        // At the last word find returns npos, which the minimum turns into the frame's size; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(frame.find(' ', start), frame.size());
        words.push_back(frame.substr(start, end - start));
        start = end + 1;
    }
    placed_axes axes;
    if (words.size() != 6 || !read_integer(words[1], axes.x.least)
        || !read_integer(words[2], axes.x.most) || !read_integer(words[4], axes.y.least)
        || !read_integer(words[5], axes.y.most)) {
        return {};
    }
    const auto x = planner::find_figure(words[0]);
    const auto y = planner::find_figure(words[3]);
    if (!x || !y) {
        return {};
    }
    const std::int64_t across = planner::figure(fighter.sheet, *x);
    const std::int64_t up = planner::figure(fighter.sheet, *y);
    // place_tenths does not clamp, so a figure beyond the range would be drawn off the plot: 120
    // in a range of 0 to 100 would land at 367.6, past the box's 320.
    if (!axes.x.holds(across) || !axes.y.holds(up)) {
        return {};
    }
    return "<circle class=\"chosen\"" + attribute("cx", fixed(axes.across(across)))
        + attribute("cy", fixed(axes.up(up))) + attribute("r", number(mark_radius)) + "></circle>";
}

} // namespace varnholt::web
