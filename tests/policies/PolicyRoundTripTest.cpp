/*
 * Checks that writing and reading undo each other: a policy is formatted as a line, the line is
 * parsed, and a second policy with the same name reads it. The second starts with a different
 * value, so finding the first one's value in it proves that the value travelled through the text.
 * Some lines get a carriage return at the end, as from a file with CR LF line ends.
 */
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLine.h"
#include "policies/PolicyLineWriting.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Writes the policy's line, reads it into a fresh copy (declared alike with
// another value), optionally as a CR LF line, and returns the copy's line.
template <class Policy, class Kind>
std::string ReadBack(const Policy& written, Policy& fresh, int format(int, const Kind&, String&),
                     bool crlf = false) {
    String line;
    // The 1 is needed because the written policy is only declared, not set, and would otherwise
    // give no line. Kind is deduced from the formatter alone, which lets colours and fonts go
    // through FormatTextPolicyLine.
    EXPECT_TRUE(format(1, written, line));
    if (crlf) {
        line.Append("\r");
    }
    PolicyLine policyLine;
    // Repeats are refused here, but the copy is still unset, so its first line is accepted.
    policyLine.reportRepeats = 1;
    policyLine.SetText(line);
    fresh.ReadPolicyLine(policyLine);
    EXPECT_EQ(policyLine.matched, 1) << line.GetText();
    EXPECT_EQ(policyLine.changed, 1) << line.GetText();
    String again;
    format(1, fresh, again);
    return again.GetText();
}

// Each value runs through both writers, with and without the carriage return. The writers differ
// for -1, which becomes either -1 or (none), and the reader turns both back into -1. The largest
// value is the top of a 32-bit int and must not overflow on the way. The copy starts at 99, which
// is not among the values.
TEST(PolicyRoundTripTest, IntegersComeBackWithEitherWriter) {
    // A name that no policy of the program has, so that no range applies.
    const char* name = "Integer of any value";
    for (int value : {0, 1, -1, -2, 5, 2147483647}) {
        for (auto format : {FormatIntPolicyLine, FormatIntOrNonePolicyLine}) {
            for (bool crlf : {false, true}) {
                IntPolicy written;
                DefineIntPolicy(written, 4, value, name);
                IntPolicy fresh;
                DefineIntPolicy(fresh, 4, 99, name);
                ReadBack(written, fresh, format, crlf);
                EXPECT_EQ(fresh.GetValue(), value);
                EXPECT_EQ(fresh.IsSet(), 1);
            }
        }
    }
}

// The copy starts with the opposite value, 1 - value, so a line that had no effect would be
// noticed.
TEST(PolicyRoundTripTest, BooleansComeBack) {
    for (int value : {0, 1}) {
        BoolPolicy written;
        DefineIntPolicy(written, 2, value, "Look for bullets");
        BoolPolicy fresh;
        DefineIntPolicy(fresh, 2, 1 - value, "Look for bullets");
        ReadBack(written, fresh, FormatBoolPolicyLine, true);
        EXPECT_EQ(fresh.GetValue(), value);
    }
}

// 0 is written as (none) and read back as 0. The set flag is not checked, because none does not
// raise it for alignments.
TEST(PolicyRoundTripTest, AlignmentsComeBack) {
    for (int value : {1, 2, 3, 4, 0}) {
        AlignmentPolicy written;
        DefineIntPolicy(written, 4, value, "Text justification");
        AlignmentPolicy fresh;
        // Starts the copy at 1, or at 2 when 1 itself is being written, so that it always differs.
        DefineIntPolicy(fresh, 4, value == 1 ? 2 : 1, "Text justification");
        ReadBack(written, fresh, FormatAlignmentPolicyLine);
        EXPECT_EQ(fresh.GetValue(), value);
    }
}

// An empty text is written as (none) and comes back empty in all three kinds. "a: b" survives
// because only the first colon, the one after the name, divides the line. The colours are already
// in their stored form, so reading does not alter them. Fonts keep their spacing: the one without
// blanks after its commas comes back without them.
TEST(PolicyRoundTripTest, TextsColoursAndFontsComeBack) {
    for (const char* text : {"", "- [[page]] -", "a: b", "x,y"}) {
        TextPolicy written;
        DefineTextPolicy(written, 3, text, "PDF page footer");
        TextPolicy fresh;
        DefineTextPolicy(fresh, 3, "other", "PDF page footer");
        ReadBack(written, fresh, FormatTextPolicyLine, true);
        EXPECT_STREQ(fresh.GetText().GetText(), text);
    }
    for (const char* colour : {"", "Navy", "#FFFFE0"}) {
        ColourPolicy written;
        DefineTextPolicy(written, 4, colour, "Text Colour");
        ColourPolicy fresh;
        DefineTextPolicy(fresh, 4, "Red", "Text Colour");
        ReadBack(written, fresh, FormatTextPolicyLine, true);
        EXPECT_STREQ(fresh.GetText().GetText(), colour);
    }
    for (const char* font : {"", "Times New Roman, Regular, 10", "Courier New,Bold,9"}) {
        FontPolicy written;
        DefineFontPolicy(written, 4, font, "Fixed font");
        FontPolicy fresh;
        DefineFontPolicy(fresh, 4, "Arial", "Fixed font");
        ReadBack(written, fresh, FormatTextPolicyLine);
        EXPECT_STREQ(fresh.GetText().GetText(), font);
    }
}

// The line carries the word, not the number: 4 is written as Letter and looked up again as 4. Both
// policies therefore need the same choice list in the same order. The position -1 goes out as
// (none) and returns as -1.
TEST(PolicyRoundTripTest, ListChoicesComeBack) {
    for (int index : {1, 4, 7, -1}) {
        ListPolicy written;
        DefineListPolicy(written, 3, index, "Paper size",
                         "A3,A4,A5,Letter,Legal,Executive,Tabloid");
        ListPolicy fresh;
        DefineListPolicy(fresh, 3, 2, "Paper size", "A3,A4,A5,Letter,Legal,Executive,Tabloid");
        ReadBack(written, fresh, FormatListPolicyLine, true);
        EXPECT_EQ(fresh.GetValue(), index);
    }
}

} // namespace
} // namespace vpg
