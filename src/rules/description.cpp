/*
 * Composes the text for one fighter_choice by running a fixed list of steps over it. A step pairs
 * a condition with a text and either starts the memo over or adds to it; compose_description walks
 * the list from front to back. The order carries the logic: the steps of one template stand
 * together, general text first and special cases after, and those for chin and conditioning come
 * last, so they extend whatever template text survived. Conditions look at the choice alone, never
 * at the memo so far, and a call changes no shared state, so equal choices give equal text.
 */
#include "description.h"

#include <array>

namespace varnholt {
namespace {

// The little-KP steps append and stand after the bias steps of their template, which replace. Put
// before them, the sentence would be lost: an agile Slugger with a little KP would show step 2
// alone instead of steps 2 and 3.
enum class action { replace, append };

// Steps are not exclusive; several may apply to one choice, and the last replace among them
// decides the main text. A Slugger with an AGL bias and a lot of KP skips step 1, takes step 2,
// skips step 3 and ends with step 4, so a lot of KP outranks the bias. Clincher and Balanced
// follow the same pattern. A new special case therefore belongs after the texts it must override
// and before the sentences that should follow it.
struct description_step {
    // Matters only once the condition holds; a step that does not apply neither clears nor extends
    // the memo.
    action act;
    // A plain function pointer, to which a lambda converts only if it captures nothing. That
    // conversion works in constant expressions, which lets the whole table be constexpr. It is
    // called without a null test, so the array size must match the number of steps written: a
    // larger size would leave empty steps at the end with nothing to call.
    bool (*applies)(const fighter_choice&);
    // Points at a string literal, which lives as long as the program, so the table owns no text.
    // It must not be null, because the memo is assigned or extended from it as a C string.
    const char* text;
};

// Clincher and Slugger share their little-KP sentence.
constexpr const char* little_kp_ko
    = " With a little KP, these fighters can KO their opponent more quickly.";

// The steps run in order; a later replace wipes out what earlier steps wrote. Every appended
// sentence carries its own leading blank, and doubled blanks are part of the texts.
// clang-format off
    constexpr std::array<description_step, 28> steps { {
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::slugger && c.kp != kp_level::a_lot; },
        "SLUGGER: Best Build: Very Heavy. These fighters specialise in tiring and KOing opponents with their large STR. Use tactics like 4B/9/7 (inside), then 5H/11/4 (inside) when they are tired to KO them." }, // 1
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::slugger && c.bias == stat_bias::agl; },
        "AGILE SLUGGER: Best Build: Very Heavy. These are the most endurance efficent fighters in the game, that is, opponents will almost always have less endurance than you do." }, // 2
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::slugger && c.kp == kp_level::a_little; },
        little_kp_ko }, // 3
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::slugger && c.kp == kp_level::a_lot; },
        "KP SLUGGER Best Build: Very Heavy. Similar to a flasher except they have higher CND, this allows them to hang around for longer. They can use 5H/10/5 (inside) to stun the opponent while wearing them down to KO." }, // 4
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::clincher && c.kp != kp_level::a_lot; },
        "CLINCHER: Best Build: Very Heavy.  These fighters specialise in tiring and KOing oppoents with their incredibly large STR. Use tactics like 4B/9/7 (clinch) to increase defence, then 5H/11/4 (clinch) when they are tired. When clinchers use clinch they become much more efficient, appox 80%." }, // 5
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::clincher && c.bias == stat_bias::str; },
        "FREAK CLINCHER: Best Build: Very Heavy.  These fighters can ONLY use clinch, but they get plenty of AGL from their large STR advantage. Vs any fighter with good STR and AGL the freak clincher will have a very painful fight. Clinching makes freak clinchers efficient to appox 65%." }, // 6
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::clincher && c.bias == stat_bias::agl; },
        "AGILE CLINCHER: Best Build: Very Heavy.  These clinchers can use clinch against strong fighters or inside against weak fighters. They are the most efficient of clinchers with almost 100% efficiency when they are clinching. They are among the most feared of high level fighters, known for destroying careers." }, // 7
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::clincher && c.kp == kp_level::a_little; },
        little_kp_ko }, // 8
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::clincher && c.kp == kp_level::a_lot; },
        "KP CLINCHER: Best Build: Very Heavy.  These fighters aren't very popular, their STR is too low for them to use clinch effectively." }, // 9
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::ropist && c.kp != kp_level::a_lot; },
        "ROPIST: Best Build: Very Heavy.  These fighters specialise reducing opponent AGL by using ropes. Use tactics like 5B/8/7 (ropes) and 7/5/8 (ropes) to deal damage and win rounds respectively. Using ring or ropes brings their efficiency close to 100%." }, // 10
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::ropist && c.kp == kp_level::a_little; },
        " With a little KP, these fighters defensive capabilities rise immeasurably since an opponents allout attempt should leave you standing." }, // 11
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::ropist && c.kp == kp_level::a_lot; },
        "KP ROPIST: Best Build: Very Heavy.  These fighters will usually have lowish SPD, but high AGL and KP make them an attacking fighter anyway." }, // 12
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::dancer && c.kp != kp_level::a_lot; },
        "DANCER: Best Build: Any.  These fighters specialise in winning fights on points, what STR they have is for defensive purposes. Use tactics like 7/3/10 while using the ring or feinting. Usually tall and when using ring or outside have efficiency appox 80%." }, // 13
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::dancer && c.kp == kp_level::a_little; },
        " With a little KP allout attempts vs these fighters a little risky but it should leave you standing." }, // 14
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::dancer && c.kp == kp_level::a_lot; },
        "KP DANCER: Best Build: Very Light.  These fighters are very popular and well know for their versitility. Their STR & KP is high enough to use as an offensive weapon if their good SPD and AGL won't win them a fight on points." }, // 15
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::sissy && c.kp != kp_level::a_lot; },
        "SISSY:  Best Build: Very Light. These fighters have almost no STR. All their APs are invested in SPD, AGL & HGT, making them point scoring machines. Lowest efficiency of all fighters, but its the price you pay to have the best score rating." }, // 16
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::sissy && c.kp == kp_level::a_little; },
        " With a little KP, these fighters defensive capabilities rise significantly since opponents will usually use allout to try to wear sissys down, if he is allouting you a 4H/8/8 (counter) should KO him." }, // 17
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::sissy && c.kp == kp_level::a_lot; },
        "KP SISSY:  Best Build: Very Light. Sissys can't really have a lot of KP since their STR is so low. Allout is usally the only way to KO any sissy, if he is allouting you a 4H/8/8 (counter) should KO him." }, // 18
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::flasher; },
        "FLASHER: Best Build: Very Heavy. Masters of the first round KO, these fighters are abundant and respected. However these one-dimensional fighters will have problems vs any fighter with KP and good CHN. Easy to manage, 5H/11!/4 (inside) or 5H/10!/5 (allout) is all you need to know. They have the highest stun damage rating in the game." }, // 19
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::balanced && c.kp != kp_level::a_lot; },
        "BALANCED: Best Build: Very Heavy.  These fighters have a long history of win WTs. They have no weaknesses, and that in itself is a strength. These fighters are difficult to manage well. A great comprimise between damage and score ratings." }, // 20
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::balanced && c.bias == stat_bias::spd; },
        "COUNTER PUNCHER: Best Build: Very Light.  Balanced fighters with SPD as their highest stat tend to favor using counter to keep efficient. Counter punchers can counter against strong opponent and stay efficient and against weaker fighter use feint to win rounds." }, // 21
    { action::append, [](const fighter_choice& c) { return c.which == fighter_template::balanced && c.kp == kp_level::a_little; },
        " With a little KP, balanced fighters can use stun tactics, and with enough KP can actually flash unsuspecting opponents the same way a KP dancer does." }, // 22
    { action::replace, [](const fighter_choice& c) { return c.which == fighter_template::balanced && c.kp == kp_level::a_lot; },
        "KP BALANCED: Best Build: Very Heavy.  A bit of everything, part slugger, part dancer, part flasher. These fighter are difficult manage but their flash capacity gives them a great bonus over other balanced fighters. World titles have frequently been won by these fighters, but require a good KP manager to do so." }, // 23
    { action::append, [](const fighter_choice& c) { return c.chn == level::low; },
        " With lower chin there are more aps to go around on to other stats, but this make you more suseptable to flash KOs." }, // 24
    { action::append, [](const fighter_choice& c) { return c.chn == level::high; },
        " With higher chin your opponent will need to use allout to flash KO you, but you will have less stats elsewhere." }, // 25
    { action::append, [](const fighter_choice& c) { return c.cnd == level::low; },
        " Low conditioning will make you get tired quicker, but the rest of your stats will be higher." }, // 26
    { action::append, [](const fighter_choice& c) { return c.cnd == level::high; },
        " High conditioning makes sure your fighter won't fatigue himself, but the rest of your stats will be lower." }, // 27
    { action::append, [](const fighter_choice& c) { return c.chn == level::high && c.cnd == level::high; },
        " Try to avoid creating fighters will high CHN AND high CND, you will find that their other stats drop too much." }, // 28
    } };
