// The window's layout at the scale the test runs with (QT_SCALE_FACTOR): radio
// buttons take a click anywhere in their stored rectangle, the memo's stored
// lines each fit on one line, and every caption shows whole, clear of the other
// controls.

#include "window_page.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

using namespace varnholt;

class layout_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void radio_takes_a_click_at_the_right_edge_of_its_rectangle_data();
    void radio_takes_a_click_at_the_right_edge_of_its_rectangle();
    void each_stored_memo_line_fits_on_one_line();
    void captions_show_whole_and_clear_of_each_other_data();
    void captions_show_whole_and_clear_of_each_other();
    void lists_show_each_item_whole();
};

namespace {

// A radio button's stored rectangle in its group box, and a button of the same
// group to check first, so that the click has something to change.
struct stored_radio {
    const char* name;
    int top;
    int width;
    const char* sibling;
};

const stored_radio stored_radios[]
    = { { "slugger", 16, 89, "clincher" }, { "clincher", 32, 89, "slugger" },
          { "ropist", 48, 81, "slugger" }, { "dancer", 64, 73, "slugger" },
          { "sissy", 80, 57, "slugger" }, { "flasher", 96, 65, "slugger" },
          { "balanced", 112, 81, "slugger" }, { "bias1", 16, 89, "bias4" },
          { "bias2", 32, 89, "bias4" }, { "bias3", 48, 81, "bias4" }, { "bias4", 64, 81, "bias1" },
          { "kp1", 16, 65, "kp2" }, { "kp2", 32, 65, "kp1" }, { "kp3", 48, 81, "kp1" },
          { "chn1", 16, 57, "chn2" }, { "chn2", 32, 73, "chn1" }, { "chn3", 48, 81, "chn2" },
          { "cnd1", 16, 73, "cnd2" }, { "cnd2", 32, 81, "cnd1" }, { "cnd3", 48, 81, "cnd2" } };

const int stored_radio_left = 8;
const int stored_radio_height = 17;

// What a control draws, in device pixels, when given `pad` pixels more room on
// the right, above and below: whatever lands outside its own rectangle would be
// cut off in place.
struct drawn_caption {
    QRectF ink; // in the window's coordinates
    int pixels_cut_off = 0;
};

drawn_caption draw_with_room(QWidget* control)
{
    const int pad = 8; // a whole number of device pixels at 1.25, 1.5 and 2
    const QRect kept = control->geometry();
    control->setGeometry(kept.adjusted(0, -pad, pad, pad));
    const QImage image = control->grab().toImage();
    control->setGeometry(kept);

    const qreal scale = image.devicePixelRatio();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const int own_right = static_cast<int>(std::ceil(kept.width() * scale));
    const int own_top = static_cast<int>(std::floor(pad * scale));
    const int own_bottom = static_cast<int>(std::ceil((pad + kept.height()) * scale));
    drawn_caption drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background) {
                continue;
            }
            drawn.ink |= QRectF(x, y, 1, 1);
            if (x >= own_right || y < own_top || y >= own_bottom) {
                ++drawn.pixels_cut_off;
            }
        }
    }
    const QPointF origin = control->mapTo(control->window(), QPoint(0, -pad));
    drawn.ink = QRectF(drawn.ink.topLeft() / scale + origin, drawn.ink.size() / scale);
    return drawn;
}

QString describe(const QWidget* control, const QRectF& r)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Every control that shows a caption and can be seen.
QList<QWidget*> captioned_controls(TForm1& f)
{
    QList<QWidget*> controls;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if ((qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w))
            && w != f.label("Label19")) {
            controls << w;
        }
    }
    return controls;
}

// The first column, in device pixels, right of where a list's item text ends, searched from `to`
// leftwards in the rows of the text; the list is drawn with room to spare, so column `to + 1`
// shows only its background.
int text_end(const QImage& roomy, int from, int to, int band_top, int band_bottom)
{
    for (int x = to; x >= from; --x) {
        for (int y = band_top; y < band_bottom; ++y) {
            if (roomy.pixel(x, y) != roomy.pixel(to + 1, y)) {
                return x + 1;
            }
        }
    }
    return from;
}

// Whether the list draws its shown item's text as a list with 60 pixels more room does.
bool shows_item_whole(QComboBox* list)
{
    const QSize kept = list->size();
    const QImage shown = list->grab().toImage();
    list->resize(kept.width() + 60, kept.height());
    const QImage roomy = list->grab().toImage();
    list->resize(kept);

    const qreal scale = shown.devicePixelRatio();
    const auto px = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
    // Clear of the frame lines; the roomy list's arrow lies far right of its text.
    const int top = px(3);
    const int bottom = px(kept.height() - 3);
    const int left = px(2);
    const int end = text_end(roomy, left, px(kept.width() + 20), top, bottom);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < end; ++x) {
            if (shown.pixel(x, y) != roomy.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void layout_test::radio_takes_a_click_at_the_right_edge_of_its_rectangle_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(stored_radios)); ++i) {
        QTest::addRow("%s", stored_radios[i].name) << i;
    }
}

