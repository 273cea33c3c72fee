/*
 * Tries single changes to one fighter and reports what each does to the figures. what_if hands the
 * fighter to a change_list, which copies the current design for every change, alters one member,
 * has make_row compute the result and stores the differences from the present figures.
 * sort_changes and what_if_line then work on the finished list. They all index the differences by
 * a figure's value, which is valid only while figure_names is in the order of those values.
 */
#include "what_if.h"

#include "aps.h"
#include "choice_names.h"
#include "domain.h"
#include "form_layout.h"
#include "vocabulary.h"

#include <algorithm>

namespace varnholt::planner {

namespace {

// The differences are kept by a figure's value, which is its place in figure_names.
constexpr bool figures_in_their_values_order()
{
    // Checked at compile time, because add fills the differences by place in figure_names while
    // sort_changes, figure_label and what_if_line look them up by value. Reordering the table
    // alone would otherwise attach differences to the wrong figures.
    for (std::size_t i = 0; i < figure_names.size(); ++i) {
        if (static_cast<std::size_t>(figure_names[i].value) != i) {
            return false;
        }
    }
    return true;
}
static_assert(figures_in_their_values_order());

// The inputs make_row needs, kept apart from the computed sheet so that a change can be made
// through a member pointer.
struct design {
    std::int32_t status;
    std::int32_t height;
    cut_level cut;
    body_build build;
    fighter_choice choice;
};

// Holds the starting fighter, which stays as the constructor left it, and collects the changes in
// the order they are added.
class change_list {
public:
    explicit change_list(const fighter_row& now)
        : now_(now)
    {
        // Puts a Flasher's KP at the level in force. add_each then skips that level as the current
        // one, and a change to another template starts from it.
        now_.choice.kp = effective_kp(now.choice);
    }

    // Adds one change for each value except the current one. Exactly one member pointer must be
    // given: the design's own is used if set, otherwise the choice's, which is applied without a
    // test for null.
    template <typename Value>
    void add_each(std::string_view control, std::string_view option, Value current,
        Value design::*member_of_design = nullptr,
        Value fighter_choice::*member_of_choice = nullptr)
    {
        for (const choice_words<Value>& row : words_of<Value>()) {
            if (row.value == current) {
                continue;
            }
            // A fresh copy for each value, so changes never build up on one another.
            design d = design_now();
            if (member_of_design) {
                d.*member_of_design = row.value;
            } else {
                d.choice.*member_of_choice = row.value;
            }
            // Templates are passed with no control and are named by their caption alone.
            const std::string name
                = control.empty() ? std::string(row.caption) : choice_name(control, row.caption);
            add(name, option, std::string(row.spelling), d);
        }
    }

    void add_number(std::string_view control, std::string_view option, std::int32_t design::*member,
        std::int32_t value)
    {
        design d = design_now();
        d.*member = value;
        add(choice_name(control, std::to_string(value)), option, std::to_string(value), d);
    }

    const fighter_row& now() const { return now_; }
    // Moves the list out, so it is to be called once, after the last addition.
    std::vector<what_if_change> take() { return std::move(changes_); }

private:
    design design_now() const
    {
        return { now_.status, now_.height, now_.cut, now_.build, now_.choice };
    }

    void add(std::string name, std::string_view option, std::string value, design d)
    {
        what_if_change c;
        c.name = std::move(name);
        c.option = option;
        c.value = std::move(value);
        // Leaving the Flasher keeps the "A lot" it forced, as the window's buttons do.
        c.tried = make_row(d.status, d.height, d.cut, d.build, d.choice);
        c.tried.choice.kp = effective_kp(d.choice);
        // Looks at the present template, not the tried one: KP changes of a Flasher are marked,
        // while a change to or from Flasher is an ordinary one with its own differences.
        c.forced_kp = option == "kp" && now_.choice.which == fighter_template::flasher;
        for (std::size_t i = 0; i < figure_names.size(); ++i) {
            const sort_field f = figure_names[i].value;
            c.difference[i] = figure(c.tried.sheet, f) - figure(now_.sheet, f);
        }
        changes_.push_back(std::move(c));
    }

