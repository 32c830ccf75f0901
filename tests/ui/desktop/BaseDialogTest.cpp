/*
 * Checks helpers of the base dialog without opening a window: deriving the output name, splitting
 * a path, attaching a context to the policy sets and choosing the passes to repeat after a policy
 * change. The first two are run over tables of inputs. The last two need a Context, which the
 * tests create themselves and hand to the dialog.
 */
#include "engine/context/Context.h"
#include "tests/ui/desktop/TestDialog.h"
#include "ui/platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

TEST(BaseDialogTest, TheOutputNameComesFromTheInputsFileName) {
    FakePlatform platform;
    auto dialog = std::make_unique<TestDialog>(platform);
    // A result of 1 means that a name was derived, 0 that the wildcard "*.pdf" was given instead.
    // Just the last extension is replaced, so archive.tar.gz becomes archive.tar.pdf, and a dot at
    // the very start, as in .profile, does not begin an extension.
    const struct {
        const char* folder;
        const char* input;
        const char* output;
        int result;
    } cases[] = {
        {"/in/", "report.txt", "report.pdf", 1},
        {"/in/", "*.txt", "*.pdf", 0},
        {"/in/", "a*.txt", "*.pdf", 0},
        {"/in/", "a%.txt", "*.pdf", 0},                  // one-character wildcard
        {"/in/", "\"\\a.txt\" \"\\b.txt\"", "*.pdf", 0}, // a list of files
        {"", "*.txt", "*.pdf", 0},                       // a wildcard in the first place too
        {"", "*abc.txt", "*.pdf", 0},
        {"", "notes", "notes.pdf", 1},
        {"", "", "*.pdf", 0},
        {"/my.dir/", "readme", "readme.pdf", 1}, // the folder's dot is no extension
        {"/in/", "archive.tar.gz", "archive.tar.pdf", 1},
        {"/in/", ".profile", ".profile.pdf", 1},
        {"", " leading", "*.pdf", 0},
    };
    for (const auto& c : cases) {
        dialog->inputFolder.Assign(c.folder);
        // The old content shows that the output is written in the cases with result 0 too.
        String output("stale");
        EXPECT_EQ(dialog->DeriveOutputName(String(c.input), output), c.result) << c.input;
        EXPECT_STREQ(output.GetText(), c.output) << c.folder << c.input;
        // The name is also kept in the dialog, whatever the result.
        EXPECT_STREQ(dialog->DerivedOutputName.GetText(), c.output);
    }
}

TEST(BaseDialogTest, DialogPathsSplitAtTheLastSlashOrBeforeAList) {
    // In the list, the last slash lies inside the second quoted name. Splitting there would cut
    // the list in two, so the first quote ends the folder.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/in/a.txt", "/in/", "a.txt"},
        {"a.txt", "", "a.txt"},
        {"/in/\"\\a.txt\" \"\\b/c.txt\"", "/in/", "\"\\a.txt\" \"\\b/c.txt\""},
        {"/in/", "/in/", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Both start with some text, so an expected empty part proves that it was really emptied.
        String folder("x");
        String name("y");
        SplitDialogPath(String(c.path), folder, name);
        EXPECT_STREQ(folder.GetText(), c.folder) << c.path;
        EXPECT_STREQ(name.GetText(), c.name) << c.path;
    }
    // The path may be one of the outputs.
    String path("/in/a.txt");
    String name;
    // The path is input and output at once, so the name must not be lost when the folder
    // overwrites it.
    SplitDialogPath(path, path, name);
    EXPECT_STREQ(path.GetText(), "/in/");
    EXPECT_STREQ(name.GetText(), "a.txt");
}

TEST(BaseDialogTest, TheContextIsAttachedToFiveOfTheSevenSets) {
    FakePlatform platform;
    auto dialog = std::make_unique<TestDialog>(platform);
    Context context(3, 3);
    dialog->AttachContext(&context);
    EXPECT_EQ(dialog->Context, &context);
    for (FC* attached :
         {&dialog->AnalysisPassPolicies, &dialog->ContentsPassPolicies, &dialog->UserPolicies,
          &dialog->FilePolicies, &dialog->OutputPassPolicies}) {
        EXPECT_EQ(attached->pGetContext(), &context);
    }
    // These two sets stay without a context.
    EXPECT_EQ(dialog->SheetPolicies.pGetContext(), nullptr);
    EXPECT_EQ(dialog->OverridePolicies.pGetContext(), nullptr);
}

TEST(BaseDialogTest, AStoredPolicySwitchesThePassesOfItsCategory) {
    FakePlatform platform;
    auto dialog = std::make_unique<TestDialog>(platform);
    // Category 2 switches a pass on when there is a context, so this call would show up if the
    // null pointer were used.
    dialog->NotifyCategoryChange(2); // no Context: nothing
    Context context(3, 3);
    // Set directly, without AttachContext, because the notification needs no more than the
    // pointer.
    dialog->Context = &context;
    // Category 2 asks for the analysis pass, category 4 for the contents and output passes; the
    // other three ask for none.
    const struct {
        int category;
        int analysis;
        int contents;
        int output;
    } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 0, 0, 0}, {4, 0, 1, 1}, {7, 0, 0, 0}};
    for (const auto& c : cases) {
        // Cleared in each round, or the flag of category 2 would still be seen in the round for
        // category 3.
        context.analysisPass = context.contentsPass = context.outputPass = 0;
        dialog->NotifyCategoryChange(c.category);
        EXPECT_EQ(context.analysisPass, c.analysis) << c.category;
        EXPECT_EQ(context.contentsPass, c.contents) << c.category;
        EXPECT_EQ(context.outputPass, c.output) << c.category;
    }
}

} // namespace
} // namespace vpg
