/*
 * Runs in-line tags through ParseTag and ExecuteTag and checks whether the action ran, whether the
 * tag was handled and what text replaces it. Run does this on one shared line, while the pass,
 * output type, mode and policies set beforehand decide the answer, so the same tag can give
 * different text in different tests. Messages collect in the fixture and are cleared where a count
 * must concern a single tag. The last two tests call ParseBlockScope directly, to check how the
 * scope words of block definitions are read.
 */
#include "DirectiveFixture.h"
#include "engine/directives/BlockScope.h"
#include "engine/directives/TagExecution.h"
#include "engine/directives/TagParser.h"
#include "engine/lines/SourceLine.h"
#include "foundation/LinePosition.h"

#include <string>

namespace vpg {
namespace {

class TagActionsTest : public DirectiveFixture {
protected:
    TagActionsTest() {
        SetPass(Output);
        // The code location goes with the pass and is set separately, so a test that moves to
        // another stage may have to change both.
        context.trackers.codeLocation = OutputLocation;
    }

    // The first two numbers are independent: VERSION in the Output pass gives 1 and 0, ENTITY 169
    // gives 0 and 1.
    struct Result {
        int executed;
        int handled;
        std::string replacement;
    };

    // Parses the tag and runs its action on a line holding it, as a tag met
    // in a line (replacement starting as a blank).
    Result Run(const char* tag, int mode = kTagInLine) {
        String tagText(tag);
        String name;
        String arguments;
        String message;
        int level = -1;
        // The result of ParseTag is not checked, so a tag with bad arguments still reaches its
        // action, which is where several of the messages tested below come from.
        ParseTag(policies, context, tagText, name, arguments, message, level);
        line.SetText(tag);
        // The starting blank tells two outcomes apart: an action that leaves the replacement alone
        // yields " ", one that clears it yields "".
        String replacement(" ");
        int handled = 0;
        const int executed = ExecuteTag(mode, &line, tagText, name, arguments, nullptr, policies,
                                        context, handled, replacement);
        return {executed, handled, replacement.GetText()};
    }

