#pragma once

// The window's Win32 controls as the shared recalculation reads and writes them.

#include "form_controls.h"
#include "radio_choices.h"

#include <array>
#include <windows.h>

namespace varnholt {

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

private:
    TForm1& form_;
    std::array<HWND, 2> entries_;
    std::array<HWND, 2> lists_;
    std::array<HWND, radio_count> radios_;
    std::array<HWND, 7> outputs_;
    std::array<HWND, 3> ratings_;
    HWND memo_;
};

} // namespace varnholt
