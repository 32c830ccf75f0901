/*
 * Checks two text conversions, each with a table of inputs and expected results. Line breaks of
 * several forms are reduced to a single newline, and file dialog filters are rewritten as patterns
 * for the toolkit or cut down to their last item.
 */
#include "ui/platform/FileDialogFilter.h"
#include "ui/platform/LineBreaks.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(LineBreaksTest, EveryFormOfTheTextsIsOneBreak) {
    // The longest form has to be matched first: "\r\r\n" read piece by piece would give two or
    // three breaks. "\n\r" is one break as well, not a newline followed by a lone carriage return.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a\r\r\nb\r\r\n", "a\nb\n"},                             // the status window's line end
        {"failed.\n\r  Error code=2", "failed.\n  Error code=2"}, // message 47
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"\r\r\n\r\r\nx", "\n\nx"}, // an empty line stays one
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormaliseLineBreaks(c.text), c.shown) << c.text;
    }
}

TEST(FileDialogFilterTest, TheDialogsFiltersBecomeTheToolkitsWithoutCase) {
    // Each letter of a pattern becomes a pair, so *.log turns into *.[lL][oO][gG] and also matches
    // FILE.LOG. *.* becomes * because it would miss names without a dot. Descriptions stay
    // unchanged, and the closing bar goes.
    const struct {
        const char* filter;
        const char* converted;
    } cases[] = {
        {"Log files (*.log)|*.log|All files (*.*)|*.*|",
         "Log files (*.log)|*.[lL][oO][gG]|All files (*.*)|*"},
        {"HTML files (*.htm,*.html)|*.htm;*.html|All files (*.*)|*.*|",
         "HTML files (*.htm,*.html)|*.[hH][tT][mM];*.[hH][tT][mM][lL]|All files (*.*)|*"},
        // A doubled closing bar, and a description left without patterns.
        {"Include files (*.inc)|*.inc|All files (*.*)|*.*||",
         "Include files (*.inc)|*.[iI][nN][cC]|All files (*.*)|*"},
        {"Orphan description|", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertFileDialogFilter(c.filter), c.converted) << c.filter;
    }
}

TEST(FileDialogFilterTest, TheLastItemOfAFilterIsKeptWithItsClosingBar) {
    // The result ends in one bar whether the filter had none, one or two. A description without
    // patterns comes back as it is.
    const struct {
        const char* filter;
        const char* last;
    } cases[] = {
        {"Program files (*.exe)|*.exe|All files (*.*)|*.*|", "All files (*.*)|*.*|"},
        {"Include files (*.inc)|*.inc|All files (*.*)|*.*||", "All files (*.*)|*.*|"},
        {"All files (*.*)|*.*", "All files (*.*)|*.*|"},
        {"Orphan description|", "Orphan description|"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LastFilterItem(c.filter), c.last) << c.filter;
    }
}

} // namespace
} // namespace vpg
