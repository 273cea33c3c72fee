// The window as it opens, its controls' settings, keyboard focus and the error box.

#include "controls.h"
#include "error_box.h"
#include "version.h"
#include "window_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace varnholt;

class startup_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_with_the_stored_settings();
    void opens_with_focus_in_status_and_its_text_selected();
    void window_frame_and_colours();
    void a_list_pop_up_looks_as_one_built_with_the_list();
    void outputs_take_no_typing();
    void a_long_session_keeps_the_cursor_and_selection_when_undo_restarts();
    void program_written_values_show_whole();
    void every_caption_fits_its_control();
    void kp_label_lies_hidden_beneath_the_buttons();
    void error_box_shows_the_message_with_title_icon_and_ok();
};

// The stored texts and defaults are tests/cases/opening.tsv; here what only Qt shows.
void startup_test::opens_with_the_stored_settings()
{
    window_page page;
    TForm1& f = page.form();
    QCOMPARE(f.list("cmbbuild")->count(), 7);
    QCOMPARE(f.list("cmbbuild")->itemText(2), QStringLiteral("little light"));
    QCOMPARE(page.passes(), 0); // nothing is calculated until the first change
    QCOMPARE(Form1, &f);
}

void startup_test::opens_with_focus_in_status_and_its_text_selected()
{
    window_page page;
    QCOMPARE(QApplication::focusWidget(), page.form().entry("txtaps"));
    QCOMPARE(page.form().entry("txtaps")->selectedText(), QStringLiteral("0"));
    // Typing replaces the selection.
    QTest::keyClick(page.form().entry("txtaps"), '7');
    QCOMPARE(page.form().entry("txtaps")->text(), QStringLiteral("7"));
}

