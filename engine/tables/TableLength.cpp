/*
 * Turns a length written as text into whole points. A working copy loses its unit while the
 * matching factor is chosen, then the remaining number is parsed, scaled and range-checked. On
 * failure the caller's value stays untouched.
 */
#include "engine/tables/TableLength.h"

#include "foundation/String.h"

#include <climits>
#include <cmath>

namespace vpg {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerCentimetre = 28.346456692913385;

void RemoveFirst(String& text, const char* unit) {
    text.Replace(0, unit, "", 1, 1, nullptr, nullptr);
}

} // namespace

// A unit is found without regard to case but removed only as written in
// lower case, so "2IN" does not read.
int ReadTableLength(const String& text, int& points) {
    String value(text);
    double perUnit = 1;
    if (value.FindNoCase("pt") != nullptr) {
        // The plural goes first: removing "pt" from "12pts" would leave "12s".
        RemoveFirst(value, "pts");
        RemoveFirst(value, "pt");
    }
    if (value.FindNoCase("px") != nullptr) {
        RemoveFirst(value, "px");
    }
    if (value.FindNoCase("in") != nullptr) {
        RemoveFirst(value, "ins");
        RemoveFirst(value, "in");
        perUnit = kPointsPerInch;
    }
    if (value.FindNoCase("cm") != nullptr) {
        RemoveFirst(value, "cm");
        perUnit = kPointsPerCentimetre;
    }
    // Drops the blank left between number and unit, as in "3 cm".
    value.Trim(0, " \t");
    double number = 0;
    if (!value.ParseReal(&number)) {
        return 0;
    }
    const double length = number * perUnit;
    // Tested before the cast, since converting an out-of-range double to int is undefined.
    if (!std::isfinite(length) || length >= INT_MAX || length <= INT_MIN) {
        return 0;
    }
    // "2.5cm" gives 70.87 and so 70 points.
    points = static_cast<int>(length);
    return 1;
}

} // namespace vpg
