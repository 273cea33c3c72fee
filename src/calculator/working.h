#pragma once

// How a fighter's figures were worked out. The template routines, the ratings and the weight are
// written over a Working policy and report each step as they take it, with the values it used:
// no_working ignores every report, so the normal path compiles to what it computes and no more;
// working_recorder keeps the steps, so the working is always that of the same operations.

#include "extended.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

// A value that went into a step, and how it is written.
struct working_value {
    enum class form { integer, decimal, real };

    // A count or stat, written in digits.
    constexpr working_value(std::int32_t v)
        : integer(v)
    {
    }
    constexpr working_value(std::int64_t v)
        : integer(v)
    {
    }

    form shown = form::integer;
    std::int64_t integer = 0;
    extended real {};
};

// A constant of the rules (a share coefficient, a bias multiplier), written as its decimal.
constexpr working_value as_decimal(extended v)
{
    working_value w(0);
    w.shown = working_value::form::decimal;
    w.real = v;
    return w;
}

inline working_value as_decimal(double v)
{
    return as_decimal(static_cast<extended>(v));
}

// An intermediate real, written to six places.
constexpr working_value as_real(extended v)
{
    working_value w(0);
    w.shown = working_value::form::real;
    w.real = v;
    return w;
}

inline working_value as_real(double v)
{
    return as_real(static_cast<extended>(v));
}

// Which choice a step is taken for, when it is taken for one.
enum class working_cause { none, bias, kp, chn, cnd };

// One step: the quantity it sets, its rule with the names of its values, the same rule with the
// values the routine used, the value Round or Trunc took where one ends the step, and the result.
struct working_step {
    std::string_view quantity; // "T", "CND", "free APs", "STR", ...
    working_cause cause = working_cause::none;
    std::string rule; // "T − CHN − CND − HGT − cut cost"
    std::string values; // "90 − 10 − 16 − 5 − 2"
    std::string before_rounding; // "24.51", or empty
    std::string result; // "25"
};

// The normal path: nothing is kept, and every report costs nothing.
struct no_working {
    void step(std::string_view, working_cause, std::string_view,
        std::initializer_list<working_value>, const working_value&)
    {
    }
    void rounded(std::string_view, working_cause, std::string_view,
        std::initializer_list<working_value>, const extended&, const working_value&)
    {
    }
};

// Keeps every step. A rule names each value in braces, in the order the values are given:
// "{T} − {CHN}" with the values 90 and 10 is written "T − CHN" and "90 − 10".
class working_recorder {
public:
    void step(std::string_view quantity, working_cause cause, std::string_view rule,
        std::initializer_list<working_value> values, const working_value& result);
    void rounded(std::string_view quantity, working_cause cause, std::string_view rule,
        std::initializer_list<working_value> values, const extended& before_rounding,
        const working_value& result);

    const std::vector<working_step>& steps() const { return steps_; }

private:
    std::vector<working_step> steps_;
};

// How a working value is written: "57", "0.43", "24.51".
std::string working_text(const working_value& value);

} // namespace varnholt
