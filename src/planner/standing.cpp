/*
 * Compares one fighter with every fighter of a Status by walking the kept sheets and reading
 * figures from each. Both calculations go through visit_status, which has each_fighter join a
 * choice's sheet with the weight for a build before handing it to a lambda. The standings need one
 * walk; the dominance search needs two, since distances depend on spans known only after the
 * first. The line functions put the results into words.
 */
#include "standing.h"

#include "statement.h"
#include "what_if.h"

#include <algorithm>
#include <limits>

namespace varnholt::planner {

namespace {

// Hands each fighter of the Status, weighed, to visit in listing order.
template <typename Visit> class each_fighter : public domain_visitor {
public:
    explicit each_fighter(Visit visit)
        : visit_(visit)
        , sheets_(shown_choices().size())
    {
    }

    // Stores the sheet under its choice for weigh to complete, so a block's keep calls must come
    // before the weigh calls that read them.
    bool keep(const domain_block&, std::size_t choice_at, const fighter_sheet& sheet)
    {
        sheets_[choice_at] = sheet;
        return true;
    }

    void weigh(
        const domain_block& block, body_build build, std::size_t choice_at, std::int32_t weight)
    {
        // One sheet serves every build of the block, its weight overwritten each time. The visitor
        // gets a reference to it, so anything needed after the call must be copied out.
        fighter_sheet& sheet = sheets_[choice_at];
        sheet.weight = weight;
        visit_(block, build, choice_at, sheet);
    }

private:
    Visit visit_;
    std::vector<fighter_sheet> sheets_;
};

template <typename Visit> void visit_status(const status_sheets& sheets, Visit visit)
{
    domain_range range;
    range.first_status = sheets.status();
    range.last_status = sheets.status();
    // With the full list as the range, choice_at is a place in shown_choices(), which both the
    // size of sheets_ and the later lookup of the nearest fighter rely on.
    range.choices = shown_choices();
    each_fighter<Visit> visitor(visit);
    sheets.sweep(range, visitor);
}

// Whether a is better than b on the figure, the way `table` sorts it.
bool better(sort_field field, std::int64_t a, std::int64_t b)
{
    return is_highest_first(field) ? a > b : a < b;
}

} // namespace

std::array<figure_standing, figure_names.size()> figure_standings(
    const status_sheets& sheets, const fighter_row& fighter)
{
    std::array<figure_standing, figure_names.size()> standings {};
    for (std::size_t i = 0; i < standings.size(); ++i) {
        standings[i].field = figure_names[i].value;
        standings[i].value = figure(fighter.sheet, figure_names[i].value);
    }
    visit_status(sheets,
        [&standings](const domain_block&, body_build, std::size_t, const fighter_sheet& sheet) {
            for (figure_standing& s : standings) {
                // Counts strictly lower values whichever way the figure sorts, so equal fighters,
                // this one included, add to fighters but not to lower.
                s.lower += figure(sheet, s.field) < s.value ? 1U : 0U;
                ++s.fighters;
            }
        });
    return standings;
}

std::string standing_line(const figure_standing& standing, std::int32_t status)
{
    return std::string(figure_label(standing.field)) + " " + std::to_string(standing.value)
        + ": higher than " + std::to_string(standing.percent_higher_than()) + " % of the "
        + with_thousands(standing.fighters) + " Status " + std::to_string(status) + " fighters";
}

std::string dominance_line(const dominance& better, std::size_t fighters, std::int32_t status)
{
    return "At least as good on " + std::string(figure_label(better.x)) + " and "
        + std::string(figure_label(better.y))
        + " and better on one: " + with_thousands(better.count) + " of the "
        + with_thousands(fighters) + " Status " + std::to_string(status) + " fighters";
}

dominance dominating_fighters(
    const status_sheets& sheets, const fighter_row& fighter, sort_field x, sort_field y)
{
    const std::int64_t x_now = figure(fighter.sheet, x);
    const std::int64_t y_now = figure(fighter.sheet, y);
    struct span {
        std::int64_t low = std::numeric_limits<std::int64_t>::max();
        std::int64_t high = std::numeric_limits<std::int64_t>::min();
        void add(std::int64_t v)
        {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // Falls back to 1 when all values are equal or none were added, which keeps the distance
        // from dividing by zero.
        double width() const { return high > low ? static_cast<double>(high - low) : 1.0; }
    };
    span x_span, y_span;
    // The spans first, so that the second walk keeps only the nearest, however many are better.
    visit_status(sheets, [&](const domain_block&, body_build, std::size_t, const fighter_sheet& f) {
        x_span.add(figure(f, x));
        y_span.add(figure(f, y));
    });
    struct place {
        domain_block block;
        body_build build;
        std::size_t choice_at;
    };
    std::optional<place> nearest;
    double nearest_distance = 0;
    dominance d { x, y, 0, std::nullopt };
    visit_status(sheets,
        [&](const domain_block& block, body_build build, std::size_t at,
            const fighter_sheet& sheet) {
            const std::int64_t fx = figure(sheet, x);
            const std::int64_t fy = figure(sheet, y);
            // As good means not worse on either figure. With weight sorted lowest first and
            // scoring highest first, against 150 and 900 a fighter with 150 and 910 counts, 140
            // and 890 fails here, and an exact equal fails the next test.
            const bool as_good = !better(x, x_now, fx) && !better(y, y_now, fy);
            if (!as_good || !(better(x, fx, x_now) || better(y, fy, y_now))) {
                return;
            }
            ++d.count;
            // Shares of the span make unlike figures comparable: 20 off in a span of 200 is 0.1.
            // Squaring drops the sign, and the root is left out because it would not change which
            // is nearest.
            const double dx = static_cast<double>(fx - x_now) / x_span.width();
            const double dy = static_cast<double>(fy - y_now) / y_span.width();
            const double distance = dx * dx + dy * dy;
            // The strict comparison keeps the earlier fighter when two are equally near.
            if (!nearest || distance < nearest_distance) {
                nearest = place { block, build, at };
                nearest_distance = distance;
            }
        });
    // The full row is made once, for the final nearest, rather than at each nearer fighter found.
    if (nearest) {
        d.nearest = make_row(nearest->block.status, nearest->block.height, nearest->block.cut,
            nearest->build, shown_choices()[nearest->choice_at]);
    }
    return d;
}

} // namespace varnholt::planner
