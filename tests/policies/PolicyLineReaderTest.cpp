/*
 * Checks how one line of text changes a policy set through LoadPolicyLine, and how
 * PolicyLine::Parse splits a line. The helper Load makes the call and gathers its result,
 * category, rewritten line and result text, which tests compare with the set's fields and the
 * messages shown. The fixture's set has no context at first, so messages pass through its own sink
 * into a list shared by all tests. Many tests feed several lines to the same set, and later checks
 * depend on what earlier lines left behind, so their order matters.
 */
#include "PolicyFileTestSupport.h"
#include "engine/context/Context.h"
#include "engine/tables/TabPolicy.h"
#include "policies/FamilyPolicyData.h"
#include "policies/MemberPolicyLookup.h"
#include "policies/PolicyReadOrderData.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

using testing::RecordOwnMessages;
using testing::ShownMessages;
using Messages = std::vector<std::string>;

// The text member holds the line as the call left it, not as it was given: the reader squeezes
// blanks and, for heading levels, removes the name part.
struct Outcome {
    int result;
    int category;
    std::string text;
    std::string resultText;
};

// Category starts at -1, so a value that a test finds there was put in by the reader. Repeats are
// reported unless a test passes 0, which decides whether a second line for the same policy is
// refused or overwrites the first.
Outcome Load(FC& policies, const char* text, int reportRepeats = 1) {
    String line(text);
    int category = -1;
    String resultText;
    const int result = policies.LoadPolicyLine(line, category, reportRepeats, &resultText);
    return {result, category, line.GetText(), resultText.GetText()};
}

// Each test gets a new fixture and so a new set, but the message list outlives them. SetUp empties
// it, which lets tests compare the complete list.
class PolicyLineReaderTest : public ::testing::Test {
protected:
    void SetUp() override { RecordOwnMessages(policies); }

    FC policies;
};

// NamesOfPolicies below turns the same lists into rows without checking them, so it relies on what
// this test establishes. Alternative names are checked by the policy they lead to, not by their
// own spelling.
TEST_F(PolicyLineReaderTest, EveryNameOfTheReadOrderIsAMemberPolicy) {
    for (const PolicyNameList* list :
         {&kDocumentReadOrder, &kHeadingsReadOrder, &kInputReadOrder, &kGeneralReadOrder}) {
        for (int i = 0; i < list->count; ++i) {
            EXPECT_GT(FindMemberPolicyRow(list->names[i]), 0) << list->names[i];
        }
    }
    for (int i = 0; i < kAlternativePolicyNameCount; ++i) {
        EXPECT_GT(FindMemberPolicyRow(kAlternativePolicyNames[i].policy), 0)
            << kAlternativePolicyNames[i].policy;
    }
}

// The names that a line can give in a set: the family policies outside
// [Control] (each has a name) and the declared member policies of the read
// order, under the names that the set gave them.
std::vector<std::string> NamesOfPolicies(const FC& policies) {
    std::vector<std::string> names;
    for (const FamilyPolicyData& data : kFamilyPolicies) {
        EXPECT_NE(std::string(data.name).find_first_not_of(" \t"), std::string::npos) << data.id;
        // kControlSection is an index into the section table, while the data holds section
        // numbers, hence the lookup.
        if (data.sectionNumber != kFamilySections[kControlSection].number) {
            names.push_back(data.name);
        }
    }
    for (const PolicyNameList* list :
         {&kDocumentReadOrder, &kHeadingsReadOrder, &kInputReadOrder, &kGeneralReadOrder}) {
        for (int i = 0; i < list->count; ++i) {
            const int row = FindMemberPolicyRow(list->names[i]);
            // Asks the set for the name instead of using the table's, because the name can depend
            // on the set. An empty one means that this set does not declare the policy, so no line
            // can name it.
            const char* name = policies.GetMemberPolicy(row).GetName();
            if (*name != '\0') {
                names.push_back(name);
            }
        }
    }
    return names;
}

