#include "form1.h"

#include "application.h"
#include "chk_select.h"
#include "vocabulary.h"

#include <exception>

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
    txtaps->setFocus(Qt::OtherFocusReason);
    txtaps->selectAll();
}

TForm1::~TForm1()
{
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate()
{
    // Selecting by program raises no change event: nothing is calculated at start.
    cmbcuts->setCurrentIndex(index_in_list(first_cut));
    cmbbuild->setCurrentIndex(index_in_list(first_build));
}

void TForm1::attach_chk_select()
{
    for (QLineEdit* entry : { txtaps, txtheight }) {
        connect(entry, &QLineEdit::textEdited, this, &TForm1::on_input_event);
    }
    for (QComboBox* list : { cmbcuts, cmbbuild }) {
        connect(list, &QComboBox::activated, this, &TForm1::on_input_event);
    }
    for (QRadioButton* button : { slugger, clincher, ropist, dancer, sissy, flasher, balanced,
             bias1, bias2, bias3, bias4, kp1, kp2, kp3, chn1, chn2, chn3, cnd1, cnd2, cnd3 }) {
        // The click event: only a button that becomes checked raises it.
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked) {
                on_input_event();
            }
        });
    }
}

void TForm1::chk_select()
{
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
