/*
 * Works out the screen a window must show by applying a person's edits and clicks to plain data.
 * The entry boxes change only their own text and report whether the change event comes, and a true
 * result calls for a run of input_event(), which click() starts by itself. Each run reads the
 * entries and the chosen buttons and overwrites parts of one kept screen, so a run that stops
 * early leaves the older results standing. expected() copies that screen and adds the checked
 * buttons. Errors gather in a list that is never emptied here.
 */
#include "window_model.h"

#include "aps.h"
#include "chk_number.h"
#include "description.h"
#include "ratings.h"
#include "str_to_int.h"
#include "templates.h"
#include "weight.h"

#include <exception>

namespace varnholt::model {
namespace {

// The groups' first buttons in radio_button_names(): templates, bias, KP, CHN, CND.
constexpr int group_start[] = { 0, 7, 11, 14, 17, 20 };

int group_of(int radio)
{
    // The closing 20 in group_start ends this loop, so radio must lie in 0 .. 19. Radio 12 passes
    // 7 and 11 but not 14, which gives group 2.
    int g = 0;
    while (radio >= group_start[g + 1]) {
        ++g;
    }
    return g;
}

bool high_surrogate(char16_t c)
{
    return c >= 0xd800 && c <= 0xdbff;
}

bool low_surrogate(char16_t c)
{
    return c >= 0xdc00 && c <= 0xdfff;
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace

const std::array<const char*, 20>& radio_button_names()
{
    // The position of a name is its radio number, and group_start cuts the same order into groups,
    // so the two must change together.
    static constexpr std::array<const char*, 20> names { "slugger", "clincher", "ropist", "dancer",
        "sissy", "flasher", "balanced", "bias1", "bias2", "bias3", "bias4", "kp1", "kp2", "kp3",
        "chn1", "chn2", "chn3", "cnd1", "cnd2", "cnd3" };
    return names;
}

bool typeable(char16_t c)
{
    return c >= 0x20 && !(c >= 0x7f && c <= 0x9f);
}

std::u16string_view entry_model::fitting(std::u16string_view typed) const
{
    // Without the comparison the unsigned subtraction would wrap for a text already over the
    // limit. With a limit of 3 and "12" present the room is 1, and "345" is cut to "3".
    const std::size_t room = max_length > text.size() ? max_length - text.size() : 0;
    if (typed.size() <= room) {
        return typed;
    }
    std::u16string_view fits = typed.substr(0, room);
    // A cut behind the first half of a surrogate pair gives up that half too. With room for 1
    // unit, a typed pair then fits as nothing at all.
    if (!rules->limit_splits_pairs && !fits.empty() && high_surrogate(fits.back())) {
        fits.remove_suffix(1);
    }
    return fits;
}

// An edit took place, which raises the event unless the toolkit looks at the text itself.
bool entry_model::edited(const std::u16string& before) const
{
    return rules->unchanged_text_raises || text != before;
}

bool entry_model::insert_at(std::size_t position, std::u16string_view typed)
{
    const std::u16string before = text;
    const std::u16string_view fits = fitting(typed);
    // position may be at most text.size(), or insert() throws std::out_of_range.
    text.insert(position, fits);
    return !fits.empty() && edited(before);
}

bool entry_model::replace_all(std::u16string_view typed)
{
    const std::u16string before = text;
    // The text goes before fitting() measures the room, so the new text gets the whole limit.
    // Typing "5" over "5" then raises the event only under unchanged_text_raises, and nothing over
    // nothing never does.
    text.clear();
    const std::u16string_view fits = fitting(typed);
    text = fits;
    return (!before.empty() || !fits.empty()) && edited(before);
}

bool entry_model::backspace_at_end()
{
    if (text.empty()) {
        return false;
    }
    const std::size_t n = text.size();
    // The last two units must be a high and then a low surrogate to go together; a lone half is
    // removed as one unit.
    const bool pair = n >= 2 && low_surrogate(text[n - 1]) && high_surrogate(text[n - 2]);
    text.resize(n - (pair ? 2 : 1));
    return true;
}

bool entry_model::delete_all()
{
    const bool had_text = !text.empty();
    text.clear();
    return had_text;
}

// The entries hold the address of rules_, which is why a model can't be copied: the copy's entries
// would still point at the first model's rules.
window_model::window_model(entry_rules rules)
    : rules_(rules)
{
    shown_.eff = "Damage Efficiency (Stun/End):";
    shown_.per = "Damage Efficiency% (End):";
    shown_.score = "Scoring Rating:";
    shown_.memo = "These descriptions are only small, and \n"
                  "to get a general idea of the fighter \n"
                  "type. By no means does that imply \n"
                  "others can't be created. For more \n"
                  "detailed information about fighters \n"
                  "read the help file on my webpage.";
}

bool window_model::checked(int radio) const
{
    // An empty template_ equals no member, so the first group can have no checked button, while
    // the other four always hold a choice.
    const int member = radio - group_start[group_of(radio)];
    switch (group_of(radio)) {
    case 0:
        return template_ == member;
    case 1:
        return bias_ == member;
    case 2:
        return kp_ == member;
    case 3:
        return chn_ == member;
    default:
        return cnd_ == member;
    }
}

void window_model::click(int radio)
{
    if (checked(radio)) {
        return;
    }
    const int member = radio - group_start[group_of(radio)];
    // The first slot is null because template_ is an optional and is set on its own branch. Radio
    // 9 is member 2 of group 1 and sets bias_ to 2.
    int* const groups[] = { nullptr, &bias_, &kp_, &chn_, &cnd_ };
    if (group_of(radio) == 0) {
        template_ = member;
    } else {
        *groups[group_of(radio)] = member;
    }
    input_event();
}

void window_model::input_event()
{
    try {
        recalculate();
    } catch (const std::exception& error) {
        // The handler stops where the error arose; the shell reports it.
        errors_.emplace_back(error.what());
    }
}

void window_model::recalculate()
{
    // Texts that are not yet numbers end the event silently.
    if (chk_number(status.text) != 0 || chk_number(height.text) != 0) {
        return;
    }
    // Only ASCII is left, so the bytes are the characters.
    const std::string status_text(status.text.begin(), status.text.end());
    const std::string height_text(height.text.begin(), height.text.end());
    // Status is converted and judged before the height is converted, so a negative Status hides a
    // bad height. Each of these stops replaces the memo alone.
    if (str_to_int(status_text) < 0) {
        shown_.memo = "Not enough APs";
        return;
    }
    if (str_to_int(height_text) > 25) {
        shown_.memo = "Too Tall";
        return;
    }
    if (str_to_int(height_text) < -2) {
        shown_.memo = "Too Short";
        return;
    }
    const std::int32_t s = str_to_int(status_text);
    if (!template_) {
        shown_.memo = "Please select a fighter type!";
        return;
    }
    // The casts here and below need the members of each group to stand in the order of the
    // matching enumeration.
    const auto which = static_cast<fighter_template>(*template_);
    fighter_inputs in;
    in.height = str_to_int(height_text);
    in.cut = static_cast<cut_level>(cut_index);
    in.build = static_cast<body_build>(build_index);
    in.choice = { which, static_cast<stat_bias>(bias_), static_cast<kp_level>(kp_),
        static_cast<level>(chn_), static_cast<level>(cnd_) };
    const std::int32_t t = calc_aps(s);
    const fighter_stats f = calc_template(t, in);
    // in.choice was filled earlier and keeps the KP level the person chose, so the memo below
    // reads kp_ to describe a flasher with a lot of KP.
    if (which == fighter_template::flasher) {
        kp_ = static_cast<int>(kp_level::a_lot); // and it stays for the next template
    }
    // Each result shows as soon as it is known.
    shown_.outputs = { number(f.str), number(f.kp), number(f.spd), number(f.agl), number(f.chn),
        number(f.cnd), number(calc_weight(f.str, f.agl, in.build_offset(), in.height)) };
    const std::int64_t end = end_rating(f);
    const std::int64_t stun = stun_rating(f);
    shown_.eff = "Damage Efficiency (End/Stun): " + number(end) + '/' + number(stun);
    shown_.per = "Damage Efficiency% (End): " + number(end_percentage(f, t, in.height)) + '%';
    shown_.score = "Scoring Rating: " + number(scoring_rating(f));
    shown_.memo = compose_description(
        { which, in.choice.bias, static_cast<kp_level>(kp_), in.choice.chn, in.choice.cnd });
}

screen window_model::expected() const
{
    screen s = shown_;
    // The names are gathered anew from the groups, in window order, because shown_ never receives
    // them.
    s.checked.clear();
    for (int radio = 0; radio < static_cast<int>(radio_button_names().size()); ++radio) {
        if (checked(radio)) {
            s.checked.emplace_back(radio_button_names()[static_cast<std::size_t>(radio)]);
        }
    }
    return s;
}

} // namespace varnholt::model
