/*
 * Checks the main dialog's state and how it moves between the saved settings, the policy sets and
 * the conversion context, without opening a window. The constructor makes the context and loads
 * the settings, and the destructor writes them back. Some methods carry the dialog's choices into
 * policy sets and the context, and others take choices back from a policy set. A policy has a
 * value and a separate set flag, and many checks look at both, since a value can be passed on
 * without being marked as set.
 */
#include "ui/desktop/MainDialog.h"
#include "engine/context/Context.h"
#include "engine/tables/TabPolicy.h"
#include "texts/TextTables.h"
#include "ui/platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace vpg {
namespace {

class MainDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Stored before the dialog is made, because its constructor reads them. The trailing space
        // belongs to the stored form: a 3 with a space loads as 3, and a 4 is saved with one too.
        platform.settings.file["/InputFile/Type"] = "3 ";
        platform.settings.file["/InputFile/Delimter"] = ";";
        dialog = std::make_unique<MainDialog>(platform);
    }

    FakePlatform platform;
    // Declared after platform so that it is destroyed first: its destructor still saves into the
    // platform's settings.
    std::unique_ptr<MainDialog> dialog;
};

TEST_F(MainDialogTest, ConstructionMakesTheContextAndLoadsTheSettings) {
    ASSERT_NE(dialog->Context, nullptr);
    EXPECT_EQ(dialog->Context->productCode, 3);
    EXPECT_EQ(dialog->Context->outputType, 3);
    // These five sets share the dialog's context, whereas the sheet and override sets checked
    // below have none after construction.
    for (FC* attached :
         {&dialog->AnalysisPassPolicies, &dialog->ContentsPassPolicies, &dialog->UserPolicies,
          &dialog->FilePolicies, &dialog->OutputPassPolicies}) {
        EXPECT_EQ(attached->pGetContext(), dialog->Context);
    }
    EXPECT_EQ(dialog->SheetPolicies.pGetContext(), nullptr);
    EXPECT_EQ(dialog->OverridePolicies.pGetContext(), nullptr);
    EXPECT_EQ(dialog->InputType, 3);
    EXPECT_STREQ(dialog->Delimiter.GetText(), ";");
    EXPECT_EQ(dialog->ExtensionChoice, 0);
    EXPECT_EQ(dialog->ConversionType, 0);
    EXPECT_EQ(dialog->GetView(), nullptr);
}

TEST_F(MainDialogTest, DestructionSavesTheInputTypeAndDelimiter) {
    dialog->InputType = 4;
    dialog->Delimiter.Assign("|");
    // The saving happens in the destructor, so the dialog is destroyed here while platform is
    // still there to be read.
    dialog.reset();
    EXPECT_EQ(platform.settings.file["/InputFile/Type"], "4 ");
    EXPECT_EQ(platform.settings.file["/InputFile/Delimter"], "|");
    EXPECT_EQ(platform.settings.saves, 1);
}

TEST_F(MainDialogTest, TheInputTypeSetsTheFileTypeAndTableDelimiter) {
    // Type 3 replaces the typed semicolon with a comma, while type 4 keeps the typed one. Types 0
    // and 1 both give a space, but only type 1 marks it as set.
    const struct {
        int inputType;
        const char* typed;
        const char* fileType;
        int fileTypeSet;
        const char* delimiter;
        int delimiterSet;
    } cases[] = {
        {0, ";", "plain text", 0, " ", 0},           {1, ";", "text table", 0, " ", 1},
        {2, ";", "tab-delimited table", 1, "\t", 1}, {3, ";", "comma-delimited table", 1, ",", 1},
        {4, ";", "tab-delimited table", 1, ";", 1},
    };
    for (const auto& c : cases) {
        // A fresh set for each row keeps the flags of the row before out of the checks. The
        // delimiter has to be assigned again because filling overwrites it: after type 0 it holds
        // a space.
        FC policies;
        dialog->InputType = c.inputType;
        dialog->Delimiter.Assign(c.typed);
        dialog->FillConversionContext(policies);
        EXPECT_STREQ(policies.inputFileType.GetText().GetText(), c.fileType) << c.inputType;
        EXPECT_EQ(policies.inputFileType.IsSet(), c.fileTypeSet) << c.inputType;
        const TextPolicy& delimiter =
            policies.pGetDefaultTabPolicy()->defaultTableDelimiterCharacter;
        EXPECT_STREQ(delimiter.GetText().GetText(), c.delimiter) << c.inputType;
        EXPECT_EQ(delimiter.IsSet(), c.delimiterSet) << c.inputType;
        // The window keeps the delimiter it used.
        EXPECT_STREQ(dialog->Delimiter.GetText(), c.delimiter);
    }
}

