#include "plan_query.h"

#include "choice_names.h"
#include "entries.h"
#include "entry_checks.h"
#include "entry_error.h"
#include "errors.h"
#include "plan_words.h"
#include "query_error.h"
#include "query_pairs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace varnholt::web {

namespace {

// Far longer than any plan the page composes; a longer text is not read.
constexpr std::size_t longest_plan = 2000;

constexpr std::string_view link_prefix = "plan.";

// The plan's pairs; an empty one says nothing.
std::vector<std::string_view> pairs_of(std::string_view text)
{
    std::vector<std::string_view> pairs;
    for (const std::string_view pair : pairs_in(text)) {
        if (!pair.empty()) {
            pairs.push_back(pair);
        }
    }
    return pairs;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// "%2C" as ","; a '%' without two hex digits stays as it is, for the option to refuse.
std::string percent_decoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hex_digit(text[i + 1]) : -1;
        const int low = high >= 0 ? hex_digit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The characters a link's value keeps as they are; the rest are percent-encoded.
constexpr std::string_view plain_in_link = "-_.~:,";

// One pair of the link, both sides percent-encoded, the key prefixed.
void append_link_pair(
    std::string& out, std::string_view prefix, std::string_view key, std::string_view value)
{
    append_pair(out, std::string(prefix) + percent_encoded(key, plain_in_link),
        percent_encoded(value, plain_in_link));
}

// A pair without a '=' is a key with an empty value.
plan_pair decoded_pair(std::string_view pair)
{
    const written_pair p = split_pair(pair);
    return { percent_decoded(p.key), percent_decoded(p.value.value_or("")) };
}

bool is_query_key(std::string_view key)
{
    return std::any_of(planner::query_options.begin(), planner::query_options.end(),
        [key](std::string_view option) { return option.substr(2) == key; });
}

void add_error(std::vector<plan_error>& errors, std::string_view key, std::string message)
{
    const bool known = std::any_of(
        errors.begin(), errors.end(), [key](const plan_error& e) { return e.key == key; });
    if (!known) {
        errors.push_back({ std::string(key), std::move(message) });
    }
}

// min and max take FIELD:V, which reads better in a link than --min's FIELD=V.
std::string option_value(std::string_view key, std::string value)
{
    if (key == "min" || key == "max") {
        if (const std::size_t colon = value.find(':'); colon != std::string::npos) {
            value[colon] = '=';
        }
    }
    return value;
}

void read_pair(planner::table_query& query, std::vector<plan_error>& errors, const plan_pair& p)
{
    if (!is_query_key(p.key)) {
        add_error(errors, p.key, unknown_key_refusal(p.key));
        return;
    }
    if (p.key == "top" && p.value == "all") {
        query.top.reset();
        return;
    }
    try {
        planner::read_query_option(query, "--" + p.key, option_value(p.key, p.value));
    } catch (const planner::query_error& e) {
        add_error(errors, p.key, plan_refusal(e, p.key));
    }
}

// Which entry the window refuses: the Status is checked with a height it admits.
std::string_view refused_entry(const planner::table_query& query)
{
    const std::string_view status = planner::choice_name(planner::choice_field::status);
    try {
        return check_entries(*query.status_text, "0").admitted()
            ? planner::choice_name(planner::choice_field::height)
            : status;
    } catch (const conversion_error&) {
        return status;
    }
}

void check_plan(const planner::table_query& query, read_plan& plan)
{
    try {
        planner::check_query(query);
    } catch (const planner::query_error& e) {
        const std::string_view key = !query.status_text
            ? planner::choice_name(planner::choice_field::status)
            : !query.heights ? planner::choice_name(planner::choice_field::height)
                             : "max";
        add_error(plan.errors, key, plan_refusal(e, key));
        return;
    }
    try {
        plan.search = planner::admitted_search(query);
    } catch (const planner::entry_error& e) {
        add_error(plan.errors, refused_entry(query), e.what());
    } catch (const conversion_error& e) {
        add_error(plan.errors, refused_entry(query), e.what());
    }
}

// A plan read and checked, with the query as read for the fields to show.
struct checked_plan {
    read_plan plan;
    planner::table_query query;
};

checked_plan check_plan_text(std::string_view text)
{
    checked_plan checked;
    if (text.size() > longest_plan) {
        checked.plan.errors.push_back({ "", "The plan is longer than any the page writes." });
        return checked;
    }
    checked.query.top = page_top;
    for (const std::string_view pair : pairs_of(text)) {
        read_pair(checked.query, checked.plan.errors, decoded_pair(pair));
    }
    if (checked.plan.errors.empty()) {
        check_plan(checked.query, checked.plan);
    }
    return checked;
}

// The query as the page's fields hold it, so that they show every form the options take: each
// key once in the options' order, a set as the items it ticks ("any" for all), a bound as
// FIELD:V with the field as its row spells it.
std::string fields_text(const planner::table_query& query)
{
    const planner::table_choices& c = query.choices;
    // In the order of their names.
    const std::array<std::string, planner::choice_field_names.size()> choices { *query.status_text,
        query.heights->text, planner::item_names<cut_level>(c.cuts),
        planner::item_names<body_build>(c.builds),
        planner::item_names<fighter_template>(c.templates),
        planner::item_names<stat_bias>(c.biases), planner::item_names<kp_level>(c.kps),
        planner::item_names<level>(c.chns), planner::item_names<level>(c.cnds) };
    std::vector<std::pair<std::string_view, std::string>> pairs;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        pairs.emplace_back(planner::choice_field_names[i], choices[i]);
    }
    for (const planner::figure_bound& b : query.bounds) {
        const std::string field(planner::figure_name(b.field));
        if (b.least) {
            pairs.emplace_back("min", field + ":" + std::to_string(*b.least));
        }
        if (b.most) {
            pairs.emplace_back("max", field + ":" + std::to_string(*b.most));
        }
    }
    if (query.sort) {
        pairs.emplace_back("sort", planner::figure_name(*query.sort));
    }
    pairs.emplace_back("top", query.top ? std::to_string(*query.top) : "all");
    std::string text;
    for (const auto& [key, value] : pairs) {
        append_link_pair(text, "", key, value);
    }
    return text;
}

} // namespace

