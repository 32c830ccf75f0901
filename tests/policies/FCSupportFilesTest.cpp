/*
 * Loads the files that policies name: link dictionary, text commands, styles and definitions. The
 * tests write small files to the temporary folder or name missing ones, then call LoadSupportFiles
 * or the style loader directly. Results spread over two objects: links and commands stay with the
 * policies, while fonts and styles go to the attached context. That context's log sink also
 * receives the error messages.
 */
#include "engine/context/Context.h"
#include "engine/lines/LinkDictionary.h"
#include "policies/FC.h"

#include "FCTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class FCSupportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        context.logSink.SetReportCallback(ShowMessage);
        // With a context attached, messages are caught at its log sink rather than at the object's
        // own sink.
        policies.AttachContext(&context);
        folder = ::testing::TempDir();
    }

    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before it is loaded. Binary mode keeps the line ends as written.
    void Write(const char* name, const char* text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }

    void Name(TextPolicy& policy, const char* name) {
        policy.SetText(name);
        policy.SetSetFlag(1);
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the
    // policies attached to it.
    Context context{3, 3};
    FC policies;
    std::string folder;
};

TEST_F(FCSupportFilesTest, LoadsTheFilesThatThePoliciesName) {
    Write("support_links.txt", "Link definition: \"PDF\" = \"Portable\" + \"http://p/\"\n");
    Write("support_commands.txt", "remove_text string \"a\"\n");
    // The second "big" differs just in case and is a duplicate: the first definition wins, so
    // Arial at 20 remains. The text after '!' is not part of the size. "Heading1" is accepted
    // without a space, while "Heading 7" is reported and the load still returns 1.
    Write("support_styles.txt", "define font : Big, Arial, Bold, 20 ! comment\n"
                                "define font : big, Verdana, Regular, 12\n"
                                "define style : Heading1, Arial, Bold, 18\n"
                                "define style : Heading 7, Arial, Bold, 18\n");
    Name(policies.linkDictionaryFile, "support_links.txt");
    Name(policies.textCommandFile, "support_commands.txt");
    // The style file is named with its full path, unlike the other two, which are found through
    // the folder passed to the load.
    Name(policies.styleFile, (folder + "support_styles.txt").c_str());
    String error;
    EXPECT_EQ(1, policies.LoadSupportFiles(String(folder.c_str()), &error));
    EXPECT_EQ(1, policies.GetLinkDefinitionCount());
    EXPECT_EQ(1, policies.linkDictionaryLoaded);
    EXPECT_EQ(1, policies.textCommands.GetCount());
    EXPECT_EQ(1, context.styles.stylesFileLoaded);
    ASSERT_NE(nullptr, context.styles.FindFont(String("BIG")));
    EXPECT_STREQ("Arial", context.styles.FindFont(String("big"))->GetFaceName().GetText());
    EXPECT_EQ(20, context.styles.FindFont(String("big"))->GetSize());
    EXPECT_EQ(18, context.styles.styleFonts[kHeading1Style].GetSize());
    EXPECT_EQ(std::vector<std::string>{"ERROR: Unknown Style \"Heading 7\""}, ShownMessages());
}

TEST_F(FCSupportFilesTest, MissingFilesAreReported) {
    Name(policies.linkDictionaryFile, "missing_links.txt");
    Name(policies.textCommandFile, "missing_commands.txt");
    Name(policies.styleFile, "missing_styles.txt");
    // This command exists before the load and must be gone afterwards, so old commands are dropped
    // even if their file cannot be opened.
    policies.textCommands.Add(policies, String("Text command : remove_text string \"x\""));
    String error;
    EXPECT_EQ(0, policies.LoadSupportFiles(String("support/"), &error));
    EXPECT_EQ(0, policies.textCommands.GetCount());
    ASSERT_EQ(3u, ShownMessages().size());
    EXPECT_EQ("** Failed to open Link Dictionary file support/missing_links.txt ***",
              ShownMessages()[0]);
    EXPECT_EQ("** Failed to open text Command file support/missing_commands.txt ***",
              ShownMessages()[1]);
    // The style name appears without the "support/" prefix that the other two messages carry.
    EXPECT_EQ("** Failed to open styles file missing_styles.txt ***", ShownMessages()[2]);
    // The error text keeps the command file's message, although the styles failure is reported
    // after it.
    EXPECT_STREQ(ShownMessages()[1].c_str(), error.GetText());
    EXPECT_EQ(0, context.styles.stylesFileLoaded);
}

TEST_F(FCSupportFilesTest, AMissingDefinitionsFileFailsTheLoad) {
    Name(policies.definitionsFile, "missing_definitions.txt");
    String error;
    EXPECT_EQ(0, policies.LoadSupportFiles(String("support/"), &error));
    EXPECT_EQ(std::vector<std::string>{"ERROR: Failed to open definitions file "
                                       "support/missing_definitions.txt"},
              ShownMessages());
    // The failed load must not leave a code location behind in the context's trackers.
    EXPECT_EQ(NoCodeLocation, context.trackers.codeLocation);
}

TEST_F(FCSupportFilesTest, TheStylesFileIsAlsoLookedForBesideThePolicyFile) {
    Write("beside_styles.txt", "define font : Small, Arial, Regular, 8\n");
    Name(policies.styleFile, "beside_styles.txt");
    // The policy names a bare file, so it is found through this folder. Loading it a second time
    // must not add the font again, and the count stays at 1.
    context.options.policyFolder.Assign(folder.c_str());
    context.styles.LoadStylesFile(policies);
    EXPECT_EQ(1, context.styles.stylesFileLoaded);
    EXPECT_EQ(1, context.styles.GetDefinedFontCount());
    context.styles.LoadStylesFile(policies);
    EXPECT_EQ(1, context.styles.GetDefinedFontCount());
}

TEST_F(FCSupportFilesTest, StyleRecordsFollowTheJustification) {
    // Justification 1 gives a left edge, 3 a right edge, 4 both and 2 neither. With windows-1256,
    // justification 2 gives a right edge instead. The quotes style keeps its left edge throughout.
    struct Case {
        int justification;
        const char* encoding;
        int left;
        int right;
    } cases[] = {
        {1, "", 1, 0}, {2, "", 0, 0}, {3, "", 0, 1}, {4, "", 1, 1}, {2, "windows-1256", 0, 1},
    };
    for (const Case& c : cases) {
        policies.textJustification.SetValue(c.justification);
        policies.characterEncoding.SetText(c.encoding);
        // The rows share one context, so each call has to overwrite the edges of the row before:
        // the last row must clear the left edge that justification 4 had set.
        context.styles.InitStyles(policies);
        EXPECT_EQ(c.left, context.styles.styles[kBodyStyle].leftEdge);
        EXPECT_EQ(c.right, context.styles.styles[kBodyStyle].rightEdge);
        EXPECT_EQ(1, context.styles.styles[kQuotesStyle].leftEdge);
        EXPECT_EQ(0, context.styles.styles[kQuotesStyle].rightEdge);
    }
    EXPECT_STREQ("Heading 1", context.styles.styles[kHeading1Style].name.GetText());
    EXPECT_EQ(61, context.styles.styles[kHeading1Style].styleId);
    EXPECT_EQ(6, context.styles.styles[kHeading1Style].parentId);
    EXPECT_EQ(14, context.styles.styles[kHeading1Style].styleCode);
}

} // namespace
} // namespace vpg
