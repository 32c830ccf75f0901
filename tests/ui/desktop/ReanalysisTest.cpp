/*
 * Runs the dialog's analysis by itself, then a conversion after it. What happened is read from the
 * status lines, the message boxes, the pass counters and the files under root. The pass counter of
 * the analysis ties the calls together: it is 0 after a run and 1 where the analysis is still to
 * be done.
 */
#include "tests/ui/desktop/ConversionFixture.h"

#include "texts/TextsUtf8.h"

#include <filesystem>

namespace vpg {
namespace {

class ReanalysisTest : public ConversionFixture {};

TEST_F(ReanalysisTest, TheFirstPassRunsAloneUntilSomethingChanges) {
    const std::string input = WriteText("a.txt");
    dialog->ReanalyseFile(String(input.c_str()));
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(HasStatusLine("---- Making First Pass ----"));
    EXPECT_FALSE(HasStatusLine("---- Starting Output pass ----"));
    EXPECT_FALSE(std::filesystem::exists(root + "a.pdf"));
    EXPECT_STREQ(dialog->LastResultFile.GetText(), "");
    EXPECT_EQ(dialog->Context->analysisPass, 0);
    EXPECT_EQ(dialog->Context->contentsPass, 0);
    EXPECT_EQ(dialog->Context->outputPass, 0);
    EXPECT_EQ(platform.waitCursorDepth, 0);

    // Nothing changed since: the second one is refused.
    dialog->ReanalyseFile(String(input.c_str()));
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(2));
    EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(27));

    // A policy of the analysis changes: it runs again.
    dialog->NotifyCategoryChange(2);
    // The line of the first run is still in the window. Without this the check for it below would
    // pass even if nothing ran again.
    TheStatusWindow.Clear();
    dialog->ReanalyseFile(String(input.c_str()));
    // Still the one box of the refusal, so this call was accepted.
    EXPECT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_TRUE(HasStatusLine("---- Making First Pass ----"));
}

TEST_F(ReanalysisTest, WithoutAnInputTheUserIsAskedToChooseOne) {
    dialog->ReanalyseFile(String());
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].caption, MessageUtf8(1));
    EXPECT_EQ(platform.messageBoxes[0].text, MessageUtf8(26));
    // Being turned away for want of an input does not use up the analysis, unlike the completed
    // run above, which leaves 0.
    EXPECT_EQ(dialog->Context->analysisPass, 1);
}

TEST_F(ReanalysisTest, AConversionAfterItRunsEveryPassAgain) {
    const std::string input = WriteText("a.txt");
    dialog->ReanalyseFile(String(input.c_str()));
    ChooseInput("a.txt");
    dialog->Context->analysisPass = 1; // as the window does when the input is chosen
    EXPECT_EQ(dialog->StartConversion(0), 1);
    EXPECT_TRUE(QpdfAccepts(root + "a.pdf"));
    EXPECT_STREQ(dialog->LastResultFile.GetText(), "a.pdf");
}

} // namespace
} // namespace vpg
