/*
 * Answers each change to the kept fighters as one JSON object. The methods act on list_ and pass
 * the outcome to answer(), which extends the list's own JSON with whether it changed, the text to
 * store if it did, and a message; load() adds whether the stored text could be read.
 */
#include "kept_answer.h"

#include "fighter_row.h"

namespace varnholt::web {

namespace {

constexpr std::string_view unreadable_store
    = "The fighters kept in this browser before cannot be read, so they are left as they are "
      "and not shown. ";
constexpr std::string_view unsaved_from_now
    = " What you keep now lasts until the page is closed; export it to keep it.";

std::string added_words(std::size_t added)
{
    return added == 1 ? std::string("1 fighter added to the kept fighters.")
                      : std::to_string(added) + " fighters added to the kept fighters.";
}

} // namespace

std::string kept_answers::answer(const kept_outcome& outcome, std::string_view message) const
{
    const bool changed = static_cast<bool>(outcome);
    std::string out = list_.json();
    // Drops the closing brace so that more members can follow; list_.json() has to end in one.
    out.pop_back();
    out += std::string(",\"changed\":") + (changed ? "true" : "false");
    if (changed) {
        out += ",\"stored\":" + planner::json_string(list_.stored());
    }
    // An empty message means the outcome's own words, so import passes one when the merge is
    // refused.
    const std::string words = message.empty() ? refusal_message(outcome) : std::string(message);
    return out + ",\"message\":" + planner::json_string(words) + "}";
}

std::string kept_answers::load(std::string_view stored)
{
    // Starting from an empty list keeps a second load from adding to the first.
    list_ = {};
    const kept_outcome read = stored.empty() ? kept_outcome {} : list_.merge(stored);
    const std::string refused = read
        ? std::string {}
        : std::string(unreadable_store) + refusal_message(read) + std::string(unsaved_from_now);
    // A failed read counts as unchanged, so the answer has no "stored" and gives the page nothing
    // to write over the unreadable text.
    std::string out = answer(read, refused);
    out.pop_back();
    return out + ",\"readable\":" + (read ? "true" : "false") + "}";
}

std::string kept_answers::keep(std::string_view name, std::string_view fragment)
{
    return answer(list_.keep(name, fragment));
}

std::string kept_answers::rename(std::size_t at, std::string_view name)
{
    return answer(list_.rename(at, name));
}

std::string kept_answers::remove(std::size_t at)
{
    return answer(list_.remove(at));
}

std::string kept_answers::import(std::string_view text)
{
    const kept_outcome merged = list_.merge(text);
    return answer(merged, merged ? added_words(merged.added) : std::string {});
}

std::string kept_answers::fragment(std::size_t at) const
{
    return list_.fragment(at).value_or(std::string {});
}

std::string storage_full_message()
{
    return refusal_message({ kept_refusal::storage_full });
}

} // namespace varnholt::web