void startup_test::window_frame_and_colours()
{
    window_page page;
    TForm1& f = page.form();
    QCOMPARE(f.windowTitle(), QStringLiteral("Varnholt v" VARNHOLT_VERSION));
    QCOMPARE(f.size(), QSize(360, 509));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.palette().color(QPalette::Window), QColor(0, 128, 64));
    QCOMPARE(f.label("Label9")->palette().color(QPalette::WindowText), QColor(128, 255, 128));
    QCOMPARE(f.entry("txtaps")->palette().color(QPalette::Text), QColor(0, 128, 0));
    QCOMPARE(f.memo("Memo1")->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(f.label("Label22")->font().pixelSize(), 13);
    QVERIFY(f.label("Label22")->font().bold() && f.label("Label22")->font().underline());
    // Besides the heading only the KP group's hidden caption stands out, in bold.
    QVERIFY(f.label("Label19")->font().bold() && !f.label("Label19")->font().underline());
    for (const QLabel* label : f.findChildren<QLabel*>()) {
        if (label != f.label("Label22") && label != f.label("Label19")) {
            QCOMPARE(label->font(), f.font());
        }
    }
    // A list's pop-up is a window of its own, and shows its items in the window's font too.
    QCOMPARE(f.list("cmbbuild")->view()->font(), f.font());
    QCOMPARE(f.memo("Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.memo("Memo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.memo("Memo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(f.memo("Memo1")->isReadOnly());
    QCOMPARE(f.memo("Memo1")->geometry(), QRect(136, 344, 209, 153));
    QCOMPARE(f.group("gbkp")->geometry(), QRect(16, 264, 105, 73));
    QCOMPARE(f.entry("txtaps")->geometry(), QRect(272, 208, 33, 21));
}

namespace {
QImage open_pop_up(QComboBox* list)
{
    list->showPopup();
    const QImage picture = list->view()->window()->grab().toImage();
    list->hidePopup();
    return picture;
}
} // namespace

// The lists build their pop-ups when first opened: built then, a pop-up must look as one built at
// once for a list given the same style, font and colours.
void startup_test::a_list_pop_up_looks_as_one_built_with_the_list()
{
    window_page page;
    QComboBox* list = page.form().list("cmbbuild");
    QComboBox plain(&page.form());
    plain.setStyle(list->style());
    plain.setFont(list->font());
    plain.setPalette(list->palette());
    plain.setGeometry(list->geometry());
    for (int i = 0; i < list->count(); ++i) {
        plain.addItem(list->itemText(i));
    }
    plain.setMaxVisibleItems(list->maxVisibleItems());
    plain.setCurrentIndex(list->currentIndex());
    plain.show();

    const QImage built_late = open_pop_up(list);
    QCOMPARE(list->view()->itemDelegate()->metaObject()->className(),
        plain.view()->itemDelegate()->metaObject()->className());
    QCOMPARE(built_late, open_pop_up(&plain));
}

// The entries' limits are tests/cases/entries.tsv.
void startup_test::outputs_take_no_typing()
{
    window_page page;
    QTest::keyClicks(page.form().output("txtstr"), QStringLiteral("9"));
    QCOMPARE(page.form().output("txtstr")->text(), QString()); // outputs take no typing
}

void startup_test::a_long_session_keeps_the_cursor_and_selection_when_undo_restarts()
{
    window_page page;
    QLineEdit* status = page.form().entry("txtaps");
    const auto type_and_take_back = [status](int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(status, '5');
            QTest::keyClick(status, Qt::Key_Backspace);
        }
    };
    page.type_status(QStringLiteral("12")); // two edits
    QTest::keyClick(status, Qt::Key_Left);
    type_and_take_back(49); // the hundredth edit restarts the undo history, once it is done
    QCoreApplication::processEvents();
    QVERIFY(!status->isUndoAvailable());
    QCOMPARE(status->cursorPosition(), 1);
    QTest::keyClick(status, '9');
    QCOMPARE(status->text(), QStringLiteral("192"));

    // A selection made before the restart runs stays, with the cursor at its start.
    QTest::keyClick(status, Qt::Key_Backspace); // "12"
    type_and_take_back(49); // the hundredth edit
    QTest::keyClick(status, Qt::Key_Left, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(!status->isUndoAvailable());
    QCOMPARE(status->selectedText(), QStringLiteral("1"));
    QCOMPARE(status->cursorPosition(), 0);
    QTest::keyClick(status, '3');
    QCOMPARE(status->text(), QStringLiteral("32"));
    QCOMPARE(
        page.form().memo("Memo1")->toPlainText(), QStringLiteral("Please select a fighter type!"));
}

void startup_test::program_written_values_show_whole()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.click("slugger");
    QCOMPARE(page.form().output("txtwgt")->text(), QStringLiteral("142"));
    // No fighter has a negative two-digit stat, so the program's own write stands in for one.
    page.form().output("txtstr")->set_text(QStringLiteral("-12"));
    QCOMPARE(page.form().output("txtstr")->text(), QStringLiteral("-12"));
}

void startup_test::every_caption_fits_its_control()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.click("sissy");
    // The search goes through all levels, so it also finds the radio buttons inside the group
    // boxes.
    const auto widgets = page.form().findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
            QVERIFY2(radio->width() >= radio->sizeHint().width(),
                qPrintable(radio->objectName()
                    + QStringLiteral(" %1 < %2")
                          .arg(radio->width())
                          .arg(radio->sizeHint().width())));
            // right() is the last column inside the control, x + width - 1, hence the strict
            // comparison: a button 81 wide at x 8 ends in column 88.
            QVERIFY2(radio->geometry().right() < radio->parentWidget()->width(),
                qPrintable(radio->objectName()));
        }
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // Labels size themselves to their captions, exactly.
            QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(),
                qPrintable(label->objectName()));
        }
    }
}

void startup_test::kp_label_lies_hidden_beneath_the_buttons()
{
    window_page page;
    TForm1& f = page.form();
    const QRect covered = f.button("kp2")->geometry().united(f.button("kp3")->geometry());
    QVERIFY(covered.contains(f.label("Label19")->geometry()));
    const auto children = f.group("gbkp")->children();
    QVERIFY(children.indexOf(f.label("Label19"))
        < children.indexOf(f.button("kp2"))); // drawn first, so beneath
    QVERIFY(f.button("kp2")->autoFillBackground() && f.button("kp3")->autoFillBackground());
}

void startup_test::error_box_shows_the_message_with_title_icon_and_ok()
{
    QGuiApplication::setApplicationDisplayName(TForm1::title);
    window_page page([](const QString& message) { show_error_box(Form1, message); });
    page.type_status(QStringLiteral("5"));

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    window_page::type_more(
        page.form().entry("txtaps"), QStringLiteral(".")); // returns once the box is closed

    QCOMPARE(title, QStringLiteral("Varnholt v" VARNHOLT_VERSION));
    QCOMPARE(text, QStringLiteral("'5.' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The program goes on: the next edits recalculate.
    QTest::keyClick(page.form().entry("txtaps"), Qt::Key_Backspace);
    page.click("slugger");
    QCOMPARE(page.form().entry("txtaps")->text(), QStringLiteral("5"));
    QVERIFY(!page.form().output("txtstr")->text().isEmpty());
}

QTEST_MAIN(startup_test)
#include "startup_test.moc"
