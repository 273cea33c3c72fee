// The window's controls with their stored settings, in pixels at 96 dpi.

#include "accessibility.h"
#include "controls.h"
#include "form1.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace varnholt {
namespace {

const QColor window_colour(0, 128, 64);
const QColor caption_colour(128, 255, 128);
const QColor entry_text_colour(0, 128, 0);

// The design font, or else a free sans-serif of close metrics. Asked for by name, a missing
// family would be replaced by the system's choice, often a much wider one.
const QString& font_family()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
        ? QStringLiteral("MS Sans Serif")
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

template <typename Control> Control* place(Control* control, const char* name, int left, int top)
{
    control->setObjectName(QString::fromLatin1(name));
    control->move(left, top);
    return control;
}

QLabel* make_label(QWidget* parent, const char* name, int left, int top, const QString& caption)
{
    auto* label = place(new QLabel(parent), name, left, top);
    set_caption(label, caption);
    return label;
}

void paint_as_entry(QWidget* control, const QColor& text)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    control->setPalette(palette);
    control->setFont(window_font(11));
}

QLineEdit* make_entry(QWidget* parent, const char* name, int left, int top, int max_length)
{
    auto* entry = place(new QLineEdit(parent), name, left, top);
    entry->resize(33, 21);
    entry->setMaxLength(max_length);
    paint_as_entry(entry, entry_text_colour);
    bound_undo_history(entry, 100);
    return entry;
}

// An output box: read-only and no tab stop. Its typing limit of 2 never applies, since nothing
// can be typed into it, and the weight must show all three digits.
QLineEdit* make_output(QWidget* parent, const char* name, int left, int top)
{
    auto* entry = place(new QLineEdit(parent), name, left, top);
    entry->resize(33, 21);
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::ClickFocus);
    paint_as_entry(entry, entry_text_colour);
    // Outputs show only digits and a minus sign, which need no text shaping; skipping it makes
    // every write cheaper without changing a pixel.
    QFont digits = entry->font();
    digits.setStyleStrategy(QFont::PreferNoShaping);
    entry->setFont(digits);
    return entry;
}

QComboBox* make_list(
    QStyle* look, QWidget* parent, const char* name, int left, int top, const QStringList& items)
{
    auto* list = place(new QComboBox(parent), name, left, top);
    list->setStyle(look);
    list->resize(73, 21);
    list->setEditable(false);
    list->addItems(items);
    list->setMaxVisibleItems(8);
    list->setCurrentIndex(-1); // nothing selected until the creation handler runs
    paint_as_entry(list, entry_text_colour);
    return list;
}

QGroupBox* make_group(
    QWidget* parent, const char* name, int top, int height, const QString& caption)
{
    auto* group = place(new QGroupBox(caption, parent), name, 16, top);
    group->resize(105, height);
    return group;
}

QRadioButton* make_radio(QStyle* look, QGroupBox* group, const char* name, int top, int width,
    const QString& caption, bool tab_stop, bool checked = false)
{
    auto* button = place(new radio_button(caption, group, tab_stop), name, 8, top);
    button->setStyle(look);
    button->resize(width, 17);
    button->setChecked(checked);
    return button;
}

// The memo's stored text, one line each; every line but the last ends in a blank.
const QStringList& stored_memo_lines()
{
    static const QStringList lines { QStringLiteral("These descriptions are only small, and "),
        QStringLiteral("to get a general idea of the fighter "),
        QStringLiteral("type. By no means does that imply "),
        QStringLiteral("others can't be created. For more "),
        QStringLiteral("detailed information about fighters "),
        QStringLiteral("read the help file on my webpage.") };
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
        for (const QString& line : stored_memo_lines()) {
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

// Each entry, list and the memo is named by the caption beside it (a screen reader says "Status,
// edit, 15"), and that label is reported as labelling it.
void label_controls(TForm1& f)
{
    const std::pair<QLabel*, QWidget*> labelled[]
        = { { f.Label9, f.txtstr }, { f.Label10, f.txtkp }, { f.Label11, f.txtspd },
              { f.Label12, f.txtagl }, { f.Label13, f.txtchn }, { f.Label14, f.txtcnd },
              { f.Label6, f.txtheight }, { f.Label5, f.cmbcuts }, { f.Label8, f.cmbbuild },
              { f.Label7, f.txtaps }, { f.Label16, f.txtwgt }, { f.Label15, f.Memo1 } };
    for (const auto& [label, control] : labelled) {
        label->setBuddy(control);
    }
    f.txtaps->setAccessibleDescription(QStringLiteral("0 or more"));
    f.txtheight->setAccessibleDescription(QStringLiteral("-2 to 25"));
    f.txtstr->setAccessibleDescription(QStringLiteral("Strength"));
    f.txtspd->setAccessibleDescription(QStringLiteral("Speed"));
    f.txtagl->setAccessibleDescription(QStringLiteral("Agility"));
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

} // namespace

void TForm1::build_controls()
{
    install_accessible_interfaces();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 509);
    move(269, 115);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, window_colour);
    palette.setColor(QPalette::WindowText, caption_colour);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(window_font(11));

    build_outputs();
    build_inputs();
    build_ratings_and_memo();
    build_groups();
    label_controls(*this);
}

