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
    QTest::addRow("empty status") << u""_s << u"5"_s;
    QTest::addRow("lone minus") << u"-"_s << u"5"_s;
    QTest::addRow("lone point") << u"."_s << u"5"_s;
    QTest::addRow("minus after the first place") << u"1-"_s << u"5"_s;
    QTest::addRow("leading space") << u" 5"_s << u"5"_s;
    QTest::addRow("plus sign") << u"+5"_s << u"5"_s;
    QTest::addRow("letter") << u"1a"_s << u"5"_s;
    QTest::addRow("arabic-indic digit") << QString::fromUtf8("\u0663") << u"5"_s;
    QTest::addRow("full-width digit") << QString::fromUtf8("\uff15") << u"5"_s;
    QTest::addRow("bad status stops before empty height") << u"5."_s << u""_s;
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
    QTest::addRow("negative status") << u"-1"_s << u"5"_s << u"status"_s << u"Not enough APs"_s;
    QTest::addRow("status is checked before height")
        << u"-1"_s << u"30"_s << u"height"_s << u"Not enough APs"_s;
    QTest::addRow("26 is too tall") << u"5"_s << u"26"_s << u"height"_s << u"Too Tall"_s;
    QTest::addRow("-3 is too short") << u"5"_s << u"-3"_s << u"height"_s << u"Too Short"_s;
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
        const fighter_inputs in { height, cut_level::low, body_build::normal,
            { fighter_template::slugger } };
        const fighter_sheet expected = compute_sheet(15, in);
        QCOMPARE(page.form().txtstr->text(), QString::number(expected.stats.str));
        QCOMPARE(page.form().txtwgt->text(), QString::number(expected.weight));
    }
    QVERIFY(page.form().Memo1->toPlainText().startsWith(QStringLiteral("SLUGGER:")));
}

void recalculation_test::conversion_error_names_the_text_and_changes_nothing_data()
{
    add_entry_columns();
    QTest::addRow("status with a point")
        << u"5."_s << u"5"_s << u"status"_s << u"'5.' is not a valid integer value"_s;
    QTest::addRow("status point first")
        << u".5"_s << u"5"_s << u"status"_s << u"'.5' is not a valid integer value"_s;
    QTest::addRow("height with a point")
        << u"5"_s << u"1."_s << u"height"_s << u"'1.' is not a valid integer value"_s;
    QTest::addRow("minus point") << u"-."_s << u"5"_s << u"status"_s
                                 << u"'-.' is not a valid integer value"_s;
    QTest::addRow("status named before height")
        << u"5."_s << u"1."_s << u"height"_s << u"'5.' is not a valid integer value"_s;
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
    QTest::addRow("minus zero is zero") << u"-0"_s << u"29"_s;
    QTest::addRow("leading zeros") << u"000"_s << u"29"_s;
    QTest::addRow("007 is 7") << u"007"_s << u"33"_s; // T 78: free APs 53
    QTest::addRow("999 gives 110 APs") << u"999"_s << u"51"_s;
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

namespace {

// One fighter as typed, picked and clicked ("status height cut", the buttons in order), and what
// the window then shows ("STR KP SPD AGL CHN CND weight", "end/stun end% scoring").
void add_fighter(const char* tag, const char* entries, const char* clicks, const char* stats,
    const char* ratings)
{
    const auto words = [](const char* text) { return QString::fromUtf8(text).split(u' '); };
    const QStringList in = words(entries);
    const QStringList out = words(stats);
    const QStringList rated = words(ratings);
    QTest::addRow("%s", tag) << in[0] << in[1] << in[2] << words(clicks) << out[0] << out[1]
                             << out[2] << out[3] << out[4] << out[5] << out[6] << rated[0]
                             << rated[1] << rated[2];
}

} // namespace

void recalculation_test::fighters_end_to_end_data()
{
    for (const char* column : { "status", "height", "cut" }) {
        QTest::addColumn<QString>(column);
    }
    QTest::addColumn<QStringList>("clicks");
    for (const char* column :
        { "str", "kp", "spd", "agl", "chn", "cnd", "weight", "eff", "per", "score" }) {
        QTest::addColumn<QString>(column);
    }
    // clang-format off
    add_fighter("slugger", "15 5 normal", "slugger", "25 0 15 17 10 16 142", "1646/1646 79% 928");
    add_fighter("slugger a lot", "15 5 normal", "slugger kp3", "20 6 14 15 13 15 141", "1122/2559 54% 759");
    add_fighter("clincher negative stun", "0 21 low", "clincher bias1", "19 0 6 0 9 14 353", "0/-47 0% 0");
    add_fighter("ropist a lot", "0 0 low", "ropist kp3", "10 3 14 20 9 14 90", "748/1351 73% 877");
    add_fighter("dancer low chin", "0 0 low", "dancer chn1", "9 0 18 19 8 15 87", "725/649 71% 1412");
    add_fighter("sissy smallest str", "0 22 high", "sissy bias2 kp2 chn3 cnd3", "1 0 9 8 11 16 250", "24/27 12% 229");
    add_fighter("flasher spd bias", "0 0 low", "flasher bias2", "17 5 14 12 13 8 113", "763/1796 74% 679");
    add_fighter("balanced chin limit", "23 -2 low", "balanced bias1 kp3 chn3 cnd1", "24 8 18 23 16 14 94", "2342/5906 57% 1554");
    // clang-format on
}

void recalculation_test::fighters_end_to_end()
{
    QFETCH(QString, status);
    QFETCH(QString, height);
    QFETCH(QString, cut);
    QFETCH(QStringList, clicks);
    window_page page;
    page.type_status(status);
    page.type_height(height);
    page.pick_cut(cut);
    for (const QString& name : clicks) {
        page.click(qPrintable(name));
    }
    const screen s = page.shown();
    QTEST(s.str, "str");
    QTEST(s.kp, "kp");
    QTEST(s.spd, "spd");
    QTEST(s.agl, "agl");
    QTEST(s.chn, "chn");
    QTEST(s.cnd, "cnd");
    QTEST(s.weight, "weight");
    QFETCH(QString, eff);
    QFETCH(QString, per);
    QFETCH(QString, score);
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
        << u"AGILE SLUGGER: Best Build: Very Heavy."_s
        << u"than you do. With a little KP, these fighters can KO their opponent more quickly."_s;
    QTest::addRow("kp balanced, high chin and cnd")
        << QStringList { u"balanced"_s, u"bias2"_s, u"kp3"_s, u"chn3"_s, u"cnd3"_s }
        << u"KP BALANCED: "_s << u"other stats drop too much."_s;
    QTest::addRow("flasher with low cnd") << QStringList { u"flasher"_s, u"bias1"_s,
        u"cnd1"_s } << u"FLASHER: "_s << u"the rest of your stats will be higher."_s;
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
