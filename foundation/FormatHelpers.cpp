/*
 * Converts between numbers and text for dates, dotted quads and lengths. The two functions that
 * can fail check their range in floating point before converting to int, because converting an
 * out-of-range double is undefined.
 */
#include "foundation/FormatHelpers.h"

#include "foundation/Clock.h"

#include <climits>
#include <cmath>
#include <initializer_list>

namespace vpg {

namespace {

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

int TodayString(String& out) {
    std::tm today = CurrentCalendarTime();
    out.Clear();
    out.AppendNumber('1', today.tm_mday, 0);
    out.AppendChar('-');
    out.Append(kMonths[today.tm_mon % 12]);
    out.AppendChar('-');
    out.AppendNumber('1', today.tm_year + 1900, 0);
    return 1;
}

int FormatDottedQuad(double value, String& out) {
    out.Clear();
    const double p8 = 256.0, p16 = 65536.0, p24 = 16777216.0;
    double a = std::trunc(value / p24);
    // The negated test also rejects NaN, for which every comparison is false.
    if (!(a >= 1 && a <= 511)) {
        return 0;
    }
    // Each part is what remains after the higher ones are taken off: 3232235777 leaves 11010305
    // after 192, then 257 after 168, which gives 1 and 1.
    double b = std::trunc((value - a * p24) / p16);
    double c = std::trunc((value - (a * 256 + b) * p16) / p8);
    double d = std::trunc(value - ((a * 256 + b) * 256 + c) * 256);
    // A top part of 256 to 511 wraps by 256, so 257 is written as 1.
    out.AppendNumber('1', static_cast<int>(a >= 256 ? a - 256 : a), 0);
    for (double part : {b, c, d}) {
        out.AppendChar('.');
        out.AppendNumber('1', static_cast<int>(part), 0);
    }
    return 1;
}

int CentimetresToTwips(const String& text, int* out) {
    double centimetres;
    if (!text.ParseReal(&centimetres)) {
        return 0;
    }
    // An inch has 1440 twips, so 1 cm is 566.93, and adding a half before truncating gives 567.
    double twips = std::trunc(centimetres * 0.39370078740157477 * 1440 + 0.5);
    if (!(twips >= INT_MIN && twips <= INT_MAX)) {
        return 0;
    }
    *out = static_cast<int>(twips);
    return 1;
}

} // namespace vpg
