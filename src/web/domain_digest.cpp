/*
 * Runs the calculator over its whole input domain and folds the results into one 64-bit number.
 * Nested loops compute a sheet per status, height, cut and choice, and feed its figures and then
 * its weight for each build to a running hash. The hash depends on order, so two programs agree
 * only if they visit the domain and list the figures in the same sequence.
 */
#include "domain_digest.h"

#include "choices.h"
#include "entry_checks.h"
#include "sheet.h"
#include "vocabulary.h"
#include "weight.h"

namespace varnholt::web {
namespace {

// FNV-1a over 64-bit words: each step is one-to-one in the running value, so a single changed
// figure always changes the digest.
class fnv_digest {
public:
    void add(std::int64_t value)
    {
        // A negative figure converts modulo 2^64, so it hashes alike on every platform.
        value_ = (value_ ^ static_cast<std::uint64_t>(value)) * 0x100000001b3u;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

constexpr int build_count = 7;
constexpr int cut_count = 3;

void add_sheet(fnv_digest& digest, const fighter_sheet& s)
{
    // The list needs one element type, hence the explicit widening. Reordering these eleven
    // figures changes the digest.
    for (const std::int64_t figure : { std::int64_t { s.total_aps }, std::int64_t { s.stats.str },
             std::int64_t { s.stats.kp }, std::int64_t { s.stats.spd },
             std::int64_t { s.stats.agl }, std::int64_t { s.stats.chn },
             std::int64_t { s.stats.cnd }, s.end, s.stun, s.end_percent, s.scoring }) {
        digest.add(figure);
    }
}

} // namespace

std::uint64_t domain_digest()
{
    fnv_digest digest;
    // The build changes the weight alone, so each sheet is computed once for the seven builds.
    for (std::int32_t status = 0; status <= 28; ++status) {
        for (std::int32_t height = shortest_height; height <= tallest_height; ++height) {
            for (int cut = 0; cut < cut_count; ++cut) {
                for (const fighter_choice& choice : all_choices()) {
                    const fighter_sheet s = compute_sheet(
                        status, { height, value_at<cut_level>(cut), body_build::normal, choice });
                    add_sheet(digest, s);
                    for (int build = 0; build < build_count; ++build) {
                        // With the eleven figures before them, the seven weights make 18 words per
                        // sheet.
                        digest.add(calc_weight(s.stats.str, s.stats.agl,
                            build_offset(value_at<body_build>(build)), height));
                    }
                }
            }
        }
    }
    return digest.value();
}

std::string digest_hex(std::uint64_t digest)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the right, lowest four bits first, so leading zeros remain: 0x2f gives fourteen
    // zeros, then 2f. Testing before the decrement keeps the unsigned index from wrapping inside
    // the loop.
    for (std::size_t i = hex.size(); i-- > 0; digest >>= 4) {
        hex[i] = digits[digest & 0xf];
    }
    return hex;
}

} // namespace varnholt::web