    fighter_row now_;
    std::vector<what_if_change> changes_;
};

// The Status after this one whose total APs are higher; none once they stop growing.
std::optional<std::int32_t> next_status_with_more_aps(std::int32_t status)
{
    // Starts at the next Status and steps up until the total rises, since a step need not add an
    // AP. Capping the start first means a Status at or above the highest distinct one skips the
    // loop, and adding 1 cannot overflow.
    for (std::int32_t next = std::min(status, highest_distinct_status) + 1;
         next <= highest_distinct_status; ++next) {
        if (calc_aps(next) > calc_aps(status)) {
            return next;
        }
    }
    return std::nullopt;
}

// Only KP, CHN and CND are both a choice and a figure; the option's name serves to find the
// figure. Other options have no stat of their own.
std::optional<sort_field> own_stat(std::string_view option)
{
    if (option == choice_name(choice_field::kp) || option == choice_name(choice_field::chn)
        || option == choice_name(choice_field::cnd)) {
        return find_figure(option);
    }
    return std::nullopt;
}

} // namespace

std::vector<what_if_change> what_if(const fighter_row& now)
{
    change_list list(now);
    // Read from the list, not from the argument, so that a Flasher's KP is the one in force. The
    // reference stays valid because additions touch only the collected changes.
    const fighter_row& n = list.now();
    list.add_each<fighter_template>(
        "", choice_name(choice_field::which), n.choice.which, nullptr, &fighter_choice::which);
    list.add_each<stat_bias>(
        "gbbias", choice_name(choice_field::bias), n.choice.bias, nullptr, &fighter_choice::bias);
    list.add_each<kp_level>(
        "gbkp", choice_name(choice_field::kp), n.choice.kp, nullptr, &fighter_choice::kp);
    list.add_each<level>(
        "gbchn", choice_name(choice_field::chn), n.choice.chn, nullptr, &fighter_choice::chn);
    list.add_each<level>(
        "gbcnd", choice_name(choice_field::cnd), n.choice.cnd, nullptr, &fighter_choice::cnd);
    list.add_each<cut_level>("Label5", choice_name(choice_field::cut), n.cut, &design::cut);
    list.add_each<body_build>("Label8", choice_name(choice_field::build), n.build, &design::build);
    // At either end of the range only the height that still exists is offered, so a fighter of the
    // shortest height gets just the step up.
    if (n.height > shortest_height) {
        list.add_number("Label6", choice_name(choice_field::height), &design::height, n.height - 1);
    }
    if (n.height < tallest_height) {
        list.add_number("Label6", choice_name(choice_field::height), &design::height, n.height + 1);
    }
    if (const auto next = next_status_with_more_aps(n.status)) {
        list.add_number("Label7", choice_name(choice_field::status), &design::status, *next);
    }
    return list.take();
}

void sort_changes(std::vector<what_if_change>& changes, sort_field field)
{
    const std::size_t at = static_cast<std::size_t>(field);
    const bool highest_first = is_highest_first(field);
    // Differences of +2, -1 and 0 come out as +2, 0, -1 for a figure that sorts highest first, and
    // as -1, 0, +2 for one that sorts lowest first. A stable sort is needed to keep equal
    // differences in their previous order.
    std::stable_sort(
        changes.begin(), changes.end(), [=](const what_if_change& a, const what_if_change& b) {
            return highest_first ? a.difference[at] > b.difference[at]
                                 : a.difference[at] < b.difference[at];
        });
}

// An overload beside the one that takes a choice_field: that gives the option's name, this the
// wording of the window.
std::string choice_name(std::string_view group_control, std::string_view caption)
{
    return std::string(layout_of(group_control).caption) + " " + std::string(caption);
}

std::string signed_difference(std::int64_t value)
{
    if (value == 0) {
        return "0";
    }
    // The minus sign, not the hyphen: this is a difference read by people.
    return (value > 0 ? "+" : "\u2212") + std::to_string(value > 0 ? value : -value);
}

std::string_view figure_label(sort_field field)
{
    return figure_names[static_cast<std::size_t>(field)].change_label;
}

std::string what_if_line(const what_if_change& change)
{
    std::string line = change.name + ": ";
    // The differences are not consulted here; the line gives the reason why the pick has no
    // effect.
    if (change.forced_kp) {
        return line + "no change, as a " + std::string(caption_of(fighter_template::flasher))
            + " always has \"" + std::string(caption_of(kp_level::a_lot)) + "\"";
    }
    std::vector<sort_field> order;
    const std::optional<sort_field> own = own_stat(change.option);
    if (own) {
        order.push_back(*own);
    }
    // The own stat is already in front and is skipped here. When there is none, the comparison
    // with the empty optional is unequal for every figure, so all are taken in table order.
    for (const auto& f : figure_names) {
        if (f.value != own) {
            order.push_back(f.value);
        }
    }
    std::string parts;
    for (const sort_field f : order) {
        const std::int64_t d = change.difference[static_cast<std::size_t>(f)];
        // Unchanged figures are left out; if none is left, parts stays empty and the line ends in
        // "no change".
        if (d != 0) {
            parts += (parts.empty() ? "" : ", ") + std::string(figure_label(f)) + " "
                + signed_difference(d);
        }
    }
    return line + (parts.empty() ? "no change" : parts);
}

} // namespace varnholt::planner
