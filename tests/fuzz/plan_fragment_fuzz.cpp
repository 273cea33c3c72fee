// The page's address fragment, fed any bytes: the fighter's pairs and the plan's "plan." pairs
// are read apart, a bad plan is dropped whole without touching the fighter, and what is kept
// reads back the same, as the plan view's fields hold it, through the link the page writes. A plan
// that reads is searched as the page searches it, from its Status's sheets.

#include "plan_query.h"
#include "search.h"
#include "share_link.h"
#include "status_sheets.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void check_fighter(std::string_view fragment)
{
    const auto inputs = varnholt::web::from_fragment(fragment);
    if (inputs) {
        require(varnholt::web::from_fragment(varnholt::web::fighter_part(fragment)) == inputs,
            "the plan's pairs changed the fighter");
        require(varnholt::web::from_fragment(varnholt::web::to_fragment(*inputs)) == inputs,
            "the fighter read does not read back from its own fragment");
    }
}

// Any fault of the search ends the run; the sheets are kept while the Status stays, as the page
// keeps them, so that each input costs about one search.
void search_as_the_page(const varnholt::planner::table_search& search)
{
    static std::optional<varnholt::planner::status_sheets> sheets;
    if (!sheets || sheets->status() != search.status) {
        sheets.emplace(search.status);
    }
    const auto result = varnholt::planner::search_table(search, &*sheets);
    require(result.matched <= result.searched && result.rows.size() <= result.matched,
        "a search that lists more than it matched, or matched more than it searched");
}

void check_plan(std::string_view fragment)
{
    const std::string plan = varnholt::web::plan_from_fragment(fragment);
    if (plan.empty()) {
        return;
    }
    const varnholt::web::read_plan read = varnholt::web::read_plan_query(plan);
    require(read.errors.empty() && read.search, "a plan taken from a link does not read");
    const std::string link = varnholt::web::plan_link(plan);
    require(!link.empty(), "a plan that reads has no link");
    const std::string again = varnholt::web::plan_from_fragment(link);
    require(again == plan, "the plan's link does not read back the same");
    require(!varnholt::web::from_fragment(link), "a plan alone was read as a fighter");
    search_as_the_page(*read.search);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    check_fighter(fragment);
    check_plan(fragment);
    return 0;
}
