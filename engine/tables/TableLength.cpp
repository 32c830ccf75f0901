#include "engine/tables/TableLength.h"

#include "foundation/String.h"

namespace vpg {

namespace {

enum LengthUnit { kPoints, kInches, kCentimetres };

void RemoveFirst(String& text, const char* unit) {
    text.Replace(0, unit, "", 1, 1, nullptr, nullptr);
}

} // namespace

int ReadTableLength(const String& text, int& points) {
    String value(text);
    int unit = kPoints;
    if (value.Contains("pt")) {
        RemoveFirst(value, "pts");
        RemoveFirst(value, "pt");
    }
    if (value.Contains("px")) {
        RemoveFirst(value, "px");
    }
    if (value.Contains("in")) {
        RemoveFirst(value, "ins");
        RemoveFirst(value, "in");
        unit = kInches;
    }
    if (value.Contains("cm")) {
        RemoveFirst(value, "cm");
        unit = kCentimetres;
    }
    value.Trim(0, " \t");
    double number = 0;
    if (!value.ParseReal(&number)) {
        return 0;
    }
    if (unit == kInches) {
        number *= 72;
    } else if (unit == kCentimetres) {
        number *= 28.346456692913385;
    }
    points = static_cast<int>(number);
    return 1;
}

} // namespace vpg
