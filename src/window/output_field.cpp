/*
 * Shows one line of read-only text, lets it be selected by mouse or keyboard, and copies it. A
 * write stores the text and marks the cached layout stale; line() rebuilds that layout on demand,
 * and place() works out where the line sits in the box. Painting, hit testing and character
 * rectangles use these two, so they agree on every pixel. The input handlers turn points and keys
 * into text offsets and pass them to select(), which limits them to the text, repaints and tells
 * assistive tools. Code that asks layout_ for a position must call line() first, or it may read
 * the layout of an earlier text.
 */
#include "output_field.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <array>
#include <utility>

namespace varnholt {
namespace {

// A line edit's room between its contents rectangle and its text, left and right.
const int horizontal_margin = 2;

// A context menu entry as a line edit words it, in Qt's own translation, with its shortcut.
QString menu_caption(const char* source, QKeySequence::StandardKey key)
{
    // The source text is the lookup key and must match Qt's own spelling, ampersand included; a
    // string without a translation comes back as it is.
    QString caption = QCoreApplication::translate("QLineEdit", source);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        // A menu draws what follows the tab in its shortcut column. The action itself gets no
        // shortcut, so the keys work through keyPressEvent alone.
        caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return caption;
}

QAction* add_menu_entry(
    QMenu* menu, const char* source, QKeySequence::StandardKey key, const char* icon, bool enabled)
{
    QAction* action = menu->addAction(menu_caption(source, key));
    action->setEnabled(enabled);
    if (const QIcon themed = QIcon::fromTheme(QLatin1StringView(icon)); !themed.isNull()) {
        action->setIcon(themed);
    }
    return action;
}

} // namespace

output_field::output_field(QWidget* parent)
    : QWidget(parent)
{
    // A click gives the box the focus, which it needs for key presses to arrive, while Tab passes
    // it by.
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundRole(QPalette::Base);
    // Keeps the shaped text after endLayout(), so that repeated draws and cursor lookups need not
    // shape it again.
    layout_.setCacheEnabled(true);
}

void output_field::set_text(const QString& text)
{
    if (text == text_) {
        return;
    }
    const QString old = std::exchange(text_, text);
    // Cleared before anything below can call back into the box: a listener that asks for a
    // character's place must get the new text's layout.
    laid_out_ = false;
    // As a line edit's write: the selection goes and the cursor moves to the end.
    anchor_ = cursor_ = static_cast<int>(text_.size());
    // This only schedules a paint, so several writes before the next one cost a single layout.
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, old, text_);
        QAccessible::updateAccessibility(&changed);
    }
    // Sent last, when text, cursor and stale mark agree, so a slot that reads the box sees the
    // finished write.
    Q_EMIT textChanged(text_);
}

QString output_field::selected_text() const
{
    return text_.mid(selection_start(), selection_end() - selection_start());
}

// Apart from set_text(), this is the only place where the anchor and cursor change, which keeps
// both within the text. With five characters, select(-3, 9) gives anchor 0 and cursor 5.
void output_field::select(int anchor, int cursor)
{
    const int size = static_cast<int>(text_.size());
    anchor = std::clamp(anchor, 0, size);
    cursor = std::clamp(cursor, 0, size);
    if (anchor == anchor_ && cursor == cursor_) {
        return;
    }
    // Read before the offsets are overwritten, because removing a selection needs a repaint as
    // much as making one. A bare cursor move needs none, as no cursor is drawn, but it is still
    // reported.
    const bool had_selection = has_selected_text();
    anchor_ = anchor;
    cursor_ = cursor;
    if (had_selection || has_selected_text()) {
        update();
    }
    report_selection();
}

void output_field::report_selection() const
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleTextSelectionEvent selected(
        const_cast<output_field*>(this), selection_start(), selection_end());
    // Start and end are sorted and no longer tell which end moves: anchor 5 and cursor 2 are
    // reported as 2 to 5, with the cursor at 2.
    selected.setCursorPosition(cursor_);
    QAccessible::updateAccessibility(&selected);
}

void output_field::copy() const
{
    // Without a selection the clipboard keeps what it holds.
    if (has_selected_text()) {
        QGuiApplication::clipboard()->setText(selected_text());
    }
}

