// The window as it opens, its controls' settings, keyboard focus and the error box.

#include "controls.h"
#include "error_box.h"
#include "version.h"
#include "window_page.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace varnholt;
using namespace Qt::StringLiterals;

class startup_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_with_the_stored_settings();
    void opens_with_focus_in_status_and_its_text_selected();
    void window_frame_and_colours();
    void typing_stops_at_the_entry_limits();
    void a_long_session_keeps_the_cursor_and_selection_when_undo_restarts();
    void program_written_values_show_whole();
    void every_caption_fits_its_control();
    void kp_label_lies_hidden_beneath_the_buttons();
    void tab_visits_the_inputs_then_the_checked_and_stop_buttons();
    void checking_a_button_makes_it_a_tab_stop_and_unchecking_ends_that();
    void first_change_without_template_asks_for_one();
    void error_box_shows_the_message_with_title_icon_and_ok();
};

void startup_test::opens_with_the_stored_settings()
{
    window_page page;
    TForm1& f = page.form();
    QCOMPARE(f.txtaps->text(), QStringLiteral("0"));
    QCOMPARE(f.txtheight->text(), QStringLiteral("0"));
    QCOMPARE(f.cmbcuts->currentText(), QStringLiteral("low"));
    QCOMPARE(f.cmbbuild->currentText(), QStringLiteral("normal"));
    QCOMPARE(f.cmbbuild->count(), 7);
    QCOMPARE(f.cmbbuild->itemText(2), QStringLiteral("little light"));

    const screen s = page.shown();
    QCOMPARE(s.checked, (QStringList { u"bias4"_s, u"kp1"_s, u"chn2"_s, u"cnd2"_s }));
    for (const QString& output : { s.str, s.kp, s.spd, s.agl, s.chn, s.cnd, s.weight }) {
        QVERIFY(output.isEmpty());
    }
    QCOMPARE(s.eff, QStringLiteral("Damage Efficiency (Stun/End):"));
    QCOMPARE(s.per, QStringLiteral("Damage Efficiency% (End):"));
    QCOMPARE(s.score, QStringLiteral("Scoring Rating:"));
    QCOMPARE(s.memo,
        QStringLiteral(
            "These descriptions are only small, and \nto get a general idea of the fighter "
            "\ntype. By no means does that imply \nothers can't be created. For more "
            "\ndetailed information about fighters \nread the help file on my webpage."));
    QCOMPARE(page.passes(), 0); // nothing is calculated until the first change
    QCOMPARE(Form1, &f);
}

void startup_test::opens_with_focus_in_status_and_its_text_selected()
{
    window_page page;
    QCOMPARE(QApplication::focusWidget(), page.form().txtaps);
    QCOMPARE(page.form().txtaps->selectedText(), QStringLiteral("0"));
    // Typing replaces the selection.
    QTest::keyClick(page.form().txtaps, '7');
    QCOMPARE(page.form().txtaps->text(), QStringLiteral("7"));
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
    QCOMPARE(f.Label9->palette().color(QPalette::WindowText), QColor(128, 255, 128));
    QCOMPARE(f.txtaps->palette().color(QPalette::Text), QColor(0, 128, 0));
    QCOMPARE(f.Memo1->palette().color(QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(f.Label22->font().pixelSize(), 13);
    QVERIFY(f.Label22->font().bold() && f.Label22->font().underline());
    QCOMPARE(f.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(f.Memo1->isReadOnly());
    QCOMPARE(f.Memo1->geometry(), QRect(136, 344, 209, 153));
    QCOMPARE(f.gbkp->geometry(), QRect(16, 264, 105, 73));
    QCOMPARE(f.txtaps->geometry(), QRect(272, 208, 33, 21));
}

void startup_test::typing_stops_at_the_entry_limits()
{
    window_page page;
    page.type_status(QStringLiteral("1234"));
    QCOMPARE(page.form().txtaps->text(), QStringLiteral("123"));
    page.type_height(QStringLiteral("-12"));
    QCOMPARE(page.form().txtheight->text(), QStringLiteral("-1"));
    QTest::keyClicks(page.form().txtstr, QStringLiteral("9"));
    QCOMPARE(page.form().txtstr->text(), QString()); // outputs take no typing
}

void startup_test::a_long_session_keeps_the_cursor_and_selection_when_undo_restarts()
{
    window_page page;
    QLineEdit* status = page.form().txtaps;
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
    QCOMPARE(page.form().Memo1->toPlainText(), QStringLiteral("Please select a fighter type!"));
}

void startup_test::program_written_values_show_whole()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.click("slugger");
    QCOMPARE(page.form().txtwgt->text(), QStringLiteral("142"));
    // No fighter has a negative two-digit stat, so the program's own write stands in for one.
    set_text(page.form().txtstr, QStringLiteral("-12"));
    QCOMPARE(page.form().txtstr->text(), QStringLiteral("-12"));
}

void startup_test::every_caption_fits_its_control()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.click("sissy");
    const auto widgets = page.form().findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
            QVERIFY2(radio->width() >= radio->sizeHint().width(),
                qPrintable(radio->objectName()
                    + QStringLiteral(" %1 < %2")
                          .arg(radio->width())
                          .arg(radio->sizeHint().width())));
            QVERIFY2(radio->geometry().right() < radio->parentWidget()->width(),
                qPrintable(radio->objectName()));
        }
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(),
                qPrintable(label->objectName()));
        }
    }
}

