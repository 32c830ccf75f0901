// The exchange's real numbers, checked numbers and file names.

#include "ui/desktop/sheets/PageExchange.h"
#include "ui/platform/fake/FakePlatform.h"
#include "ui/platform/fake/FakeView.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

// Binds a real number, an integer and a file name to the edits of a fake view and follows them
// both ways. Refresh writes the bound values to the controls, Take reads typed text back and
// returns a refusal for what it cannot accept, and PendingEdits names the controls typed in but
// not yet taken. A refused text leaves its variable as it was. The checks handed over with the
// numbers return an empty string to accept a value, or else the message to show.
enum : int { kReal = 1, kNumber, kFile };

class PageExchangeTest : public ::testing::Test {
protected:
    PageExchangeTest() {
        WindowSpec spec;
        spec.controls = {{kReal, ControlKind::Edit},
                         {kNumber, ControlKind::Edit},
                         {kFile, ControlKind::Edit, "", 0, 0, 1, 1, 0, kFileNames}};
        view = std::make_unique<FakeView>(&platform, spec, listener, nullptr);
        // The exchange writes to these members later on; they are bound in the constructor's body,
        // when their initialisers have already run.
        exchange.Real(kReal, real, [](double value) {
            return value <= 10 ? std::string() : RealRangeMessage(0, 10);
        });
        exchange.Number(kNumber, number, true, [](int value) {
            return value % 2 == 0 ? std::string() : std::string("even only");
        });
        exchange.FileName(kFile, file);
    }

    // The view is given the platform's address. Members are destroyed in reverse order, so the
    // platform, declared first, outlives the view.
    FakePlatform platform;
    ViewListener listener;
    std::unique_ptr<FakeView> view;
    PageExchange exchange;
    double real = 2.54;
    int number = 4;
    // Neither 0xe9 before a blank nor 0xff occurs in valid UTF-8, so a conversion on the way would
    // change the name.
    String file{"/tmp/caf\xe9 \xff.txt"};
};

TEST_F(PageExchangeTest, RealsShowShortAndAreTakenOnlyWhenWholeAndChecked) {
    exchange.Refresh(*view, CodePage::Windows1252);
    EXPECT_EQ(view->GetText(kReal), "2.54");
    // 12 has the form of a number and fails only the check, which gives the range message. The
    // comma, the unit, the empty text, inf and 1e400, too large for a double, already fail on
    // form.
    const struct {
        const char* typed;
        double taken;
        const char* message;
    } cases[] = {
        {"3.175", 3.175, ""},
        {" 7 ", 7, ""},
        {"+1.5", 1.5, ""},
        {"1e1", 10, ""},
        {"12", 2.54, "Please enter a number between 0 and 10."},
        {"2,5", 2.54, "Please enter a number."},
        {"2.5 cm", 2.54, "Please enter a number."},
        {"", 2.54, "Please enter a number."},
        {"inf", 2.54, "Please enter a number."},
        {"1e400", 2.54, "Please enter a number."},
    };
    for (const auto& c : cases) {
        // Set back and shown afresh, so that a value taken in one case cannot pass for the result
        // of the next.
        real = 2.54;
        exchange.Refresh(*view, CodePage::Windows1252);
        view->Type(kReal, c.typed);
        const std::vector<Refusal> refusals = exchange.Take(*view);
        EXPECT_DOUBLE_EQ(real, c.taken) << c.typed;
        if (c.message[0] == '\0') {
            EXPECT_TRUE(refusals.empty()) << c.typed;
        } else {
            ASSERT_EQ(refusals.size(), 1u) << c.typed;
            EXPECT_EQ(refusals[0].message, c.message);
            EXPECT_EQ(refusals[0].controlId, kReal);
        }
    }
    // A value shown is taken as shown, unchecked: -1 of an unreadable text.
    real = -1;
    exchange.Refresh(*view, CodePage::Windows1252);
    EXPECT_EQ(view->GetText(kReal), "-1");
    EXPECT_TRUE(exchange.Take(*view).empty());
    EXPECT_EQ(real, -1);
}

TEST_F(PageExchangeTest, ANumbersOwnCheckRefusesItAfterItsForm) {
    exchange.Refresh(*view, CodePage::Windows1252);
    // 7 is a whole number but odd: it passes the form, fails the check, and number keeps its 4.
    view->Type(kNumber, "7");
    std::vector<Refusal> refusals = exchange.Take(*view);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].message, "even only");
    EXPECT_EQ(number, 4);
    view->Type(kNumber, "x");
    refusals = exchange.Take(*view);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].message, "Please enter an integer.");
    view->Type(kNumber, "-8");
    EXPECT_TRUE(exchange.Take(*view).empty());
    EXPECT_EQ(number, -8);
}

TEST_F(PageExchangeTest, FileNamesKeepTheirBytesBothWays) {
    exchange.Refresh(*view, CodePage::Windows1252);
    EXPECT_EQ(view->GetText(kFile), "/tmp/caf\xe9 \xff.txt");
    view->Type(kFile, "/tmp/\xfe\xff/new name");
    exchange.Take(*view);
    EXPECT_STREQ(file.GetText(), "/tmp/\xfe\xff/new name");
    // Take has settled the typed name, so nothing is pending until kReal is typed in.
    EXPECT_EQ(exchange.PendingEdits(*view), std::vector<int>{});
    view->Type(kReal, "5");
    EXPECT_EQ(exchange.PendingEdits(*view), std::vector<int>{kReal});
}

// In doubles 0.1 + 0.2 is slightly more than 0.3 and still shows as 0.3, so the text is rounded
// and need not read back as the very same double.
TEST(RealNumberTest, ShortestFormsInTheCLocale) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.54, "2.54"},     {3.175, "3.175"}, {-1, "-1"},        {0, "0"},
                 {17.813, "17.813"}, {1e20, "1e+20"},  {0.1 + 0.2, "0.3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatReal(c.value), c.text);
    }
}

} // namespace
} // namespace vpg
