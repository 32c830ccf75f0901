/*
 * Applies text commands to lines and checks the text that is left and the type set on the line.
 * Command adds one command to the policies' list, NewLine chains a line to the one before it, and
 * Apply runs the whole list on a new line. Commands pile up until the list is cleared, and they
 * run in the order in which they were added.
 */
#include "DirectiveFixture.h"
#include "engine/directives/TextCommandList.h"
#include "engine/lines/SourceLine.h"

#include <memory>
#include <string>
#include <vector>

namespace vpg {
namespace {

class TextCommandApplyTest : public DirectiveFixture {
protected:
    TextCommandApplyTest() { context.trackers.codeLocation = ReaderLocation; }

    void Command(const char* command) {
        // A failed ASSERT leaves only this helper and not the test that called it, so the test
        // goes on without the command.
        ASSERT_EQ(policies.textCommands.Add(
                      policies, String((std::string("Text command : ") + command).c_str())),
                  1)
            << command;
    }

    // The text that the commands leave of a line of that text.
    std::string Apply(const char* text) {
        SourceLine& line = NewLine(text);
        String out;
        policies.ApplyTextCommands(context.tagWorkArea, &line, line, out);
        return out.GetText();
    }

    SourceLine& NewLine(const char* text) {
        SourceLine* previous = lines.empty() ? nullptr : lines.back().get();
        lines.push_back(std::make_unique<SourceLine>(previous));
        lines.back()->SetText(text);
        return *lines.back();
    }

