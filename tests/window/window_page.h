#pragma once

// Drives the real window as a person does and reads what it shows.

#include "form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <memory>

namespace varnholt {

// Everything the window shows that a recalculation can change.
struct screen {
    QString str, kp, spd, agl, chn, cnd, weight;
    QString eff, per, score;
    QString memo;
    QStringList checked; // names of the checked radio buttons

    friend bool operator==(const screen&, const screen&) = default;
};

class window_page {
public:
    // A fresh window whose errors are collected in errors(); or shown by the given reporter.
    window_page();
    explicit window_page(error_reporter reporter);
    ~window_page();

    TForm1& form() { return *form_; }
    const QStringList& errors() const { return errors_; }
    int passes() const { return passes_; } // completed recalculations, nested ones included

    void type_status(const QString& text) { retype(form_->entry("txtaps"), text); }
    void type_height(const QString& text) { retype(form_->entry("txtheight"), text); }
    static void type_more(QLineEdit* entry, const QString& text); // at the end of its text
    static void type_text(QWidget* target, const QString& text); // key by key, any characters
    void click(const char* radio_name);
    void pick(QComboBox* list, const QString& item);
    void pick_cut(const QString& item) { pick(form_->list("cmbcuts"), item); }
    void pick_build(const QString& item) { pick(form_->list("cmbbuild"), item); }

    QRadioButton* radio(const char* name) const;
    screen shown() const;

private:
    static void retype(QLineEdit* entry, const QString& text);

    std::unique_ptr<TForm1> form_;
    QStringList errors_;
    int passes_ = 0;
};

// The radio buttons in window order, by name.
const QStringList& radio_button_names();

} // namespace varnholt