// Shared by paintEvent() and place(), so the frame that is drawn and the text rectangle the style
// works out come from the same option.
void output_field::init_style_option(QStyleOptionFrame* option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

QTextLine output_field::line() const
{
    if (!laid_out_) {
        layout_.setFont(font());
        layout_.setText(text_);
        QTextOption option = layout_.textOption();
        // The text's own characters decide its direction, not the widget's.
        option.setTextDirection(Qt::LayoutDirectionAuto);
        // Counts blanks at the end in the natural width; without it, place() would scroll too
        // little for a long text that ends in blanks.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.clearLayout();
        layout_.beginLayout();
        // No line width is set, so nothing wraps and the whole text lands on this one line.
        layout_.createLine();
        layout_.endLayout();
        laid_out_ = true;
    }
    return layout_.lineAt(0);
}

// Centred in the height, from the left; a text too long for the box shows its end, as a line
// edit's does after a write.
output_field::text_place output_field::place() const
{
    QStyleOptionFrame panel;
    init_style_option(&panel);
    const QRect clip = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics metrics = fontMetrics();
    const QTextLine row = line();
    const int room = clip.width() - 2 * horizontal_margin;
    const int width_used = qRound(row.naturalTextWidth()) + 1;
    // In a clip 100 wide the room is 96; a text 119.6 wide uses 120 + 1, so it moves 25 to the
    // left and its end meets the right margin.
    const int scroll = width_used > room ? width_used - room : 0;
    // The added 1 puts an odd spare pixel above the text: a height of 20 with a font of 15 leaves
    // 3 above and 2 below.
    const int top = clip.y() + (clip.height() - metrics.height() + 1) / 2;
    // The line's own ascent may differ from the font's; the baseline stays where the font puts it.
    const int baseline_shift = qRound(row.ascent()) - metrics.ascent();
    // With a line ascent of 14 and a font ascent of 12, the origin rises by 2 and the baseline
    // still falls 12 below top.
    return { clip, QPoint(clip.x() + horizontal_margin - scroll, top - baseline_shift) };
}

void output_field::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    init_style_option(&panel);
    // Drawn before the clip is set, which would otherwise cut the frame off.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    // Besides the position, this brings layout_ up to date through line(), which the draw call at
    // the end relies on.
    const text_place where = place();
    painter.setClipRect(where.clip);
    const QPalette& colours = palette();
    painter.setPen(colours.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (has_selected_text()) {
        QTextLayout::FormatRange selected;
        selected.start = selection_start();
        selected.length = selection_end() - selection_start();
        selected.format.setBackground(colours.brush(QPalette::Highlight));
        selected.format.setForeground(colours.brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    layout_.draw(&painter, where.origin, selections, where.clip);
}

QRect output_field::character_rect(int offset) const
{
    const QTextLine row = line();
    const QPoint origin = place().origin;
    const int left = qRound(row.cursorToX(offset));
    const int right = qRound(row.cursorToX(offset + 1));
    return { origin.x() + left, origin.y() + qRound(row.y()), right - left, qRound(row.height()) };
}

int output_field::offset_at(QPoint point) const
{
    // The line measures x from its own start, so the origin, with any scroll in it, is taken off
    // first. The height of the point is ignored, and a drag that strays above or below the box
    // goes on selecting.
    return line().xToCursor(point.x() - place().origin.x(), QTextLine::CursorBetweenCharacters);
}

void output_field::move_cursor(int position, bool extend)
{
    // With anchor 2 and cursor 4, a move to 6 that extends selects 2 to 6; one that does not puts
    // both at 6 and leaves nothing selected.
    select(extend ? anchor_ : position, position);
}

// The word under a double click, without the blanks after it.
void output_field::select_word_at(int position)
{
    line();
    // Starting one further on keeps a click at a word's first boundary on that word. In "12 34",
    // position 3 searches back from 4 and finds 3; searching back from 3 itself would find 0.
    const int next = std::min(position + 1, static_cast<int>(text_.size()));
    const int start = layout_.previousCursorPosition(next, QTextLayout::SkipWords);
    int end = layout_.nextCursorPosition(start, QTextLayout::SkipWords);
    // The next word's start lies after the blanks: for position 0 in "12 34" the end goes from 3
    // back to 2. It never goes back past the clicked position.
    while (end > position && end > 0 && text_[end - 1].isSpace()) {
        --end;
    }
    select(start, end);
}

void output_field::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const auto since_double_click = static_cast<qint64>(event->timestamp()) - double_click_at_;
    // -1 means that no double click is pending. With an interval of 400, a press 300 after the
    // double click selects everything, and one 500 after it just places the cursor.
    if (double_click_at_ >= 0
        && since_double_click < QGuiApplication::styleHints()->mouseDoubleClickInterval()
        && (at - double_click_point_).manhattanLength() < QApplication::startDragDistance()) {
        // Used up here, so that a fourth press places the cursor again.
        double_click_at_ = -1;
        select_all(); // the third click
        return;
    }
    move_cursor(offset_at(at), event->modifiers() & Qt::ShiftModifier);
}

void output_field::mouseMoveEvent(QMouseEvent* event)
{
    // The anchor stays where the press left it; after a double click that is the word's start.
    if (event->buttons() & Qt::LeftButton) {
        move_cursor(offset_at(event->position().toPoint()), true);
    }
}

void output_field::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && has_selected_text()
        && clipboard->supportsSelection()) {
        clipboard->setText(selected_text(), QClipboard::Selection); // for a middle-click paste
    }
}

