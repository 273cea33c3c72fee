#pragma once

// The epilogue of every template: the stats, the three ratings and the weight, in the order a
// window shows them, and a whole fighter at once for clients that do not show them step by step.

#include "fighter.h"
#include "working.h"

#include <cstdint>
#include <vector>

namespace varnholt {

// Receives the results in the order they become known. A rating that fails (an invalid square
// root) throws before its call, so the results after it never arrive.
class epilogue_writer {
public:
    virtual void stats(const fighter_stats& s) = 0;
    virtual void efficiency(std::int64_t end, std::int64_t stun) = 0;
    virtual void percentage(std::int64_t end_percent) = 0;
    virtual void scoring(std::int64_t scoring) = 0;
    virtual void weight(std::int32_t weight) = 0;

protected:
    ~epilogue_writer() = default;
};

// Rates a computed fighter and weighs it.
void run_epilogue(
    const fighter_stats& s, std::int32_t total_aps, const fighter_inputs& in, epilogue_writer& out);

struct fighter_sheet {
    std::int32_t total_aps = 0;
    fighter_stats stats;
    std::int64_t end = 0;
    std::int64_t stun = 0;
    std::int64_t end_percent = 0;
    std::int64_t scoring = 0;
    std::int32_t weight = 0;
};

// Status value (0 and above) and checked inputs to the finished fighter.
fighter_sheet compute_sheet(std::int32_t status, const fighter_inputs& in);

// The same but for the weight, left 0: the one figure the build changes, which a sweep over the
// builds weighs itself.
fighter_sheet compute_unweighed_sheet(std::int32_t status, const fighter_inputs& in);

// The same fighter with every step that worked it out, in the order the calculator took them.
struct worked_sheet {
    fighter_sheet sheet;
    std::vector<working_step> steps;
};

worked_sheet compute_worked_sheet(std::int32_t status, const fighter_inputs& in);

} // namespace varnholt
