/*
 * Creates the window, hands its controls to the binding and turns user input into recalculations.
 * The constructor's order matters: the binding looks its controls up once, so they must exist
 * first, and it must itself exist before an event can start a pass. An input event goes through
 * on_input_event to chk_select, which works on the binding; a standard exception ends in the error
 * reporter. Lookups by name find the table row and, by its position, the widget.
 */
#include "form1.h"

#include "application.h"
#include "chk_select.h"
#include "form_layout.h"
#include "vocabulary.h"

#include <QScopedValueRollback>
#include <exception>
#include <stdexcept>
#include <string>

namespace varnholt {

TForm1* Form1 = nullptr;

const QString TForm1::title
    = QString::fromUtf8(application_title.data(), static_cast<qsizetype>(application_title.size()));

TForm1::TForm1(error_reporter report_error, QWidget* parent)
    : QWidget(parent)
    , report_error_(std::move(report_error))
{
    Form1 = this;
    build_controls();
    binding_ = std::make_unique<form1_binding>(*this);
    set_tab_order();
    attach_chk_select();
    FormCreate();
    // The window opens with the Status entry focused and its text selected.
    entry("txtaps")->setFocus(Qt::OtherFocusReason);
    entry("txtaps")->selectAll();
}

TForm1::~TForm1()
{
    // A window made later may have taken over the reference, so it is cleared only while it still
    // points here.
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate()
{
    // Selecting by program raises no change event: nothing is calculated at start.
    list("cmbcuts")->setCurrentIndex(index_in_list(first_cut));
    list("cmbbuild")->setCurrentIndex(index_in_list(first_build));
}

QWidget* TForm1::control(std::string_view name) const
{
    return control(layout_of(name));
}

QWidget* TForm1::control(const control_layout& c) const
{
    // The row's distance from the table's start is its index: the fourth row gives controls_[3].
    // So c must refer to a row of the table itself, not to a copy, and its control must already be
    // built.
    return controls_[static_cast<std::size_t>(&c - form_layout().data())];
}

template <typename Widget> Widget* TForm1::of_kind(std::string_view name, control_kind kind) const
{
    const control_layout& c = layout_of(name);
    // The cast below is unchecked, so a wrong kind has to stop here.
    if (c.kind != kind) {
        throw std::invalid_argument("no control of that kind named " + std::string(name));
    }
    return static_cast<Widget*>(control(c));
}

QLabel* TForm1::label(std::string_view name) const
{
    return of_kind<QLabel>(name, control_kind::label);
}

QLineEdit* TForm1::entry(std::string_view name) const
{
    return of_kind<QLineEdit>(name, control_kind::entry);
}

output_field* TForm1::output(std::string_view name) const
{
    return of_kind<output_field>(name, control_kind::output);
}

QComboBox* TForm1::list(std::string_view name) const
{
    return of_kind<QComboBox>(name, control_kind::drop_down);
}

QPlainTextEdit* TForm1::memo(std::string_view name) const
{
    return of_kind<QPlainTextEdit>(name, control_kind::memo);
}

QGroupBox* TForm1::group(std::string_view name) const
{
    return of_kind<QGroupBox>(name, control_kind::group);
}

QRadioButton* TForm1::button(std::string_view name) const
{
    return of_kind<QRadioButton>(name, control_kind::radio);
}

void TForm1::attach_chk_select()
{
    for (const control_layout& c : form_layout()) {
        if (c.event == raises::nothing) {
            continue;
        }
        switch (c.kind) {
        case control_kind::entry:
            // textEdited leaves out setText, so restarting the undo history starts no
            // recalculation.
            connect(static_cast<QLineEdit*>(control(c)), &QLineEdit::textEdited, this,
                &TForm1::on_input_event);
            break;
        case control_kind::drop_down:
            connect(static_cast<QComboBox*>(control(c)), &QComboBox::activated, this,
                &TForm1::on_input_event);
            break;
        default:
            // The click event: only a button that becomes checked raises it, and not when the
            // program checks it.
            connect(static_cast<QRadioButton*>(control(c)), &QAbstractButton::toggled, this,
                [this](bool checked) {
                    if (checked && !checking_by_program_) {
                        on_input_event();
                    }
                });
            break;
        }
    }
}

void TForm1::check_by_program(QRadioButton* button)
{
    // setChecked emits toggled before it returns, so the flag is up when the handler looks. The
    // guard then restores the old value, even after an exception.
    const QScopedValueRollback<bool> quiet(checking_by_program_, true);
    button->setChecked(true);
}

void TForm1::chk_select()
{
    // Without the qualifier the name would find this member, which takes no argument.
    varnholt::chk_select(*binding_);
}

void TForm1::on_input_event()
{
    try {
        chk_select();
    } catch (const std::exception& error) {
        report_error_(QString::fromStdString(error.what()));
    }
}

} // namespace varnholt
