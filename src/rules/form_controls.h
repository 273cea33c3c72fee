#pragma once

// What the recalculation needs of a window, whatever toolkit draws it: the named input controls
// to read, the outputs to write, and the one button the program checks itself.

#include <array>
#include <string>
#include <string_view>

namespace varnholt {

enum class entry_box { txtaps, txtheight };

enum class drop_down { cmbcuts, cmbbuild };

// Group by group, top to bottom within each group.
enum class radio {
    slugger,
    clincher,
    ropist,
    dancer,
    sissy,
    flasher,
    balanced,
    bias1,
    bias2,
    bias3,
    bias4,
    kp1,
    kp2,
    kp3,
    chn1,
    chn2,
    chn3,
    cnd1,
    cnd2,
    cnd3,
};

enum class output_box { txtstr, txtkp, txtspd, txtagl, txtchn, txtcnd, txtwgt };

enum class rating_label { lbleff, lblper, lblscore };

// The controls' names in each enumeration's order, as the layout table spells them.
inline constexpr std::array<std::string_view, 2> entry_names { "txtaps", "txtheight" };
inline constexpr std::array<std::string_view, 2> list_names { "cmbcuts", "cmbbuild" };
inline constexpr std::array<std::string_view, 7> output_names { "txtstr", "txtkp", "txtspd",
    "txtagl", "txtchn", "txtcnd", "txtwgt" };
inline constexpr std::array<std::string_view, 3> rating_names { "lbleff", "lblper", "lblscore" };

// A window's controls as the recalculation reads and writes them. Writes replace the whole text
// and raise no event; texts are UTF-8.
class form_controls {
public:
    virtual std::u16string text(entry_box which) const = 0;
    virtual int item_index(drop_down which) const = 0;
    virtual bool is_checked(radio which) const = 0;

    virtual void write(output_box which, const std::string& text) = 0;
    virtual void write(rating_label which, const std::string& caption) = 0;
    virtual void write_memo(std::string_view text) = 0;

    // Checks an unchecked button as the program does: the rest of its group is unchecked and the
    // tab stops follow, without an event. Its click event is the caller's to raise.
    virtual void check_by_program(radio which) = 0;

    // A recalculation has written its results and description (nested ones included).
    virtual void pass_completed() { }

protected:
    ~form_controls() = default;
};

} // namespace varnholt
