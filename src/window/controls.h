#pragma once

// The small toolkit layer the window expects of its controls.

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QString>

namespace varnholt {

// A radio button that raises its click event (toggled to true) only when it becomes checked, and
// keeps its own tab-stop flag: checking it makes it a tab stop, being unchecked stops that.
class radio_button : public QRadioButton {
    Q_OBJECT
public:
    radio_button(const QString& caption, QWidget* parent, bool tab_stop);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void set_tab_stop(bool stop);
};

// The look of the window's radio buttons: a 13-pixel circle 4 pixels from its caption, so that
// every caption fits the stored button widths; and the whole button, not only its circle and
// caption, takes a click and is what a screen reader reports as its place.
class radio_style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};

// The look of the window's pick-only lists: a narrow arrow button and a slim inner margin, so that
// the longest items ("very heavy", "little heavy") show whole in the stored 73-pixel width.
class list_style : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override;
};

// Qt keeps every edit of an entry box for undo, for the whole run: hours of typing would grow the
// program without bound. After `edits` edits by the user the history starts again from the text
// as it stands, soon after the edit; the cursor and the selection stay where they were.
void bound_undo_history(QLineEdit* entry, int edits);

// A label whose caption the program rewrites; it widens or narrows to fit each caption.
class caption_label : public QLabel {
    Q_OBJECT
public:
    explicit caption_label(QWidget* parent);

    void set_caption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A rating caption changes with nearly every key and comes back often, and measuring it is
    // slow. The size depends on the caption and the font alone, so it is kept per caption until
    // the font, the style or the screen changes.
    QHash<QString, QSize> sizes_;
};

// The memo's whole text, cleared and written anew unless it already reads so.
void set_memo_text(QPlainTextEdit* memo, const QString& text);

} // namespace varnholt