// clang-format on

} // namespace

// Take a Slugger with an AGL bias, a little KP, high chin and high conditioning. Step 1 writes the
// general text, step 2 replaces it, and steps 3, 25, 27 and 28 append, so the result is 2 + 3 + 25
// + 27 + 28. Average chin or conditioning adds nothing. A bias changes the text only for a Slugger
// (AGL), a Clincher (STR or AGL) and a Balanced fighter (SPD).
std::string compose_description(const fighter_choice& choice)
{
    // Starts empty, yet for the seven templates named in the table the result never is: a Flasher
    // matches step 19 whatever its KP, and the others have one replace for a lot of KP and one for
    // anything less. A template added without such a pair could leave a memo that begins with the
    // blank of an appended sentence.
    std::string memo;
    // There is no early exit, since a match says nothing about the steps after it.
    for (const description_step& step : steps) {
        if (!step.applies(choice)) {
            continue;
        }
        // A Balanced fighter with a SPD bias and no KP gets step 20 and then step 21 in its place;
        // with a lot of KP, step 23 overwrites step 21.
        if (step.act == action::replace) {
            memo = step.text;
        } else {
            // Appended sentences accumulate: step 28 comes on top of steps 25 and 27, not instead
            // of them.
            memo += step.text;
        }
    }
    return memo;
}

} // namespace varnholt