std::string percent_encoded(std::string_view text, std::string_view plain)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const bool alphanumeric
            = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || plain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 0xf];
        }
    }
    return out;
}

std::vector<plan_pair> plan_pairs(std::string_view text)
{
    std::vector<plan_pair> pairs;
    for (const std::string_view pair : pairs_of(text)) {
        pairs.push_back(decoded_pair(pair));
    }
    return pairs;
}

read_plan read_plan_query(std::string_view text)
{
    return check_plan_text(text).plan;
}

std::string plan_link(std::string_view text)
{
    if (!read_plan_query(text).errors.empty()) {
        return {};
    }
    std::string link;
    for (const std::string_view pair : pairs_of(text)) {
        const plan_pair p = decoded_pair(pair);
        append_link_pair(link, link_prefix, p.key, p.value);
    }
    return link;
}

std::string plan_from_fragment(std::string_view fragment)
{
    if (fragment.size() > longest_plan) {
        return {};
    }
    std::string plan;
    for (const std::string_view pair : pairs_of(fragment)) {
        if (pair.starts_with(link_prefix)) {
            plan += plan.empty() ? "" : "&";
            plan += pair.substr(link_prefix.size());
        }
    }
    if (plan.empty()) {
        return {};
    }
    const checked_plan checked = check_plan_text(plan);
    if (!checked.plan.errors.empty()) {
        return {};
    }
    // Table's defaults written out may make a plan near the limit too long to read back.
    std::string fields = fields_text(checked.query);
    const std::string link = plan_link(fields);
    return !link.empty() && link.size() <= longest_plan ? fields : std::string();
}

std::string fighter_part(std::string_view fragment)
{
    // Empty pairs stay, for the fighter's reader to refuse as before.
    std::vector<std::string_view> part;
    for (const std::string_view pair : pairs_in(fragment)) {
        if (!pair.starts_with(link_prefix)) {
            part.push_back(pair);
        }
    }
    return joined_at(part, '&');
}

} // namespace varnholt::web
