#pragma once

#include "form1_binding.h"
#include "form_layout.h"
#include "output_field.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace varnholt {

// Shows the message of an error that left a handler; the application shell provides it.
using error_reporter = std::function<void(const QString& message)>;

// The one window: inputs, outputs and description. Its controls are the program's only state.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(error_reporter report_error, QWidget* parent = nullptr);
    ~TForm1() override;

    // Creation handler: picks the first cut and the middle build without raising any event.
    void FormCreate();

    // The one recalculation behind every input. Errors leave it as exceptions.
    void chk_select();

    // Checks a radio button as the program does: the rest of its group is unchecked and the tab
    // stops follow, but no click event is raised.
    void check_by_program(QRadioButton* button);

    // The control of that name in the control table.
    QWidget* control(std::string_view name) const;

    // Window caption and application title.
    static const QString title;

    // The controls of the table by their kind; a name of another kind is refused.
    QLabel* label(std::string_view name) const;
    QLineEdit* entry(std::string_view name) const;
    output_field* output(std::string_view name) const;
    QComboBox* list(std::string_view name) const;
    QPlainTextEdit* memo(std::string_view name) const;
    QGroupBox* group(std::string_view name) const;
    QRadioButton* button(std::string_view name) const;

Q_SIGNALS:
    // A recalculation has written its results and description (nested ones included).
    void recalculated();

private:
    QWidget* control(const control_layout& c) const;
    template <typename Widget> Widget* of_kind(std::string_view name, control_kind kind) const;
    void build_controls();
    void label_controls();
    void dress_controls();
    void set_tab_order();
    void attach_chk_select();

    // Runs chk_select for an input event; an error goes to the shell, never through Qt.
    void on_input_event();

    error_reporter report_error_;
    std::vector<QWidget*> controls_; // in the control table's order
    std::unique_ptr<form1_binding> binding_;
    bool checking_by_program_ = false;
};

// The program-wide reference to the window, set before its creation handler runs.
extern TForm1* Form1;

} // namespace varnholt