// Every policy that a line can name is found by its name in any case, in a
// set without a context and in the sets of each output type and of the
// product that declares policies of its own (the names of the index are
// shared by every set, whatever names a set declares).
TEST_F(PolicyLineReaderTest, EveryPolicyIsFoundByItsNameInAnyCase) {
    const struct {
        int productCode;
        int outputType; // -1: no context
    } kSets[] = {{3, -1}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {10, 3}};
    for (const auto& set : kSets) {
        // The context is built even for the case without one, using output type 3 as filler; the
        // null pointer on the next line is what keeps it from being attached.
        Context context(set.productCode, set.outputType < 0 ? 3 : set.outputType);
        Context* attached = set.outputType < 0 ? nullptr : &context;
        FC named;
        named.AttachContext(attached);
        named.ResetPolicies(0);
        for (const std::string& name : NamesOfPolicies(named)) {
            for (bool upper : {false, true}) {
                std::string text = name;
                for (char& c : text) {
                    c = upper ? AsciiToUpper(c) : AsciiToLower(c);
                }
                // A new set for each spelling keeps repeats from being refused. It goes through
                // the same attach and reset steps as the set that supplied the names, so it
                // declares the same ones.
                FC fresh;
                fresh.AttachContext(attached);
                fresh.ResetPolicies(0);
                RecordOwnMessages(fresh);
                // The blanks and the tab around the name check that it is trimmed before the
                // lookup. Many policies may refuse (none) as a value, so only the result for an
                // unknown name counts as a failure.
                const Outcome outcome = Load(fresh, (" " + text + " \t: (none)").c_str());
                EXPECT_NE(kLineNotTaken, outcome.result) << text << " (product " << set.productCode
                                                         << ", output " << set.outputType << ")";
            }
        }
    }
}

// None of these lines has a colon, yet none may lead to the message about a missing one.
TEST_F(PolicyLineReaderTest, CommentsEmptyLinesAndHeadersAreTakenSilently) {
    for (const char* text : {"", "   ", "! a comment", "# no colon here", "[Headings]",
                             "--------------------", "[General Analysis]"}) {
        const Outcome outcome = Load(policies, text);
        EXPECT_EQ(kLineTaken, outcome.result) << text;
        EXPECT_EQ("", outcome.resultText) << text;
    }
    EXPECT_TRUE(ShownMessages().empty());
}

// Runs of blanks and tabs shrink to one blank and the ends are trimmed, in the line handed back as
// well as in the result text. The category is the one that the policy itself carries.
TEST_F(PolicyLineReaderTest, APolicyLineSetsItsPolicy) {
    const Outcome outcome = Load(policies, "  Page \t Width   :   100  ");
    EXPECT_EQ(kLineTaken, outcome.result);
    EXPECT_EQ("Page Width : 100", outcome.text);
    EXPECT_EQ("LoadPolicyLine - success: Page Width : 100", outcome.resultText);
    EXPECT_EQ(100, policies.pageWidth.GetValue());
    EXPECT_TRUE(policies.pageWidth.IsSet());
    EXPECT_EQ(policies.pageWidth.GetCategory(), outcome.category);
}