void TForm1::build_outputs()
{
    Label22 = make_label(this, "Label22", 224, 16, QStringLiteral("STATS"));
    Label22->setFont(window_font(13, true, true));
    Label22->adjustSize();
    Label9 = make_label(this, "Label9", 176, 43, QStringLiteral("STR"));
    txtstr = make_output(this, "txtstr", 200, 40);
    Label10 = make_label(this, "Label10", 248, 43, QStringLiteral("KP"));
    txtkp = make_output(this, "txtkp", 272, 40);
    Label11 = make_label(this, "Label11", 176, 67, QStringLiteral("SPD"));
    txtspd = make_output(this, "txtspd", 200, 64);
    Label12 = make_label(this, "Label12", 248, 67, QStringLiteral("AGL"));
    txtagl = make_output(this, "txtagl", 272, 64);
    Label13 = make_label(this, "Label13", 176, 91, QStringLiteral("CHN"));
    txtchn = make_output(this, "txtchn", 200, 88);
    Label14 = make_label(this, "Label14", 248, 91, QStringLiteral("CND"));
    txtcnd = make_output(this, "txtcnd", 272, 88);
}

void TForm1::build_inputs()
{
    Label6 = make_label(this, "Label6", 232, 123, QStringLiteral("Height"));
    txtheight = make_entry(this, "txtheight", 272, 120, 2);
    txtheight->setText(QStringLiteral("0"));
    auto* look = new list_style;
    look->setParent(this);
    Label5 = make_label(this, "Label5", 200, 155, QStringLiteral("Cut"));
    cmbcuts = make_list(look, this, "cmbcuts", 232, 152,
        { QStringLiteral("low"), QStringLiteral("normal"), QStringLiteral("high") });
    Label8 = make_label(this, "Label8", 192, 179, QStringLiteral("Build"));
    cmbbuild = make_list(look, this, "cmbbuild", 232, 176,
        { QStringLiteral("very light"), QStringLiteral("light"), QStringLiteral("little light"),
            QStringLiteral("normal"), QStringLiteral("little heavy"), QStringLiteral("heavy"),
            QStringLiteral("very heavy") });
    Label7 = make_label(this, "Label7", 200, 211, QStringLiteral("Status"));
    txtaps = make_entry(this, "txtaps", 272, 208, 3);
    txtaps->setText(QStringLiteral("0"));
    Label16 = make_label(this, "Label16", 200, 243, QStringLiteral("Weight"));
    txtwgt = make_output(this, "txtwgt", 272, 240);
}

void TForm1::build_ratings_and_memo()
{
    lbleff = make_label(this, "lbleff", 136, 275, QStringLiteral("Damage Efficiency (Stun/End):"));
    lblper = make_label(this, "lblper", 136, 291, QStringLiteral("Damage Efficiency% (End):"));
    lblscore = make_label(this, "lblscore", 136, 307, QStringLiteral("Scoring Rating:"));
    Label15 = make_label(this, "Label15", 136, 331, QStringLiteral("Description"));

    Memo1 = place(new QPlainTextEdit(this), "Memo1", 136, 344);
    Memo1->resize(209, 153);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paint_as_entry(Memo1, Qt::black);
    fit_to_stored_lines(Memo1);
    Memo1->setPlainText(stored_memo_lines().join(u'\n'));
}

