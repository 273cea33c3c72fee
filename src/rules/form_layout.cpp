#include "form_layout.h"

#include "vocabulary.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace varnholt {
namespace {

using k = control_kind;
using e = raises;
using tp = fighter_template;
using b = stat_bias;
using kp = kp_level;
using lv = level;

// clang-format off
constexpr control_layout controls[] = {
    // name        kind          parent    left top  w    h    caption / text                    max checked tab stop  event
    { "Label22",   k::label,     "",       224, 16,  51,  16,  "STATS" },
    { "Label9",    k::label,     "",       176, 43,  22,  13,  "STR" },
    { "txtstr",    k::output,    "",       200, 40,  33,  21,  "",                               2,  false,  4, false },
    { "Label10",   k::label,     "",       248, 43,  14,  13,  "KP" },
    { "txtkp",     k::output,    "",       272, 40,  33,  21,  "",                               2,  false,  5, false },
    { "Label11",   k::label,     "",       176, 67,  22,  13,  "SPD" },
    { "txtspd",    k::output,    "",       200, 64,  33,  21,  "",                               2,  false, 16, false },
    { "Label12",   k::label,     "",       248, 67,  21,  13,  "AGL" },
    { "txtagl",    k::output,    "",       272, 64,  33,  21,  "",                               2,  false,  6, false },
    { "Label13",   k::label,     "",       176, 91,  23,  13,  "CHN" },
    { "txtchn",    k::output,    "",       200, 88,  33,  21,  "",                               2,  false,  7, false },
    { "Label14",   k::label,     "",       248, 91,  23,  13,  "CND" },
    { "txtcnd",    k::output,    "",       272, 88,  33,  21,  "",                               2,  false,  8, false },
    { "Label6",    k::label,     "",       232, 123, 31,  13,  "Height" },
    { "txtheight", k::entry,     "",       272, 120, 33,  21,  "0",                              2,  false,  1, true,  e::change },
    { "Label5",    k::label,     "",       200, 155, 16,  13,  "Cut" },
    { "cmbcuts",   k::drop_down, "",       232, 152, 73,  21,  "",                               0,  false,  2, true,  e::change },
    { "Label8",    k::label,     "",       192, 179, 23,  13,  "Build" },
    { "cmbbuild",  k::drop_down, "",       232, 176, 73,  21,  "",                               0,  false,  3, true,  e::change },
    { "Label7",    k::label,     "",       200, 211, 30,  13,  "Status" },
    { "txtaps",    k::entry,     "",       272, 208, 33,  21,  "0",                              3,  false,  0, true,  e::change },
    { "Label16",   k::label,     "",       200, 243, 34,  13,  "Weight" },
    { "txtwgt",    k::output,    "",       272, 240, 33,  21,  "",                               2,  false,  9, false },
    { "lbleff",    k::label,     "",       136, 275, 147, 13,  "Damage Efficiency (Stun/End):" },
    { "lblper",    k::label,     "",       136, 291, 128, 13,  "Damage Efficiency% (End):" },
    { "lblscore",  k::label,     "",       136, 307, 73,  13,  "Scoring Rating:" },
    { "Label15",   k::label,     "",       136, 331, 53,  13,  "Description" },
    { "Memo1",     k::memo,      "",       136, 344, 209, 153, "",                               0,  false, 10, false },
    { "gbtemp",    k::group,     "",       16,  8,   105, 137, "Templates",                      0,  false, 11, false },
    { "slugger",   k::radio,     "gbtemp", 8,   16,  89,  17,  caption_of(tp::slugger),          0,  false,  0, false, e::click },
    { "clincher",  k::radio,     "gbtemp", 8,   32,  89,  17,  caption_of(tp::clincher),         0,  false,  1, true,  e::click },
    { "ropist",    k::radio,     "gbtemp", 8,   48,  81,  17,  caption_of(tp::ropist),           0,  false,  2, true,  e::click },
    { "dancer",    k::radio,     "gbtemp", 8,   64,  73,  17,  caption_of(tp::dancer),           0,  false,  3, true,  e::click },
    { "sissy",     k::radio,     "gbtemp", 8,   80,  57,  17,  caption_of(tp::sissy),            0,  false,  4, true,  e::click },
    { "flasher",   k::radio,     "gbtemp", 8,   96,  65,  17,  caption_of(tp::flasher),          0,  false,  5, true,  e::click },
    { "balanced",  k::radio,     "gbtemp", 8,   112, 81,  17,  caption_of(tp::balanced),         0,  false,  6, false, e::click },
    { "gbbias",    k::group,     "",       16,  168, 105, 89,  "Stat Bias",                      0,  false, 12, false },
    { "bias1",     k::radio,     "gbbias", 8,   16,  89,  17,  caption_of(b::str),               0,  false,  0, false, e::click },
    { "bias2",     k::radio,     "gbbias", 8,   32,  89,  17,  caption_of(b::spd),               0,  false,  1, true,  e::click },
    { "bias3",     k::radio,     "gbbias", 8,   48,  81,  17,  caption_of(b::agl),               0,  false,  2, true,  e::click },
    { "bias4",     k::radio,     "gbbias", 8,   64,  81,  17,  caption_of(b::none),              0,  true,   3, true,  e::click },
    { "gbkp",      k::group,     "",       16,  264, 105, 73,  "KP",                             0,  false, 13, false },
    { "Label19",   k::label,     "gbkp",   32,  44,  17,  13,  "KP" },
    { "kp1",       k::radio,     "gbkp",   8,   16,  65,  17,  caption_of(kp::none),             0,  true,   0, true,  e::click },
    { "kp2",       k::radio,     "gbkp",   8,   32,  65,  17,  caption_of(kp::a_little),         0,  false,  1, true,  e::click },
    { "kp3",       k::radio,     "gbkp",   8,   48,  81,  17,  caption_of(kp::a_lot),            0,  false,  2, true,  e::click },
    { "gbchn",     k::group,     "",       16,  344, 105, 73,  "CHN",                            0,  false, 14, false },
    { "chn1",      k::radio,     "gbchn",  8,   16,  57,  17,  caption_of(lv::low),              0,  false,  0, false, e::click },
    { "chn2",      k::radio,     "gbchn",  8,   32,  73,  17,  caption_of(lv::average),          0,  true,   1, true,  e::click },
    { "chn3",      k::radio,     "gbchn",  8,   48,  81,  17,  caption_of(lv::high),             0,  false,  2, true,  e::click },
    { "gbcnd",     k::group,     "",       16,  424, 105, 73,  "CND",                            0,  false, 15, false },
    { "cnd1",      k::radio,     "gbcnd",  8,   16,  73,  17,  caption_of(lv::low),              0,  false,  0, false, e::click },
    { "cnd2",      k::radio,     "gbcnd",  8,   32,  81,  17,  caption_of(lv::average),          0,  true,   1, true,  e::click },
    { "cnd3",      k::radio,     "gbcnd",  8,   48,  81,  17,  caption_of(lv::high),             0,  false,  2, true,  e::click },
};
// clang-format on

constexpr std::string_view chain[] = { "txtaps", "txtheight", "cmbcuts", "cmbbuild", "slugger",
    "clincher", "ropist", "dancer", "sissy", "flasher", "balanced", "bias1", "bias2", "bias3",
    "bias4", "kp1", "kp2", "kp3", "chn1", "chn2", "chn3", "cnd1", "cnd2", "cnd3" };

} // namespace

std::span<const control_layout> form_layout()
{
    return controls;
}

const control_layout& layout_of(std::string_view name)
{
    const auto found = std::find_if(std::begin(controls), std::end(controls),
        [name](const control_layout& c) { return c.name == name; });
    if (found == std::end(controls)) {
        throw std::invalid_argument("no control named " + std::string(name));
    }
    return *found;
}

std::span<const std::string_view> tab_chain()
{
    return chain;
}

} // namespace varnholt
