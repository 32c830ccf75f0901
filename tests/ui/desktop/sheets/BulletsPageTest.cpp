// The Bullets page: the kinds of bullets and the characters taken as
// bullets, within the six places of a policy set.

#include "tests/ui/desktop/sheets/AnalysisSheetFixture.h"

namespace vpg {
namespace {

// The characters are taken by their count, without relying on a closing zero. The max turns a
// negative count into an empty text, where the cast alone would make it a huge length.
std::string BulletsOf(const FC& policies) {
    return std::string(policies.bulletChars,
                       static_cast<std::size_t>(std::max(policies.bulletCharCount, 0)));
}

TEST_F(AnalysisSheetTest, TheBulletKindsStoreTheirPolicies) {
    const struct {
        int id;
        BoolPolicy FC::*policy;
    } cases[] = {
        {1019, &FC::expectNumberedBullets},     {1020, &FC::expectAlphabeticBullets},
        {2021, &FC::expectRomanNumeralBullets}, {1022, &FC::recogniseAsABullet},
        {1023, &FC::recogniseOAsABullet},
    };
    // The boxes open checked, so one click each switches them off and 0 is the value to expect
    // below.
    Open(3);
    for (const auto& c : cases) {
        Page(3).Click(c.id);
    }
    Press(kOkButton);
    for (const auto& c : cases) {
        EXPECT_EQ((owner.UserPolicies.*c.policy).GetValue(), 0) << c.id;
        EXPECT_TRUE((owner.UserPolicies.*c.policy).IsSet()) << c.id;
    }
    EXPECT_EQ(Passes(), "A--");
    // The character list has its own set flag, which stays off when only the kinds change.
    EXPECT_FALSE(owner.UserPolicies.bulletCharsSet);
}

TEST_F(AnalysisSheetTest, TheOtherBulletCharactersFillTheSetsPlaces) {
    // A place holds one byte, not one character. The bullet sign takes three bytes in UTF-8, so
    // two of them fill the six places exactly.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"*+", "*+"},
        {"", ""},
        {"'\"\\[]%", "'\"\\[]%"},
        {"abcdefgh", "abcdef"}, // no seventh character can be typed
        {"\xe2\x80\xa2\xe2\x80\xa2", "\xe2\x80\xa2\xe2\x80\xa2"},
    };
    for (const auto& c : cases) {
        Open(3);
        Page(3).Type(2024, c.typed);
        Press(kOkButton);
        EXPECT_EQ(BulletsOf(owner.UserPolicies), c.stored) << c.typed;
        EXPECT_EQ(owner.UserPolicies.bulletCharsSet, 1);
        // Bullets are expected after each of these entries, even when the text typed was empty.
        EXPECT_EQ(owner.UserPolicies.bulletsExpected, 1);
        EXPECT_EQ(Passes(), "A--");
    }
    // Three characters of three bytes each do not fit the six places.
    Open(3);
    // Three characters pass the limit on typing but need nine bytes, so the refusal comes only
    // with OK. The sheet then stays open and the set keeps the two signs stored by the last round
    // above.
    Page(3).Type(2024, "\xe2\x80\xa2\xe2\x80\xa2\xe2\x80\xa2");
    Press(kOkButton);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, "Please enter no more than 6 characters.");
    EXPECT_TRUE(Sheet().HasWindow());
    EXPECT_EQ(BulletsOf(owner.UserPolicies), "\xe2\x80\xa2\xe2\x80\xa2");
}

TEST_F(AnalysisSheetTest, TheLoadedBulletCharactersAreShownAsTheSetHoldsThem) {
    Open(3);
    EXPECT_EQ(Page(3).GetText(2024), "");
    Press(kCancelButton);
    LoadPolicyFile("bullet char : '*'\nbullet char : '+'\nbullet char : '#'\n");
    Open(3);
    EXPECT_EQ(Page(3).GetText(2024), "*+#");
    LoadPolicyFile(kBusyPolicyFile); // seven lines: the set keeps six
    // LoadPolicyFile only fills FilePolicies. The sheet is still open and shows the new set only
    // after this call.
    Sheet().LoadPolicies(owner.FilePolicies, nullptr);
    // The seventh character of the file, '@', is the one dropped: the first six keep their order.
    EXPECT_EQ(Page(3).GetText(2024), "*+#=~>");
    // The word "none" empties the list and is not read as characters.
    LoadPolicyFile("bullet char : none\n");
    Sheet().LoadPolicies(owner.FilePolicies, nullptr);
    EXPECT_EQ(Page(3).GetText(2024), "");
}

} // namespace
} // namespace vpg
