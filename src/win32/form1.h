#pragma once

#include "dpi.h"
#include "entry_texts.h"
#include "form1_binding.h"
#include "form_layout.h"
#include "paints.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace varnholt {

// The one window, built from the layout table on the system's own controls. Its controls are the
// program's only state.
class TForm1 {
public:
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Creation handler: picks the first cut and the middle build without raising any event.
    void FormCreate();

    // The one recalculation behind every input. Errors leave it as exceptions.
    void chk_select();

    // Shows the window with the Status entry focused and its text selected.
    void show(int how);

    HWND handle() const { return window_; }
    HWND control(std::string_view name) const;

    // Checks a radio button as the program does: the rest of its group is unchecked and the tab
    // stops follow, without an event. A checked button stays as is.
    void check_by_program(HWND button);

    // Replaces a control's whole text; no change event follows.
    void write_text(HWND control, std::wstring_view text);

    // Replaces a label's caption; the label widens or narrows to fit it.
    void write_caption(HWND label, std::wstring_view caption);

private:
    class button_states;

    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);

    void create_window(HINSTANCE instance);
    void build_controls(HINSTANCE instance);
    HWND create_control(HINSTANCE instance, const control_layout& control, bool starts_group);
    void fit_to_caption(HWND label);
    // The fonts and every control at another dpi; the window itself is sized by the caller.
    void rescale(int dpi);

    void on_command(HWND from, int code);
    void on_input_event();
    bool text_changed(HWND entry);
    bool note_radio_states(HWND clicked);
    void apply_tab_stops();
    const control_layout* layout_of_window(HWND window) const;

    form_paints paints_;
    HWND window_ = nullptr;
    int dpi_ = layout_dpi;
    std::vector<HWND> controls_; // in the order of form_layout()
    std::vector<bool> checked_; // each radio button's state as last seen
    std::vector<bool> tab_stops_; // each radio button's own tab-stop flag
    // The edit control also reports a key that the typing limit refused, which changed nothing.
    entry_texts entry_texts_;
    HWND focus_ = nullptr; // the control that regains the focus when the window is active again
    int program_writes_ = 0;
    bool events_attached_ = false;
    std::unique_ptr<form1_binding> binding_;
};

// The program-wide reference to the window, set before its creation handler runs.
extern TForm1* Form1;

} // namespace varnholt
