// The behaviour cases every window passes alike (tests/cases), performed in the Qt window as a
// person does: clicks, keys and picks from the lists.

#include "application.h"
#include "case_file.h"
#include "window_page.h"

#include <QApplication>
#include <QTest>

using namespace varnholt;

// Plays each case read from the cases directory as one data row against a fresh window_page. For
// every step the test records the result fields and the error count, lets perform send the clicks
// and keys, then compares the last new error, the fields the step lists and, where the step asks
// for it, that no other result changed. The steps of a case share one window, so each starts from
// the state the last one left, and the first failure ends the case.
class cases_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test by the _data suffix and runs the test once for each row it
    // adds.
    void behaves_as_the_case_says_data();
    void behaves_as_the_case_says();
};

namespace {

// Read once, on the first call, so an index stored in a data row still names the same case when
// the test runs.
const std::vector<cases::behaviour_case>& all_cases()
{
    static const std::vector<cases::behaviour_case> read = cases::read_cases(VARNHOLT_CASES_DIR);
    return read;
}

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// What a field shows: a control's text, the checked buttons or the control with the focus.
QString field(window_page& page, const QString& name)
{
    if (name == u"checked") {
        return page.shown().checked.join(u' ');
    }
    if (name == u"focus") {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // A name with no widget gives null, which fails every cast below and ends in the qFatal, as
    // does a widget of a kind not listed.
    QWidget* control = page.form().findChild<QWidget*>(name);
    if (auto* entry = qobject_cast<QLineEdit*>(control)) {
        return entry->text();
    }
    if (auto* output = qobject_cast<output_field*>(control)) {
        return output->text();
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        return list->currentText();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        return memo->toPlainText();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    qFatal("no field %s", qPrintable(name));
}

// The results and how many recalculations ran: what "unchanged" holds still.
QMap<QString, QString> results(window_page& page)
{
    QMap<QString, QString> shown;
    for (const std::string& name : cases::result_fields()) {
        shown[qt(name)] = field(page, qt(name));
    }
    // Counted as a result so that a recalculation which writes the same values again still shows
    // as a change.
    shown[QStringLiteral("passes")] = QString::number(page.passes());
    return shown;
}

// Walks only the keys of before, which is enough because both maps are built from the same result
// fields.
QString changes(const QMap<QString, QString>& before, const QMap<QString, QString>& now)
{
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (now.value(it.key()) != it.value()) {
            changed << QStringLiteral("%1 \"%2\" -> \"%3\"")
                           .arg(it.key(), it.value(), now.value(it.key()));
        }
    }
    return changed.join(QStringLiteral("; "));
}

void click_into(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
}

QLineEdit* entry_named(window_page& page, const std::string& name)
{
    auto* entry = page.form().findChild<QLineEdit*>(qt(name));
    Q_ASSERT(entry);
    return entry;
}

// Keys go to whichever control has the focus, not to a named one, so the steps before decide where
// they land.
void press(const std::string& key)
{
    QWidget* focused = QApplication::focusWidget();
    if (key == "Tab") {
        QTest::keyClick(focused, Qt::Key_Tab);
    } else if (key == "Shift+Tab") {
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (key == "BackSpace") {
        QTest::keyClick(focused, Qt::Key_Backspace);
    } else {
        qFatal("no key %s", key.c_str());
    }
}

void perform(window_page& page, const cases::step& s)
{
    const std::vector<std::string>& a = s.arguments;
    if (s.action == "type") {
        QLineEdit* entry = entry_named(page, a[0]);
        click_into(entry);
        // Selects the old text, so that a single Delete empties the entry when the case gives no
        // text or an empty one.
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        if (a.size() < 2 || a[1].empty()) {
            QTest::keyClick(entry, Qt::Key_Delete);
        } else {
            window_page::type_text(entry, qt(a[1]));
        }
    } else if (s.action == "append") {
        QLineEdit* entry = entry_named(page, a[0]);
        click_into(entry);
        window_page::type_more(entry, qt(a[1]));
    } else if (s.action == "click") {
        click_into(page.form().findChild<QWidget*>(qt(a[0])));
    } else if (s.action == "pick") {
        page.pick(page.form().findChild<QComboBox*>(qt(a[0])), qt(a[1]));
    } else if (s.action == "press") {
        press(a[0]);
    } else if (s.action == "walk") {
        // The second argument lists, separated by spaces, the controls the focus should reach in
        // turn: three names mean three presses, each from where the last one ended.
        for (const QString& next : qt(a[1]).split(u' ')) {
            const QString from = field(page, QStringLiteral("focus"));
            press(a[0]);
            QVERIFY2(field(page, QStringLiteral("focus")) == next,
                qPrintable(QStringLiteral("%1 from %2 reached %3, not %4")
                               .arg(qt(a[0]), from, field(page, QStringLiteral("focus")), next)));
        }
    }
}

} // namespace

void cases_test::behaves_as_the_case_says_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < all_cases().size(); ++i) {
        QTest::addRow("%s", all_cases()[i].name.c_str()) << static_cast<int>(i);
    }
}

void cases_test::behaves_as_the_case_says()
{
    QFETCH(int, index);
    window_page page;
    for (const cases::step& s : all_cases()[static_cast<std::size_t>(index)].steps) {
        const QString where = QStringLiteral("line %1 (%2)").arg(s.line).arg(qt(s.action));
        const QMap<QString, QString> before = results(page);
        const qsizetype errors_before = page.errors().size();
        perform(page, s);
        // A failed QVERIFY2 inside perform returns only from perform, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) {
            return;
        }
        // The window's error box says the message with a full stop.
        const QStringList raised = page.errors().mid(errors_before);
        // Only errors raised by this step count: with two before and three after, the third is
        // compared. A step that expects no error compares with an empty string.
        QCOMPARE(
            raised.isEmpty() ? QString() : qt(with_full_stop(raised.constLast().toStdString())),
            s.error ? qt(*s.error) : QString());
        for (const auto& [name, text] : s.shown) {
            QVERIFY2(field(page, qt(name)) == qt(text),
                qPrintable(where
                    + QStringLiteral(": %1 shows \"%2\", not \"%3\"")
                          .arg(qt(name), field(page, qt(name)), qt(text))));
        }
        if (s.unchanged) {
            QMap<QString, QString> now = results(page);
            // Fields the step lists were checked above and may differ, so their old values are put
            // back before comparing. Names outside the results are skipped, since an added key
            // would make the maps unequal.
            for (const auto& [name, text] : s.shown) {
                if (before.contains(qt(name))) {
                    now[qt(name)] = before[qt(name)];
                }
            }
            QVERIFY2(now == before,
                qPrintable(where + QStringLiteral(": changed ") + changes(before, now)));
        }
    }
}

// Supplies a main with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(cases_test)
#include "cases_test.moc"
