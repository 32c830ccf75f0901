// What the settings sheets change in the next conversion of the main
// window: the page of the PDF, and the viewer that shows it.

#include "tests/ui/desktop/ConversionFixture.h"
#include "ui/desktop/sheets/DocumentSettingsControls.h"
#include "ui/desktop/sheets/DocumentSettingsSheet.h"
#include "ui/desktop/sheets/ProgramSettingsControls.h"
#include "ui/desktop/sheets/ProgramSettingsSheet.h"
#include "ui/desktop/sheets/SettingsSheetOpening.h"
#include "ui/platform/fake/FakeSheetView.h"

#include <cstdlib>

namespace vpg {
namespace {

class SettingsSheetsConversionTest : public ConversionFixture {
protected:
    void SetUp() override {
        // The same date in every PDF, so that two conversions compare whole.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        ConversionFixture::SetUp();
        WriteText("doc.txt");
        ChooseInput("doc.txt");
        // The tests convert the same document more than once, and each run writes doc.pdf again.
        dialog->MayOverwriteFiles = 1;
    }
    void TearDown() override {
        // The sheets are destroyed through the dialog, so this comes before the base fixture is
        // torn down.
        DestroySettingsSheets(*dialog);
        ConversionFixture::TearDown();
        unsetenv("SOURCE_DATE_EPOCH");
    }

    FakeView& Page(int index) { return platform.GetNewestSheet()->GetFakePage(index); }
    void Press(int button) { platform.GetNewestSheet()->PressButton(button); }
    void Enter(int page, int id, const std::string& text) {
        Page(page).Type(id, text);
        Page(page).LeaveControl(id);
    }
    // Converts the document; its PDF, checked by qpdf.
    std::string Convert() {
        EXPECT_EQ(dialog->StartConversion(0), 1);
        EXPECT_TRUE(QpdfAccepts(root + "doc.pdf"));
        return Read(root + "doc.pdf");
    }
    // The text of the PDF as pdftotext reads it.
    std::string ShownText() {
        const std::string text = root + "doc.pdf.txt";
        std::system(("pdftotext '" + root + "doc.pdf' '" + text + "'").c_str());
        return Read(text);
    }
    // Cuts out the first page box, from its key up to and including the closing bracket, hence the
    // + 1. A PDF without a readable box gives an empty string.
    static std::string MediaBox(const std::string& pdf) {
        const std::size_t box = pdf.find("/MediaBox");
        return box == std::string::npos ? "" : pdf.substr(box, pdf.find(']', box) - box + 1);
    }
};

TEST_F(SettingsSheetsConversionTest, LetterLandscapeIsThePageOfTheNextPdf) {
    // A4 measures 595.28 by 841.89 points and appears here cut to whole points.
    EXPECT_EQ(MediaBox(Convert()), "/MediaBox [ 0 0 595 841 ]");
    OpenDocumentSettings(*dialog);
    Page(0).ChooseItem(kPaperSizeList, 3);
    Page(0).Click(kLandscapeButton);
    Press(kOkButton);
    // Letter is 612 by 792 points; landscape swaps the two sides.
    EXPECT_EQ(MediaBox(Convert()), "/MediaBox [ 0 0 792 612 ]");
    const std::string shown = ShownText();
    EXPECT_NE(shown.find("Overview"), std::string::npos) << shown;
    EXPECT_NE(shown.find("More text."), std::string::npos) << shown;
}

TEST_F(SettingsSheetsConversionTest, RefusedValuesLeaveTheNextPdfAsItWas) {
    // Whole files are compared, which works because the fixed date makes equal conversions equal
    // byte for byte.
    const std::string before = Convert();
    OpenDocumentSettings(*dialog);
    Enter(0, kMinimumFontSizeEdit, "43");
    Enter(0, kLeftMarginEdit, "30");
    // Each field reports its own refusal once. None of the three buttons that follow may let a
    // refused value through to the settings.
    EXPECT_EQ(platform.messageBoxes.size(), 2u);
    Press(kOkButton);
    Press(kApplyButton);
    Press(kCancelButton);
    EXPECT_EQ(Convert(), before);
}

TEST_F(SettingsSheetsConversionTest, TheViewerSetOnTheViewersPageShowsTheNextPdf) {
    dialog->Settings.AutoViewResults = 1;
    OpenProgramSettings(*dialog, 34, true);
    Enter(4, kPdfViewerCommandEdit, "my-viewer --reuse");
    // Leaving the browser field without typing must not store anything in its setting, which the
    // last check confirms.
    Page(4).LeaveControl(kBrowserCommandEdit);
    Press(kOkButton);
    Convert();
    ASSERT_FALSE(platform.launches.empty());
    // The command keeps its option as typed, and the path of the PDF is handed over separately as
    // the argument.
    EXPECT_EQ(platform.launches.back().command, "my-viewer --reuse");
    EXPECT_EQ(platform.launches.back().argument, root + "doc.pdf");
    EXPECT_STREQ(dialog->Settings.BrowserCommand.GetText(), "");
}

} // namespace
} // namespace vpg
