/*
 * Checks the state an FC object derives or resets for one input file: output, contents and policy
 * file names, character set flags, section activity, bullet characters and indent levels. A test
 * sets policies or raw fields, calls the method concerned, and then reads its return value or the
 * field it filled. The methods work from the policy values present at the call, so the setters
 * must run first. Table-driven tests build a new FC for each row, which keeps one row's derived
 * state out of the next.
 */
#include "policies/FC.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(FCFileStateTest, ResetForFileClearsTheWorkState) {
    FC policies;
    policies.ignoreDepth = 2;
    policies.sectionActive = 0;
    policies.tableOpen = 1;
    policies.tableKind = 4;
    policies.insideContentsList = 1;
    policies.lastHeadingType = 102;
    policies.inRegion = 1;
    policies.currentPosition = LinePosition(0, 12);
    policies.sectionName.Assign("Intro");
    policies.headingTagOpen = 1;
    policies.pendingHeading.level = 3;
    policies.pendingHeading.collectedText.Assign("text");
    policies.outputExtension.Assign(".txt");
    // The fields above were given values that differ from the expected ones, so a field the reset
    // skipped would fail below. Not everything returns to zero: sectionActive and the pending
    // heading's level both come back as 1.
    policies.ResetForFile(0);
    EXPECT_EQ(0, policies.ignoreDepth);
    EXPECT_EQ(1, policies.sectionActive);
    EXPECT_EQ(0, policies.tableOpen);
    EXPECT_EQ(0, policies.tableKind);
    EXPECT_EQ(0, policies.insideContentsList);
    EXPECT_EQ(0, policies.lastHeadingType);
    EXPECT_EQ(0, policies.inRegion);
    EXPECT_EQ(0, policies.currentPosition.IsSet());
    EXPECT_STREQ("", policies.sectionName.GetText());
    EXPECT_EQ(0, policies.headingTagOpen);
    EXPECT_EQ(1, policies.pendingHeading.level);
    EXPECT_STREQ("", policies.pendingHeading.collectedText.GetText());
    EXPECT_STREQ(".html", policies.outputExtension.GetText());
}

TEST(FCFileStateTest, TheOutputExtensionFollowsTheFileNamePolicies) {
    // The rows fix a precedence: DOS names win over the htm switch, which wins over the extension
    // text. With both switches on, ".xhtml" still yields ".HTM"; with only the htm switch, it
    // yields lower case ".htm". With both off the text is used, and an empty text falls back to
    // ".html".
    struct Case {
        int dosNames;
        int htmExtension;
        const char* extension;
        const char* expected;
    } cases[] = {
        {0, 0, "", ".html"},        {1, 0, "", ".HTM"},       {0, 1, ".xhtml", ".htm"},
        {0, 0, ".xhtml", ".xhtml"}, {1, 1, ".xhtml", ".HTM"},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.useDosFilenames.SetValue(c.dosNames);
        policies.useHtmExtension.SetValue(c.htmExtension);
        policies.outputFileExtension.SetText(c.extension);
        policies.ChooseOutputExtension();
        EXPECT_STREQ(c.expected, policies.outputExtension.GetText());
        // Choosing the extension also changes a policy: the row {1, 0} starts with the htm switch
        // off and must end with it on.
        if (c.dosNames) {
            EXPECT_EQ(1, policies.useHtmExtension.GetValue());
        }
    }
}

TEST(FCFileStateTest, ContentsFileNames) {
    // An output directory replaces the input's folder, and a slash is added just where it is
    // missing, so "out" and "out/" give the same path. ".txt" is dropped but ".longext" stays in
    // the name, and the dot in the folder "a.b" is not taken for an extension. DOS names give the
    // fixed name "contents.htm", and an external name is used as it stands, without "out/" in
    // front.
    struct Case {
        const char* input;
        const char* outputDirectory;
        int dosNames;
        const char* external;
        const char* expected;
    } cases[] = {
        {"docs/report.txt", "", 0, "", "docs/contents_report.html"},
        {"report.txt", "", 0, "", "contents_report.html"},
        {"docs/report.txt", "out", 0, "", "out/contents_report.html"},
        {"docs/report.txt", "out/", 0, "", "out/contents_report.html"},
        {"docs/notes.longext", "", 0, "", "docs/contents_notes.longext.html"},
        {"docs/a.b/readme", "", 0, "", "docs/a.b/contents_readme.html"},
        {"docs/report.txt", "", 1, "", "docs/contents.htm"},
        {"docs/report.txt", "out", 0, "toc.html", "toc.html"},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.outputDirectory.SetText(c.outputDirectory);
        policies.useDosFilenames.SetValue(c.dosNames);
        policies.externalContentsListFilename.SetText(c.external);
        policies.MakeContentsFileName(c.input);
        EXPECT_STREQ(c.expected, policies.contentsFileName.GetText()) << c.input;
    }
}

TEST(FCFileStateTest, ContentsFileOfACompositionUnit) {
    FC policies;
    policies.inputFileIsACompositionUnit.SetValue(1);
    // For a composition unit the suffix is added to the whole input path, so ".txt" stays and
    // there is no "contents_" prefix.
    policies.MakeContentsFileName("docs/report.txt");
    EXPECT_STREQ("docs/report.txt.toc", policies.contentsFileName.GetText());
}

