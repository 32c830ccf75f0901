/*
 * Feeds single "name : value" lines to the policy readers and checks what each call leaves behind
 * on both sides: the flags of the line (matched, changed, category) and the value and set flag of
 * the policy. A policy is declared first, which gives it a category, a starting value and a name;
 * the reader then takes the value only if the line bears that name. Messages go to a recorder in
 * the fixture, so wording and silence can both be checked. The starting values are mostly ones
 * that the lines do not store, which makes an untouched policy easy to tell from a changed one.
 */
#include "policies/PolicyLineReading.h"
#include "PolicyTestSupport.h"
#include "policies/AlignmentPolicy.h"
#include "policies/BoolPolicy.h"
#include "policies/ColourPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyDeclaration.h"
#include "policies/PolicyLine.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Holds the one recorder that the lines made by Line() report to. Messages of several lines in a
// test therefore gather in one list, in the order they were sent.
class PolicyLineReadingTest : public ::testing::Test {
protected:
    // A line "<name> : <value>" as a policy file offers it.
    PolicyLine Line(const std::string& name, const std::string& value, int reportRepeats = 1) {
        // The line is given the address of the fixture's recorder, which lives until the test ends
        // and so outlasts the returned line.
        PolicyLine line(&recorder);
        line.SetText(String((name + " : " + value).c_str()));
        line.reportRepeats = reportRepeats;
        return line;
    }
    // Gives a placeholder text unless exactly one message was recorded. A comparison with the
    // expected text then fails readably, and an empty list is never indexed.
    std::string OnlyMessage() const {
        return recorder.messages.size() == 1 ? recorder.messages[0].first : "<none or several>";
    }

    testing::RecordingSink recorder;
};

// One integer line and its outcome. The field changed is compared with both line.changed and
// policy.IsSet(), since for integers the two agree when the policy starts unset. A null message
// means that nothing may be reported.
struct IntCase {
    const char* value;
    int minimum, maximum;
    int changed, stored;
    const char* message;
};

// The pair -1, -1 switches the range check off, so -3 is stored. With 0 and 2 both ends are
// allowed: 2 is stored, 3 and -1 are refused with a message. The word for none stores -1 even
// under the range 0:2, though a written -1 is refused there. Text that is no whole number, such as
// 12abc or nothing, is refused without a message.
TEST_F(PolicyLineReadingTest, IntegerValues) {
    const IntCase cases[] = {
        {"12", -1, -1, 1, 12, nullptr},
        {"-3", -1, -1, 1, -3, nullptr},
        {"0", -1, -1, 1, 0, nullptr},
        {"(none)", -1, -1, 1, -1, nullptr},
        {"None", 0, 2, 1, -1, nullptr},
        {"12abc", -1, -1, 0, 77, nullptr},
        {"", -1, -1, 0, 77, nullptr},
        {"2", 0, 2, 1, 2, nullptr},
        {"3", 0, 2, 0, 77, "POLICY: Ignored - Value 3 is outside allowed range (0:2)"},
        {"-1", 0, 2, 0, 77, "POLICY: Ignored - Value -1 is outside allowed range (0:2)"},
    };
    for (const IntCase& c : cases) {
        // The recorder is shared by the cases, so a message of an earlier case would spoil the
        // check for exactly one or none.
        recorder.messages.clear();
        IntPolicy policy;
        // 77 is the starting value; finding it after the read shows that nothing was stored.
        DefineIntPolicy(policy, 2, 77, "List markup code");
        PolicyLine line = Line("List markup code", c.value);
        ReadIntPolicyLine(line, policy, c.minimum, c.maximum);
        // A refused value still counts as matched and passes on the category. Matched says that
        // the name belongs to this policy, changed says whether its value was taken.
        EXPECT_EQ(line.matched, 1) << c.value;
        EXPECT_EQ(line.category, 2) << c.value;
        EXPECT_EQ(line.changed, c.changed) << c.value;
        EXPECT_EQ(policy.GetValue(), c.stored) << c.value;
        EXPECT_EQ(policy.IsSet(), c.changed) << c.value;
        if (c.message != nullptr) {
            EXPECT_EQ(OnlyMessage(), c.message);
            EXPECT_EQ(recorder.messages[0].second, 10);
        } else {
            EXPECT_TRUE(recorder.messages.empty()) << c.value;
        }
    }
}