// An unknown name is not taken and stays silent, while a known name with a bad value is refused. A
// line without a colon has no value, so its result text ends after the prefix. A null result text
// is not compared, but the messages are checked for each case, so the last three must show
// nothing. The bytes from 0x80 up are negative where char is signed, which matters to code that
// classifies characters.
TEST_F(PolicyLineReaderTest, OutcomesOfLinesThatAreNotTaken) {
    struct Case {
        const char* line;
        int result;
        const char* resultText;
        Messages messages;
    } cases[] = {
        {"Unknown policy : 5",
         kLineNotTaken,
         "LoadPolicyLine - unknown policy: Unknown policy : 5",
         {}},
        {"Page Width",
         kLineValueRefused,
         "LoadPolicyLine - invalid value: ",
         {"POLICY: Ignored - Missing colon in \"Page Width\""}},
        {"List markup code : 3",
         kLineValueRefused,
         "LoadPolicyLine - invalid value: 3",
         {"POLICY: Ignored - Value 3 is outside allowed range (0:2)"}},
        {"Folio block structure : x",
         kLineNotTaken,
         "LoadPolicyLine - unknown policy: Folio block structure : x",
         {}},
        {"\x01\x02\xff\x80 junk : \x7f\xfe", kLineNotTaken, nullptr, {}},
        {"Heading level 9 = \"\" N at indent 0", kLineNotTaken, nullptr, {}},
        {"Rule set to be used : other", kLineValueRefused, nullptr, {}},
    };
    for (const Case& c : cases) {
        FC fresh;
        RecordOwnMessages(fresh);
        const Outcome outcome = Load(fresh, c.line);
        EXPECT_EQ(c.result, outcome.result) << c.line;
        if (c.resultText != nullptr) {
            EXPECT_EQ(c.resultText, outcome.resultText) << c.line;
        }
        EXPECT_EQ(c.messages, ShownMessages()) << c.line;
    }
}

// The refused line leaves 4 in place. With reporting off the same line is taken and overwrites it
// with 2, without counting as a repeat.
TEST_F(PolicyLineReaderTest, RepeatsAreRefusedOnlyWhenReported) {
    Load(policies, "TAB size : 4");
    const Outcome repeat = Load(policies, "TAB size : 2");
    EXPECT_EQ(kLineValueRefused, repeat.result);
    EXPECT_EQ(4, policies.tabSize.GetValue());
    EXPECT_EQ(Messages{"POLICY: Ignoring repeated policy \\TAB size\\"}, ShownMessages());
    EXPECT_EQ(kLineTaken, Load(policies, "TAB size : 2", 0).result);
    EXPECT_EQ(2, policies.tabSize.GetValue());
}

TEST_F(PolicyLineReaderTest, RuleSetLines) {
    Outcome outcome = Load(policies, "Rule set to be used : Quistel");
    EXPECT_EQ(kLineTaken, outcome.result);
    EXPECT_EQ(3, outcome.category);
    EXPECT_EQ(kQuistelRuleSet, policies.ruleSet);
    EXPECT_EQ(1, policies.ruleSetSet);
    // A second rule set line is not refused as a repeat, although reporting is on: the new rule
    // set wins and a warning quotes the line.
    Load(policies, "Rule set to be used : ZUZ");
    EXPECT_EQ(kZuzRuleSet, policies.ruleSet);
    ASSERT_EQ(1u, ShownMessages().size());
    EXPECT_EQ("WARNING: Changing rule set - Rule set to be used : ZUZ", ShownMessages()[0]);
    // Only the name part names the line, and "none" counts as the whole value.
    FC other;
    EXPECT_EQ(kLineTaken, Load(other, "Heading key phrases : Rule set to be used").result);
    EXPECT_EQ(0, other.ruleSetSet);
    EXPECT_EQ(kLineValueRefused, Load(other, "Rule set to be used : nonesuch").result);
}

// Each later list replaces the earlier one, even with repeats reported.
TEST_F(PolicyLineReaderTest, PositionLists) {
    EXPECT_EQ(kLineTaken, Load(policies, "Indent position(s) : 0 8 16 24 32 40").result);
    EXPECT_EQ(6, policies.indentPositionCount);
    EXPECT_EQ(40, policies.indentPositions[5]);
    EXPECT_EQ(1, policies.indentPositionsValid);
    EXPECT_EQ(1, policies.indentPositionsSet);
    // Reading stops at the first word that is not a number, so the 9 is lost and two positions
    // remain. The slot after the last position becomes -1; it held 16 from the line before.
    Load(policies, "Indent position(s) : 0 4 x 9");
    EXPECT_EQ(2, policies.indentPositionCount);
    EXPECT_EQ(-1, policies.indentPositions[2]);
    Load(policies, "Indent position(s) : (none)");
    EXPECT_EQ(0, policies.indentPositionCount);
    EXPECT_EQ(0, policies.indentPositionsValid);
    // The trailing blank matters because the writer ends its position lists with one.
    EXPECT_EQ(kLineTaken, Load(policies, "Hanging paragraph position(s) : 6 12 ").result);
    EXPECT_EQ(2, policies.hangingPositionCount);
    EXPECT_EQ(12, policies.hangingPositions[1]);
    EXPECT_EQ(1, policies.hangingPositionsSet);
}

