/*
 * Builds each refusal as one sentence from a query_error's fault and details. plan_refusal looks
 * up the key's caption, then lets the fault choose the wording and which details to quote; for a
 * bound that is not a whole number, bound_label adds the figure and the side to the caption. An
 * unknown option ends in unknown_key_refusal, which can also be called directly. No state is kept
 * between calls.
 */
#include "plan_words.h"

#include "figures.h"
#include "plan_captions.h"
#include "quoted.h"

#include <optional>

namespace varnholt::web {
namespace {

using planner::quoted;

// A bound's field as its row and column label it: "Bounds, CND at least".
std::string bound_label(std::string_view key, std::string_view text)
{
    // Without a '=', find gives npos and substr keeps the whole text as the name.
    const std::string_view name = text.substr(0, text.find('='));
    const std::optional<planner::sort_field> figure = planner::find_figure(name);
    // A name find_figure does not know is shown as written. Any key but "min" gets the upper
    // caption, so call this only for "min" or "max".
    return std::string(plan_caption(key)) + ", "
        + std::string(figure ? planner::figure_name(*figure) : name) + " "
        + std::string(key == "min" ? least_caption : most_caption);
}

} // namespace

std::string plan_refusal(const planner::query_error& error, std::string_view key)
{
    using planner::query_fault;
    const planner::query_error::details& d = error.wrong();
    const std::string caption(plan_caption(key));
    const bool bound = key == "min" || key == "max";
    switch (d.fault) {
    case query_fault::not_a_bound:
        return caption + " take a figure and a number, as cnd:12, not " + quoted(d.text) + ".";
    case query_fault::not_whole:
        return (bound ? bound_label(key, d.text) : caption) + ": " + quoted(d.part)
            + " is not a whole number.";
    case query_fault::empty_item:
        return caption + ": the list " + quoted(d.text) + " has an empty item.";
    case query_fault::no_first:
        return caption + ": the range " + quoted(d.part) + " has no first end.";
    case query_fault::no_last:
        return caption + ": the range " + quoted(d.part) + " has no last end.";
    case query_fault::backwards:
        return caption + ": the range " + quoted(d.part) + " runs backwards; write it "
            + quoted(d.other) + ".";
    case query_fault::unknown_name:
        return caption + ": there is no " + quoted(d.part) + "; the names are " + d.other + ".";
    case query_fault::crossed:
        return caption + ", " + d.part + ": " + std::string(least_caption) + " "
            + std::to_string(d.least) + " is above " + std::string(most_caption) + " "
            + std::to_string(d.most) + ", so no fighter can meet both.";
    case query_fault::not_a_count:
        return caption + " takes a whole number of 1 or more, or all, not " + quoted(d.text) + ".";
    case query_fault::missing:
        return caption + " needs a value.";
    // Leaves the switch so that the return below it serves this fault and any value without a
    // case, and every path returns a text.
    case query_fault::unknown_option:
        break;
    }
    return unknown_key_refusal(key);
}

std::string unknown_key_refusal(std::string_view key)
{
    return "The plan has no field " + quoted(key) + ".";
}

} // namespace varnholt::web
