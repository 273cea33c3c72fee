// The kept fighters: what is stored or exported reads back as it was, merging loses nothing and
// adds nothing twice, and a text that is no such list is refused whole, the list unchanged.

#include "kept_fighters.h"

#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::web;

namespace {

// The fighter's link: its fragment after what comes before it.
std::string fighter(
    std::string_view status, std::string_view height = "5", std::string_view before = "")
{
    // Only the status and the height vary, so two texts built here name the same fighter when
    // these agree, whatever stands in before. The other seven keys hold fixed values, because a
    // link that lacks any of its keys may be refused: the tests below refuse "status=15" alone.
    return std::string(before) + "status=" + std::string(status) + "&height=" + std::string(height)
        + "&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average&cnd=average";
}

const std::string heading = std::string(kept_heading) + "\n";

// One entry as the list stores it: the name, a single tab, the link and a newline. The tab parts
// name from link, so neither may hold one.
std::string line(std::string_view name, std::string_view link)
{
    return std::string(name) + "\t" + std::string(link) + "\n";
}

// Each call builds the same list anew, so a test can change its own copy and compare it with a
// fresh one. The umlaut in the second name takes text beyond ASCII through storing and reading.
kept_list two_kept()
{
    kept_list list;
    EXPECT_TRUE(list.keep("Heavy hitter", fighter("15", "5", "#")));
    EXPECT_TRUE(list.keep("Ünter 100", fighter("20", "-2", "#")));
    return list;
}

std::vector<std::string> names_of(const kept_list& list)
{
    // The names come in the list's order, so comparing them checks the order too.
    std::vector<std::string> names;
    for (const kept_fighter& f : list.fighters()) {
        names.push_back(f.name);
    }
    return names;
}

} // namespace

TEST(KeptFighters, StoredAndExportedListsReadBackAsTheyWere)
{
    const kept_list kept = two_kept();
    EXPECT_EQ(kept.stored(),
        heading + line("Heavy hitter", fighter("15", "5", "#"))
            + line("Ünter 100", fighter("20", "-2", "#")));
    // The page's address is given with a fragment of its own, "#status=1". It has to be dropped
    // before the fighter's is put on, or the link would carry two.
    const std::string file = kept.exported("https://example.org/varnholt.html#status=1");
    // Cuts out the first line after the heading, its newline included. With a heading of 10 bytes
    // and the next newline at 49, the length is 49 + 1 - 10 = 40.
    EXPECT_EQ(file.substr(heading.size(), file.find('\n', heading.size()) + 1 - heading.size()),
        line("Heavy hitter", fighter("15", "5", "https://example.org/varnholt.html#")));
    // Both forms are read into an empty list. That the result stores the same bytes shows that the
    // address before the "#" is left behind on reading.
    for (const std::string& text : { kept.stored(), file }) {
        kept_list read;
        const kept_outcome outcome = read.merge(text);
        EXPECT_TRUE(outcome) << refusal_message(outcome);
        EXPECT_EQ(outcome.added, 2U);
        EXPECT_EQ(read.stored(), kept.stored());
    }
    // A fragment is asked for by a position counted from 0 and comes without the "#" that the
    // stored line has. Position 2 is one past the end of two fighters and gives no fragment.
    EXPECT_EQ(kept.fragment(1), fighter("20", "-2"));
    EXPECT_FALSE(kept.fragment(2));
}

TEST(KeptFighters, ReadsWhatEditorsAndOtherPagesWrite)
{
    // Mixes what an editor may leave behind: a byte order mark, both kinds of line end, blank
    // lines, spaces around a name and a last line without a newline. The links come bare, after
    // "#" and after a file address.
    const std::string text = "\xEF\xBB\xBF" + std::string(kept_heading) + "\r\n\r\n"
        + "  Spaced out  \t" + fighter("15") + "\r\n" + "Planned\t" + fighter("16", "5", "#")
        + "&plan.status=16&plan.height=any\n\n" + "Last\t"
        + fighter("17", "5", "file:///home/a/v.html#");
    kept_list list;
    const kept_outcome outcome = list.merge(text);
    ASSERT_TRUE(outcome) << refusal_message(outcome);
    EXPECT_EQ(names_of(list), (std::vector<std::string> { "Spaced out", "Planned", "Last" }));
    // The plan's keys at the end of the link are not kept; only the fighter's own nine keys
    // remain.
    EXPECT_EQ(list.fragment(1), fighter("16"));
}