TEST_F(PolicyLineReaderTest, WordListsAndNone) {
    Outcome outcome = Load(policies, "Include document section(s) : intro appendix");
    EXPECT_EQ(kLineTaken, outcome.result);
    EXPECT_EQ(3, outcome.category);
    EXPECT_EQ(2, policies.includedSections.GetCount());
    // The word none inside a longer value does not empty the list. Only a value that is none as a
    // whole does, with or without brackets.
    Load(policies, "Recognised USENET groups : comp.lang.none rec");
    EXPECT_EQ(2, policies.recognisedUsenetGroups.GetCount());
    Load(policies, "Recognised USENET groups : none");
    EXPECT_EQ(0, policies.recognisedUsenetGroups.GetCount());
    Load(policies, "Include document section(s) : (none)");
    EXPECT_EQ(0, policies.includedSections.GetCount());
}

// The lines build on each other. The first clears both characters, and each later one adds its own
// without touching the other, so the hyphen is still strong after the colon has been read as weak.
TEST_F(PolicyLineReaderTest, DefinitionCharacters) {
    Load(policies, "Definition Char : (none)");
    EXPECT_EQ(0, policies.hyphenIsDefinitionChar);
    EXPECT_EQ(0, policies.colonIsDefinitionChar);
    Load(policies, "Definition Char : '-' (strong) ");
    EXPECT_EQ(1, policies.hyphenIsDefinitionChar);
    EXPECT_EQ(1, policies.hyphenDefinitionIsStrong);
    EXPECT_EQ(0, policies.colonIsDefinitionChar);
    Load(policies, "Definition Char : ':' (weak) ");
    EXPECT_EQ(1, policies.colonIsDefinitionChar);
    EXPECT_EQ(0, policies.colonDefinitionIsStrong);
    EXPECT_EQ(1, policies.hyphenDefinitionIsStrong);
    EXPECT_EQ(1, policies.definitionCharsSet);
    EXPECT_EQ(kLineNotTaken, Load(policies, "Definition Char : x").result);
}

// The count is limited to the range 0 to 6: 12 becomes 6 and -4 becomes 0. One or two blanks after
// the number make no difference.
TEST_F(PolicyLineReaderTest, HeadingStatistics) {
    Outcome outcome = Load(policies, "We have 3  recognised headings");
    EXPECT_EQ(kLineTaken, outcome.result);
    EXPECT_EQ(3, policies.recognisedHeadingLevels);
    Load(policies, "We have 12 recognised headings");
    EXPECT_EQ(6, policies.recognisedHeadingLevels);
    Load(policies, "We have -4 recognised headings");
    EXPECT_EQ(0, policies.recognisedHeadingLevels);
    outcome = Load(policies, "    Heading level 2 = \"Chapter\" (N.N.N) at indent 4");
    EXPECT_EQ(kLineTaken, outcome.result);
    // The name, level and equals sign are gone from the line that comes back; only the style
    // description is left. This line also turns on second word headings, both value and set flag.
    EXPECT_EQ("\"Chapter\" (N.N.N) at indent 4", outcome.text);
    EXPECT_EQ(4, policies.headingStyles[2].indent);
    EXPECT_EQ("(", std::string(policies.headingStyles[2].leadingBrackets.GetText()));
    EXPECT_EQ(1, policies.expectSecondWordHeadings.GetValue());
    EXPECT_TRUE(policies.expectSecondWordHeadings.IsSet());
    Load(policies, "Contents level 5 = \"\" i at indent 2");
    EXPECT_EQ(3, policies.contentsStyles[5].numberingType);
    EXPECT_EQ(1, policies.headingStylesSet);
    // Levels that are negative or not numeric are not taken, and they leave the set flag from the
    // good lines as it was.
    EXPECT_EQ(kLineNotTaken, Load(policies, "Contents level -1 = \"\" N at indent 2").result);
    EXPECT_EQ(kLineNotTaken, Load(policies, "Heading level x = \"\" N at indent 2").result);
    EXPECT_EQ(1, policies.headingStylesSet);
}

