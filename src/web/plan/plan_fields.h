#pragma once

// The Plan view's fields as its script reads them, and the plan's query made of them: the script
// hands every field over as it holds it, one a line in the form's order,
// "TYPE\tKEY\tFIGURE\tCHECKED\tVALUE": the control's type ("text", "select-one", "checkbox"), its
// data-key, the figure a bound is of (else empty), "1" for a ticked box (else empty) and its value.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

struct plan_field {
    std::string type;
    std::string key;
    std::string figure;
    bool checked = false;
    std::string value;

    bool is_box() const { return type == "checkbox"; }
};

std::vector<plan_field> read_fields(std::string_view text);

// The query of plan_query.h, pairs in the fields' order, values percent-encoded: a set of boxes as
// the items ticked or "any" for none, a bound as FIGURE:V or nothing when empty, a list left on
// its empty item as nothing, any other field as typed.
std::string fields_query(const std::vector<plan_field>& fields);

// The places of the fields that show a refusal of that key: not a box, nor an empty bound.
std::vector<std::size_t> refused_fields(
    const std::vector<plan_field>& fields, std::string_view key);

// What the fields hold once filled from a link's plan, one per field in their order: "1" or "" for
// a box, the text for the rest (a bound of another figure emptied). None when the fragment carries
// no plan the page takes.
std::vector<std::string> fields_from_fragment(
    std::string_view fragment, const std::vector<plan_field>& fields);

// One line for a fragment that carries a plan the page cannot take, which it passes over; empty
// when it carries none, or one it takes.
std::string unread_plan_note(std::string_view fragment);

} // namespace varnholt::web
