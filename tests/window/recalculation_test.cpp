// The recalculation handler through the real window: checks, messages, errors, fighters.

#include "sheet.h"
#include "window_page.h"

#include <QTest>

using namespace varnholt;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(varnholt::screen)

class recalculation_test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entries_that_are_not_yet_numbers_change_nothing_data();
    void entries_that_are_not_yet_numbers_change_nothing();
    void height_that_is_not_yet_a_number_changes_nothing();
    void out_of_range_entries_show_their_message_data();
    void out_of_range_entries_show_their_message();
    void accepted_height_bounds();
    void conversion_error_names_the_text_and_changes_nothing_data();
    void conversion_error_names_the_text_and_changes_nothing();
    void no_template_asks_for_one();
    void status_forms_that_read_as_integers_data();
    void status_forms_that_read_as_integers();
    void fighters_end_to_end_data();
    void fighters_end_to_end();
    void every_input_recalculates_once();
    void clicking_the_checked_button_recalculates_nothing();
    void emptied_entry_keeps_the_last_description();
    void descriptions_follow_the_buttons_data();
    void descriptions_follow_the_buttons();
};

namespace {

// A Slugger already on screen, so that any change (or lack of one) is visible.
void show_a_slugger(window_page& page)
{
    page.type_status(QStringLiteral("15"));
    page.type_height(QStringLiteral("5"));
    page.click("slugger");
    QCOMPARE(page.form().txtstr->text(), QStringLiteral("25"));
}

} // namespace

void recalculation_test::entries_that_are_not_yet_numbers_change_nothing_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("height"); // the entry typed into last is the status, unless empty
    QTest::addRow("empty status") << ""
                                  << "5";
    QTest::addRow("lone minus") << "-"
                                << "5";
    QTest::addRow("lone point") << "."
                                << "5";
    QTest::addRow("minus after the first place") << "1-"
                                                 << "5";
    QTest::addRow("leading space") << " 5"
                                   << "5";
    QTest::addRow("plus sign") << "+5"
                               << "5";
    QTest::addRow("letter") << "1a"
                            << "5";
    QTest::addRow("arabic-indic digit") << QString::fromUtf8("\u0663") << "5";
    QTest::addRow("full-width digit") << QString::fromUtf8("\uff15") << "5";
    QTest::addRow("bad status stops before empty height") << "5."
                                                          << "";
}

void recalculation_test::entries_that_are_not_yet_numbers_change_nothing()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    window_page page;
    show_a_slugger(page);
    page.type_height(height);
    page.type_status(status.chopped(1));
    const screen before = page.shown();
    const int passes = page.passes();

    window_page::type_more(page.form().txtaps, status.right(1));

    QCOMPARE(page.form().txtaps->text(), status);
    QCOMPARE(page.shown(), before);
    QCOMPARE(page.passes(), passes);
    QVERIFY(page.errors().isEmpty());
}

void recalculation_test::height_that_is_not_yet_a_number_changes_nothing()
{
    window_page page;
    show_a_slugger(page);
    const screen before = page.shown();
    page.type_height(QStringLiteral("-"));
    page.type_height(QString());
    QCOMPARE(page.shown(), before);
    QCOMPARE(page.passes(), 1);
}

namespace {

// Types the status and height as a person would, the entry named last receiving the final
// keystroke; returns what the window showed just before that keystroke.
screen type_entries(
    window_page& page, const QString& status, const QString& height, const QString& last)
{
    QLineEdit* final_entry = last == u"status" ? page.form().txtaps : page.form().txtheight;
    const QString final_text = last == u"status" ? status : height;
    page.type_status(last == u"status" ? status.chopped(1) : status);
    page.type_height(last == u"status" ? height : height.chopped(1));
    const screen before = page.shown();
    window_page::type_more(final_entry, final_text.right(1));
    return before;
}

// The entries as typed, which of them gets the last keystroke, and what the window then says.
void add_entry_columns()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
}

} // namespace

void recalculation_test::out_of_range_entries_show_their_message_data()
{
    add_entry_columns();
    QTest::addRow("negative status") << "-1"
                                     << "5"
                                     << "status"
                                     << "Not enough APs";
    QTest::addRow("status is checked before height") << "-1"
                                                     << "30"
                                                     << "height"
                                                     << "Not enough APs";
    QTest::addRow("26 is too tall") << "5"
                                    << "26"
                                    << "height"
                                    << "Too Tall";
    QTest::addRow("-3 is too short") << "5"
                                     << "-3"
                                     << "height"
                                     << "Too Short";
}