    SourceLine line;
};

TEST_F(TagActionsTest, ReplacementsOfThePdfOutputPass) {
    policies.inputName = "report.txt";
    // NB and SPACES give at most 80 blanks, so 100 and 200 both end here, and a negative count
    // gives none. The string must outlive the table, which keeps only a pointer to its characters.
    const std::string mostSpaces(80, ' ');
    // The text of a GOTO is its second argument if there is one, otherwise the target: "Intro
    // section, Read this" gives "Read this", "Introduction" gives itself. SPACES 3,15 takes its
    // first number here. Tags such as HTML, STYLE and LINKPOINT are handled and leave no text.
    struct Case {
        const char* tag;
        int executed;
        int handled;
        const char* replacement;
    } cases[] = {
        {"[[BR]]", 1, 1, " "},
        {"[[NB 100]]", 1, 1, mostSpaces.c_str()},
        {"[[NB]]", 1, 1, " "},
        {"[[NB -3]]", 1, 1, ""},
        {"[[SPACES 3,15]]", 1, 1, "   "},
        {"[[SPACES 4]]", 1, 1, "    "},
        {"[[SPACES 200]]", 1, 1, mostSpaces.c_str()},
        {"[[SPACES -2]]", 1, 1, ""},
        {"[[NEW_PAGE]]", 1, 1, " "},
        {"[[TEXT a,b,c]]", 1, 1, "a b c"},
        {"[[text a b]]", 1, 1, "a b"},
        {"[[GOTO Introduction]]", 1, 1, "\xA7 Introduction"},
        {"[[GOTO Intro section, Read this]]", 1, 1, "\xA7 Read this"},
        {"[[POPUP Glossary]]", 1, 1, "\xA7 Glossary"},
        {"[[HYPERLINK POLICY,x,Settings]]", 1, 1, "\"Settings\""},
        {"[[HYPERLINK URL,http://x.org/a]]", 1, 1, "http://x.org/a"},
        {"[[FILENAME]]", 1, 1, "report.txt"},
        {"[[RULESET]]", 1, 1, "no Ruleset"},
        {"[[DEBUG]]", 1, 1, ""},
        {"[[DEFINE_VARIABLE A,1]]", 0, 1, ""},
        {"[[SAVE_CONTEXT]]", 0, 1, ""},
        {"[[FO x]]", 1, 1, " "},
        {"[[FONT 0,Arial,12]]", 1, 1, " "},
        {"[[COLOUR red]]", 1, 1, ""},
        {"[[HTML <B>x</B>]]", 1, 1, ""},
        {"[[HTML_COMMENT note]]", 1, 1, ""},
        {"[[STYLE Heading]]", 1, 1, ""},
        {"[[LINKPOINT here]]", 1, 1, ""},
        {"[[PAGE]]", 1, 1, ""},
        {"[[CONTENTS_LIST]]", 1, 1, ""},
        {"[[FRACTION 1/2]]", 1, 1, "1/2"},
        {"[[CHANGE_INDENT 4,2]]", 1, 1, ""},
        {"[[VERSION]]", 1, 0, " "},
        {"[[OT]]", 0, 0, " "},
        {"[[CT]]", 0, 0, " "},
        {"[[SOURCE_FILE]]", 1, 0, " "},
        {"[[PAGE_MARKER]]", 0, 0, " "},
        {"[[IMAGE x.gif]]", 0, 0, " "},
        {"[[SUPER 2]]", 0, 0, " "},
        {"[[ENTITY 169]]", 0, 1, " "},
        {"[[LINERULE 100]]", 0, 0, " "},
        {"[[TOC 2,Summary]]", 1, 0, " "},
    };
    for (const Case& c : cases) {
        const Result result = Run(c.tag);
        EXPECT_EQ(result.executed, c.executed) << c.tag;
        EXPECT_EQ(result.handled, c.handled) << c.tag;
        EXPECT_EQ(result.replacement, c.replacement) << c.tag;
    }
}

// OT and SOURCE_FILE give text in the Analysis pass but only the starting blank in the Output
// pass, and GOTO is the reverse, unhandled in Analysis. Within the Output pass the mode decides:
// SUPER 2 is refused in a line but gives "2" in heading text, and CT and IMAGE are likewise
// executed in the modes passed here.
TEST_F(TagActionsTest, OtherPassesAndModes) {
    SetPass(Analysis);
    policies.versionText = "Velupage 1.0";
    EXPECT_EQ(Run("[[VERSION]]").replacement, "Velupage 1.0");
    EXPECT_EQ(Run("[[OT]]").replacement, "||");
    EXPECT_EQ(Run("[[SOURCE_FILE]]").replacement, "source file");
    EXPECT_EQ(Run("[[GOTO Introduction]]").handled, 0);
    SetPass(Output);
    EXPECT_EQ(Run("[[CT]]", 5).replacement, "]]");
    EXPECT_EQ(Run("[[SUPER 2]]", kTagInHeadingText).replacement, "2");
    EXPECT_EQ(Run("[[IMAGE x.gif]]", 1).executed, 1);
}

// With these settings tags turn into markup instead of the plain text of the PDF table. A GOTO
// whose target is not found is reported once and still gives its text, without an anchor but with
// < and > escaped.
TEST_F(TagActionsTest, HtmlLikeLinksLookTheTargetUp) {
    context.outputType = 0;
    context.fileState.htmlLike = 1;
    const Result result = Run("[[GOTO Nowhere, the <end>]]");
    EXPECT_EQ(result.replacement, "the &lt;end&gt;");
    EXPECT_EQ(CountMessages("TAG ERROR: Unable to locate GOTO target \"Nowhere\""), 1);
    EXPECT_EQ(Run("[[LINKPOINT here]]").replacement, "<A NAME=\"here\"> </A>");
    EXPECT_EQ(Run("[[SUPER 2]]").replacement, "<SUP>2</SUP>");
    EXPECT_EQ(Run("[[FRACTION 1/2]]").replacement, "<SUP>1</SUP>/<SMALL>2</SMALL>");
}

// An expected text may be just a part of the message, as with "Failed to parse: ", where the rest
// is left out. VALIGN and its long form share a check, and the message names the tag as it was
// written, in capitals.
TEST_F(TagActionsTest, ReportsBadArguments) {
    const struct {
        const char* tag;
        const char* message;
    } cases[] = {
        {"[[SPACES 10,10]]", "WARNING: SPACES tag has radically different sizes"},
        {"[[VALIGN top]]", "TAG ERROR: VALIGN tag only valid inside tables"},
        {"[[vertical_alignment top]]",
         "TAG ERROR: VERTICAL_ALIGNMENT tag only valid inside tables"},
        {"[[ENTITY x]]", "TAG ERROR: Failed to parse Arg#1 in \"ENTITY"},
        {"[[FRACTION /2]]", "TAG ERROR: FRACTION has no numerator - /2"},
        {"[[FRACTION 1/]]", "TAG ERROR: FRACTION has no denominator - 1/"},
        {"[[LINKPOINT]]", "TAG ERROR: Failed to parse: "},
        {"[[SUB]]", "TAG ERROR: Failed to parse: "},
        {"[[VARIABLE]]", "TAG_ERROR: Failed to parse DEFINE_VARIABLE tag"},
        {"[[LINERULE 100,1,0,Q]]", "TAG ERROR: Bad alignment code 'Q'"},
        {"[[LINERULE 100,1,0,L,nocolour]]", "WARNING: \"nocolour\" is not a standard HTML colour"},
        {"[[PAGE]]", "INFO: The Page tag is not currently implemented"},
        {"[[PAGE_MARKER]]", "PROGRAM ERROR: call to ExecutePageMarker"},
    };
    for (const auto& c : cases) {
        // The count of 1 has to come from this tag alone.
        messages().clear();
        Run(c.tag);
        EXPECT_EQ(CountMessages(c.message), 1) << c.tag;
    }
    messages().clear();
    // 3,15 passes in silence while 10,10 is reported, so the check on the two sizes does not ask
    // for equal numbers.
    EXPECT_EQ(Run("[[SPACES 3,15]]").replacement, "   ");
    EXPECT_TRUE(messages().empty());
}

// The definition is added at position (0, 1) with the pass and location of the reading stage, and
// both are then switched for the look-up.
TEST_F(TagActionsTest, VariablesResolveAtTheLineEnd) {
    SetPass(Analysis);
    context.trackers.codeLocation = ReaderLocation;
    String value("Jane");
    context.fileState.definitions.Add(policies, 1, String("AUTHOR"), LinePosition(0, 1), 0, 1,
                                      &value, 0);
    SetPass(Output);
    context.trackers.codeLocation = OutputLocation;
    // The look-up uses the end of the line. At (0, 5) it lies after the definition at (0, 1), so
    // the value is already in force.
    line.EndPosition = LinePosition(0, 5);
    EXPECT_EQ(Run("[[VARIABLE AUTHOR]]").replacement, "Jane");
}

// Words may be separated by commas or blanks and written in any case. The page scope is 0 for all
// pages, 1 for odd and 2 for even, and a folio word turns global off. On a conflict the message
// names the later of the two words.
TEST_F(TagActionsTest, ScopesOfBlockDefinitions) {
    const struct {
        const char* scope;
        int result;
        int pageScope;
        int global;
        const char* message;
    } cases[] = {
        {"ODD_PAGES_ONLY, GLOBAL", 1, 1, 1, ""},
        {"even_pages_only from_next_folio", 1, 2, 0, ""},
        {"ALL_PAGES ODD_PAGES_ONLY", 0, 0, 1, "TAG ERROR: Page scope conflict \"ODD_PAGES_ONLY\""},
        {"GLOBAL,FROM_NEXT_FOLIO", 0, 0, 1, "TAG ERROR: Folio scope conflict \"FROM_NEXT_FOLIO\""},
        {"SOMETIMES", 0, 0, 1, "TAG ERROR: Unknown scope attribute \"SOMETIMES\""},
    };
    for (const auto& c : cases) {
        LinePosition position;
        // The outputs start at -1 to show that a failing call sets them too, to page scope 0 and
        // global 1.
        int pageScope = -1;
        int global = -1;
        String message;
        int level = -1;
        EXPECT_EQ(
            ParseBlockScope(policies, String(c.scope), position, pageScope, global, message, level),
            c.result)
            << c.scope;
        EXPECT_EQ(pageScope, c.pageScope) << c.scope;
        EXPECT_EQ(global, c.global) << c.scope;
        EXPECT_STREQ(message.GetText(), c.message) << c.scope;
        // The level is written only together with a message, so success leaves it at -1.
        EXPECT_EQ(level, c.result ? -1 : 10) << c.scope;
    }
}

TEST_F(TagActionsTest, LastFolioScopeTakesTheFolioPosition) {
    // Locations count from 1 and the tracker array from 0. This makes (0, 40) the current
    // position.
    context.trackers.trackers[OutputLocation - 1].position = LinePosition(0, 40);
    SetPass(Analysis);
    context.fileState.tags.Add(policies, String("FOLIO"), String(""), 0, LinePosition(0, 12), 0);
    LinePosition position;
    int pageScope = -1;
    int global = -1;
    String message;
    int level = -1;
    EXPECT_EQ(ParseBlockScope(policies, String("FROM_LAST_FOLIO"), position, pageScope, global,
                              message, level),
              1);
    // The FOLIO tag at 12 lies before the current position 40, so the scope starts at 12 and is no
    // longer global.
    EXPECT_EQ(position, LinePosition(0, 12));
    EXPECT_EQ(global, 0);
}

} // namespace
} // namespace vpg
