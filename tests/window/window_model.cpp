/*
 * Works out the screen that a set of inputs should lead to. Both click() and input_event() run
 * recalculate(), which checks the two entry texts, passes the choices to the calculator and
 * overwrites shown_ step by step. An input refused along the way changes at most the memo, so the
 * previous results stay visible. The entry_model edits only change their text and return whether
 * they did, so the caller runs input_event() after a true result. expected() copies shown_ and
 * adds the checked buttons from the group members.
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

namespace varnholt {
namespace {

// The groups' first buttons in radio_button_names(): templates, bias, KP, CHN, CND.
constexpr int group_start[] = { 0, 7, 11, 14, 17, 20 };

// The last entry of group_start, 20, marks the end of the buttons, so radio must be 0 to 19; 20
// would read past the array. Button 12 passes 7 and 11 but not 14, which gives group 2 and member
// 12 - 11 = 1.
int group_of(int radio)
{
    int g = 0;
    while (radio >= group_start[g + 1]) {
        ++g;
    }
    return g;
}

// The view borrows the string's buffer, so it is good only while text lives unchanged.
std::u16string_view utf16(const QString& text)
{
    return { reinterpret_cast<const char16_t*>(text.utf16()),
        static_cast<std::size_t>(text.size()) };
}

QString number(std::int64_t value)
{
    return QString::fromStdString(std::to_string(value));
}

} // namespace

bool typeable(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && !(u >= 0x7f && u <= 0x9f);
}

bool entry_model::insert_at(qsizetype position, const QString& typed)
{
    // With a limit of 3 and "12" present, typing "345" adds just "3". The text must not already
    // exceed the limit, because left() returns the whole string for a negative count.
    const QString fits = typed.left(max_length - text.size());
    text.insert(position, fits);
    return !fits.isEmpty();
}

bool entry_model::replace_all(const QString& typed)
{
    const bool had_text = !text.isEmpty();
    text.clear();
    // insert_at() stands first because had_text would short-circuit past the insertion.
    return insert_at(0, typed) || had_text;
}

bool entry_model::backspace_at_end()
{
    if (text.isEmpty()) {
        return false;
    }
    const qsizetype n = text.size();
    const bool pair = n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate();
    text.chop(pair ? 2 : 1);
    return true;
}

bool entry_model::delete_all()
{
    const bool had_text = !text.isEmpty();
    text.clear();
    return had_text;
}

window_model::window_model()
{
    shown_.eff = QStringLiteral("Damage Efficiency (Stun/End):");
    shown_.per = QStringLiteral("Damage Efficiency% (End):");
    shown_.score = QStringLiteral("Scoring Rating:");
    shown_.memo = QStringLiteral("These descriptions are only small, and \n"
                                 "to get a general idea of the fighter \n"
                                 "type. By no means does that imply \n"
                                 "others can't be created. For more \n"
                                 "detailed information about fighters \n"
                                 "read the help file on my webpage.");
}

bool window_model::checked(int radio) const
{
    const int member = radio - group_start[group_of(radio)];
    switch (group_of(radio)) {
    case 0:
        // An empty optional equals no member, so no template button is checked before the first
        // click.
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
    // The null slot keeps the index equal to the group number; template_ is an optional and is set
    // separately. Button 15 is in group 3, so chn_ becomes 15 - 14 = 1.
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
    // Results assigned before a throw stay in shown_, next to older values for the rest.
    try {
        recalculate();
    } catch (const std::exception& error) {
        // The handler stops where the error arose; the shell reports it.
        errors_ << QString::fromStdString(error.what());
    }
}

void window_model::recalculate()
{
    // Texts that are not yet numbers end the event silently.
    if (chk_number(utf16(status.text)) != 0 || chk_number(utf16(height.text)) != 0) {
        return;
    }
    // Only ASCII is left, so the bytes are the characters.
    const std::string status_text = status.text.toStdString();
    const std::string height_text = height.text.toStdString();
    // The first failed check picks the memo, so a negative status hides a bad height. Heights -2
    // and 25 themselves pass.
    if (str_to_int(status_text) < 0) {
        shown_.memo = QStringLiteral("Not enough APs");
        return;
    }
    if (str_to_int(height_text) > 25) {
        shown_.memo = QStringLiteral("Too Tall");
        return;
    }
    if (str_to_int(height_text) < -2) {
        shown_.memo = QStringLiteral("Too Short");
        return;
    }
    const std::int32_t s = str_to_int(status_text);
    // This tests for a missing choice, not for zero: template 0 passes.
    if (!template_) {
        shown_.memo = QStringLiteral("Please select a fighter type!");
        return;
    }
    const auto which = static_cast<fighter_template>(*template_);
    fighter_inputs in;
    in.height = str_to_int(height_text);
    in.cut = static_cast<cut_level>(cut_index);
    in.build = static_cast<body_build>(build_index);
    // The casts take button positions as enum values, so both must keep the same order.
    in.choice = { which, static_cast<stat_bias>(bias_), static_cast<kp_level>(kp_),
        static_cast<level>(chn_), static_cast<level>(cnd_) };
    const std::int32_t t = calc_aps(s);
    const fighter_stats f = calc_template(t, in);
    if (which == fighter_template::flasher) {
        kp_ = static_cast<int>(kp_level::a_lot); // and it stays for the next template
    }
    // Each result shows as soon as it is known.
    shown_.str = number(f.str);
    shown_.kp = number(f.kp);
    shown_.spd = number(f.spd);
    shown_.agl = number(f.agl);
    shown_.chn = number(f.chn);
    shown_.cnd = number(f.cnd);
    const std::int64_t end = end_rating(f);
    const std::int64_t stun = stun_rating(f);
    shown_.eff
        = QStringLiteral("Damage Efficiency (End/Stun): ") + number(end) + u'/' + number(stun);
    shown_.per = QStringLiteral("Damage Efficiency% (End): ")
        + number(end_percentage(f, t, in.height)) + u'%';
    shown_.score = QStringLiteral("Scoring Rating: ") + number(scoring_rating(f));
    shown_.weight = number(calc_weight(f.str, f.agl, in.build_offset(), in.height));
    // kp_ is read again because the flasher branch may have changed it after in was filled.
    shown_.memo = QString::fromStdString(compose_description(
        { which, in.choice.bias, static_cast<kp_level>(kp_), in.choice.chn, in.choice.cnd }));
}

screen window_model::expected() const
{
    screen s = shown_;
    // The list is rebuilt in radio_button_names() order, as window_page::shown() does, because
    // comparing screens depends on order.
    s.checked.clear();
    for (int radio = 0; radio < radio_button_names().size(); ++radio) {
        if (checked(radio)) {
            s.checked << radio_button_names()[radio];
        }
    }
    return s;
}

} // namespace varnholt
