// What a screen reader reads of the window, through Qt's accessibility interfaces: names, roles
// and values of the controls, the window itself, the hidden KP label and the error box.

#include "error_box.h"
#include "version.h"
#include "window_page.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace varnholt;

// Each test builds its own window_page, so none sees what another typed or picked.
class accessibility_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test takes the rows for a test from the slot of the same name with _data added, so the
    // two must be renamed together.
    void entries_lists_and_memo_are_named_by_their_labels_data();
    void entries_lists_and_memo_are_named_by_their_labels();
    void values_follow_what_the_window_shows();
    void outputs_read_as_read_only_text_that_can_be_selected();
    void window_reads_as_a_frame_with_its_title();
    void hidden_kp_label_is_left_out();
    void radio_buttons_are_placed_over_their_whole_rectangle();
    void error_box_reads_as_an_alert_with_title_message_and_ok();
};

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

// Every interface below the given one, depth first.
void collect_tree(QAccessibleInterface* root, QList<QAccessibleInterface*>& found)
{
    // The root itself is not added. A child comes before its own children, and a place for which
    // Qt returns no interface is skipped.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found << child;
            collect_tree(child, found);
        }
    }
}

QList<QObject*> labels_of(QAccessibleInterface* iface)
{
    QList<QObject*> labels;
    // Qt returns only relations of the kind asked for, so the second half of each pair needs no
    // check.
    for (const auto& [other, relation] : iface->relations(QAccessible::Label)) {
        labels << other->object();
    }
    return labels;
}

} // namespace

namespace {

// How each control reads at start-up, next to the label beside it.
struct named_control {
    // The control and its label are given by object name, which is how the test finds them in the
    // form.
    const char* control;
    const char* label;
    // Expected both as the control's accessible name and as the name of the label itself.
    const char* name;
    QAccessible::Role role;
    const char* value;
    const char* description;
};

// Compared exactly, so the line breaks and the space before each of them count.
const char* const stored_memo_text
    = "These descriptions are only small, and \nto get a general idea of the fighter \ntype. By "
      "no means does that imply \nothers can't be created. For more \ndetailed information "
      "about fighters \nread the help file on my webpage.";

// The values are those of a window nobody has touched. A new row is tested without further
// changes, since the data slot takes the table's size.
const named_control named_controls[] = {
    { "txtaps", "Label7", "Status", QAccessible::EditableText, "0", "0 or more" },
    { "txtheight", "Label6", "Height", QAccessible::EditableText, "0", "-2 to 25" },
    { "cmbcuts", "Label5", "Cut", QAccessible::ComboBox, "low", "" },
    { "cmbbuild", "Label8", "Build", QAccessible::ComboBox, "normal", "" },
    { "txtstr", "Label9", "STR", QAccessible::EditableText, "", "Strength" },
    { "txtkp", "Label10", "KP", QAccessible::EditableText, "", "" },
    { "txtspd", "Label11", "SPD", QAccessible::EditableText, "", "Speed" },
    { "txtagl", "Label12", "AGL", QAccessible::EditableText, "", "Agility" },
    { "txtchn", "Label13", "CHN", QAccessible::EditableText, "", "" },
    { "txtcnd", "Label14", "CND", QAccessible::EditableText, "", "" },
    { "txtwgt", "Label16", "Weight", QAccessible::EditableText, "", "" },
    { "Memo1", "Label15", "Description", QAccessible::EditableText, stored_memo_text, "" },
};

} // namespace

void accessibility_test::entries_lists_and_memo_are_named_by_their_labels_data()
{
    QTest::addColumn<int>("index");
    // An int, because Qt Test requires a value to have its column's type. Each row is named after
    // its control, so a failure tells which one it was.
    for (int i = 0; i < static_cast<int>(std::size(named_controls)); ++i) {
        QTest::addRow("%s", named_controls[i].control) << i;
    }
}

