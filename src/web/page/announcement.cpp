/*
 * Collects what a recalculation writes and joins it into one text to be read out. Writes may come
 * in any order, as each fills the slot of its enum value.
 */
#include "announcement.h"

#include "form_controls.h"
#include "form_layout.h"
#include "page_markup.h"

namespace varnholt::web {
namespace {

template <typename Enum> std::size_t at(Enum which)
{
    return static_cast<std::size_t>(which);
}

} // namespace

void results_announcement::output(output_box which, std::string_view text)
{
    outputs_[at(which)] = text;
}

void results_announcement::rating(rating_label which, std::string_view caption)
{
    ratings_[at(which)] = caption;
}

void results_announcement::memo(std::string_view text)
{
    memo_ = text;
}

void results_announcement::checked_by_program(std::string_view group, std::string_view button)
{
    checked_ = std::string(group) + ": " + std::string(button) + " checked. ";
}

std::string results_announcement::text() const
{
    // A pass that stopped early may have written some outputs; they are left out and the memo
    // alone is spoken.
    if (!completed_) {
        return memo_;
    }
    std::string spoken = checked_;
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        spoken += i == 0 ? "" : ", ";
        // The inner lookup finds the box, whose label names the control that holds the caption.
        spoken += layout_of(layout_of(output_names[i]).label).caption;
        spoken += ' ' + outputs_[i];
    }
    spoken += '.';
    for (const std::string& caption : ratings_) {
        spoken += ' ' + caption + '.';
    }
    if (!memo_.empty()) {
        spoken += ' ' + memo_;
    }
    return spoken;
}

} // namespace varnholt::web