void TForm1::build_groups()
{
    auto* look = new radio_style;
    look->setParent(this);
    gbtemp = make_group(this, "gbtemp", 8, 137, QStringLiteral("Templates"));
    slugger = make_radio(look, gbtemp, "slugger", 16, 89, QStringLiteral("Slugger"), false);
    clincher = make_radio(look, gbtemp, "clincher", 32, 89, QStringLiteral("Clincher"), true);
    ropist = make_radio(look, gbtemp, "ropist", 48, 81, QStringLiteral("Ropist"), true);
    dancer = make_radio(look, gbtemp, "dancer", 64, 73, QStringLiteral("Dancer"), true);
    sissy = make_radio(look, gbtemp, "sissy", 80, 57, QStringLiteral("Sissy"), true);
    flasher = make_radio(look, gbtemp, "flasher", 96, 65, QStringLiteral("Flasher"), true);
    balanced = make_radio(look, gbtemp, "balanced", 112, 81, QStringLiteral("Balanced"), false);

    gbbias = make_group(this, "gbbias", 168, 89, QStringLiteral("Stat Bias"));
    bias1 = make_radio(look, gbbias, "bias1", 16, 89, QStringLiteral("STR (Strength)"), false);
    bias2 = make_radio(look, gbbias, "bias2", 32, 89, QStringLiteral("SPD (Speed)"), true);
    bias3 = make_radio(look, gbbias, "bias3", 48, 81, QStringLiteral("AGL (Agility)"), true);
    bias4 = make_radio(look, gbbias, "bias4", 64, 81, QStringLiteral("No Bias"), true, true);

    gbkp = make_group(this, "gbkp", 264, 73, QStringLiteral("KP"));
    // Built first, so that the buttons above it hide it.
    Label19 = make_label(gbkp, "Label19", 32, 44, QStringLiteral("KP"));
    Label19->setFont(window_font(11, true));
    Label19->adjustSize();
    hide_from_screen_readers(Label19);
    kp1 = make_radio(look, gbkp, "kp1", 16, 65, QStringLiteral("None"), true, true);
    kp2 = make_radio(look, gbkp, "kp2", 32, 65, QStringLiteral("A little"), true);
    kp3 = make_radio(look, gbkp, "kp3", 48, 81, QStringLiteral("A lot"), true);
    // These two paint the window's colour behind them, so the label beneath them stays hidden.
    for (QRadioButton* cover : { kp2, kp3 }) {
        cover->setBackgroundRole(QPalette::Window);
        cover->setAutoFillBackground(true);
    }

    gbchn = make_group(this, "gbchn", 344, 73, QStringLiteral("CHN"));
    chn1 = make_radio(look, gbchn, "chn1", 16, 57, QStringLiteral("Low"), false);
    chn2 = make_radio(look, gbchn, "chn2", 32, 73, QStringLiteral("Average"), true, true);
    chn3 = make_radio(look, gbchn, "chn3", 48, 81, QStringLiteral("High"), true);

    gbcnd = make_group(this, "gbcnd", 424, 73, QStringLiteral("CND"));
    cnd1 = make_radio(look, gbcnd, "cnd1", 16, 73, QStringLiteral("Low"), false);
    cnd2 = make_radio(look, gbcnd, "cnd2", 32, 81, QStringLiteral("Average"), true, true);
    cnd3 = make_radio(look, gbcnd, "cnd3", 48, 81, QStringLiteral("High"), true);

    for (QRadioButton* button : findChildren<QRadioButton*>()) {
        widen_to_caption(button);
    }
}

void TForm1::set_tab_order()
{
    // Each parent's tab order; controls that are no tab stops are passed over by focus policy.
    QWidget* const chain[] = { txtaps, txtheight, cmbcuts, cmbbuild, txtstr, txtkp, txtagl, txtchn,
        txtcnd, txtwgt, Memo1, slugger, clincher, ropist, dancer, sissy, flasher, balanced, bias1,
        bias2, bias3, bias4, kp1, kp2, kp3, chn1, chn2, chn3, cnd1, cnd2, cnd3, txtspd };
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

} // namespace varnholt
