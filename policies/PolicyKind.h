#pragma once

namespace vpg {

// The kind of a policy: which class holds it and how its value is written in
// a policy line. The codes are what policy sections and table policies store.
using PolicyKind = int;

constexpr PolicyKind kIntKind = 1;       // IntPolicy: a decimal number
constexpr PolicyKind kBoolKind = 2;      // BoolPolicy: "Yes" / "No"
constexpr PolicyKind kTextKind = 3;      // TextPolicy: the text, "(none)" when empty
constexpr PolicyKind kAlignmentKind = 4; // AlignmentPolicy: "left", "center", "right", "justified"
constexpr PolicyKind kColourKind = 5;    // ColourPolicy: a colour name or '#' and six hex digits
constexpr PolicyKind kFontKind = 6;      // FontPolicy: face, style and size separated by commas
constexpr PolicyKind kListKind = 7;      // ListPolicy: one word of a comma-separated choice list

// A value as a policy of any kind is given it when it is declared or when a
// rule set forces it: the int-like kinds take the number (a list its 1-based
// index), the text-like kinds the text; a list is declared with its choices.
struct PolicyArgument {
    int number = 0;
    const char* text = nullptr;
    const char* choices = nullptr;
};

} // namespace vpg
