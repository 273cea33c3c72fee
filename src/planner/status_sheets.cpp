/*
 * Computes a whole Status once and keeps it in two flat arrays, one of sheets and one of weights,
 * for later sweeps to read. The constructor sizes both arrays and runs the domain sweep with a
 * sheet_recorder, which writes each result at its computed index. Readers use the same index
 * arithmetic, so a change to the layout must be made on both sides.
 */
#include "status_sheets.h"

#include "choices.h"

#include <algorithm>

namespace varnholt::planner {

const std::vector<fighter_choice>& shown_choices()
{
    // Filtered once, at the first call; the static list lets callers hold references and spans to
    // it.
    static const std::vector<fighter_choice> choices = [] {
        std::vector<fighter_choice> shown;
        for (const fighter_choice& choice : all_choices()) {
            if (is_shown_as_chosen(choice)) {
                shown.push_back(choice);
            }
        }
        return shown;
    }();
    return choices;
}

namespace {

template <typename Value, std::size_t count>
std::size_t place_in(const std::array<Value, count>& list, Value value)
{
    // A value not in the list gives the list's size, one past the last valid place.
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), value) - list.begin());
}

} // namespace

// Fills the sheets and weights from the one sweep every search makes.
class sheet_recorder : public domain_visitor {
public:
    explicit sheet_recorder(status_sheets& sheets)
        : sheets_(sheets)
    {
    }

    bool keep(const domain_block& block, std::size_t choice_at, const fighter_sheet& sheet)
    {
        sheets_.sheets_[sheets_.block_index(block.height, block.cut) * sheets_.choices_ + choice_at]
            = sheet;
        return true;
    }

    void weigh(
        const domain_block& block, body_build build, std::size_t choice_at, std::int32_t weight)
    {
        // Weights have a build dimension that sheets lack. With 4 builds and 10 choices, say,
        // block 7, build 2, choice 4 lands at (7 * 4 + 2) * 10 + 4 = 304.
        const std::size_t build_at
            = sheets_.block_index(block.height, block.cut) * every_build.size()
            + status_sheets::index_of(build);
        sheets_.weights_[build_at * sheets_.choices_ + choice_at] = weight;
    }

private:
    status_sheets& sheets_;
};

status_sheets::status_sheets(std::int32_t status)
    : status_(status)
{
    const std::vector<fighter_choice>& choices = shown_choices();
    choices_ = choices.size();
    const std::size_t blocks = every_height.size() * every_cut.size();
    // Both arrays need their full size before the sweep, because the recorder assigns by index and
    // never appends.
    sheets_.resize(blocks * choices_);
    weights_.resize(blocks * every_build.size() * choices_);
    domain_range range;
    range.first_status = status;
    range.last_status = status;
    range.choices = choices;
    sheet_recorder recorder(*this);
    sweep_domain(range, recorder);
}

std::size_t status_sheets::index_of(body_build build)
{
    return place_in(every_build, build);
}

std::size_t status_sheets::block_index(std::int32_t height, cut_level cut) const
{
    // Relies on every_height rising in steps of one from its front. With 3 cuts, the third height
    // and second cut give 2 * 3 + 1 = 7.
    return static_cast<std::size_t>(height - every_height.front()) * every_cut.size()
        + place_in(every_cut, cut);
}

std::vector<std::size_t> status_sheets::places_of(std::span<const fighter_choice> choices) const
{
    const std::vector<fighter_choice>& shown = shown_choices();
    std::vector<std::size_t> places;
    // Carrying the place forward makes this a single pass over the shown list. The choices must
    // therefore be shown ones in the same order; one out of order would not be found.
    std::size_t next = 0;
    for (const fighter_choice& choice : choices) {
        // Both lists are in the buttons' order, so each place is found after the last.
        next = static_cast<std::size_t>(
            std::find(shown.begin() + static_cast<std::ptrdiff_t>(next), shown.end(), choice)
            - shown.begin());
        places.push_back(next);
    }
    return places;
}

} // namespace varnholt::planner
