// A file or stored value of kept fighters, fed any bytes and merged into a list that holds one
// fighter: a refused text leaves the list as it was, a merged one keeps the fighter already there
// and only names the list takes, and the list reads back the same from what it stores and exports.

#include "kept_fighters.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using varnholt::web::kept_list;

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void check_reads_back(const kept_list& list, const std::string& text)
{
    kept_list again;
    require(static_cast<bool>(again.merge(text)), "a list does not read its own text");
    require(again.stored() == list.stored(), "a list reads back other than it was");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kept_list list;
    require(static_cast<bool>(list.keep("Kept",
                "#status=15&height=5&cut=low&build=normal&"
                "template=slugger&bias=none&kp=none&chn=average&"
                "cnd=average")),
        "the first fighter is not kept");
    const std::string before = list.stored();
    const varnholt::web::kept_outcome outcome = list.merge(text);
    require(!varnholt::web::refusal_message(outcome).empty() == !outcome,
        "a refusal without words, or words without a refusal");
    if (!outcome) {
        require(list.stored() == before, "a refused text changed the list");
        return 0;
    }
    require(list.fighters().front().name == "Kept", "a merge changed what was kept");
    require(list.fighters().size() == 1 + outcome.added, "the count of fighters added is wrong");
    check_reads_back(list, list.stored());
    check_reads_back(list, list.exported("https://example.org/varnholt.html"));
    require(list.merge(list.stored()).added == 0, "merging a list into itself added fighters");
    return 0;
}
