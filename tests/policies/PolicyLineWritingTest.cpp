/*
 * Checks the text that policies produce for a policy file: where the value starts, when a line is
 * written at all and how each kind words its value. Some tests collect lines through a file in
 * memory, others have them built straight into a string. A set policy gets its line in either
 * mode, an unset one only when all are asked for.
 */
#include "policies/PolicyLineWriting.h"
#include "PolicyTestSupport.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyDeclaration.h"
#include "policies/TextPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// The line the policy writes, or "<no line>".
std::string Formatted(int writeAll, const PolicyValue& policy) {
    testing::MemoryFile out;
    policy.WritePolicyLine(out.file, writeAll);
    std::vector<std::string> lines = out.Lines();
    if (lines.empty()) {
        return "<no line>";
    }
    // A surplus line is recorded as a failure, but the first is still returned, so the caller's
    // own comparison runs too.
    EXPECT_EQ(lines.size(), 1u);
    return lines[0];
}

// Name and blanks together fill 42 characters as long as the name has at most 41: 17 + 25, 10 +
// 32, 40 + 2 and 41 + 1. From 42 characters on the column cannot be kept, and two blanks follow
// instead. That is why 41 gets one blank but 42 gets two.
TEST(PolicyLineWritingTest, NamesArePaddedToTheValueColumn) {
    struct Case {
        std::string name;
        size_t blanks;
    };
    const Case cases[] = {
        {"Minimum font size", 25}, {std::string(10, 'n'), 32}, {std::string(40, 'n'), 2},
        {std::string(41, 'n'), 1}, {std::string(42, 'n'), 2},  {std::string(60, 'n'), 2},
    };
    for (const Case& c : cases) {
        String line;
        StartPolicyLine(String(c.name.c_str()), line);
        EXPECT_EQ(std::string(line.GetText()), c.name + std::string(c.blanks, ' ') + ": ")
            << c.name.size();
    }
}

// The same policy is written three times. Unset, it gives no line with writeAll 0 and its declared
// 5 with writeAll 1; once the set flag is raised, the first mode gives that same line.
TEST(PolicyLineWritingTest, APolicyThatIsNotSetGetsALineOnlyWithWriteAll) {
    IntPolicy policy;
    DefineIntPolicy(policy, 4, 5, "Minimum font size");
    EXPECT_EQ(Formatted(0, policy), "<no line>");
    EXPECT_EQ(Formatted(1, policy), "Minimum font size                         : 5");
    policy.SetSetFlag(1);
    EXPECT_EQ(Formatted(0, policy), "Minimum font size                         : 5");
}

// Values without a word of their own fall back to a fixed form. Any nonzero boolean tried here,
// even 7, is Yes. Alignments outside 1 to 4 are (none), and so are an empty text and list
// positions of -1 or beyond the last choice. List positions count from 1, so 2 in A3,A4,A5 is A4.
TEST(PolicyLineWritingTest, EachKindWritesItsValueForm) {
    const std::string pad = "                                         : "; // after "N"
    IntPolicy number;
    DefineIntPolicy(number, 1, -3, "N");
    EXPECT_EQ(Formatted(1, number), "N" + pad + "-3");

    BoolPolicy yesNo;
    DefineIntPolicy(yesNo, 1, 0, "N");
    EXPECT_EQ(Formatted(1, yesNo), "N" + pad + "No");
    yesNo.SetValue(7);
    EXPECT_EQ(Formatted(1, yesNo), "N" + pad + "Yes");

    AlignmentPolicy alignment;
    DefineIntPolicy(alignment, 1, 0, "N");
    // Indexed by the alignment value. The last entry is for 5, the first number past justified.
    const char* words[] = {"(none)", "left", "center", "right", "justified", "(none)"};
    for (int value = 0; value <= 5; ++value) {
        alignment.SetValue(value);
        EXPECT_EQ(Formatted(1, alignment), "N" + pad + words[value]) << value;
    }
    alignment.SetValue(-1);
    EXPECT_EQ(Formatted(1, alignment), "N" + pad + "(none)");

    TextPolicy text;
    DefineTextPolicy(text, 1, "", "N");
    EXPECT_EQ(Formatted(1, text), "N" + pad + "(none)");
    text.SetText("- [[page]] -");
    EXPECT_EQ(Formatted(1, text), "N" + pad + "- [[page]] -");

    ListPolicy list;
    DefineListPolicy(list, 3, 2, "N", "A3,A4,A5");
    EXPECT_EQ(Formatted(1, list), "N" + pad + "A4");
    list.SetValue(-1);
    EXPECT_EQ(Formatted(1, list), "N" + pad + "(none)");
    list.SetValue(9);
    EXPECT_EQ(Formatted(1, list), "N" + pad + "(none)");
}

// Only -1 turns into (none); -2 is still written as a number. The plain integer writer differs in
// just this value and writes -1 as digits.
TEST(PolicyLineWritingTest, IntOrNoneWritesNoneOnlyForTheUnsetValue) {
    IntPolicy policy;
    DefineIntPolicy(policy, 4, 5, "Error reporting level");
    struct Case {
        int value;
        const char* form;
    };
    const Case cases[] = {{-1, "(none)"}, {0, "0"}, {5, "5"}, {-2, "-2"}};
    for (const Case& c : cases) {
        policy.SetValue(c.value);
        String line;
        // The 1 asks for the line even if the policy is unset. The result tells whether a line was
        // built, and without one there is nothing to compare.
        ASSERT_TRUE(FormatIntOrNonePolicyLine(1, policy, line));
        EXPECT_EQ(std::string(line.GetText()),
                  std::string("Error reporting level                     : ") + c.form);
    }
}

// Five calls give four lines, because the third has writeAll 0 and an unset policy. The two
// writers word the same -1 as (none) and as -1. The last two lines must be equal, as
// WritePolicyLine() and the boolean writer serve the same policy.
TEST(PolicyLineWritingTest, WritersSendTheLineToTheWriter) {
    testing::MemoryFile out;
    IntPolicy number;
    DefineIntPolicy(number, 4, -1, "Split level");
    WriteIntOrNonePolicyLine(out.file, 1, number);
    WriteIntPolicyLine(out.file, 1, number);
    WriteIntPolicyLine(out.file, 0, number);
    BoolPolicy yesNo;
    DefineIntPolicy(yesNo, 4, 1, "Look for bullets");
    WriteBoolPolicyLine(out.file, 1, yesNo);
    yesNo.WritePolicyLine(out.file, 1);
    std::vector<std::string> lines = out.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Split level                               : (none)");
    EXPECT_EQ(lines[1], "Split level                               : -1");
    EXPECT_EQ(lines[2], "Look for bullets                          : Yes");
    EXPECT_EQ(lines[3], lines[2]);
}

} // namespace
} // namespace vpg