    // Held by pointer, so that growing the vector moves no line: the references NewLine returned
    // and the links to previous lines stay valid.
    std::vector<std::unique_ptr<SourceLine>> lines;
};

TEST_F(TextCommandApplyTest, TextIsRemovedAndReplaced) {
    // The plain forms ignore case and the exact ones respect it. A phrase must not touch other
    // ASCII letters: cat1 loses its cat, while cats and concatenate stay whole. With by_character
    // the character is repeated over the length of what it replaces, so ** becomes == and the
    // seven characters of THE END become seven hyphens.
    const struct {
        const char* command;
        const char* text;
        const char* result;
    } cases[] = {
        {"remove_text string \"abc\"", "xabcx ABC aBc", "xx  "},
        {"remove_text exact_string \"abc\"", "abc ABC", " ABC"},
        {"remove_text phrase \"cat\"", "cat. CAT, cats concatenate cat1 cat\xE9",
         ". , cats concatenate 1 \xE9"},
        {"remove_text exact_phrase \"cat\"", "cat CAT", " CAT"},
        {"remove_text wildcard \"a*b\"", "a*b axb", " axb"},
        {"replace_text string \"colour\" by_string \"color\"", "Colour COLOUR", "color color"},
        {"replace_text exact_string \"--\" by_character \"'-'\"", "a -- b", "a -- b"},
        {"replace_text exact_string \"**\" by_character \"=\"", "a ** b", "a == b"},
        {"replace_text phrase \"it\" by_string \"IT\"", "it is it's bit", "IT is IT's bit"},
        {"replace_line containing string \"END\" by_character \"-\"", "THE END", "-------"},
        {"replace_line containing string \"END\" by_character \"-\"", "no match", "no match"},
        {"replace_line containing phrase \"end\" by_string \"Fin\"", "The end", "Fin"},
        {"remove_text exact_string \"two  blanks\"", "two blanks, two  blanks", ", two  blanks"},
    };
    for (const auto& c : cases) {
        // Otherwise each case would also run the commands of the cases before it.
        policies.textCommands.Clear();
        Command(c.command);
        EXPECT_EQ(Apply(c.text), c.result) << c.command;
    }
}

TEST_F(TextCommandApplyTest, CommandsApplyInOrder) {
    Command("remove_text exact_string \"b\"");
    Command("replace_text exact_string \"ac\" by_string \"X\"");
    // Removing b turns abc into ac, which only then matches the second command. In the reverse
    // order the result would be ac.
    EXPECT_EQ(Apply("abc"), "X");
}

TEST_F(TextCommandApplyTest, LinesAreIgnoredAndTyped) {
    Command("ignore_line starting_with string \"page\"");
    Command("treat_line starting_with exact_string \"Chapter\" as_Heading_1");
    Command("treat_line containing exact_string \"(above)\" as_bullet apply_to -1");
    NewLine("before");
    String out;
    SourceLine& page = NewLine("   Page 3");
    policies.ApplyTextCommands(context.tagWorkArea, &page, page, out);
    // Neither the indent nor the capital P prevents the match. In the next line the word is not at
    // the start, so that type stays 0.
    EXPECT_EQ(page.Type, -4);
    SourceLine& see = NewLine("See page 3");
    policies.ApplyTextCommands(context.tagWorkArea, &see, see, out);
    EXPECT_EQ(see.Type, 0);
    SourceLine& chapter = NewLine("Chapter One");
    policies.ApplyTextCommands(context.tagWorkArea, &chapter, chapter, out);
    EXPECT_EQ(chapter.Type, 111);
    EXPECT_EQ(chapter.FirstWordLength, 111);
    SourceLine& above = NewLine("(above)");
    policies.ApplyTextCommands(context.tagWorkArea, &above, above, out);
    // With apply_to -1 the match acts on the line before it: Chapter One changes from 111 to 210
    // and the matching line keeps 0.
    EXPECT_EQ(chapter.Type, 210);
    EXPECT_EQ(above.Type, 0);
}

TEST_F(TextCommandApplyTest, AnEarlierLineThatIsNotThereIsNotSet) {
    Command("treat_line containing exact_string \"x\" as_bullet apply_to -3");
    SourceLine& first = NewLine("x");
    String out;
    policies.ApplyTextCommands(context.tagWorkArea, &first, first, out);
    // There is no line three back, and the command does not fall back on the matching line.
    EXPECT_EQ(first.Type, 0);
    policies.textCommands.Clear();
    Command("treat_line containing exact_string \"x\" as_bullet apply_to 3");
    policies.ApplyTextCommands(context.tagWorkArea, &first, first, out);
    EXPECT_EQ(first.Type, 210);
}

TEST_F(TextCommandApplyTest, MetaEntriesInTheAnalysisPassOnly) {
    Command("meta_tag_line \"Author\" starting_with string \"By:\" remove_match_text");
    SetPass(Contents);
    // Outside the analysis pass the line comes through whole, with its match text and trailing
    // blank, and no entry is stored.
    EXPECT_EQ(Apply("By: Jane Doe "), "By: Jane Doe ");
    EXPECT_TRUE(context.fileState.metaEntries.empty());
    SetPass(Analysis);
    Apply("By: Jane Doe ");
    ASSERT_EQ(context.fileState.metaEntries.size(), 1u);
    EXPECT_STREQ(context.fileState.metaEntries[0].name.GetText(), "Author");
    // The match text is taken off and the blanks at both ends are trimmed.
    EXPECT_STREQ(context.fileState.metaEntries[0].content.GetText(), "Jane Doe");
}

TEST_F(TextCommandApplyTest, OutputTagsOfAReplacementAreExpanded) {
    context.fileState.documentTexts[DocumentTitle] = "Annual  Report";
    Command("replace_text exact_string \"TITLE\" by_string \"[[DATA TITLE]]\"");
    EXPECT_EQ(Apply("TITLE here"), "Annual Report here");
    policies.textCommands.Clear();
    Command("replace_text exact_phrase \"TITLE\" by_string \"[[DATA TITLE]]\"");
    // After an exact_phrase match the output tag is inserted as written, while the exact_string
    // match above expands it.
    EXPECT_EQ(Apply("TITLE here"), "[[DATA TITLE]] here");
}

TEST_F(TextCommandApplyTest, TableCellsHaveNoLine) {
    Command("ignore_line containing string \"x\"");
    Command("replace_line containing string \"x\" by_string \"cell\"");
    String out;
    // A null line stands for a table cell. There is nothing for ignore_line to set a type on, yet
    // replace_line still rewrites the text.
    policies.textCommands.ApplyAll(policies, context.tagWorkArea, nullptr, String("a x b"), out);
    EXPECT_STREQ(out.GetText(), "cell");
}

} // namespace
} // namespace vpg
