// The window's controls with their stored settings, in pixels at 96 dpi.

#include "accessibility.h"
#include "controls.h"
#include "form1.h"
#include "form_layout.h"
#include "pick_list.h"
#include "tab_stops.h"
#include "vocabulary.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

namespace varnholt {
namespace {

QColor colour_of(rgb c)
{
    return { c.red, c.green, c.blue };
}

QString text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether a family of this name is installed; the list names a family that two foundries make
// once for each, as "Family [Foundry]". Unlike hasFamily(), no alias lookup through fontconfig:
// an alias would not draw the design font anyway, and asking fontconfig slows the start.
bool is_installed(const QString& family)
{
    const QString with_foundry = family + QStringLiteral(" [");
    const QStringList installed = QFontDatabase::families();
    return std::any_of(installed.begin(), installed.end(), [&](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0
            || name.startsWith(with_foundry, Qt::CaseInsensitive);
    });
}

// The design font, or else a free sans-serif of close metrics. Asked for by name, a missing
// family would be replaced by the system's choice, often a much wider one.
const QString& font_family()
{
    static const QString family = is_installed(text_of(varnholt::font_family))
        ? text_of(varnholt::font_family)
        : QStringLiteral("Liberation Sans");
    return family;
}

QFont window_font(int pixel_size, bool bold = false, bool underline = false)
{
    QFont font(font_family());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void paint_as_entry(QWidget* control, const QColor& text)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    control->setPalette(palette);
}

QFont font_of(font_role role)
{
    switch (role) {
    case font_role::heading:
        return window_font(heading_font_pixels, true, true);
    case font_role::bold:
        return window_font(font_pixels, true);
    case font_role::normal:
        break;
    }
    return window_font(font_pixels);
}

// A label in a font of its own is measured in it.
QLabel* make_label(QWidget* parent, const control_layout& c)
{
    auto* label = new caption_label(parent);
    if (c.font != font_role::normal) {
        label->setFont(font_of(c.font));
    }
    label->set_caption(text_of(c.caption));
    return label;
}

QLineEdit* make_entry(QWidget* parent, const control_layout& c)
{
    auto* entry = new QLineEdit(parent);
    entry->setMaxLength(c.max_length);
    entry->setText(text_of(c.caption));
    paint_as_entry(entry, colour_of(entry_text_colour));
    bound_undo_history(entry, 100);
    return entry;
}

// An output box: read-only, and no tab stop (it takes the focus only from a click). It keeps no
// typing limit of 2: nothing can be typed into it, and the weight must show all three digits.
output_field* make_output(QWidget* parent)
{
    auto* output = new output_field(parent);
    paint_as_entry(output, colour_of(entry_text_colour));
    // Outputs show only digits and a minus sign, which need no text shaping; skipping it makes
    // laying out each new number cheaper without changing a pixel.
    QFont digits = parent->font();
    digits.setStyleStrategy(QFont::PreferNoShaping);
    output->setFont(digits);
    return output;
}

QComboBox* make_list(QStyle* look, QWidget* parent, const std::vector<std::string_view>& items)
{
    auto* list = new pick_list(look, parent);
    list->setEditable(false);
    for (const std::string_view item : items) {
        list->addItem(text_of(item));
    }
    list->setMaxVisibleItems(visible_list_items);
    list->setCurrentIndex(-1); // nothing selected until the creation handler runs
    paint_as_entry(list, colour_of(entry_text_colour));
    return list;
}

QRadioButton* make_radio(QStyle* look, QWidget* group, const control_layout& c)
{
    auto* button = new radio_button(text_of(c.caption), group, starts_as_tab_stop(c));
    button->setStyle(look);
    button->setChecked(c.checked);
    return button;
}

// The memo's stored text, one line each; every line but the last ends in a blank.
QStringList stored_memo()
{
    QStringList lines;
    for (const std::string_view line : stored_memo_lines) {
        lines.append(text_of(line));
    }
    return lines;
}

// Each stored line was written to fill one line of the memo. An inner margin of 2 pixels (Qt's is
// 4) leaves room for them in the fallback font; a font wider still shrinks a pixel at a time
// until the widest line fits.
void fit_to_stored_lines(QPlainTextEdit* memo)
{
    const int margin = 2;
    memo->document()->setDocumentMargin(margin);
    const int room
        = memo->contentsRect().width() - memo->verticalScrollBar()->sizeHint().width() - 2 * margin;
    QFont font = memo->font();
    const auto widest = [&font] {
        const QFontMetricsF metrics(font);
        qreal width = 0;
        for (const QString& line : stored_memo()) {
            // A blank at the end of a line never wraps it.
            width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
        }
        return width;
    };
    while (widest() > room && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    memo->setFont(font);
}

// A caption wider than its button's stored width may use the group box's free width, up to the
// frame line, so that it shows whole.
void widen_to_caption(QRadioButton* button)
{
    button->ensurePolished();
    const int room = button->parentWidget()->width() - button->x() - 1;
    const int needed = button->sizeHint().width();
    button->resize(std::max(button->width(), std::min(needed, room)), button->height());
}

QWidget* make_control(const control_layout& c, QWidget* parent, QStyle* lists, QStyle* radios)
{
    switch (c.kind) {
    case control_kind::label:
        return make_label(parent, c);
    case control_kind::entry:
        return make_entry(parent, c);
    case control_kind::output:
        return make_output(parent);
    case control_kind::drop_down:
        return make_list(lists, parent, items_of_list(c.name));
    case control_kind::memo:
        return new QPlainTextEdit(parent);
    case control_kind::group:
        return new QGroupBox(text_of(c.caption), parent);
    case control_kind::radio:
        return make_radio(radios, parent, c);
    }
    return nullptr;
}

// Labels size themselves to their captions; every other control takes its stored size.
void place(QWidget* control, const control_layout& c)
{
    control->setObjectName(text_of(c.name));
    if (c.kind == control_kind::label) {
        control->move(c.left, c.top);
    } else {
        control->setGeometry(c.left, c.top, c.width, c.height);
    }
}

void dress_memo(QPlainTextEdit* memo)
{
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::ClickFocus);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paint_as_entry(memo, colour_of(memo_text_colour));
    fit_to_stored_lines(memo);
    memo->setPlainText(stored_memo().join(u'\n'));
}

} // namespace

void TForm1::build_controls()
{
    install_accessible_interfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(client_width, client_height);
    move(window_left, window_top);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour_of(window_colour));
    palette.setColor(QPalette::WindowText, colour_of(caption_colour));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(window_font(font_pixels));