// A refusal must not fall back to the declared 80 or clear the set flag: 64 from the first line
// stays. Both lines have reportRepeats 0, as otherwise the second would be refused as a repeat
// before its value mattered.
TEST_F(PolicyLineReadingTest, ARefusedValueLeavesTheEarlierSettingAlone) {
    IntPolicy policy;
    DefineIntPolicy(policy, 2, 80, "Page Width");
    PolicyLine first = Line("Page Width", "64", 0);
    ReadIntPolicyLine(first, policy, -1, -1);
    PolicyLine second = Line("Page Width", "wide", 0);
    ReadIntPolicyLine(second, policy, -1, -1);
    EXPECT_EQ(second.changed, 0);
    EXPECT_EQ(policy.GetValue(), 64);
    EXPECT_EQ(policy.IsSet(), 1);
}

// Yes, true, no and false are accepted in any case and stored as 1 or 0. Unlike the integer
// reader, this one refuses none, and it reports every refusal listed here. The starting value 5 is
// neither 1 nor 0, so it shows that a refused line stored nothing.
TEST_F(PolicyLineReadingTest, BooleanValues) {
    struct Case {
        const char* value;
        int changed, stored;
    };
    const Case cases[] = {{"Yes", 1, 1},   {"TRUE", 1, 1}, {"no", 1, 0},
                          {"False", 1, 0}, {"none", 0, 5}, {"1", 0, 5}};
    for (const Case& c : cases) {
        recorder.messages.clear();
        BoolPolicy policy;
        DefineIntPolicy(policy, 3, 5, "Use Landscape mode");
        PolicyLine line = Line("Use Landscape mode", c.value);
        ReadBoolPolicyLine(line, policy);
        EXPECT_EQ(line.changed, c.changed) << c.value;
        EXPECT_EQ(policy.GetValue(), c.stored) << c.value;
        EXPECT_EQ(policy.IsSet(), c.changed) << c.value;
        if (!c.changed) {
            EXPECT_EQ(OnlyMessage(),
                      std::string("ERROR: Don't understand policy value : ") + c.value);
        }
    }
}

// Blanks around the value are dropped, so "  3.1  " is stored as "3.1". The word for none stores
// an empty text and still marks the policy as set.
TEST_F(PolicyLineReadingTest, TextValues) {
    TextPolicy policy;
    DefineTextPolicy(policy, 3, "2.54", "Top margin (in cm)");
    PolicyLine line = Line("Top margin (in cm)", "  3.1  ");
    ReadTextPolicyLine(line, policy);
    EXPECT_STREQ(policy.GetText().GetText(), "3.1");
    EXPECT_EQ(policy.IsSet(), 1);
    EXPECT_EQ(line.category, 3);

    // Without this the policy would still be set by the first line, and the next one, which has
    // reportRepeats 1, would be refused as a repeat.
    policy.Reset();
    PolicyLine none = Line("Top margin (in cm)", "NONE");
    ReadTextPolicyLine(none, policy);
    EXPECT_EQ(policy.GetText().GetLength(), 0);
    EXPECT_EQ(policy.IsSet(), 1);
}

// Left, centre, right and justified are stored as 1 to 4; both spellings of centre work, and a
// lone j is enough for 4. The set flag has its own column because none is a special case: it
// changes the value to 0 but does not mark the policy as set.
TEST_F(PolicyLineReadingTest, AlignmentValues) {
    struct Case {
        const char* value;
        int changed, stored, set;
    };
    const Case cases[] = {
        {"left", 1, 1, 1}, {"Centre", 1, 2, 1}, {"CENTER", 1, 2, 1}, {"right", 1, 3, 1},
        {"j", 1, 4, 1},    {"middle", 0, 3, 0}, {"(none)", 1, 0, 0},
    };
    for (const Case& c : cases) {
        AlignmentPolicy policy;
        DefineIntPolicy(policy, 4, 3, "Text justification");
        PolicyLine line = Line("Text justification", c.value);
        ReadAlignmentPolicyLine(line, policy);
        EXPECT_EQ(line.changed, c.changed) << c.value;
        EXPECT_EQ(policy.GetValue(), c.stored) << c.value;
        EXPECT_EQ(policy.IsSet(), c.set) << c.value;
    }
    // The other half of that rule: none does not clear a set flag that is already there. The value
    // goes from 1 to 0 while IsSet() stays 1.
    AlignmentPolicy set;
    DefineIntPolicy(set, 4, 1, "Text justification");
    set.SetSetFlag(1);
    // The policy already counts as set, so reportRepeats must be 0 for the value to be looked at.
    PolicyLine none = Line("Text justification", "(none)", 0);
    ReadAlignmentPolicyLine(none, set);
    EXPECT_EQ(set.GetValue(), 0);
    EXPECT_EQ(set.IsSet(), 1);
}

