/*
 * Sweeps the whole admitted domain once and folds its figures into one running 64-bit value. The
 * sweep hands over each choice's sheet first and the weights build by build afterwards; both go
 * through the same mixing step, so the digest depends on their order as well as their values.
 */
#include "domain_digest.h"

#include "domain_sweep.h"

namespace varnholt {
namespace {

class digesting_visitor : public domain_visitor {
public:
    bool keep(const domain_block&, std::size_t, const fighter_sheet& s)
    {
        for (const std::int64_t figure :
            { std::int64_t { s.total_aps }, std::int64_t { s.stats.str },
                std::int64_t { s.stats.kp }, std::int64_t { s.stats.spd },
                std::int64_t { s.stats.agl }, std::int64_t { s.stats.chn },
                std::int64_t { s.stats.cnd }, s.end, s.stun, s.end_percent, s.scoring }) {
            add(figure);
        }
        // Dropping a fighter here would also leave its weights out of the digest.
        return true;
    }
    void weigh(const domain_block&, body_build, std::size_t, std::int32_t weight) { add(weight); }

    const domain_digest& digest() const { return digest_; }

private:
    // Each figure is mixed in whole, and each step is one-to-one in the running value, so a
    // single changed figure always changes the digest.
    void add(std::int64_t figure)
    {
        std::uint64_t x
            = static_cast<std::uint64_t>(figure) + 0x9e3779b97f4a7c15ULL + digest_.value;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        digest_.value = x ^ (x >> 31);
        ++digest_.figures;
    }

    domain_digest digest_;
};

} // namespace

domain_digest digest_domain()
{
    digesting_visitor visitor;
    sweep_domain(domain_range {}, visitor);
    return visitor.digest();
}

std::string digest_hex(std::uint64_t digest)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the right, lowest four bits first, so unused places keep their zero: 0x2f becomes
    // fourteen zeros and then 2f.
    for (std::size_t i = hex.size(); i-- > 0; digest >>= 4) {
        hex[i] = digits[digest & 0xf];
    }
    return hex;
}

} // namespace varnholt
