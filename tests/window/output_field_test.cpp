// The output boxes: they look as read-only line edits do, and a person can select and copy their
// numbers with the mouse, the keyboard and the context menu.

#include "window_page.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace varnholt;

class output_field_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looks_as_a_read_only_line_edit_data();
    void looks_as_a_read_only_line_edit();
    void mouse_and_keys_select_and_copy();
    void context_menu_copies_and_selects_all();
    void a_write_or_leaving_the_box_drops_the_selection();
};

namespace {

QImage picture(QWidget* control)
{
    return control->grab().toImage();
}

// A read-only line edit in the output's place, dressed as it is, hidden until the output is.
QLineEdit* line_edit_for(output_field* output)
{
    auto* entry = new QLineEdit(output->parentWidget());
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::ClickFocus);
    entry->setPalette(output->palette());
    entry->setFont(output->font());
    entry->setGeometry(output->geometry());
    entry->hide();
    return entry;
}

QPoint centre(const QWidget* control)
{
    return control->rect().center();
}

// What a person sees of a box: as it is, focused by a click, its text selected by a double click.
const char* const phases[] = { "shown", "clicked", "double-clicked" };

QList<QImage> seen_by_a_person(QWidget* box)
{
    QList<QImage> seen { picture(box) };
    QTest::mouseClick(box, Qt::LeftButton, {}, centre(box));
    seen << picture(box);
    QTest::mouseDClick(box, Qt::LeftButton, {}, centre(box));
    seen << picture(box);
    return seen;
}

} // namespace

void output_field_test::looks_as_a_read_only_line_edit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << QString();
    QTest::addRow("one digit") << QStringLiteral("7");
    QTest::addRow("negative") << QStringLiteral("-12");
    QTest::addRow("weight") << QStringLiteral("142");
    QTest::addRow("longer than the box") << QStringLiteral("12345678901234");
}

void output_field_test::looks_as_a_read_only_line_edit()
{
    QFETCH(QString, text);
    window_page page;
    output_field* output = page.form().output("txtwgt");
    QLineEdit* entry = line_edit_for(output);
    output->set_text(text);
    entry->setText(text);
    const QList<QImage> output_seen = seen_by_a_person(output);
    QVERIFY(output->hasFocus());
    const QString output_selected = output->selected_text();
    // In turn, so that each takes the clicks meant for it.
    output->hide();
    entry->show();
    const QList<QImage> entry_seen = seen_by_a_person(entry);
    QVERIFY(entry->hasFocus());
    for (int i = 0; i < entry_seen.size(); ++i) {
        QVERIFY2(output_seen[i] == entry_seen[i], phases[i]);
    }
    QCOMPARE(output_selected, entry->selectedText());
}

void output_field_test::mouse_and_keys_select_and_copy()
{
    window_page page;
    output_field* output = page.form().output("txtwgt");
    output->set_text(QStringLiteral("142"));
    const int middle = output->height() / 2;
    const QPoint before_first(output->character_rect(0).left(), middle);
    const QPoint after_second(output->character_rect(1).right() + 1, middle);

    QTest::mousePress(output, Qt::LeftButton, {}, before_first);
    QTest::mouseMove(output, after_second);
    QTest::mouseRelease(output, Qt::LeftButton, {}, after_second);
    QCOMPARE(output->selected_text(), QStringLiteral("14"));
    QTest::keyClick(output, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(output->selected_text(), QStringLiteral("142"));
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("142"));

    QTest::keyClick(output, Qt::Key_Home);
    QVERIFY(!output->has_selected_text());
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(output->selected_text(), QStringLiteral("142"));
    // The third click of a triple click selects the whole text too.
    QTest::keyClick(output, Qt::Key_End);
    QTest::mouseDClick(output, Qt::LeftButton, {}, before_first);
    QTest::mouseClick(output, Qt::LeftButton, {}, before_first);
    QCOMPARE(output->selected_text(), QStringLiteral("142"));
    QCOMPARE(output->text(), QStringLiteral("142")); // and nothing was typed into it
}

namespace {

// Right-clicks the box and, in its context menu, checks that the entry is enabled or greyed as
// expected and chooses it if it is enabled. What went wrong, or nothing.
QString choose_from_menu(QWidget* box, const QString& entry, bool enabled)
{
    QString problem = QStringLiteral("no menu");
    QTimer::singleShot(0, box, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        problem = QStringLiteral("no entry ") + entry;
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0).remove(u'&') != entry) {
                continue;
            }
            problem = action->isEnabled() == enabled ? QString()
                                                     : entry + QStringLiteral(" greyed wrongly");
            if (enabled) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        menu->close();
    });
    // Through the window, as the platform delivers a click, so that Qt raises the menu event.
    QWidget* window = box->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, box->mapTo(window, centre(box)));
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); })) {
        return QStringLiteral("the menu stayed open");
    }
    return problem;
}

} // namespace

// With nothing selected Copy is greyed; Select All selects; then Copy copies.
void output_field_test::context_menu_copies_and_selects_all()
{
    window_page page;
    output_field* output = page.form().output("txtstr");
    output->set_text(QStringLiteral("-12"));
    QGuiApplication::clipboard()->clear();
    QCOMPARE(choose_from_menu(output, QStringLiteral("Copy"), false), QString());
    QCOMPARE(choose_from_menu(output, QStringLiteral("Select All"), true), QString());
    QCOMPARE(output->selected_text(), QStringLiteral("-12"));
    QCOMPARE(choose_from_menu(output, QStringLiteral("Copy"), true), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-12"));
    // All is selected already.
    QCOMPARE(choose_from_menu(output, QStringLiteral("Select All"), false), QString());
}

void output_field_test::a_write_or_leaving_the_box_drops_the_selection()
{
    window_page page;
    output_field* output = page.form().output("txtwgt");
    output->set_text(QStringLiteral("142"));
    QTest::mouseDClick(output, Qt::LeftButton, {}, centre(output));
    output->set_text(QStringLiteral("142")); // the same text: nothing happens
    QCOMPARE(output->selected_text(), QStringLiteral("142"));
    output->set_text(QStringLiteral("143"));
    QVERIFY(!output->has_selected_text());
    QCOMPARE(output->cursor_position(), 3);

    QTest::mouseDClick(output, Qt::LeftButton, {}, centre(output));
    QTest::mouseClick(page.form().entry("txtaps"), Qt::LeftButton);
    QVERIFY(!output->has_selected_text());
}

QTEST_MAIN(output_field_test)
#include "output_field_test.moc"
