// What only the Qt window can tell of its recalculations: how many passes each input runs. The
// cases every window passes alike are tests/cases, run here by cases_test.

#include "window_page.h"

#include <QTest>

using namespace varnholt;

class recalculation_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void every_input_recalculates_once();
};

void recalculation_test::every_input_recalculates_once()
{
    window_page page;
    page.click("slugger");
    QCOMPARE(page.passes(), 1);
    page.type_status(QStringLiteral("15")); // two keystrokes
    QCOMPARE(page.passes(), 3);
    page.pick_cut(QStringLiteral("normal"));
    QCOMPARE(page.passes(), 4);
    page.pick_build(QStringLiteral("very heavy"));
    QCOMPARE(page.passes(), 5);
    page.click("bias2"); // unchecks bias4, which raises nothing
    QCOMPARE(page.passes(), 6);
    QCOMPARE(page.form().output("txtstr")->text(),
        QStringLiteral("21")); // free APs 62, under the SPD bias
}

QTEST_MAIN(recalculation_test)
#include "recalculation_test.moc"
