#pragma once

// What a window must show, worked out from the inputs a person gave it and the previous screen,
// without any window's own code: the entry check, the conversion, the calculator and the
// description composer, put together by the rules of the recalculation. Toolkit-free, so that the
// Qt window's test, the page's and the Win32 window's drivers all hold their window against it.

#include "vocabulary.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace varnholt::model {

// Where the toolkits' entry boxes differ in how an edit ends.
struct entry_rules {
    // A typed or pasted text that the typing limit cuts inside a character of two code units
    // keeps its first half (Qt), or loses the whole character (the browsers).
    bool limit_splits_pairs = true;
    // An edit that leaves the text as it was (a paste at the limit, a character typed over the
    // same one) still raises the change event.
    bool unchanged_text_raises = true;
};

// An entry box as typing and pasting change it: the typing limit counts UTF-16 code units.
struct entry_model {
    std::u16string text;
    std::size_t max_length = 0;
    const entry_rules* rules = nullptr;

    // Each returns whether the change event comes.
    bool insert_at(std::size_t position, std::u16string_view typed);
    bool replace_all(std::u16string_view typed); // select all, then type or paste over it
    bool backspace_at_end(); // one character: a surrogate pair goes whole
    bool delete_all();

private:
    bool edited(const std::u16string& before) const;
    std::u16string_view fitting(std::u16string_view typed) const;
};

// A key that carries a control character inserts nothing.
bool typeable(char16_t c);

// Everything a window shows that a recalculation can change.
struct screen {
    std::array<std::string, 7> outputs; // STR, KP, SPD, AGL, CHN, CND, weight
    std::string eff, per, score;
    std::string memo;
    std::vector<std::string> checked; // names of the checked radio buttons

    friend bool operator==(const screen&, const screen&) = default;
};

// The radio buttons in window order, by their control names.
const std::array<const char*, 20>& radio_button_names();

class window_model {
public:
    explicit window_model(entry_rules rules = {});
    window_model(const window_model&) = delete;
    window_model& operator=(const window_model&) = delete;

    entry_model status { u"0", 3, &rules_ };
    entry_model height { u"0", 2, &rules_ };
    int cut_index = index_in_list(first_cut);
    int build_index = index_in_list(first_build);

    // The radio buttons, by their index in radio_button_names(); an unchecked group has none.
    void click(int radio); // an already checked button raises nothing
    bool checked(int radio) const;

    // One recalculation, as any input event runs it.
    void input_event();

    screen expected() const;
    const std::vector<std::string>& errors() const { return errors_; }
    const entry_rules& rules() const { return rules_; }

private:
    void recalculate();

    entry_rules rules_;
    std::optional<int> template_; // 0 .. 6
    int bias_ = 3, kp_ = 0, chn_ = 1, cnd_ = 1; // No Bias, KP None, Average, Average
    screen shown_;
    std::vector<std::string> errors_;
};

} // namespace varnholt::model
