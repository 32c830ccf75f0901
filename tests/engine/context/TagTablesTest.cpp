/*
 * Checks three tables that put together the written forms of tags and hand them out by slot number
 * or by constant. Build comes before the look-ups: it joins the keywords with a prefix, with a
 * pair of delimiters or with the brackets of HTML. A slot without a tag gives an empty text and
 * not an error.
 */
#include "engine/context/BlockTagTable.h"
#include "engine/context/DirectiveTagTable.h"
#include "engine/context/InlineTagTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// Copies into a standard string, so that EXPECT_EQ compares the content and prints it on a
// failure.
std::string Text(const String& text) {
    return text.GetText();
}

TEST(DirectiveTagTableTest, StartsEmptyAndUnbuilt) {
    DirectiveTagTable table;
    EXPECT_EQ(table.IsBuilt(), 0);
    EXPECT_EQ(Text(table.Text(Directive::ALARM_DEFINITION)), "");
}

TEST(DirectiveTagTableTest, EverySlotIsPrefixAndKeyword) {
    DirectiveTagTable table;
    table.Build("$_$_");
    EXPECT_EQ(table.IsBuilt(), 1);
    // Slot 105 is a gap inside the table, while -1 and 117 lie just outside it; all three give an
    // empty text. The entries beside them fix the numbering around the gap and at the end.
    const struct {
        int slot;
        const char* text;
    } cases[] = {
        {0, "$_$_ALARM_DEFINITION"},
        {22, "$_$_CHANGE_POLICY"},
        {104, "$_$_TABLE_HIDE_COLUMN"},
        {105, ""},
        {106, "$_$_TABLE_LAYOUT"},
        {115, "$_$_TITLE"},
        {116, "$_$_TOC"},
        {-1, ""},
        {117, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(table.GetSlot(c.slot)), c.text) << c.slot;
    }
    EXPECT_EQ(Text(table.Text(Directive::BEGIN_IGNORE)), "$_$_BEGIN_IGNORE");
}

TEST(DirectiveTagTableTest, RebuildReplacesThePrefix) {
    DirectiveTagTable table;
    table.Build("$_$_");
    // A second build starts from the keywords again, so the result is ##BEGIN_IGNORE, without a
    // trace of the first prefix, and the gap stays empty.
    table.Build("##");
    EXPECT_EQ(Text(table.Text(Directive::BEGIN_IGNORE)), "##BEGIN_IGNORE");
    EXPECT_EQ(Text(table.GetSlot(105)), "");
}

TEST(InlineTagTableTest, FormsOfEveryKind) {
    InlineTagTable table;
    table.Build("[[", "]]");
    EXPECT_EQ(Text(table.OpeningDelimiter()), "[[");
    EXPECT_EQ(Text(table.ClosingDelimiter()), "]]");
    EXPECT_EQ(table.OpeningLength(), 2);
    EXPECT_EQ(table.ClosingLength(), 2);
    // The opening form leaves off the closing delimiter, and the closing form the opening one; the
    // complete form has both.
    EXPECT_EQ(Text(table.GetOpening(16)), "[[FONT");
    EXPECT_EQ(Text(table.GetComplete(16)), "[[FONT]]");
    EXPECT_EQ(Text(table.GetClosing(16)), "FONT]]");
    EXPECT_EQ(Text(table.Complete(InlineTag::WS)), "[[WS]]");
    EXPECT_EQ(Text(table.Opening(InlineTag::BR)), "[[BR");
    // These two have no opening or complete form, yet slot 15 has a closing one, so a missing form
    // says nothing about the others.
    for (int slot : {5, 15}) {
        EXPECT_EQ(Text(table.GetOpening(slot)), "") << slot;
        EXPECT_EQ(Text(table.GetComplete(slot)), "") << slot;
    }
    EXPECT_EQ(Text(table.GetClosing(5)), "");
    EXPECT_EQ(Text(table.GetClosing(15)), "FO]]");
    EXPECT_EQ(Text(table.GetOpening(50)), "");
}

TEST(InlineTagTableTest, OtherDelimitersAndLengths) {
    InlineTagTable table;
    // Delimiters of different lengths show that the two lengths are kept apart.
    table.Build("<<<", ">>");
    EXPECT_EQ(table.OpeningLength(), 3);
    EXPECT_EQ(table.ClosingLength(), 2);
    EXPECT_EQ(Text(table.Complete(InlineTag::BR)), "<<<BR>>");
    EXPECT_EQ(Text(table.Closing(InlineTag::BR)), "BR>>");
    EXPECT_EQ(Text(table.GetClosing(15)), "FO>>");
}

TEST(BlockTagTableTest, NamesStartAndEndForms) {
    BlockTagTable table;
    table.Build();
    EXPECT_EQ(Text(table.Name(BlockTag::TABLE)), "TABLE");
    // TABLE and UL start without the final bracket, so that attributes can follow, while B starts
    // with the whole tag.
    EXPECT_EQ(Text(table.Start(BlockTag::TABLE)), "<TABLE");
    EXPECT_EQ(Text(table.End(BlockTag::TABLE)), "</TABLE>");
    EXPECT_EQ(Text(table.Name(BlockTag::B)), "B");
    EXPECT_EQ(Text(table.Start(BlockTag::B)), "<B>");
    EXPECT_EQ(Text(table.End(BlockTag::B)), "</B>");
    EXPECT_EQ(Text(table.Start(BlockTag::UL)), "<UL");
}

} // namespace
} // namespace vpg
