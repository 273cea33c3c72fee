// An entry's change counts only when its text differs from the last one recorded.

#include "entry_texts.h"

#include <gtest/gtest.h>

using namespace varnholt;

TEST(EntryTexts, AChangeCountsOnlyWhenTheTextDiffers)
{
    entry_texts last;
    EXPECT_TRUE(last.changed("txtaps", u"1")); // nothing recorded yet
    EXPECT_FALSE(last.changed("txtaps", u"1"));
    EXPECT_TRUE(last.changed("txtheight", u"1")); // each entry its own
    EXPECT_TRUE(last.changed("txtaps", u""));
    EXPECT_FALSE(last.changed("txtaps", u""));

    last.remember("txtaps", u"15"); // the program's write, no change
    EXPECT_FALSE(last.changed("txtaps", u"15"));
    EXPECT_TRUE(last.changed("txtaps", u"150"));
}