TEST_F(MainDialogTest, TheConversionTypeSetsTheOverridePolicies) {
    // The columns are pairs of a value and its set flag. For type 1 omit is 0 but set, so the
    // override states the 0 explicitly; for type 3 it is 0 and left open.
    const struct {
        int conversionType;
        int frames, framesSet, split, splitSet, omit, omitSet, concatenate, concatenateSet;
    } cases[] = {
        {1, 1, 1, 1, 1, 0, 1, 0, 0},
        {2, 0, 0, 0, 0, 1, 1, 0, 0},
        {3, 0, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        // OverridePolicies belongs to the dialog and is reused from row to row, so the second row
        // also shows that the frames and split level of the first were cleared.
        FC policies;
        dialog->ConversionType = c.conversionType;
        dialog->FillConversionContext(policies);
        const FC& override = dialog->OverridePolicies;
        EXPECT_EQ(override.placeDocumentInFrames.GetValue(), c.frames) << c.conversionType;
        EXPECT_EQ(override.placeDocumentInFrames.IsSet(), c.framesSet) << c.conversionType;
        EXPECT_EQ(override.splitLevel.GetValue(), c.split) << c.conversionType;
        EXPECT_EQ(override.splitLevel.IsSet(), c.splitSet) << c.conversionType;
        EXPECT_EQ(override.omitHeadAndBodyFromOutput.GetValue(), c.omit) << c.conversionType;
        EXPECT_EQ(override.omitHeadAndBodyFromOutput.IsSet(), c.omitSet) << c.conversionType;
        EXPECT_EQ(override.concatenateResultsIntoOneFile.GetValue(), c.concatenate);
        EXPECT_EQ(override.concatenateResultsIntoOneFile.IsSet(), c.concatenateSet);
    }
    // The file conversion leaves the override set as the user's changes made it.
    dialog->UserPolicies.splitLevel.SetValue(3);
    dialog->UserPolicies.splitLevel.SetSetFlag(1);
    dialog->ConversionType = 0;
    FC policies;
    dialog->FillConversionContext(policies);
    // The rows above give a split level of 1 at most, so a 3 here must have come from
    // UserPolicies.
    EXPECT_EQ(dialog->OverridePolicies.splitLevel.GetValue(), 3);
    EXPECT_EQ(dialog->OverridePolicies.placeDocumentInFrames.IsSet(), 0);
}

TEST_F(MainDialogTest, APreparedSetTakesTheFoldersChoicesAndOverwriteFlag) {
    dialog->InputFolder.Assign("/in/");
    dialog->OutputDirectory.Assign("/out/");
    dialog->MayOverwriteFiles = 1;
    dialog->SimpleConversion = 1;
    dialog->ExtensionChoice = 1;
    dialog->PreparePolicySet(dialog->FilePolicies);
    const FC& policies = dialog->FilePolicies;
    EXPECT_STREQ(policies.inputDirectory.GetText().GetText(), "/in/");
    EXPECT_STREQ(policies.outputDirectory.GetText().GetText(), "/out/");
    // The folders are handed over as values without the set flag, whereas the simple conversion
    // choice is marked as set.
    EXPECT_EQ(policies.inputDirectory.IsSet(), 0);
    EXPECT_EQ(policies.outputDirectory.IsSet(), 0);
    EXPECT_EQ(policies.keepItSimple.GetValue(), 1);
    EXPECT_EQ(policies.keepItSimple.IsSet(), 1);
    EXPECT_EQ(policies.useHtmExtension.GetValue(), 1);
    // The overwrite choice goes into the context's file lists, which the attached policy sets
    // share.
    EXPECT_EQ(dialog->Context->fileLists.overwrite, 1);
}

TEST_F(MainDialogTest, TheWindowsChoicesAreCarriedIntoTheContext) {
    // With OutputToSource at 0, the folder counts as set when it was chosen or restored. In the
    // last row both are true, but the switch wins: the input folder is carried and not marked as
    // set.
    const struct {
        int outputToSource;
        bool chosen;
        bool restored;
        int folderSet;
        const char* folder;
    } cases[] = {
        {0, false, false, 0, "/out/"},
        {0, true, false, 1, "/out/"},
        {0, false, true, 1, "/out/"},
        {1, true, true, 0, "/in/"}, // results beside their sources
    };
    dialog->InputFolder.Assign("/in/");
    dialog->OutputDirectory.Assign("/out/");
    for (const auto& c : cases) {
        dialog->Settings.OutputToSource = c.outputToSource;
        dialog->OutputDirectoryChosen = c.chosen;
        dialog->OutputDirectoryRestored = c.restored;
        dialog->CopyStateToContext();
        EXPECT_EQ(dialog->Context->carriedOutputFolder.IsSet(), c.folderSet);
        EXPECT_STREQ(dialog->Context->carriedOutputFolder.GetText().GetText(), c.folder);
        EXPECT_EQ(dialog->Context->carriedOutputFile.IsSet(), 0);
    }
    // A choice is carried only once its changed flag is raised: SimpleConversion is already 1
    // here, yet the context still gets an unset 0.
    dialog->SimpleConversion = 1;
    dialog->CopyStateToContext();
    EXPECT_EQ(dialog->Context->carriedSimpleFile.IsSet(), 0);
    EXPECT_EQ(dialog->Context->carriedSimpleFile.GetValue(), 0);
    dialog->SimpleConversionChanged = true;
    dialog->ExtensionChanged = true;
    dialog->ExtensionChoice = 1;
    dialog->CopyStateToContext();
    EXPECT_EQ(dialog->Context->carriedSimpleFile.IsSet(), 1);
    EXPECT_EQ(dialog->Context->carriedSimpleFile.GetValue(), 1);
    // Extension choice 1 is carried as the text .htm and not as a number.
    EXPECT_STREQ(dialog->Context->carriedOutputExtension.GetText().GetText(), ".htm");
    EXPECT_EQ(dialog->Context->carriedOutputExtension.IsSet(), 1);
}

TEST_F(MainDialogTest, ChoicesComeBackFromPolicies) {
    FC policies;
    policies.AttachContext(dialog->Context);
    // A frames value of 1 is read back as conversion type 1, the reverse of what
    // FillConversionContext does for that type.
    policies.placeDocumentInFrames.SetValue(1);
    policies.keepItSimple.SetValue(1);
    policies.outputFileExtension.SetText(".pdf");
    policies.outputFileExtension.SetSetFlag(1);
    // The output name is derived from this one, so it has to be there first: report.txt with the
    // .pdf extension gives report.pdf.
    dialog->InputFileSpec.Assign("report.txt");
    dialog->TakeChoicesFromPolicies(policies);
    EXPECT_EQ(dialog->ExtensionChoice, 2);
    EXPECT_EQ(dialog->ConversionType, 1);
    EXPECT_EQ(dialog->SimpleConversion, 1);
    EXPECT_STREQ(dialog->OutputFileName.GetText(), "report.pdf");

    policies.inputDirectory.SetText("/from/");
    policies.outputDirectory.SetText("/to/");
    dialog->Context->fileLists.overwrite = 1;
    // The folders and the overwrite choice are taken over, and the input folder also becomes the
    // current one. ExtensionChoice goes from 2 back to 0 although the set still holds .pdf.
    dialog->RefreshFromPolicies(policies, nullptr);
    EXPECT_STREQ(dialog->InputFolder.GetText(), "/from/");
    EXPECT_STREQ(dialog->OutputDirectory.GetText(), "/to/");
    EXPECT_STREQ(dialog->Settings.CurrentDir.GetText(), "/from/");
    EXPECT_EQ(dialog->ExtensionChoice, 0);
    EXPECT_EQ(dialog->MayOverwriteFiles, 1);
}

TEST_F(MainDialogTest, OverwritingIsAllowedByTheCheckOrForTheClipboard) {
    EXPECT_EQ(dialog->MayOverwrite(), 0);
    ConversionOptions options;
    // Options as constructed do not ask for overwriting, so taking them over grants nothing.
    dialog->TakeOverwriteOption(options);
    EXPECT_EQ(dialog->MayOverwrite(), 0);
    options.overwrite = 1;
    dialog->TakeOverwriteOption(options);
    EXPECT_EQ(dialog->MayOverwrite(), 1);
    // Cleared so that the permission can come only from conversion type 2.
    dialog->MayOverwriteFiles = 0;
    dialog->ConversionType = 2;
    EXPECT_EQ(dialog->MayOverwrite(), 1);
}

TEST_F(MainDialogTest, TheOutputFolderIsTheInputFolderWhenResultsGoBesideTheirSources) {
    dialog->InputFolder.Assign("/in/");
    dialog->OutputDirectory.Assign("/out/");
    dialog->Settings.OutputToSource = 1;
    // The folder is worked out at the call and OutputDirectory keeps its own value, so /out/ is
    // back as soon as the switch is off.
    EXPECT_STREQ(dialog->GetOutputDirectory().GetText(), "/in/");
    dialog->Settings.OutputToSource = 0;
    EXPECT_STREQ(dialog->GetOutputDirectory().GetText(), "/out/");
}

TEST_F(MainDialogTest, WithoutAWindowALanguageSwitchesOnlyTheTexts) {
    // The global tables switch to 2, while CurrentLanguage and the language name in the settings
    // stay as they were.
    dialog->SetLanguage(2);
    EXPECT_EQ(dialog->CurrentLanguage, 0);
    EXPECT_EQ(GlobalTextTables().messages.GetLanguage(), 2);
    EXPECT_STREQ(dialog->Settings.LanguageName.GetText(), "English");
    // Puts the shared tables back for the tests that follow, as this fixture has no TearDown.
    dialog->SetLanguage(1);
}

} // namespace
} // namespace vpg