// A colour name is kept as typed, so navy stays in lower case. A hex value that has a name becomes
// that name: #000080 is stored as Navy. Other hex values get a leading # and capitals: ffffe0
// becomes #FFFFE0. None stores an empty text. An unlisted name such as Orange or a value of five
// digits is refused, and Silver stays.
TEST_F(PolicyLineReadingTest, ColourValuesAreNormalised) {
    struct Case {
        const char* value;
        int changed;
        const char* stored;
    };
    const Case cases[] = {
        {"navy", 1, "navy"}, {"#000080", 1, "Navy"},  {"ffffe0", 1, "#FFFFE0"},
        {"(none)", 1, ""},   {"Orange", 0, "Silver"}, {"#12345", 0, "Silver"},
    };
    for (const Case& c : cases) {
        recorder.messages.clear();
        ColourPolicy policy;
        DefineTextPolicy(policy, 4, "Silver", "Headings Colour");
        PolicyLine line = Line("Headings Colour", c.value);
        ReadColourPolicyLine(line, policy);
        EXPECT_EQ(line.changed, c.changed) << c.value;
        EXPECT_STREQ(policy.GetText().GetText(), c.stored) << c.value;
        EXPECT_EQ(policy.IsSet(), c.changed) << c.value;
        if (!c.changed) {
            EXPECT_EQ(OnlyMessage(),
                      std::string("WARNING: \"") + c.value + "\" is not a standard HTML colour");
            // The number recorded beside the text depends on the message: 7 for a refused colour,
            // 10 for a refused font or an integer out of range.
            EXPECT_EQ(recorder.messages[0].second, 7);
        }
    }
}

// The three lines go to one policy in turn, all with reportRepeats 0 so that none is stopped as a
// repeat. A size of 9 is accepted but 10pt is not, and the refused line leaves both the earlier
// font and its set flag.
TEST_F(PolicyLineReadingTest, FontValuesMustBeValidSpecifications) {
    FontPolicy policy;
    DefineFontPolicy(policy, 4, "Times New Roman, Regular, 10", "Default font");
    PolicyLine good = Line("Default font", "Arial, Bold Italic, 9", 0);
    ReadFontPolicyLine(good, policy);
    EXPECT_STREQ(policy.GetText().GetText(), "Arial, Bold Italic, 9");
    EXPECT_EQ(policy.IsSet(), 1);

    PolicyLine bad = Line("Default font", "Arial, Bold, 10pt", 0);
    ReadFontPolicyLine(bad, policy);
    EXPECT_EQ(bad.changed, 0);
    EXPECT_STREQ(policy.GetText().GetText(), "Arial, Bold Italic, 9");
    EXPECT_EQ(policy.IsSet(), 1);
    // The recorder has not been cleared since the start, so this also shows that the accepted line
    // reported nothing.
    EXPECT_EQ(OnlyMessage(), "WARNING: \"Arial, Bold, 10pt\" is not a valid font specification");
    EXPECT_EQ(recorder.messages[0].second, 10);

    PolicyLine none = Line("Default font", "(none)", 0);
    ReadFontPolicyLine(none, policy);
    EXPECT_EQ(policy.GetText().GetLength(), 0);
}

