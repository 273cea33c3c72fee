#include "controls.h"

#include "tab_stops.h"

#include <QFocusEvent>
#include <QStyleOption>

namespace varnholt {

radio_button::radio_button(const QString& caption, QWidget* parent, bool tab_stop)
    : QRadioButton(caption, parent)
{
    set_tab_stop(tab_stop);
    // Qt reports every change of the checked state, the program's and the user's alike.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        set_tab_stop(tab_stop_after((focusPolicy() & Qt::TabFocus) != 0, !checked, checked));
    });
}

void radio_button::set_tab_stop(bool stop)
{
    setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void radio_button::focusInEvent(QFocusEvent* event)
{
    // Qt would make the focused button its group's only tab stop; the window keeps its own flags.
    QWidget::focusInEvent(event);
}

int radio_style::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_RadioButtonLabelSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect radio_style::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Both the button's hit test and its accessible extents ask for this rectangle.
    if (element == SE_RadioButtonClickRect) {
        return option->rect;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect list_style::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl part, const QWidget* widget) const
{
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const int frame = 2;
    const int arrow_width = 13;
    const QRect inside = option->rect.adjusted(frame, frame, -frame, -frame);
    const QRect rect = part == SC_ComboBoxArrow ? QRect(inside.right() - arrow_width + 1,
                           option->rect.top(), arrow_width, option->rect.height())
                                                : inside.adjusted(0, 0, -arrow_width, 0);
    return visualRect(option->direction, option->rect, rect);
}

namespace {
void restart_undo_history(QLineEdit* entry)
{
    const int cursor = entry->cursorPosition();
    const int start = entry->selectionStart();
    const auto length = static_cast<int>(entry->selectedText().size());
    entry->setText(entry->text()); // a program write: it empties the history, no change event
    if (length == 0) {
        entry->setCursorPosition(cursor);
    } else if (cursor == start) {
        entry->setSelection(start + length, -length);
    } else {
        entry->setSelection(start, length);
    }
}
} // namespace

void bound_undo_history(QLineEdit* entry, int edits)
{
    QObject::connect(entry, &QLineEdit::textEdited, entry, [entry, edits, count = 0]() mutable {
        if (++count < edits) {
            return;
        }
        count = 0;
        // Not inside the edit that is still being made, but once it is done.
        QMetaObject::invokeMethod(
            entry, [entry] { restart_undo_history(entry); }, Qt::QueuedConnection);
    });
}

namespace {
// A plain one-line caption on a label without frame, margin, indent or mnemonic, which the label
// sizes to the text's bounding rectangle.
bool is_plain_line(const QLabel* label, const QString& caption)
{
    return !caption.isEmpty() && label->frameWidth() == 0 && label->margin() == 0
        && label->indent() < 0 && !label->wordWrap() && label->textFormat() != Qt::RichText
        && label->contentsMargins().isNull() && !Qt::mightBeRichText(caption)
        && !caption.contains(u'&');
}

// The size adjustSize gives such a label, measured once: QLabel's own size hint lays the text out
// three times, and the rating captions change with nearly every key. As QLabel does, without the
// centring flags and in a 2000-pixel square.
QSize plain_line_size(QLabel* label, const QString& caption)
{
    label->ensurePolished();
    const int flags = static_cast<int>(label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    return label->fontMetrics()
        .boundingRect(0, 0, 2000, 2000, flags, caption)
        .size()
        .expandedTo(label->minimumSize());
}
} // namespace

caption_label::caption_label(QWidget* parent)
    : QLabel(parent)
{
    // The window's captions hold no markup; Qt need not search each new one for it.
    setTextFormat(Qt::PlainText);
}

void caption_label::set_caption(const QString& caption)
{
    if (text() == caption) {
        return; // same caption, same size
    }
    setText(caption);
    if (const auto known = sizes_.constFind(caption); known != sizes_.cend()) {
        resize(*known);
        return;
    }
    if (is_plain_line(this, caption)) {
        resize(plain_line_size(this, caption));
    } else {
        adjustSize();
    }
    if (sizes_.size() >= 4096) {
        sizes_.clear(); // a long session's captions do not pile up
    }
    sizes_.insert(caption, size());
}

void caption_label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        sizes_.clear();
    }
    QLabel::changeEvent(event);
}

bool caption_label::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal) {
        sizes_.clear(); // another screen may measure the same font differently
    }
    return QLabel::event(event);
}

void set_memo_text(QPlainTextEdit* memo, const QString& text)
{
    // Laying out the text is most of a recalculation's cost; an unchanged description also
    // keeps the reader's scroll position.
    if (memo->toPlainText() == text) {
        return;
    }
    memo->clear();
    memo->setPlainText(text);
}

} // namespace varnholt