void accessibility_test::entries_lists_and_memo_are_named_by_their_labels()
{
    QFETCH(int, index);
    const named_control& expected = named_controls[index];
    const auto text = [](const char* latin1) { return QString::fromLatin1(latin1); };
    // A new page for each row, as the table holds start-up values.
    window_page page;
    QWidget* widget = page.form().findChild<QWidget*>(text(expected.control));
    QAccessibleInterface* iface = accessible(widget);
    QCOMPARE(iface->text(QAccessible::Name), text(expected.name));
    QCOMPARE(iface->role(), expected.role);
    QCOMPARE(iface->text(QAccessible::Value), text(expected.value));
    QCOMPARE(iface->text(QAccessible::Description), text(expected.description));
    // The visible label is reported as labelling the control, and it reads the same.
    QLabel* visible = page.form().findChild<QLabel*>(text(expected.label));
    // Compares the objects themselves: exactly one label, and the very one in the form, not
    // another with the same text.
    QCOMPARE(labels_of(iface), QList<QObject*> { visible });
    QCOMPARE(accessible(visible)->text(QAccessible::Name), text(expected.name));
}

void accessibility_test::values_follow_what_the_window_shows()
{
    window_page page;
    TForm1& f = page.form();
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.pick_cut(QStringLiteral("high"));
    page.click("slugger");
    QCOMPARE(accessible(f.entry("txtaps"))->text(QAccessible::Value), QStringLiteral("15"));
    QCOMPARE(accessible(f.list("cmbcuts"))->text(QAccessible::Name), QStringLiteral("Cut"));
    QCOMPARE(accessible(f.list("cmbcuts"))->text(QAccessible::Value), QStringLiteral("high"));
    // A closed list offers its choice as text too, besides its value; both must follow the pick.
    QAccessibleTextInterface* cut_text = accessible(f.list("cmbcuts"))->textInterface();
    QVERIFY(cut_text);
    QCOMPARE(cut_text->text(0, cut_text->characterCount()), QStringLiteral("high"));
    // Compared with what the widget shows rather than a fixed number, so this checks the reading
    // and not the calculation.
    QCOMPARE(accessible(f.output("txtwgt"))->text(QAccessible::Value), f.output("txtwgt")->text());
    QCOMPARE(accessible(f.label("lbleff"))->text(QAccessible::Name), f.label("lbleff")->text());
    QVERIFY(accessible(f.button("slugger"))->state().checked);
    // The list's one child is its pop-up with the items, which opens on request.
    QAccessibleInterface* list = accessible(f.list("cmbbuild"));
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->childCount(), 7);
    // The same action opens a closed list and closes an open one, hence the second call below.
    // QTRY_VERIFY runs the event loop while it waits for the state to change.
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->state().expanded);
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!list->state().expanded);
}

void accessibility_test::outputs_read_as_read_only_text_that_can_be_selected()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.click("slugger");
    output_field* weight = page.form().output("txtwgt");
    QAccessibleInterface* iface = accessible(weight);
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    // Status 15, height 5 and slugger give the weight 142, whose three characters the offsets
    // below refer to.
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("142"));
    // The first 0 is the selection's number. The end is exclusive: 1 to 3 in "142" covers the
    // characters at 1 and 2, "42".
    text->setSelection(0, 1, 3);
    QCOMPARE(weight->selected_text(), QStringLiteral("42"));
    // Starts at -1, which is neither expected offset, so a call that fills in nothing fails the
    // test.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    // A character's place on the screen leads back to it.
    const QRect second = text->characterRect(1);
    // characterRect() answers in screen coordinates, so the field's own rectangle is moved there
    // before the two are compared.
    QVERIFY(QRect(weight->mapToGlobal(QPoint(0, 0)), weight->size()).contains(second));
    // One pixel in from the left edge and halfway down lies inside the "4", clear of the border
    // with the character before it.
    QCOMPARE(text->offsetAtPoint(second.topLeft() + QPoint(1, second.height() / 2)), 1);
}