TEST(FCFileStateTest, CharacterSetFlags) {
    // The two flags are worked out separately. An empty or unknown name gives latin1 without
    // single byte, windows-1251 gives the reverse, and UTF-8 and big5 give neither. Upper and
    // lower case spellings must agree.
    struct Case {
        const char* encoding;
        int latin1;
        int singleByte;
    } cases[] = {
        {"", 1, 0},           {"iso-8859-1", 1, 1}, {"ISO-8859-1", 1, 1},
        {"UTF-8", 0, 0},      {"utf-8", 0, 0},      {"windows-1251", 0, 1},
        {"iso-8859-2", 1, 1}, {"big5", 0, 0},       {"x-unknown", 1, 0},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.characterEncoding.SetText(c.encoding);
        policies.UpdateLatin1CharsetFlag();
        policies.UpdateSingleByteCharsetFlag();
        EXPECT_EQ(c.latin1, policies.latin1Charset) << c.encoding;
        EXPECT_EQ(c.singleByte, policies.singleByteCharset) << c.encoding;
    }
}

TEST(FCFileStateTest, ActiveSections) {
    // A section is active when the preprocessor is off, when its name is empty, or when the
    // included list holds its name in either case or "ALL". "makingpdf" and "All" are active even
    // with an empty list. Names are compared whole, so including "Intro" does not activate
    // "Introduction".
    struct Case {
        int preprocessor;
        const char* section;
        const char* included;
        int active;
    } cases[] = {
        {1, "", "", 1},
        {0, "Intro", "", 1},
        {1, "Intro", "", 0},
        {1, "Intro", "Body,ALL", 1},
        {1, "Intro", "Body", 0},
        {1, "Intro", "body,INTRO", 1},
        {1, "makingpdf", "", 1},
        {1, "All", "", 1},
        {1, "Introduction", "Intro", 0},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.usePreprocessor.SetValue(c.preprocessor);
        policies.SetSectionName(String(c.section));
        policies.includedSections.AddFields(String(c.included), ",");
        EXPECT_EQ(c.active, policies.IsCurrentSectionActive()) << c.section << " / " << c.included;
    }
}

TEST(FCFileStateTest, BulletCharactersWithoutAContext) {
    FC policies;
    // Bytes above 0x7F are negative where plain char is signed, so both lists include such values
    // as well as ASCII.
    for (char ch : {'*', '-', '+', '#', '\xB7', '\x95'}) {
        EXPECT_EQ(1, policies.IsBulletChar(ch)) << ch;
    }
    for (char ch : {'a', 'Z', '5', '!', '(', ')', '<', '>', '[', ']', '{', '|', '}', '\xB3'}) {
        EXPECT_EQ(0, policies.IsBulletChar(ch)) << ch;
    }
}

TEST(FCFileStateTest, AtMostSixBulletCharactersAreHeld) {
    FC policies;
    policies.bulletsExpected = 0;
    // Eight characters are offered and six are held: index 5 holds '^', and the last two, '%' and
    // '$', are dropped.
    policies.bulletPointCharacters.SetText("*+#=~^%$");
    EXPECT_EQ(1, policies.UpdateBulletChars());
    EXPECT_EQ(6, policies.bulletCharCount);
    EXPECT_EQ('^', policies.bulletChars[5]);
    EXPECT_EQ(1, policies.bulletsExpected);
    // An empty text does not clear the earlier set; the count stays at 6.
    policies.bulletPointCharacters.SetText("");
    policies.UpdateBulletChars();
    EXPECT_EQ(6, policies.bulletCharCount);
}

TEST(FCFileStateTest, IndentLevels) {
    // The level is the index of the last position not beyond the column. With 0, 8, 16, column 10
    // lies past 8 and gives 1, while column 16 matches exactly and gives 2. A column before the
    // first position, such as 2 against 4, gives 0 rather than a negative level.
    struct Case {
        int count;
        int positions[6];
        int column;
        int level;
    } cases[] = {
        {3, {0, 8, 16, -1, -1, -1}, 10, 1},  {6, {0, 4, 8, 12, 16, 20}, 40, 5},
        {3, {0, 8, 16, -1, -1, -1}, 0, 0},   {3, {0, 8, 16, -1, -1, -1}, 16, 2},
        {1, {0, -1, -1, -1, -1, -1}, 30, 0}, {2, {4, 8, -1, -1, -1, -1}, 2, 0},
    };
    for (const Case& c : cases) {
        FC policies;
        // The count bounds the search. The -1 entries are filler, and reading them would break the
        // ascending order of the positions.
        policies.indentPositionCount = c.count;
        for (int i = 0; i < 6; ++i) {
            policies.indentPositions[i] = c.positions[i];
        }
        EXPECT_EQ(c.level, policies.GetIndentLevel(c.column)) << c.column;
    }
}

TEST(FCFileStateTest, PolicyFileNamesWithoutASpecification) {
    // The input's extension is replaced by ".pol" and the output directory takes the place of its
    // folder. An explicit policy name is used unchanged, so "mine.pol" does not land in "out/".
    struct Case {
        const char* input;
        const char* outputDirectory;
        const char* outputPolicyName;
        const char* expected;
    } cases[] = {
        {"docs/report.txt", "", "", "docs/report.pol"},
        {"report.txt", "", "", "report.pol"},
        {"docs/report.txt", "out", "", "out/report.pol"},
        {"docs/report.txt", "out/", "", "out/report.pol"},
        {"docs/report.txt", "out", "mine.pol", "mine.pol"},
    };
    for (const Case& c : cases) {
        FC policies;
        policies.outputDirectory.SetText(c.outputDirectory);
        policies.outputPolicyFilename.SetText(c.outputPolicyName);
        policies.MakePolicyFileName(c.input);
        EXPECT_STREQ(c.expected, policies.policyFileName.GetText()) << c.input;
    }
}

} // namespace
} // namespace vpg