void layout_test::radio_takes_a_click_at_the_right_edge_of_its_rectangle()
{
    QFETCH(int, index);
    const stored_radio& stored = stored_radios[index];
    window_page page;
    page.click(stored.sibling);
    QRadioButton* button = page.radio(stored.name);
    QVERIFY(!button->isChecked());

    // The last column of the stored rectangle, half-way down, far right of the
    // caption.
    const QPoint in_group(
        stored_radio_left + stored.width - 1, stored.top + stored_radio_height / 2);
    const QPoint at = button->parentWidget()->mapTo(&page.form(), in_group);
    // The window system hands a click to the topmost control at its point.
    QCOMPARE(page.form().childAt(at), button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(&page.form(), at));
    QVERIFY(button->isChecked());
}

void layout_test::each_stored_memo_line_fits_on_one_line()
{
    window_page page;
    QPlainTextEdit* memo = page.form().memo("Memo1");
    const QFontMetricsF metrics(memo->font());
    const qreal room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    int lines = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        ++lines;
        const QString text = block.text();
        QVERIFY2(metrics.horizontalAdvance(text.trimmed()) <= room,
            qPrintable(QStringLiteral("%1 px > %2 px: %3")
                           .arg(metrics.horizontalAdvance(text.trimmed()))
                           .arg(room)
                           .arg(text)));
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(text));
    }
    QCOMPARE(lines, 6);
}

void layout_test::captions_show_whole_and_clear_of_each_other_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("buttons");
    QTest::addRow("as it opens") << QString() << QString() << QStringList {};
    // The widest rating captions a fighter can get: eight digits, a three-digit
    // percentage, a five-digit score, a negative Stun.
    QTest::addRow("End/Stun 1115/1036") << QStringLiteral("0") << QStringLiteral("-2")
                                        << QStringList { QStringLiteral("slugger"),
                                               QStringLiteral("bias1"), QStringLiteral("cnd1") };
    QTest::addRow("102%%") << QStringLiteral("0") << QStringLiteral("-2")
                           << QStringList { QStringLiteral("slugger"), QStringLiteral("bias1"),
                                  QStringLiteral("chn1"), QStringLiteral("cnd1") };
    QTest::addRow("score 10225") << QStringLiteral("28") << QStringLiteral("-2")
                                 << QStringList { QStringLiteral("sissy"), QStringLiteral("bias2"),
                                        QStringLiteral("chn1"), QStringLiteral("cnd1") };
    QTest::addRow("Stun -198") << QStringLiteral("8") << QStringLiteral("-2")
                               << QStringList { QStringLiteral("clincher"), QStringLiteral("bias1"),
                                      QStringLiteral("kp2"), QStringLiteral("chn1"),
                                      QStringLiteral("cnd1") };
}

void layout_test::captions_show_whole_and_clear_of_each_other()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    QFETCH(QStringList, buttons);
    window_page page;
    TForm1& f = page.form();
    if (!status.isEmpty()) {
        page.type_status(status);
        page.type_height(height);
        for (const QString& name : buttons) {
            page.click(qPrintable(name));
        }
        QVERIFY(!f.output("txtstr")->text().isEmpty());
    }

    struct placed {
        QWidget* control;
        QRectF area;
    };
    QList<placed> shown;
    for (QWidget* control : captioned_controls(f)) {
        const drawn_caption drawn = draw_with_room(control);
        QVERIFY2(drawn.pixels_cut_off == 0,
            qPrintable(QStringLiteral("%1: %2 pixels of its caption cut off")
                           .arg(describe(control, drawn.ink))
                           .arg(drawn.pixels_cut_off)));
        // Inside the window, and a radio button's inside its group box's frame
        // line.
        QWidget* parent = control->parentWidget();
        const QRectF room = QRectF(parent->rect().adjusted(1, 0, -1, 0))
                                .translated(parent->mapTo(&f, QPoint(0, 0)));
        QVERIFY2(room.contains(drawn.ink), qPrintable(describe(control, drawn.ink)));
        shown << placed { control, drawn.ink };
    }
    for (QWidget* box : QList<QWidget*> { f.output("txtstr"), f.output("txtkp"), f.output("txtspd"),
             f.output("txtagl"), f.output("txtchn"), f.output("txtcnd"), f.entry("txtheight"),
             f.list("cmbcuts"), f.list("cmbbuild"), f.entry("txtaps"), f.output("txtwgt"),
             f.memo("Memo1") }) {
        shown << placed { box, QRectF(box->geometry()) };
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QVERIFY2(!shown[i].area.intersects(shown[j].area),
                qPrintable(describe(shown[i].control, shown[i].area) + QStringLiteral(" overlaps ")
                    + describe(shown[j].control, shown[j].area)));
        }
    }
}

void layout_test::lists_show_each_item_whole()
{
    window_page page;
    for (QComboBox* list : { page.form().list("cmbcuts"), page.form().list("cmbbuild") }) {
        const int kept = list->currentIndex();
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i); // raises no event
            QVERIFY2(shows_item_whole(list), qPrintable(list->itemText(i)));
        }
        list->setCurrentIndex(kept);
    }
}

QTEST_MAIN(layout_test)
#include "layout_test.moc"
