/*
 * Follows single policy values through their life: defined with a default, changed, copied, reset
 * and, for fonts, applied to a font. The policies are built directly, with no section around them.
 * Two flags go with a value, one for being set and one for coming from a rule set, and the copying
 * functions treat them differently: CopyValue carries only the first, while CopyIfSet carries both
 * on request.
 */
#include "policies/BoolPolicy.h"
#include "policies/FontPolicy.h"
#include "policies/FontSpec.h"
#include "policies/ListPolicy.h"
#include "policies/PolicyCopying.h"
#include "policies/PolicyDeclaration.h"
#include "policies/TextPolicy.h"

#include <gtest/gtest.h>

namespace vpg {

TEST(PolicyValueTest, DefineSetsIdentityDefaultAndClearsFlags) {
    IntPolicy policy;
    // Both flags are raised before Define, so the zeros checked at the end prove that Define
    // clears them.
    policy.SetSetFlag(1);
    policy.SetRuleSetFlag(1);
    policy.Define(240, kIntKind, 9, 4, PolicyArgument{5}, "Minimum font size");
    EXPECT_EQ(policy.GetId(), 240);
    EXPECT_EQ(policy.GetKind(), kIntKind);
    EXPECT_EQ(policy.GetSectionNumber(), 9);
    EXPECT_EQ(policy.GetCategory(), 4);
    EXPECT_STREQ(policy.GetName(), "Minimum font size");
    EXPECT_EQ(policy.GetValue(), 5);
    EXPECT_EQ(policy.GetDefault(), 5);
    EXPECT_EQ(policy.IsSet(), 0);
    EXPECT_EQ(policy.HasRuleSetValue(), 0);
}

TEST(PolicyValueTest, AListIsDefinedWithItsChoicesAndResetsThem) {
    ListPolicy policy;
    policy.Define(1, kListKind, 0, 3, PolicyArgument{2, nullptr, "A3,A4"}, "Paper size");
    EXPECT_EQ(policy.GetValue(), 2);
    EXPECT_STREQ(policy.GetChoices().GetText(), "A3,A4");
    // Choices and value are both changed here, because Reset has to bring back the pair: 2 is only
    // meaningful together with "A3,A4".
    policy.SetChoices("B4,B5");
    policy.SetValue(1);
    policy.SetSetFlag(1);
    policy.Reset();
    EXPECT_EQ(policy.GetValue(), 2);
    EXPECT_STREQ(policy.GetChoices().GetText(), "A3,A4");
    EXPECT_EQ(policy.IsSet(), 0);
}

TEST(PolicyValueTest, AFontPolicyKeepsOnlyAValidDefault) {
    FontPolicy valid;
    DefineFontPolicy(valid, 4, "Arial, Bold, 10", "Default font");
    EXPECT_STREQ(valid.GetText().GetText(), "Arial, Bold, 10");
    FontPolicy invalid;
    // The style "heavy" is not accepted, so the default itself is stored as an empty text. The
    // Reset below therefore returns to empty and not to the refused text.
    DefineFontPolicy(invalid, 4, "Arial, heavy", "Default font");
    EXPECT_EQ(invalid.GetText().GetLength(), 0);
    invalid.SetText("Arial");
    invalid.Reset();
    EXPECT_EQ(invalid.GetText().GetLength(), 0);
}

TEST(PolicyValueTest, CopyValueMovesValueAndSetFlagButNotTheRuleSetFlag) {
    TextPolicy source;
    DefineTextPolicy(source, 3, "a", "T");
    TextPolicy dest;
    DefineTextPolicy(dest, 3, "b", "T");
    dest.SetSetFlag(1);
    // The source was never set, so the copy lowers the flag raised on dest while it brings the
    // text "a".
    dest.CopyValue(source);
    EXPECT_STREQ(dest.GetText().GetText(), "a");
    EXPECT_EQ(dest.IsSet(), 0);

    ListPolicy list;
    DefineListPolicy(list, 3, 1, "L", "x,y");
    ListPolicy other;
    DefineListPolicy(other, 3, 2, "L", "p,q,r");
    other.SetValue(3);
    other.SetSetFlag(1);
    other.SetRuleSetFlag(1);
    // The number 3 and the set flag arrive, but the choices stay those of the destination, "x,y".
    // The rule-set flag raised on the source is left behind.
    list.CopyValue(other);
    EXPECT_EQ(list.GetValue(), 3);
    EXPECT_EQ(list.IsSet(), 1);
    EXPECT_EQ(list.HasRuleSetValue(), 0);
    EXPECT_STREQ(list.GetChoices().GetText(), "x,y");
}

// Policies that hold their table default share one text of it: a value of
// their own leaves the others' alone, and the default shared again after it
// reads as before.
TEST(PolicyValueTest, ATextPolicyHoldingItsDefaultSharesItsText) {
    const char* const kDefault = "Helvetica";
    TextPolicy first;
    DefineTextPolicy(first, 3, kDefault, "Font");
    TextPolicy second;
    DefineTextPolicy(second, 3, kDefault, "Font");
    // This compares addresses, not characters: both policies must point at one shared buffer.
    EXPECT_EQ(first.GetText().GetText(), second.GetText().GetText());

    first.SetText("Times-Roman");
    EXPECT_STREQ(first.GetText().GetText(), "Times-Roman");
    EXPECT_STREQ(second.GetText().GetText(), "Helvetica");
    second.SetText(first.GetText());
    // The text comes from a separate String, yet the address check after second.Reset() expects
    // the shared buffer again. Sharing thus depends on equal characters, not on where the text
    // came from.
    first.SetText(String("Helvetica"));
    EXPECT_STREQ(first.GetText().GetText(), "Helvetica");
    EXPECT_STREQ(second.GetText().GetText(), "Times-Roman");
    second.Reset();
    EXPECT_STREQ(second.GetText().GetText(), "Helvetica");
    EXPECT_EQ(first.GetText().GetText(), second.GetText().GetText());
    EXPECT_EQ(second.GetText().GetLength(), 9);

    // A string's text ends at its first NUL, as its copy's does.
    String holdingNul;
    holdingNul.AssignBytes("Times\0Roman", 11);
    second.SetText(holdingNul);
    EXPECT_EQ(second.GetText().GetLength(), 5);
    // Only the nine characters before the NUL count, so this equals the default and is shared
    // again, although the String holds 11 bytes.
    holdingNul.AssignBytes("Helvetica\0x", 11);
    second.SetText(holdingNul);
    EXPECT_EQ(first.GetText().GetText(), second.GetText().GetText());
    // A null pointer gives an empty text; it does not bring back the default.
    second.SetText(nullptr);
    EXPECT_STREQ(second.GetText().GetText(), "");
}

TEST(PolicyValueTest, CopyIfSetCopiesOnlySetValuesAndFlagsOnRequest) {
    BoolPolicy source;
    DefineIntPolicy(source, 2, 1, "B");
    BoolPolicy dest;
    DefineIntPolicy(dest, 2, 0, "B");
    // The source is not set yet, so nothing is copied, even with the flags requested.
    dest.CopyIfSet(1, source);
    EXPECT_EQ(dest.GetValue(), 0);

    source.SetSetFlag(1);
    source.SetRuleSetFlag(1);
    // With 0 as first argument the value is copied and the flags of dest stay down; with 1, below,
    // both flags follow.
    dest.CopyIfSet(0, source);
    EXPECT_EQ(dest.GetValue(), 1);
    EXPECT_EQ(dest.IsSet(), 0);
    dest.CopyIfSet(1, source);
    EXPECT_EQ(dest.IsSet(), 1);
    EXPECT_EQ(dest.HasRuleSetValue(), 1);

    TextPolicy text;
    DefineTextPolicy(text, 1, "t", "T");
    // A text policy cannot supply a yes/no value, so the copy between different kinds leaves dest
    // at 1.
    dest.CopyValue(text);
    EXPECT_EQ(dest.GetValue(), 1);
}

TEST(PolicyValueTest, ApplyToFontSpecTakesAValidSpecificationOnly) {
    FontPolicy policy;
    DefineFontPolicy(policy, 4, "courier new, bold italic, 9", "Fixed font");
    FontSpec font;
    policy.ApplyToFontSpec(font);
    EXPECT_STREQ(font.GetFaceName().GetText(), "courier new");
    EXPECT_DOUBLE_EQ(font.GetWidthFactor(), 1.45);
    EXPECT_EQ(font.IsBold(), 1);
    EXPECT_EQ(font.IsItalic(), 1);
    EXPECT_EQ(font.GetSize(), 9);

    // The size 10 in this text is readable, but one bad part refuses the whole specification, so
    // the font keeps its old face and size 9.
    policy.SetText("Arial, heavy, 10");
    policy.ApplyToFontSpec(font);
    EXPECT_STREQ(font.GetFaceName().GetText(), "courier new");
    EXPECT_EQ(font.GetSize(), 9);
}

} // namespace vpg