void recalculation_test::out_of_range_entries_show_their_message()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    QFETCH(QString, last);
    QFETCH(QString, message);
    window_page page;
    show_a_slugger(page);

    screen expected = type_entries(page, status, height, last);
    expected.memo = message;

    QCOMPARE(page.shown(), expected); // only the memo changes
}

void recalculation_test::accepted_height_bounds()
{
    window_page page;
    show_a_slugger(page);
    for (const int height : { 25, -2 }) {
        page.type_height(QString::number(height));
        const fighter_inputs in { height, 0, 3, { fighter_template::slugger } };
        const fighter_sheet expected = compute_sheet(15, in);
        QCOMPARE(page.form().txtstr->text(), QString::number(expected.stats.str));
        QCOMPARE(page.form().txtwgt->text(), QString::number(expected.weight));
    }
    QVERIFY(page.form().Memo1->toPlainText().startsWith(QStringLiteral("SLUGGER:")));
}

void recalculation_test::conversion_error_names_the_text_and_changes_nothing_data()
{
    add_entry_columns();
    QTest::addRow("status with a point") << "5."
                                         << "5"
                                         << "status"
                                         << "'5.' is not a valid integer value";
    QTest::addRow("status point first") << ".5"
                                        << "5"
                                        << "status"
                                        << "'.5' is not a valid integer value";
    QTest::addRow("height with a point") << "5"
                                         << "1."
                                         << "height"
                                         << "'1.' is not a valid integer value";
    QTest::addRow("minus point") << "-."
                                 << "5"
                                 << "status"
                                 << "'-.' is not a valid integer value";
    QTest::addRow("status named before height") << "5."
                                                << "1."
                                                << "height"
                                                << "'5.' is not a valid integer value";
}

void recalculation_test::conversion_error_names_the_text_and_changes_nothing()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    QFETCH(QString, last);
    QFETCH(QString, message);
    window_page page;
    show_a_slugger(page);

    const screen before = type_entries(page, status, height, last);

    QCOMPARE(page.shown(), before);
    QVERIFY(!page.errors().isEmpty());
    QCOMPARE(page.errors().constLast(), message);
}

void recalculation_test::no_template_asks_for_one()
{
    window_page page;
    page.click("chn3");
    page.click("cnd3");
    QCOMPARE(page.form().Memo1->toPlainText(), QStringLiteral("Please select a fighter type!"));
    QCOMPARE(page.form().txtstr->text(), QString());
    QCOMPARE(page.form().txtwgt->text(), QString());
    QCOMPARE(page.form().lbleff->text(), QStringLiteral("Damage Efficiency (Stun/End):"));
}

void recalculation_test::status_forms_that_read_as_integers_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("str");
    QTest::addRow("minus zero is zero") << "-0"
                                        << "29";
    QTest::addRow("leading zeros") << "000"
                                   << "29";
    QTest::addRow("007 is 7") << "007"
                              << "33"; // T 78: free APs 53
    QTest::addRow("999 gives 110 APs") << "999"
                                       << "51";
}

void recalculation_test::status_forms_that_read_as_integers()
{
    QFETCH(QString, status);
    QFETCH(QString, str);
    window_page page;
    page.click("clincher");
    page.type_status(status);
    QCOMPARE(page.form().txtstr->text(), str);
}