TEST_F(PolicyLineReaderTest, BulletCharacters) {
    // Starts from -1, the same state that a none line restores at the end, so the first character
    // goes into slot 0 and the asterisk into slot 1.
    policies.bulletCharCount = -1;
    Load(policies, "bullet char : 'o'");
    Load(policies, "bullet char : '*'");
    EXPECT_EQ(2, policies.bulletCharCount);
    EXPECT_EQ('*', policies.bulletChars[1]);
    EXPECT_TRUE(policies.recogniseOAsABullet.IsSet());
    EXPECT_EQ(1, policies.bulletCharsSet);
    // A value without a quoted character is refused and adds nothing, so the four lines after it
    // bring the count from 2 to 6.
    EXPECT_EQ(kLineValueRefused, Load(policies, "bullet char : no quotes").result);
    for (const char* more :
         {"bullet char : '+'", "bullet char : '#'", "bullet char : '='", "bullet char : '~'"}) {
        Load(policies, more);
    }
    EXPECT_EQ(6, policies.bulletCharCount);
    // Six characters fill the list. The seventh is not taken, and it also clears the set flag
    // although the six stay counted.
    EXPECT_EQ(kLineNotTaken, Load(policies, "bullet char : '%'").result);
    EXPECT_EQ(0, policies.bulletCharsSet);
    Load(policies, "bullet char : none");
    EXPECT_EQ(-1, policies.bulletCharCount);
}

// Some policies do more than store their value. A root of eight characters is cut to five, and an
// unknown file type is reported and leaves the policy empty and unset, so that a valid one can
// follow.
TEST_F(PolicyLineReaderTest, SideEffects) {
    Load(policies, "DOS filename root : abcdefgh");
    EXPECT_STREQ("abcde", policies.dosFilenameRoot.GetText().GetText());

    Load(policies, "Input file type : html");
    EXPECT_STREQ("", policies.inputFileType.GetText().GetText());
    EXPECT_FALSE(policies.inputFileType.IsSet());
    EXPECT_EQ(Messages{"ERROR: Invalid file type - Input file type : html"}, ShownMessages());
    Load(policies, "Input file type : Text Table");
    EXPECT_TRUE(policies.inputFileType.IsSet());

    // Cleared first so that the 1 below can only come from the line about Roman numerals.
    policies.bulletsExpected = 0;
    Load(policies, "Expect Roman Numeral bullets : Yes");
    EXPECT_EQ(1, policies.bulletsExpected);

    // One value supplies several characters: the two in it give a count of 2.
    Load(policies, "Bullet point characters : *+");
    EXPECT_EQ(2, policies.bulletCharCount);

    Load(policies, "Character encoding : koi8-r");
    EXPECT_EQ(0, policies.latin1Charset);
}

// Policies of the default table object are reached through the same call as the set's own. The
// other lines use alternative names, which fill the policy they stand for.
TEST_F(PolicyLineReaderTest, TablePoliciesAndAlternativeNames) {
    EXPECT_EQ(kLineTaken, Load(policies, "Default TABLE border size : 3").result);
    EXPECT_EQ(3, policies.pGetDefaultTabPolicy()->defaultTableBorderSize.GetValue());
    EXPECT_EQ(kLineTaken, Load(policies, "Background color : red").result);
    EXPECT_TRUE(policies.backgroundColour.IsSet());
    EXPECT_EQ(kLineTaken, Load(policies, "Scope COLOR tags globally : No").result);
    EXPECT_EQ(0, policies.scopeColourTagsGlobally.GetValue());
    EXPECT_EQ(kLineTaken, Load(policies, "Text substitution file : cmds.txt").result);
    EXPECT_STREQ("cmds.txt", policies.textCommandFile.GetText().GetText());
}

