#pragma once

// The page's controls as the shared recalculation reads and writes them: every read goes to the
// document afresh, so the controls stay the only state.

#include "announcement.h"
#include "form_controls.h"
#include "share_link.h"

#include <optional>
#include <string_view>

namespace varnholt::web {

// The place of a control in the layout table, by which the document's controls are reached.
int index_of(std::string_view control);

// Checks a radio button as a click does: the other buttons of its group are unchecked without an
// event, and the tab-stop flags follow. The caller runs the recalculation.
void check_radio_button(std::string_view button);

class dom_form final : public form_controls {
public:
    std::u16string text(entry_box which) const override;
    int item_index(drop_down which) const override;
    bool is_checked(radio which) const override;

    void write(output_box which, const std::string& text) override;
    void write(rating_label which, const std::string& caption) override;
    void write_memo(std::string_view text) override;

    void check_by_program(radio which) override;
    void pass_completed() override;

    bool completed() const { return completed_; }
    const results_announcement& announcement() const { return announcement_; }

    // What the inputs hold now; nothing while no template is checked.
    std::optional<shared_inputs> inputs() const;

private:
    results_announcement announcement_;
    bool completed_ = false;
};

} // namespace varnholt::web