    auto* lists = new list_style;
    lists->setParent(this);
    auto* radios = new radio_style;
    radios->setParent(this);
    // In the table's order, so that Label19 lies beneath the buttons built after it.
    for (const control_layout& c : form_layout()) {
        QWidget* parent = c.parent.empty() ? this : control(c.parent);
        controls_.push_back(make_control(c, parent, lists, radios));
        place(controls_.back(), c);
    }
    dress_controls();
    label_controls();
}

// Each entry, list and the memo is named by the caption beside it (a screen reader says "Status,
// edit, 15"), and that label is reported as labelling it.
void TForm1::label_controls()
{
    for (const control_layout& c : form_layout()) {
        if (!c.label.empty()) {
            static_cast<QLabel*>(control(c.label))->setBuddy(control(c));
        }
        if (!c.description.empty()) {
            control(c)->setAccessibleDescription(text_of(c.description));
        }
    }
}

// What the table leaves to each toolkit: the label hidden beneath two buttons, the memo, and
// captions that need more room in the fallback font.
void TForm1::dress_controls()
{
    hide_from_screen_readers(label("Label19"));
    // These two paint the window's colour behind them, so the label beneath them stays hidden.
    for (QRadioButton* cover : { button("kp2"), button("kp3") }) {
        cover->setBackgroundRole(QPalette::Window);
        cover->setAutoFillBackground(true);
    }
    dress_memo(memo("Memo1"));
    for (const control_layout& c : form_layout()) {
        if (c.kind == control_kind::radio) {
            widen_to_caption(static_cast<QRadioButton*>(control(c)));
        }
    }
}

void TForm1::set_tab_order()
{
    // Controls that are no tab stops stay in the chain and are passed over by focus policy.
    const auto order = tab_order();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(control(*order[i - 1]), control(*order[i]));
    }
}

} // namespace varnholt