// The values contain the names of keyed lines and even the word none, but only the part before the
// colon selects a reader. The value is stored unchanged and the keyed settings stay unset.
TEST_F(PolicyLineReaderTest, KeyedLinesAreNamedByTheirNamePart) {
    EXPECT_EQ(kLineTaken, Load(policies, "Heading key phrases : Indent position(s) none").result);
    EXPECT_EQ(0, policies.indentPositionsSet);
    EXPECT_STREQ("Indent position(s) none", policies.headingKeyPhrases.GetText().GetText());
    EXPECT_EQ(kLineTaken,
              Load(policies, "Document Title : Definition Char ':' bullet char '*'").result);
    EXPECT_EQ(0, policies.definitionCharsSet);
    EXPECT_EQ(0, policies.bulletCharsSet);
}

// With a context attached, a line can reach beyond the set: the rule set is passed on to the
// context's file lists, and a delimiter line leaves the directive tags built.
TEST_F(PolicyLineReaderTest, WithAContextTheLineSinkIsTheLogSinkAndTheRunTakesTheRuleSet) {
    Context context(3, 3);
    policies.AttachContext(&context);
    Load(policies, "Rule set to be used : ZUZ");
    EXPECT_EQ(kZuzRuleSet, context.fileLists.ruleSet);
    Load(policies, "Directive delimiter : ##");
    EXPECT_TRUE(context.directiveTags.IsBuilt());
}

// The line has 1,048,576 characters. The separator replaces three of them, so the length stays the
// same and the name is ten letters long. The equal length afterwards shows that nothing was cut
// off, and the null argument shows that the result text is optional.
TEST_F(PolicyLineReaderTest, AMegabyteLineIsRefusedWhole) {
    std::string huge(1 << 20, 'x');
    huge.replace(10, 3, " : ");
    String line(huge.c_str());
    int category = 0;
    EXPECT_EQ(kLineNotTaken, policies.LoadPolicyLine(line, category, 1, nullptr));
    EXPECT_EQ(static_cast<int>(huge.size()), line.GetLength());
}

} // namespace
} // namespace vpg

namespace vpg {
namespace {

// Parse keeps the original text with its blanks and trims only the value. One PolicyLine is used
// throughout, so each call has to reset what the last one left, such as the match flag that the
// comment line sets.
TEST(PolicyLineParseTest, PreparesLinesForOtherReaders) {
    testing::RecordingSink sink;
    PolicyLine line;
    PolicyLine::Parse(line, &sink, 1, String("  Border size :  (none) "));
    EXPECT_STREQ("  Border size :  (none) ", line.lineText.GetText());
    EXPECT_STREQ("(none)", line.valueText.GetText());
    EXPECT_EQ(1, line.noneFlag);
    EXPECT_EQ(1, line.reportRepeats);
    EXPECT_EQ(0, line.matched);
    EXPECT_EQ(&sink, line.sink);

    PolicyLine::Parse(line, &sink, 0, String("# a comment"));
    EXPECT_EQ(1, line.matched);
    EXPECT_EQ(0, line.category);
    PolicyLine::Parse(line, &sink, 0, String("caption"));
    PolicyLine::Parse(line, &sink, 0, String("[Table generation]"));
    PolicyLine::Parse(line, &sink, 0, String("We have 2  recognised headings"));
    // Three lines without a colon were parsed, but only the caption is reported; section headers
    // and the heading count are exempt.
    ASSERT_EQ(1u, sink.messages.size());
    EXPECT_EQ("POLICY: Ignored - Missing colon in \"caption\"", sink.messages[0].first);
    EXPECT_EQ(10, sink.messages[0].second);
    // Without a sink the missing colon is passed over silently, and the line still counts as
    // unmatched.
    PolicyLine::Parse(line, nullptr, 0, String("caption"));
    EXPECT_EQ(0, line.matched);
}

} // namespace
} // namespace vpg
