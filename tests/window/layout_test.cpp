// The window's layout: radio buttons take a click anywhere in their stored rectangle, and the
// memo's stored lines each fit on one line.

#include "window_page.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace varnholt;

class layout_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void radio_takes_a_click_at_the_right_edge_of_its_rectangle_data();
    void radio_takes_a_click_at_the_right_edge_of_its_rectangle();
    void each_stored_memo_line_fits_on_one_line();
};

namespace {

// A radio button's stored rectangle in its group box, and a button of the same group to check
// first, so that the click has something to change.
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

    // The last column of the stored rectangle, half-way down, far right of the caption.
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
    QPlainTextEdit* memo = page.form().Memo1;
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

QTEST_MAIN(layout_test)
#include "layout_test.moc"