void output_field::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    select_word_at(offset_at(event->position().toPoint()));
    // Kept for mousePressEvent(), which tells a third click by its time and distance from this
    // one.
    double_click_at_ = static_cast<qint64>(event->timestamp());
    double_click_point_ = event->position().toPoint();
}

void output_field::keyPressEvent(QKeyEvent* event)
{
    const int end = static_cast<int>(text_.size());
    const auto next = [this](QTextLayout::CursorMode mode) {
        line();
        return layout_.nextCursorPosition(cursor_, mode);
    };
    const auto previous = [this](QTextLayout::CursorMode mode) {
        line();
        return layout_.previousCursorPosition(cursor_, mode);
    };
    // A row of the key table below. All targets are worked out on every press, before a key is
    // matched, and the first match wins.
    struct move {
        QKeySequence::StandardKey key;
        int to;
        bool extend;
    };
    // A plain move with a selection lands at the selection's edge on that side.
    const std::array moves {
        move { QKeySequence::MoveToNextChar,
            has_selected_text() ? selection_end() : next(QTextLayout::SkipCharacters), false },
        move { QKeySequence::MoveToPreviousChar,
            has_selected_text() ? selection_start() : previous(QTextLayout::SkipCharacters),
            false },
        move { QKeySequence::MoveToNextWord, next(QTextLayout::SkipWords), false },
        move { QKeySequence::MoveToPreviousWord, previous(QTextLayout::SkipWords), false },
        move { QKeySequence::MoveToStartOfLine, 0, false },
        move { QKeySequence::MoveToEndOfLine, end, false },
        move { QKeySequence::SelectNextChar, next(QTextLayout::SkipCharacters), true },
        move { QKeySequence::SelectPreviousChar, previous(QTextLayout::SkipCharacters), true },
        move { QKeySequence::SelectNextWord, next(QTextLayout::SkipWords), true },
        move { QKeySequence::SelectPreviousWord, previous(QTextLayout::SkipWords), true },
        move { QKeySequence::SelectStartOfLine, 0, true },
        move { QKeySequence::SelectEndOfLine, end, true },
    };
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        select_all();
        return;
    }
    for (const move& m : moves) {
        if (event->matches(m.key)) {
            move_cursor(m.to, m.extend);
            return;
        }
    }
    // An ignored key goes on to the parent widget, while the returns above leave the event
    // accepted.
    event->ignore(); // nothing can be typed here
}

// Copy and Select All, as a read-only line edit offers them.
void output_field::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // popup() returns at once, so the menu must outlive this function; it deletes itself on
    // closing, or goes with the box as its child.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy_entry
        = add_menu_entry(menu, "&Copy", QKeySequence::Copy, "edit-copy", has_selected_text());
    connect(copy_entry, &QAction::triggered, this, &output_field::copy);
    menu->addSeparator();
    const bool all_selected = selection_end() - selection_start() == text_.size();
    QAction* all_entry = add_menu_entry(menu, "Select All", QKeySequence::SelectAll,
        "edit-select-all", !text_.isEmpty() && !all_selected);
    connect(all_entry, &QAction::triggered, this, &output_field::select_all);
    menu->popup(event->globalPos());
}

void output_field::focusOutEvent(QFocusEvent* event)
{
    // The selection stays while the window is away or the context menu is open.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        // Collapses the selection onto the cursor, which keeps its place.
        deselect();
    }
    QWidget::focusOutEvent(event);
}

void output_field::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // layout_ holds the font it was last given, so line() has to run again to pick up a new
        // one.
        laid_out_ = false;
        update();
        break;
    case QEvent::ActivationChange:
        update(); // the selection's colours may differ in an inactive window
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace varnholt