// The stored number is the position in the choice list, counted from 1: A3 is 1, A5 is 3, Letter
// is 4 and Tabloid is 7. None stores -1. Case and outer blanks do not matter, but the whole word
// must agree, so A is refused although three choices begin with it or contain it.
TEST_F(PolicyLineReadingTest, ListValuesAreWordsOfTheChoiceList) {
    struct Case {
        const char* value;
        int changed, stored;
    };
    const Case cases[] = {{"letter", 1, 4},  {"  A5 ", 1, 3}, {"TABLOID", 1, 7},
                          {"(none)", 1, -1}, {"A6", 0, 2},    {"A", 0, 2}};
    for (const Case& c : cases) {
        ListPolicy policy;
        DefineListPolicy(policy, 3, 2, "Paper size", "A3,A4,A5,Letter,Legal,Executive,Tabloid");
        PolicyLine line = Line("Paper size", c.value);
        ReadListPolicyLine(line, policy);
        EXPECT_EQ(line.changed, c.changed) << c.value;
        EXPECT_EQ(policy.GetValue(), c.stored) << c.value;
        EXPECT_EQ(policy.IsSet(), c.changed) << c.value;
    }
    // Checked once after the loop, without clearing in between, so it covers all the cases:
    // refused choices such as A6 are silent too.
    EXPECT_TRUE(recorder.messages.empty());
}

// A reader passes over a line with another name and a line that is already matched. The second
// rule lets one line be offered to many policies in turn without a later one taking it again.
TEST_F(PolicyLineReadingTest, ALineForAnotherPolicyOrAMatchedLineIsLeftAlone) {
    IntPolicy policy;
    DefineIntPolicy(policy, 2, 8, "TAB size");
    PolicyLine other = Line("Page Width", "4");
    ReadIntPolicyLine(other, policy, -1, -1);
    EXPECT_EQ(other.matched, 0);
    PolicyLine taken = Line("TAB size", "4");
    taken.matched = 1;
    ReadIntPolicyLine(taken, policy, -1, -1);
    // These two checks cover both lines, since either one would have stored 4.
    EXPECT_EQ(policy.GetValue(), 8);
    EXPECT_EQ(policy.IsSet(), 0);
}

// The first line stores 4 and sets the policy. With reportRepeats 1 the second is matched but
// refused, so 4 stays. With reportRepeats 0 the third replaces it by 2.
TEST_F(PolicyLineReadingTest, RepeatsAreRefusedWhenTheLineAsksForIt) {
    IntPolicy policy;
    DefineIntPolicy(policy, 2, 8, "TAB size");
    PolicyLine first = Line("TAB size", "4");
    ReadIntPolicyLine(first, policy, -1, -1);
    PolicyLine second = Line("TAB size", "2");
    ReadIntPolicyLine(second, policy, -1, -1);
    EXPECT_EQ(second.matched, 1);
    EXPECT_EQ(second.changed, 0);
    EXPECT_EQ(policy.GetValue(), 4);
    // The doubled backslashes are escapes; the message itself has one on each side of the name.
    EXPECT_EQ(OnlyMessage(), "POLICY: Ignoring repeated policy \\TAB size\\");

    PolicyLine directive = Line("TAB size", "2", 0);
    ReadIntPolicyLine(directive, policy, -1, -1);
    EXPECT_EQ(directive.changed, 1);
    EXPECT_EQ(policy.GetValue(), 2);
}