void recalculation_test::fighters_end_to_end_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("stats"); // STR KP SPD AGL CHN CND weight
    QTest::addColumn<QString>("eff");
    QTest::addColumn<QString>("per");
    QTest::addColumn<QString>("score");
    const QStringList none;
    QTest::addRow("slugger") << "15"
                             << "5"
                             << "normal" << QStringList { u"slugger"_s }
                             << QStringList { u"25"_s, u"0"_s, u"15"_s, u"17"_s, u"10"_s, u"16"_s,
                                    u"142"_s }
                             << "1646/1646"
                             << "79%"
                             << "928";
    QTest::addRow("slugger a lot")
        << "15"
        << "5"
        << "normal" << QStringList { u"slugger"_s, u"kp3"_s }
        << QStringList { u"20"_s, u"6"_s, u"14"_s, u"15"_s, u"13"_s, u"15"_s, u"141"_s }
        << "1122/2559"
        << "54%"
        << "759";
    QTest::addRow("clincher negative stun")
        << "0"
        << "21"
        << "low" << QStringList { u"clincher"_s, u"bias1"_s }
        << QStringList { u"19"_s, u"0"_s, u"6"_s, u"0"_s, u"9"_s, u"14"_s, u""_s } << "0/-47"
        << "0%"
        << "0";
    QTest::addRow("ropist a lot") << "0"
                                  << "0"
                                  << "low" << QStringList { u"ropist"_s, u"kp3"_s }
                                  << QStringList { u"10"_s, u"3"_s, u"14"_s, u"20"_s, u"9"_s,
                                         u"14"_s, u"90"_s }
                                  << "748/1351"
                                  << "73%"
                                  << "877";
    QTest::addRow("dancer low chin")
        << "0"
        << "0"
        << "low" << QStringList { u"dancer"_s, u"chn1"_s }
        << QStringList { u"9"_s, u"0"_s, u"18"_s, u"19"_s, u"8"_s, u"15"_s, u"87"_s } << "725/649"
        << "71%"
        << "1412";
    QTest::addRow("sissy smallest str")
        << "0"
        << "22"
        << "high" << QStringList { u"sissy"_s, u"bias2"_s, u"kp2"_s, u"chn3"_s, u"cnd3"_s }
        << QStringList { u"1"_s, u"0"_s, u"9"_s, u"8"_s, u"11"_s, u"16"_s, u"250"_s } << "24/27"
        << "12%"
        << "229";
    QTest::addRow("flasher spd bias")
        << "0"
        << "0"
        << "low" << QStringList { u"flasher"_s, u"bias2"_s }
        << QStringList { u"17"_s, u"5"_s, u"14"_s, u"12"_s, u"13"_s, u"8"_s, u"113"_s }
        << "763/1796"
        << "74%"
        << "679";
    QTest::addRow("balanced chin limit")
        << "23"
        << "-2"
        << "low" << QStringList { u"balanced"_s, u"bias1"_s, u"kp3"_s, u"chn3"_s, u"cnd1"_s }
        << QStringList { u"24"_s, u"8"_s, u"18"_s, u"23"_s, u"16"_s, u"14"_s, u"94"_s }
        << "2342/5906"
        << "57%"
        << "1554";
}

void recalculation_test::fighters_end_to_end()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    QFETCH(QString, cut);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, stats);
    QFETCH(QString, eff);
    QFETCH(QString, per);
    QFETCH(QString, score);
    window_page page;
    page.type_status(status);
    page.type_height(height);
    page.pick_cut(cut);
    for (const QString& name : clicks) {
        page.click(qPrintable(name));
    }
    const screen s = page.shown();
    const QStringList shown_stats { s.str, s.kp, s.spd, s.agl, s.chn, s.cnd, s.weight };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(shown_stats[i], stats[i]);
    }
    if (!stats[6].isEmpty()) {
        QCOMPARE(s.weight, stats[6]);
    }
    QCOMPARE(s.eff, QStringLiteral("Damage Efficiency (End/Stun): ") + eff);
    QCOMPARE(s.per, QStringLiteral("Damage Efficiency% (End): ") + per);
    QCOMPARE(s.score, QStringLiteral("Scoring Rating: ") + score);
    QVERIFY(page.errors().isEmpty());
}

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
    QCOMPARE(page.form().txtstr->text(), QStringLiteral("21")); // free APs 62, under the SPD bias
}

void recalculation_test::clicking_the_checked_button_recalculates_nothing()
{
    window_page page;
    page.click("kp1");
    page.click("chn2");
    QCOMPARE(page.passes(), 0);
    QVERIFY(page.form().Memo1->toPlainText().startsWith(QStringLiteral("These descriptions")));
}

void recalculation_test::emptied_entry_keeps_the_last_description()
{
    window_page page;
    show_a_slugger(page);
    const screen before = page.shown();
    page.type_status(QString());
    QCOMPARE(page.shown(), before);
}

void recalculation_test::descriptions_follow_the_buttons_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::addRow("agile slugger with a little kp")
        << QStringList { u"slugger"_s, u"bias3"_s, u"kp2"_s }
        << "AGILE SLUGGER: Best Build: Very Heavy."
        << "than you do. With a little KP, these fighters can KO their opponent more quickly.";
    QTest::addRow("kp balanced, high chin and cnd")
        << QStringList { u"balanced"_s, u"bias2"_s, u"kp3"_s, u"chn3"_s, u"cnd3"_s }
        << "KP BALANCED: "
        << "other stats drop too much.";
    QTest::addRow("flasher with low cnd")
        << QStringList { u"flasher"_s, u"bias1"_s, u"cnd1"_s } << "FLASHER: "
        << "the rest of your stats will be higher.";
}

void recalculation_test::descriptions_follow_the_buttons()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    window_page page;
    for (const QString& name : clicks) {
        page.click(qPrintable(name));
    }
    const QString memo = page.form().Memo1->toPlainText();
    QVERIFY2(memo.startsWith(opening), qPrintable(memo));
    QVERIFY2(memo.endsWith(ending), qPrintable(memo));
    QVERIFY(!memo.contains(u'\n'));
}

QTEST_MAIN(recalculation_test)
#include "recalculation_test.moc"
