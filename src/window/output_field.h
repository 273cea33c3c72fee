#pragma once

// An output box: one line of read-only text, drawn as a read-only QLineEdit draws, that a person
// can select and copy. A line edit lays its text out again and tells the input method on every
// write, and every keystroke rewrites the outputs; this box lays its text out when it is drawn.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

class QStyleOptionFrame;

namespace varnholt {

class output_field : public QWidget {
    Q_OBJECT
public:
    explicit output_field(QWidget* parent);

    QString text() const { return text_; }
    // Writing the text it already shows is skipped, and a selection in it stays: every keystroke
    // rewrites all outputs, and the box would look the same.
    void set_text(const QString& text);
    void clear() { set_text(QString()); }

    // The selection runs from the anchor to the cursor, either way round.
    int cursor_position() const { return cursor_; }
    int selection_start() const { return std::min(anchor_, cursor_); }
    int selection_end() const { return std::max(anchor_, cursor_); }
    bool has_selected_text() const { return anchor_ != cursor_; }
    QString selected_text() const;
    void select(int anchor, int cursor);
    void select_all() { select(0, static_cast<int>(text_.size())); }
    void deselect() { select(cursor_, cursor_); }
    void copy() const;

    // Where a character is drawn, and which character boundary lies nearest a point, in the
    // box's own coordinates.
    QRect character_rect(int offset) const;
    int offset_at(QPoint point) const;

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the text goes: the rectangle it is clipped to and the top left of its line.
    struct text_place {
        QRect clip;
        QPoint origin;
    };

    void init_style_option(QStyleOptionFrame* option) const;
    QTextLine line() const;
    text_place place() const;
    void move_cursor(int position, bool extend);
    void select_word_at(int position);
    void report_selection() const;

    QString text_;
    int anchor_ = 0;
    int cursor_ = 0;
    // Laid out when first drawn or asked for, not on every write.
    mutable QTextLayout layout_;
    mutable bool laid_out_ = false;
    // A press soon after a double click, near it, selects the whole text.
    qint64 double_click_at_ = -1;
    QPoint double_click_point_;
};

} // namespace varnholt
