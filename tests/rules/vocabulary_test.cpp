// The words of every choice: each row reads back to its own value, and a list's rows stand in
// the order its items and buttons have.

#include "vocabulary.h"

#include <gtest/gtest.h>
#include <set>

using namespace varnholt;

namespace {

template <typename Value> class Vocabulary : public testing::Test {
};

using choices = testing::Types<cut_level, body_build, fighter_template, stat_bias, kp_level, level>;
TYPED_TEST_SUITE(Vocabulary, choices);

TYPED_TEST(Vocabulary, EachSpellingReadsBackToItsOwnValue)
{
    for (const auto& row : words_of<TypeParam>()) {
        EXPECT_EQ(parse_choice<TypeParam>(row.spelling), row.value) << row.spelling;
    }
}

TYPED_TEST(Vocabulary, RowsStandInTheirItemsOrder)
{
    const auto rows = words_of<TypeParam>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(index_in_list(rows[i].value), static_cast<int>(i)) << rows[i].spelling;
        EXPECT_EQ(value_at<TypeParam>(static_cast<int>(i)), rows[i].value);
    }
}

TYPED_TEST(Vocabulary, CaptionsAndShortFormsTellTheRowsApart)
{
    std::set<std::string_view> captions, short_forms, table_words;
    for (const auto& row : words_of<TypeParam>()) {
        EXPECT_TRUE(captions.insert(row.caption).second) << row.caption;
        EXPECT_TRUE(short_forms.insert(row.short_form).second) << row.short_form;
        EXPECT_TRUE(table_words.insert(table_word_of(row.value)).second) << row.spelling;
    }
}

} // namespace
