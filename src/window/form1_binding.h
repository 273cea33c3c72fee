/*
 * Implements the recalculation's view of the window: requests come in as enumerators and standard
 * strings and go to widgets found at construction. The pointers own nothing; the form owns both
 * its controls and this object.
 */
#pragma once

// The window's Qt controls as the shared recalculation reads and writes them.

#include "controls.h"
#include "form_controls.h"
#include "output_field.h"
#include "radio_choices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <array>

namespace varnholt {

// Declared only, because form1.h includes this header and including it back would make a circle.
class TForm1;

class form1_binding final : public form_controls {
public:
    explicit form1_binding(TForm1& form);

    std::u16string text(entry_box which) const override;
    int item_index(drop_down which) const override;
    bool is_checked(radio which) const override;

    void write(output_box which, const std::string& text) override;
    void write(rating_label which, const std::string& caption) override;
    void write_memo(std::string_view text) override;

    void check_by_program(radio which) override;
    void pass_completed() override;

private:
    TForm1& form_;
    // Each array's size must equal the length of its name list, or the constructor does not
    // compile.
    std::array<QLineEdit*, 2> entries_;
    std::array<QComboBox*, 2> lists_;
    std::array<QRadioButton*, radio_count> radios_;
    std::array<output_field*, 7> outputs_;
    std::array<caption_label*, 3> ratings_;
    QPlainTextEdit* memo_;
};

} // namespace varnholt