void accessibility_test::window_reads_as_a_frame_with_its_title()
{
    window_page page;
    QAccessibleInterface* window = accessible(&page.form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Varnholt v" VARNHOLT_VERSION));
    // The entry hangs directly below the window, with no container between them in what a screen
    // reader walks.
    QCOMPARE(accessible(page.form().entry("txtaps"))->parent(), window);
}

void accessibility_test::hidden_kp_label_is_left_out()
{
    window_page page;
    TForm1& f = page.form();
    QList<QAccessibleInterface*> tree;
    collect_tree(accessible(&f), tree);
    for (QAccessibleInterface* iface : tree) {
        // Looks through the whole tree by object, so the label is found wherever it might turn up
        // and whatever its text.
        QVERIFY(iface->object() != f.label("Label19"));
    }
    QAccessibleInterface* group = accessible(f.group("gbkp"));
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("KP"));
    QCOMPARE(group->role(), QAccessible::Grouping);
    // Three is the count of the KP buttons alone; a label reported among them would make it more.
    QCOMPARE(group->childCount(), 3);
    const QList<QRadioButton*> levels { f.button("kp1"), f.button("kp2"), f.button("kp3") };
    for (int i = 0; i < 3; ++i) {
        // Leaving a child out can shift the places of the others. child(), indexOfChild() and
        // parent() must therefore agree, or moving through the group would lead to the wrong
        // button.
        QCOMPARE(group->child(i)->object(), levels[i]);
        QCOMPARE(group->indexOfChild(group->child(i)), i);
        QCOMPARE(group->child(i)->parent(), group);
    }
    // The other groups keep all their buttons.
    QCOMPARE(accessible(f.group("gbtemp"))->childCount(), 7);
}

void accessibility_test::radio_buttons_are_placed_over_their_whole_rectangle()
{
    window_page page;
    for (const QString& name : radio_button_names()) {
        QRadioButton* button = page.radio(qPrintable(name));
        QAccessibleInterface* iface = accessible(button);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), button->text());
        // The widget's full area in screen coordinates, the system rect() uses.
        const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(iface->rect() == whole, qPrintable(name));
        // Keeps the comparison above meaningful: a button shrunk to its circle would match its own
        // rectangle as well.
        QVERIFY2(button->width() >= 57 && button->height() == 17, qPrintable(name));
    }
}

void accessibility_test::error_box_reads_as_an_alert_with_title_message_and_ok()
{
    // Holds for the whole process. Qt Test runs slots in the order they are declared and this one
    // is last, so in a full run the other tests come before it.
    QGuiApplication::setApplicationDisplayName(TForm1::title);
    // The page is given the real error box as its way to report errors, so the typing below opens
    // it.
    window_page page([](const QString& message) { show_error_box(Form1, message); });
    page.type_status(QStringLiteral("5"));

    // Filled while the box is open and compared after it has closed, when its interface may no
    // longer be used.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString message;
    QStringList buttons;
    // Must be queued before the typing: type_more() returns only once the box is closed, and the
    // box's own event loop is what runs this.
    QTimer::singleShot(0, &page.form(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QAccessibleInterface* iface = accessible(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        message = iface->text(QAccessible::Value);
        QList<QAccessibleInterface*> tree;
        // The whole tree is searched because QMessageBox keeps its buttons inside a button box,
        // not directly below itself.
        collect_tree(iface, tree);
        for (QAccessibleInterface* child : tree) {
            if (child->role() == QAccessible::Button) {
                buttons << child->text(QAccessible::Name);
            }
        }
        // Ends the box's event loop; without it type_more() would not return.
        box->button(QMessageBox::Ok)->click();
    });
    window_page::type_more(
        page.form().entry("txtaps"), QStringLiteral(".")); // returns once it is closed

    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Varnholt v" VARNHOLT_VERSION));
    // The "." is added to the "5" typed before, so the rejected text is "5.".
    QCOMPARE(message, QStringLiteral("'5.' is not a valid integer value."));
    QCOMPARE(buttons, QStringList { QStringLiteral("OK") });
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(accessibility_test)
#include "accessibility_test.moc"
