// Flasher forces KP "A lot", which runs one nested recalculation when it was not checked.

#include "window_page.h"

#include <QSignalBlocker>
#include <QTest>

using namespace varnholt;
using namespace Qt::StringLiterals;

class flasher_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picking_flasher_nests_one_recalculation();
    void with_a_lot_already_checked_nothing_nests();
    void other_kp_levels_snap_back_to_a_lot_data();
    void other_kp_levels_snap_back_to_a_lot();
    void the_forced_level_stays_for_the_next_template();
    void a_stopped_check_leaves_the_clicked_level();
};

namespace {

// Status 0, height 0, cut low, no bias: the plain Flasher.
void expect_plain_flasher(window_page& page)
{
    const screen s = page.shown();
    QCOMPARE(s.str, QStringLiteral("20"));
    QCOMPARE(s.kp, QStringLiteral("6"));
    QCOMPARE(s.spd, QStringLiteral("13"));
    QCOMPARE(s.agl, QStringLiteral("10"));
    QCOMPARE(s.chn, QStringLiteral("14"));
    QCOMPARE(s.cnd, QStringLiteral("6"));
    QCOMPARE(s.weight, QStringLiteral("125"));
    QCOMPARE(s.eff, QStringLiteral("Damage Efficiency (End/Stun): 721/1918"));
    QCOMPARE(s.per, QStringLiteral("Damage Efficiency% (End): 70%"));
    QCOMPARE(s.score, QStringLiteral("Scoring Rating: 534"));
    QVERIFY(s.memo.startsWith(QStringLiteral("FLASHER: Best Build: Very Heavy.")));
    QVERIFY(s.checked.contains(QStringLiteral("kp3")));
    QVERIFY(!s.checked.contains(QStringLiteral("kp1")));
    QVERIFY(!s.checked.contains(QStringLiteral("kp2")));
}

} // namespace

void flasher_test::picking_flasher_nests_one_recalculation()
{
    window_page page;
    TForm1& form = page.form();
    QVERIFY(page.radio("kp1")->isChecked());

    // What a watcher of the controls sees, in order. Each spy is connected after the window's own
    // handler of that signal, so it reports once that handler has returned. A write that leaves a
    // control as it was shows nothing, so the first completed pass's results are blanked here:
    // only a later write can bring them back.
    QStringList seen;
    QObject::connect(page.radio("kp1"), &QAbstractButton::toggled, &form, [&](bool checked) {
        if (!checked) {
            seen << u"None unchecked"_s; // "A lot" is being checked
        }
    });
    QObject::connect(page.radio("kp3"), &QAbstractButton::toggled, &form, [&](bool checked) {
        if (checked) {
            seen << u"A lot handled"_s;
        }
    });
    QObject::connect(page.radio("flasher"), &QAbstractButton::toggled, &form, [&](bool checked) {
        if (checked) {
            seen << u"Flasher handled"_s;
        }
    });
    QObject::connect(
        form.output("txtstr"), &output_field::textChanged, &form, [&](const QString& text) {
            if (!text.isEmpty()) {
                seen << u"STR "_s + text;
            }
        });
    QObject::connect(form.memo("Memo1"), &QPlainTextEdit::textChanged, &form, [&] {
        if (!form.memo("Memo1")->toPlainText().isEmpty()) {
            seen << u"description"_s;
        }
    });
    QObject::connect(&form, &TForm1::recalculated, &form, [&] {
        seen << u"pass done"_s;
        if (seen.count(u"pass done"_s) == 1) {
            form.output("txtstr")->clear();
            form.memo("Memo1")->clear();
            // Only a pass that starts after this one ended could read this Status.
            const QSignalBlocker quiet(form.entry("txtaps"));
            form.entry("txtaps")->setText(u"28"_s);
        }
    });

    page.click("flasher");

    // The Flasher's pass checks "A lot" and runs that button's pass, which writes and ends inside
    // it; then the Flasher's pass writes what it read before, last, before the Flasher's click
    // returns.
    const QStringList expected { u"None unchecked"_s, u"A lot handled"_s, u"STR 20"_s,
        u"description"_s, u"pass done"_s, u"STR 20"_s, u"description"_s, u"pass done"_s,
        u"Flasher handled"_s };
    QCOMPARE(seen.join(u", "_s), expected.join(u", "_s));
    QCOMPARE(page.passes(), 2);
    expect_plain_flasher(page);
}

void flasher_test::with_a_lot_already_checked_nothing_nests()
{
    window_page page;
    page.click("kp3");
    const int before = page.passes();
    page.click("flasher");
    QCOMPARE(page.passes(), before + 1);
    expect_plain_flasher(page);
}

void flasher_test::other_kp_levels_snap_back_to_a_lot_data()
{
    QTest::addColumn<QString>("level");
    QTest::addRow("none") << u"kp1"_s;
    QTest::addRow("a little") << u"kp2"_s;
}

void flasher_test::other_kp_levels_snap_back_to_a_lot()
{
    QFETCH(QString, level);
    window_page page;
    page.click("flasher");
    const int before = page.passes();
    page.click(qPrintable(level));
    QCOMPARE(page.passes(), before + 2);
    expect_plain_flasher(page);
}

void flasher_test::the_forced_level_stays_for_the_next_template()
{
    window_page page;
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.pick_cut(QStringLiteral("normal"));
    page.click("flasher");
    page.click("slugger");
    // The Slugger is computed with "A lot".
    QVERIFY(page.radio("kp3")->isChecked());
    QCOMPARE(page.form().output("txtstr")->text(), QStringLiteral("20"));
    QCOMPARE(page.form().output("txtkp")->text(), QStringLiteral("6"));
    QCOMPARE(page.form().output("txtchn")->text(), QStringLiteral("13"));
    QVERIFY(page.form().memo("Memo1")->toPlainText().startsWith(QStringLiteral("KP SLUGGER")));
}

void flasher_test::a_stopped_check_leaves_the_clicked_level()
{
    window_page page;
    page.click("flasher");
    page.type_status(QString()); // no calculation reaches the Flasher now
    page.click("kp2");
    QVERIFY(page.radio("kp2")->isChecked());
    page.type_status(QStringLiteral("0"));
    QVERIFY(page.radio("kp3")->isChecked());
    expect_plain_flasher(page);
}

QTEST_MAIN(flasher_test)
#include "flasher_test.moc"