TEST(KeptFighters, MergingLosesNothingAndAddsNothingTwice)
{
    kept_list list = two_kept();
    // A name of exactly the greatest length is still accepted; one character more is refused among
    // the hostile texts below.
    const std::string long_name(longest_kept_name, 'x');
    ASSERT_TRUE(list.keep(long_name, fighter("3")));
    // An entry is a repeat only if both its name and its fighter are kept already. The kept link
    // starts with "#" and this one does not, so the fighters are compared and not the links as
    // written. Of the four lines, the first is passed over and three are added.
    const std::string incoming = heading + line("Heavy hitter", fighter("15")) // already kept
        + line("Heavy hitter", fighter("16")) // the name of another fighter
        + line("Second name", fighter("15")) // a fighter kept under another name
        + line(long_name, fighter("4"));
    const kept_outcome first = list.merge(incoming);
    ASSERT_TRUE(first) << refusal_message(first);
    EXPECT_EQ(first.added, 3U);
    // The number " (2)" takes four characters, so the name gives up its last four to stay within
    // the limit. With a limit of 60 that is 56 letters and the number. A longer name could not be
    // read back from storage.
    const std::string cut_name = std::string(longest_kept_name - 4, 'x') + " (2)";
    EXPECT_EQ(names_of(list),
        (std::vector<std::string> {
            "Heavy hitter", "Ünter 100", long_name, "Heavy hitter (2)", "Second name", cut_name }));
    EXPECT_EQ(list.fragment(3), fighter("16"));
    // Fighter 16 arrives again as "Heavy hitter" but is kept as "Heavy hitter (2)". Merging must
    // know it under the numbered name, or each repeat of the same file would add another copy.
    EXPECT_EQ(list.merge(incoming).added, 0U);
    // A third fighter of this name finds both the plain name and "(2)" taken, so it gets "(3)".
    EXPECT_EQ(list.merge(heading + line("Heavy hitter", fighter("17"))).added, 1U);
    EXPECT_EQ(list.fighters().back().name, "Heavy hitter (3)");
}

TEST(KeptFighters, KeepRenameAndRemoveRefuseWhatWouldConfuseTheList)
{
    kept_list list = two_kept();
    // Keeping does not number a taken name as merging does: it refuses, and the caller has to
    // choose another.
    EXPECT_EQ(list.keep("Heavy hitter", fighter("16")).refusal, kept_refusal::name_taken);
    // The spaces are trimmed first, so this is the same name with the same fighter and nothing is
    // added.
    EXPECT_EQ(list.keep(" Heavy hitter ", fighter("15")).added, 0U);
    EXPECT_EQ(list.keep("New", "status=15").refusal, kept_refusal::not_a_fighter);
    // A newline inside a name would split the entry into two lines when stored.
    EXPECT_EQ(list.keep("a\nb", fighter("16")).refusal, kept_refusal::bad_name);
    EXPECT_EQ(list.rename(0, "Ünter 100").refusal, kept_refusal::name_taken);
    EXPECT_EQ(list.rename(2, "Any").refusal, kept_refusal::no_such_fighter);
    EXPECT_EQ(list.rename(0, "\t").refusal, kept_refusal::bad_name);
    // A fighter's own name does not count as taken by another, so renaming it to what it is called
    // already succeeds.
    EXPECT_TRUE(list.rename(0, "Heavy hitter"));
    EXPECT_EQ(list.remove(2).refusal, kept_refusal::no_such_fighter);
    EXPECT_EQ(list.stored(), two_kept().stored());
    EXPECT_TRUE(list.rename(1, "Light"));
    // Removing the first fighter moves the next one up: "Light" goes from position 1 to 0 and
    // keeps its fighter.
    EXPECT_TRUE(list.remove(0));
    EXPECT_EQ(names_of(list), std::vector<std::string> { "Light" });
    EXPECT_EQ(list.fragment(0), fighter("20", "-2"));
}

TEST(KeptFighters, KeepsNoMoreThanItsLimit)
{
    kept_list list;
    std::string file = heading;
    // Name and status both change with i, so no line repeats another and the list fills exactly to
    // its limit.
    for (std::size_t i = 0; i < most_kept; ++i) {
        file += line("Fighter " + std::to_string(i), fighter(std::to_string(i)));
    }
    ASSERT_EQ(list.merge(file).added, most_kept);
    EXPECT_EQ(list.keep("One more", fighter("15", "6")).refusal, kept_refusal::too_many);
    // The limit holds for merging as for keeping. Height 6 sets this fighter apart from all in the
    // file, which have height 5.
    const kept_outcome over = list.merge(heading + line("One more", fighter("15", "6")));
    EXPECT_EQ(over.refusal, kept_refusal::too_many);
    EXPECT_EQ(list.fighters().size(), most_kept);
}

struct hostile_text {
    // Also the name of the test, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* what;
    std::string text;
    kept_refusal refusal;
    std::size_t line;
};