// A repeat of one of these names stores nothing and reports nothing, even with reportRepeats 1.
// The line still ends as matched, and changed keeps the 1 it starts with, so for these names
// changed does not prove that a value was stored.
TEST_F(PolicyLineReadingTest, SomeRepeatsAreDroppedSilently) {
    TextPolicy directory;
    DefineTextPolicy(directory, 3, "", "Directory filename");
    // Marks the policy as set, which makes the very next line a repeat.
    directory.SetSetFlag(1);
    PolicyLine text = Line("directory FILENAME", "index.htm");
    ReadTextPolicyLine(text, directory);
    EXPECT_EQ(text.matched, 1);
    EXPECT_EQ(text.changed, 1);
    EXPECT_EQ(directory.GetText().GetLength(), 0);

    for (const char* name : {"Use .HTM extension", "Concatenate results into one file",
                             "Remove all tags", "Make Directory"}) {
        BoolPolicy policy;
        DefineIntPolicy(policy, 3, 0, name);
        policy.SetSetFlag(1);
        PolicyLine line = Line(name, "Yes");
        ReadBoolPolicyLine(line, policy);
        EXPECT_EQ(policy.GetValue(), 0) << name;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

// The rule set flag lifts the refusal of repeats. The policy is already set and the line has
// reportRepeats 1, yet Yes is stored, and a note takes the place of the refusal.
TEST_F(PolicyLineReadingTest, ALineReplacesARuleSetValueWithANote) {
    BoolPolicy policy;
    DefineIntPolicy(policy, 4, 0, "Add FONT markup");
    policy.SetSetFlag(1);
    policy.SetRuleSetFlag(1);
    PolicyLine line = Line("Add FONT markup", "Yes");
    ReadBoolPolicyLine(line, policy);
    EXPECT_EQ(line.changed, 1);
    EXPECT_EQ(policy.GetValue(), 1);
    EXPECT_EQ(OnlyMessage(), "INFO: Ruleset overrided : Add FONT markup : Yes");
}

// An empty policy name gets a message worded for the kind of reader, and the line stays unmatched.
// That is why the same line can be passed to all three readers.
TEST_F(PolicyLineReadingTest, APolicyWithoutANameIsReported) {
    IntPolicy number;
    DefineIntPolicy(number, 1, 0, "");
    PolicyLine line = Line("TAB size", "4");
    ReadIntPolicyLine(line, number, -1, -1);
    BoolPolicy yesNo;
    DefineIntPolicy(yesNo, 1, 0, "");
    ReadBoolPolicyLine(line, yesNo);
    TextPolicy text;
    DefineTextPolicy(text, 1, "", "");
    ReadTextPolicyLine(line, text);
    // Stops the test here if the count is wrong, before the list is indexed.
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[0].first, "PROGRAM ERROR: Missing Int policy text");
    EXPECT_EQ(recorder.messages[1].first, "PROGRAM ERROR: Missing Bool policy text");
    EXPECT_EQ(recorder.messages[2].first, "PROGRAM ERROR: Missing text policy text");
    EXPECT_EQ(line.matched, 0);
}

// The policy is set beforehand, so the line is a repeat that would be reported. With no sink the
// report is dropped, but changed is cleared just the same.
TEST_F(PolicyLineReadingTest, ALineWithoutASinkGetsTheSameFlags) {
    IntPolicy policy;
    DefineIntPolicy(policy, 2, 8, "TAB size");
    policy.SetSetFlag(1);
    PolicyLine line;
    line.SetText(String("TAB size : 3"));
    line.reportRepeats = 1;
    ReadIntPolicyLine(line, policy, -1, -1);
    EXPECT_EQ(line.matched, 1);
    EXPECT_EQ(line.changed, 0);
}

// GetValueText() is the reverse of reading: the line asks by name and the policy answers with its
// value as text. An empty text comes out as (none), alignment 4 as justified, and position 3 of
// x,y,z as z.
TEST_F(PolicyLineReadingTest, ValueTextsUseThePolicyFileForms) {
    struct Case {
        PolicyValue* policy;
        const char* text;
    };
    IntPolicy number;
    DefineIntPolicy(number, 1, -7, "A");
    BoolPolicy yesNo;
    DefineIntPolicy(yesNo, 2, 1, "B");
    TextPolicy text;
    DefineTextPolicy(text, 3, "", "C");
    AlignmentPolicy alignment;
    DefineIntPolicy(alignment, 4, 4, "D");
    ColourPolicy colour;
    DefineTextPolicy(colour, 1, "Teal", "E");
    ListPolicy list;
    DefineListPolicy(list, 2, 3, "F", "x,y,z");
    const Case cases[] = {{&number, "-7"},           {&yesNo, "Yes"},   {&text, "(none)"},
                          {&alignment, "justified"}, {&colour, "Teal"}, {&list, "z"}};
    for (const Case& c : cases) {
        PolicyLine line;
        // A line with no colon is all name, so the bare policy name is enough to match.
        line.SetText(c.policy->GetName());
        String out("untouched");
        c.policy->GetValueText(line, out);
        EXPECT_STREQ(out.GetText(), c.text) << c.policy->GetName();
        EXPECT_EQ(line.matched, 1);
        EXPECT_EQ(line.category, c.policy->GetCategory());
        // The first call left the line matched, so a second one must not write to its output.
        String again("untouched");
        c.policy->GetValueText(line, again);
        EXPECT_STREQ(again.GetText(), "untouched");
    }
}

} // namespace
} // namespace vpg
