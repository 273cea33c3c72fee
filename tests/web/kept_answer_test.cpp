// The page's kept list as its script meets it: a stored value read at start-up, refused whole
// (and said so, with "readable" false) when damaged, and each change answered with the value to
// store only when there is one.

#include "kept_answer.h"

#include <gtest/gtest.h>

using namespace varnholt::web;

namespace {

const std::string slugger
    = "status=15&height=5&cut=normal&build=normal&template=slugger&bias=none&kp=none&chn=average"
      "&cnd=average";

bool has(const std::string& json, std::string_view part)
{
    return json.find(part) != std::string::npos;
}

} // namespace

TEST(KeptAnswers, ADamagedStoredValueIsRefusedWholeEvenPastANul)
{
    kept_answers answers;
    const std::string stored = std::string(kept_heading) + "\nMine\t#" + slugger + "\n";
    for (const std::string& damaged : { std::string(kept_heading) + "\nHalf a line",
             stored + std::string(1, '\0') + "junk", std::string("\xff\xfe", 2) + stored }) {
        const std::string json = answers.load(damaged);
        EXPECT_TRUE(has(json, R"({"fighters":[],"changed":false,"message":"The fighters kept)"))
            << json;
        EXPECT_TRUE(has(json, R"(,"readable":false})")) << json;
    }
    const std::string json = answers.load(stored);
    EXPECT_TRUE(has(json, R"("name":"Mine")")) << json;
    EXPECT_TRUE(has(json, R"("message":"","readable":true})")) << json;
}

TEST(KeptAnswers, OnlyAChangeCarriesTheValueToStore)
{
    kept_answers answers;
    answers.load("");
    EXPECT_TRUE(has(answers.keep(" Mine ", slugger),
        R"("changed":true,"stored":"Varnholt kept fighters\u000aMine\u0009#status=15&)"));
    const std::string refused = answers.keep("", slugger);
    EXPECT_TRUE(has(refused, R"("changed":false,"message":"A name must have)")) << refused;
    EXPECT_FALSE(has(refused, "\"stored\"")) << refused;
    EXPECT_TRUE(has(answers.import(answers.exported("https://example.org/v.html#x")),
        R"("message":"0 fighters added to the kept fighters.")"));
    EXPECT_EQ(answers.fragment(0), slugger);
    EXPECT_EQ(answers.fragment(1), "");
    EXPECT_TRUE(has(answers.remove(5), R"("message":"There is no such kept fighter.)"));
}