void startup_test::kp_label_lies_hidden_beneath_the_buttons()
{
    window_page page;
    TForm1& f = page.form();
    const QRect covered = f.kp2->geometry().united(f.kp3->geometry());
    QVERIFY(covered.contains(f.Label19->geometry()));
    const auto children = f.gbkp->children();
    QVERIFY(children.indexOf(f.Label19) < children.indexOf(f.kp2)); // drawn first, so beneath
    QVERIFY(f.kp2->autoFillBackground() && f.kp3->autoFillBackground());
}

void startup_test::tab_visits_the_inputs_then_the_checked_and_stop_buttons()
{
    window_page page;
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    const QStringList expected { u"txtheight"_s, u"cmbcuts"_s, u"cmbbuild"_s, u"clincher"_s,
        u"ropist"_s, u"dancer"_s, u"sissy"_s, u"flasher"_s, u"bias2"_s, u"bias3"_s, u"bias4"_s,
        u"kp1"_s, u"kp2"_s, u"kp3"_s, u"chn2"_s, u"chn3"_s, u"cnd2"_s, u"cnd3"_s, u"txtaps"_s,
        u"txtheight"_s };
    QCOMPARE(visited, expected);
}

void startup_test::checking_a_button_makes_it_a_tab_stop_and_unchecking_ends_that()
{
    window_page page;
    page.click("slugger"); // not a stop until checked
    QCOMPARE(page.radio("slugger")->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    page.click("clincher");
    QCOMPARE(page.radio("slugger")->focusPolicy() & Qt::TabFocus, 0);
    page.click("bias1");
    QCOMPARE(page.radio("bias4")->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(page.radio("bias2")->focusPolicy() & Qt::TabFocus, Qt::TabFocus); // others keep theirs
}

void startup_test::first_change_without_template_asks_for_one()
{
    window_page page;
    page.pick_build(QStringLiteral("heavy"));
    QCOMPARE(page.form().Memo1->toPlainText(), QStringLiteral("Please select a fighter type!"));
    QVERIFY(page.form().txtstr->text().isEmpty());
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
        page.form().txtaps, QStringLiteral(".")); // returns once the box is closed

    QCOMPARE(title, QStringLiteral("Varnholt v" VARNHOLT_VERSION));
    QCOMPARE(text, QStringLiteral("'5.' is not a valid integer value."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The program goes on: the next edits recalculate.
    QTest::keyClick(page.form().txtaps, Qt::Key_Backspace);
    page.click("slugger");
    QCOMPARE(page.form().txtaps->text(), QStringLiteral("5"));
    QVERIFY(!page.form().txtstr->text().isEmpty());
}

QTEST_MAIN(startup_test)
#include "startup_test.moc"