class HostileText : public testing::TestWithParam<hostile_text> { };

TEST_P(HostileText, IsRefusedWholeAndChangesNothing)
{
    kept_list list = two_kept();
    const kept_outcome outcome = list.merge(GetParam().text);
    EXPECT_EQ(outcome.refusal, GetParam().refusal);
    EXPECT_EQ(outcome.line, GetParam().line);
    // A merge that stopped halfway would leave its earlier lines in the list and show here.
    EXPECT_EQ(list.stored(), two_kept().stored());
}

namespace {

// A sound line to put before a faulty one, so that a list taken in part would be noticed.
const std::string good = line("Good", fighter("15"));

} // namespace

INSTANTIATE_TEST_SUITE_P(Texts, HostileText,
    testing::Values(hostile_text { "empty", "", kept_refusal::not_a_list, 1 },
        hostile_text { "other_text", "Dear reader,\n", kept_refusal::not_a_list, 1 },
        hostile_text {
            "markup", "<script>alert(1)</script>\n" + good, kept_refusal::not_a_list, 1 },
        hostile_text {
            "heading_changed", "Varnholt kept fighters 2\n" + good, kept_refusal::not_a_list, 1 },
        hostile_text { "too_large", heading + std::string(largest_kept_text, '\n'),
            kept_refusal::too_large, 0 },
        hostile_text { "utf16", std::string("\xFF\xFEV\0a\0r\0", 8), kept_refusal::not_utf8, 0 },
        hostile_text {
            "latin1_name", heading + line("Gr\xFC\xDF", fighter("15")), kept_refusal::not_utf8, 0 },
        hostile_text { "overlong_slash", heading + line("\xC0\xAF", fighter("15")),
            kept_refusal::not_utf8, 0 },
        hostile_text {
            "surrogate", heading + line("\xED\xA0\x80", fighter("15")), kept_refusal::not_utf8, 0 },
        hostile_text { "cut_short", heading + good + "Caf\xC3", kept_refusal::not_utf8, 0 },
        hostile_text { "no_tab", heading + good + "Good " + fighter("16") + "\n",
            kept_refusal::damaged_line, 3 },
        hostile_text {
            "two_tabs", heading + "A\tB\t" + fighter("16") + "\n", kept_refusal::damaged_line, 2 },
        hostile_text { "empty_name", heading + line("", fighter("16")), kept_refusal::bad_name, 2 },
        hostile_text {
            "blank_name", heading + line("   ", fighter("16")), kept_refusal::bad_name, 2 },
        hostile_text { "name_too_long",
            heading + line(std::string(longest_kept_name + 1, 'x'), fighter("16")),
            kept_refusal::bad_name, 2 },
        hostile_text { "nul_in_name", heading + line(std::string("a\0b", 3), fighter("16")),
            kept_refusal::bad_name, 2 },
        hostile_text { "escape_in_name", heading + line("\x1B[31mred", fighter("16")),
            kept_refusal::bad_name, 2 },
        hostile_text {
            "c1_in_name", heading + line("a\xC2\x85z", fighter("16")), kept_refusal::bad_name, 2 },
        hostile_text { "turned_text", heading + line("\xE2\x80\xAEreversed", fighter("16")),
            kept_refusal::bad_name, 2 },
        hostile_text { "script_link", heading + good + line("Evil", "javascript:alert(1)"),
            kept_refusal::not_a_fighter, 3 },
        hostile_text { "refused_status", heading + line("Minus", fighter("-1")),
            kept_refusal::not_a_fighter, 2 },
        hostile_text { "key_missing", heading + line("Half", "#status=15&height=5"),
            kept_refusal::not_a_fighter, 2 },
        hostile_text { "bad_last_line_keeps_first",
            heading + good + line("Good too", fighter("16")) + "broken\n",
            kept_refusal::damaged_line, 4 }),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST(KeptFighters, RefusalsSayWhatAndWhere)
{
    EXPECT_EQ(refusal_message({ kept_refusal::not_a_fighter, 3, 0 }),
        "Line 3: the link does not name a fighter the window can build. Nothing kept was "
        "changed.");
    EXPECT_EQ(refusal_message({ kept_refusal::bad_name, 0, 0 }),
        "A name must have 1 to 60 characters and no control characters. Nothing kept was "
        "changed.");
    EXPECT_EQ(refusal_message({}), "");
    // The loop counts through the values up to storage_full, so a refusal added after that one is
    // covered only if the end of the loop moves with it.
    for (int r = 0; r <= static_cast<int>(kept_refusal::storage_full); ++r) {
        EXPECT_FALSE(refusal_message({ static_cast<kept_refusal>(r), 0, 0 }).empty());
    }
}
