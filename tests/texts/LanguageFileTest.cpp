/*
 * Tests writing text tables to a language file and reading such files back, using real files in a
 * temporary folder. The fixture supplies an English table set as the source for exports, and the
 * tests import into table sets of their own. A line's id joins table and index: each kind of table
 * has its own block of 5000 ids. SwitchAll matters before an import, to give the tables known
 * texts, and after it, to show which imported texts outlast a change of language.
 */
#include "texts/LanguageFileExport.h"
#include "texts/LanguageFileImport.h"

#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace vpg {
namespace {

using namespace std::string_literals;

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The lines of a file written with CR LF; a line end of any other form fails.
std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass cuts out the text before the next CR LF and goes on two bytes after it.
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        // The search splits at whole CR LF pairs only, so a lone CR or LF would be left inside a
        // line and is caught here.
        EXPECT_EQ(std::string::npos, lines.back().find_first_of("\r\n")) << lines.back();
        start = end + 2;
    }
    // Bytes after the last CR LF would not be in any returned line, so they must not exist.
    EXPECT_EQ(bytes.size(), start) << "the last line has no CR LF";
    return lines;
}

// Works for ids from 0 to 19999, as the array has four kinds: 5265 / 5000 is 1, a tool tip, and
// 15072 / 5000 is 3, a message. The order of the array is therefore the order of the id blocks.
TextTableKind KindOfId(int id) {
    const TextTableKind kinds[] = {TextTableKind::Ui, TextTableKind::ToolTips, TextTableKind::Menus,
                                   TextTableKind::Messages};
    return kinds[id / 5000];
}

// Switches all four tables together, so that no kind stays in another language. In these tests 1
// is English, and -1 keeps the texts that an import has set.
void SwitchAll(TextTableSet& tables, int code) {
    for (TextTableKind kind : {TextTableKind::ToolTips, TextTableKind::Menus,
                               TextTableKind::Messages, TextTableKind::Ui}) {
        tables.Get(kind).SwitchLanguage(code);
    }
}

// GoogleTest builds a new fixture for each test, so files and table changes do not carry over from
// one test to the next.
class LanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override { SwitchAll(english_, 1); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A test that
    // needs two exports side by side must give them different names.
    std::string Export(const TextTableSet& tables, const std::string& name = "texts.lng") {
        const std::string path = (folder_.GetPath() / name).string();
        EXPECT_EQ(1, ExportLanguageFile(tables, path.c_str()));
        return path;
    }

    TemporaryFolder folder_;
    TextTableSet english_;
};

TEST_F(LanguageFileTest, TheEnglishExportHasItsSectionsGroupsAndLines) {
    // The total is 196 heading lines plus 533 entries, which makes 729.
    const std::vector<std::string> lines = CrLfLines(ReadFile(Export(english_)));
    // 196 lines open the 62 groups; 531 entry lines, and messages 72 and 73.
    ASSERT_EQ(729u, lines.size());
    EXPECT_EQ((std::vector<std::string>{"!", "!- [All] About box", "!", "3  : About ZZPRODZZ"}),
              std::vector<std::string>(lines.begin(), lines.begin() + 4));
    std::map<int, int> entriesPerSection; // by the thousands of the id
    std::set<int> ids;
    int headings = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line[0] == '!') {
            // Counts a group at its opening bare "!": a titled comment line must follow, and the
            // line above must not be a comment. The closing "!" of the same group has the title
            // above it, so the group counts once.
            headings += line == "!" && i + 1 < lines.size() && lines[i + 1] != "!" &&
                        lines[i + 1][0] == '!' && (i == 0 || lines[i - 1][0] != '!');
            continue;
        }
        // stoi stops at the first character that is not a digit, so it reads just the id in front
        // of the colon. A line without a number would throw and fail the test.
        const int id = std::stoi(line);
        EXPECT_TRUE(ids.insert(id).second) << line;
        // rfind with position 0 tests for a prefix. The protected form "15070  ::" passes too,
        // since it begins with the same characters.
        EXPECT_EQ(0u, line.rfind(std::to_string(id) + "  :", 0)) << line;
        ++entriesPerSection[id / 5000];
    }
    EXPECT_EQ(62, headings);
    // Keys are the id blocks 0 to 3; the four counts add up to the 533 entries that the import
    // test expects.
    EXPECT_EQ((std::map<int, int>{{0, 240}, {1, 121}, {2, 81}, {3, 91}}), entriesPerSection);
    // The export leaves these three indexes out, although an import accepts 15000.
    EXPECT_EQ(0u, ids.count(0));
    EXPECT_EQ(0u, ids.count(15000));
    EXPECT_EQ(0u, ids.count(15118));

    // Looking lines up in a set compares them whole, so trailing blanks count, as in the "33  : "
    // line.
    const std::set<std::string> exact(lines.begin(), lines.end());
    for (const char* line :
         {"33  : ", "!- [Velucore] Analysis properties sheet ",
          "!- [All] Settings->Policy files properties sheet", "!- [All] Sheet titles",
          "5265  : Location of the HTML doco on the local disk (file vpgdoco.html)",
          "10185  : Skimmord - HTML to text converter and markup remover",
          "15070  :: \\x20   Opening ffffff instead", "!  \"*.ext\" extension type",
          "! Link Dictionary",
          "!= Data Values =========================", "15072  : Can't write file \"ffffff\"",
          "15073  : nnn lines of \"ffffff\" were not used"}) {
        EXPECT_EQ(1u, exact.count(line)) << line;
    }
}

TEST_F(LanguageFileTest, AnEnglishExportReadBackExportsTheSameBytes) {
    const std::string first = Export(english_, "first.lng");
    TextTableSet tables;
    const LanguageFileImport imported = ImportLanguageFile(tables, first.c_str());
    EXPECT_TRUE(imported.opened);
    // Every entry line of the export must be taken: 240 + 121 + 81 + 91 = 533.
    EXPECT_EQ(533, imported.entriesSet);
    EXPECT_EQ(0, imported.linesNotUsed);
    // These tables were never switched to English, so the second export can only show what the
    // import put there.
    SwitchAll(tables, -1);
    EXPECT_EQ(ReadFile(first), ReadFile(Export(tables, "second.lng")));
    // The file itself supplies the ids to compare, so entries that an export leaves out are not
    // expected to match.
    for (const std::string& line : CrLfLines(ReadFile(first))) {
        if (line[0] == '!') {
            continue;
        }
        const int id = std::stoi(line);
        const TextTable& original = english_.Get(KindOfId(id));
        const TextTable& readBack = tables.Get(KindOfId(id));
        const int index = id - LanguageFileIdBase(KindOfId(id));
        EXPECT_STREQ(original.GetText(index), readBack.GetText(index)) << id;
        EXPECT_EQ(original.GetCodePage(index), readBack.GetCodePage(index)) << id;
    }
}

TEST_F(LanguageFileTest, EveryTextSurvivesTheRoundTrip) {
    // The last text mixes a valid UTF-8 pair with a lone \xE9. That keeps the file as a whole from
    // being taken for UTF-8, so its bytes come back unchanged as Windows-1252.
    const std::string texts[] = {
        "Achtung! Fertig!",
        "  blanks at both ends\t",
        "es: marked at the start",
        "\"quoted\" start",
        ":: like a protected line",
        "\\x21 looks like an escape",
        "a\\nb \\\\ c",
        "\xC3\xA9\xE9",
    };
    // Entries that the file carries: user-interface texts 3 to 10, message
    // texts 1 to 6, 8 and 9, tool tips 1 to 8.
    const int messages[] = {1, 2, 3, 4, 5, 6, 8, 9};
    TextTableSet tables;
    SwitchAll(tables, 1);
    for (int i = 0; i < 8; ++i) {
        // The same eight texts go through three kinds of table because their rules differ:
        // messages decode \n in the plain form, and user-interface texts change their markers.
        tables.ui.SetEntry(3 + i, texts[i].c_str(), CodePage::Windows1252);
        tables.messages.SetEntry(messages[i], texts[i].c_str(), CodePage::Windows1252);
        tables.toolTips.SetEntry(1 + i, texts[i].c_str(), CodePage::Windows1252);
    }
    // Holds real line breaks in both orders and a literal backslash n, which must not be confused
    // on the way back.
    tables.messages.SetEntry(70, "\n\r line breaks \r\n\\n", CodePage::Windows1252);
    TextTableSet readBack;
    SwitchAll(readBack, 1);
    ImportLanguageFile(readBack, Export(tables).c_str());
    for (int i = 0; i < 8; ++i) {
        // Only the user-interface table shows the leading "es:" as "**:"; the other two return the
        // text as it was set.
        const std::string ui = i == 2 ? "**: marked at the start" : texts[i];
        EXPECT_EQ(ui, readBack.ui.GetText(3 + i));
        EXPECT_EQ(texts[i], readBack.messages.GetText(messages[i]));
        EXPECT_EQ(texts[i], readBack.toolTips.GetText(1 + i));
    }
    EXPECT_STREQ("\n\r line breaks \r\n\\n", readBack.messages.GetText(70));
}

TEST_F(LanguageFileTest, ImportSetsEveryIdRangeAndCountsWhatItCannotUse) {
    const std::string path = folder_.Write(
        "ranges.lng",
        "! comment\r\n\r\n   \r\n0 : zero\r\n1 : one\r\n999 : last\r\n1000 : beyond\r\n"
        "4999 : beyond\r\n5000 : tip zero\r\n5544 : tip last\r\n5545 : beyond\r\n"
        "10000 : menu zero\r\n10209 : menu last\r\n10210 : beyond\r\n15000 : message zero\r\n"
        "15119 : message last\r\n15120 : beyond\r\n-4 : negative\r\nno number\r\n"
        "99999999999999999999 : huge\r\n60 : first\r\n60 : second\r\n5012 : Reset tip\r\n");
    TextTableSet tables;
    SwitchAll(tables, 1);
    const LanguageFileImport imported = ImportLanguageFile(tables, path.c_str());
    // The eleven are 1, 999, 5000, 5544, 10000, 10209, 15000, 15119, 60 twice and 5012. A repeated
    // id counts each time, and its last line wins.
    EXPECT_EQ(11, imported.entriesSet);
    // The nine are 0, 1000, 4999, 5545, 10210, 15120, -4, the line without a number and the huge
    // number. Comments and blank lines are in neither count. Id 0 is refused, while index 0 of the
    // other three tables can be set.
    EXPECT_EQ(9, imported.linesNotUsed);
    struct Expected {
        TextTableKind kind;
        int index;
        const char* text;
    } expected[] = {
        {TextTableKind::Ui, 0, ""},
        {TextTableKind::Ui, 1, "one"},
        {TextTableKind::Ui, 999, "last"},
        {TextTableKind::ToolTips, 0, "tip zero"},
        {TextTableKind::ToolTips, 544, "tip last"},
        {TextTableKind::Menus, 0, "menu zero"},
        {TextTableKind::Menus, 209, "menu last"},
        {TextTableKind::Messages, 0, "message zero"},
        {TextTableKind::Messages, 119, "message last"},
        {TextTableKind::Ui, 60, "second"},
        {TextTableKind::ToolTips, 12, "Reset tip"},
    };
    for (const Expected& e : expected) {
        EXPECT_STREQ(e.text, tables.Get(e.kind).GetText(e.index)) << e.index;
    }

    // The switch to -1 keeps them; a built-in language refills what it names.
    SwitchAll(tables, -1);
    EXPECT_STREQ("second", tables.ui.GetText(60));
    SwitchAll(tables, 1);
    // English has its own text for 60 but none for 999 or tip 12, so only the first import is
    // overwritten.
    EXPECT_STREQ("Bullets", tables.ui.GetText(60));
    EXPECT_STREQ("last", tables.ui.GetText(999));
    EXPECT_STREQ("Reset tip", tables.toolTips.GetText(12));
}

TEST_F(LanguageFileTest, OnlyUserInterfaceTextsShowTheirMarkersAtOnce) {
    const std::string path = folder_.Write(
        "marked.lng", "60 : es: Bullets\n5001 : es: Start\n10010 : es: &File\n15001 : es: None\n"
                      "61 : Altri (es: \"=\")\n");
    TextTableSet tables;
    SwitchAll(tables, 1);
    ImportLanguageFile(tables, path.c_str());
    EXPECT_STREQ("**: Bullets", tables.ui.GetText(60));
    // A marker counts only at the start of a text; the same letters further in stay.
    EXPECT_STREQ("Altri (es: \"=\")", tables.ui.GetText(61));
    EXPECT_STREQ("es: Start", tables.toolTips.GetText(1));
    EXPECT_STREQ("es: &File", tables.menus.GetText(10));
    EXPECT_STREQ("es: None", tables.messages.GetText(1));
    SwitchAll(tables, -1);
    // The switch to -1 must not turn the marker into "**:" either.
    EXPECT_STREQ("es: Start", tables.toolTips.GetText(1));
}

TEST_F(LanguageFileTest, AFileThatCannotBeReadChangesNothing) {
    TextTableSet tables;
    SwitchAll(tables, 1);
    const std::string missing = (folder_.GetPath() / "missing.lng").string();
    const LanguageFileImport imported = ImportLanguageFile(tables, missing.c_str());
    EXPECT_FALSE(imported.opened);
    EXPECT_EQ(0, imported.entriesSet);
    EXPECT_EQ(1, tables.ui.GetLanguage());
    EXPECT_STREQ("Bullets", tables.ui.GetText(60));
    // On Linux a folder can often be opened for reading and fails only at the first read, so this
    // asks for more than a successful open.
    EXPECT_FALSE(ImportLanguageFile(tables, folder_.GetPath().string().c_str()).opened);
}

TEST_F(LanguageFileTest, TextsComeInTheCodePageOfTheFile) {
    // The code page is chosen for the whole file: one lone \xE4 makes it Windows-1252, and the
    // valid pair in the line before then reads as two characters. Plain ASCII also counts as
    // Windows-1252. The UTF-16 case holds U+041F, which is D0 9F in UTF-8. Its literals are split
    // so that no digit joins the escape before it, and the s suffix keeps the NUL bytes.
    struct Case {
        std::string bytes;
        CodePage codePage;
        std::string utf8;
    } cases[] = {
        {"60 : Aufz\xE4hlungszeichen\n", CodePage::Windows1252, "Aufz\xC3\xA4hlungszeichen"},
        {"60 : Aufz\xC3\xA4hlungszeichen\n", CodePage::Utf8, "Aufz\xC3\xA4hlungszeichen"},
        {"\xEF\xBB\xBF"
         "60 : Bullets\n",
         CodePage::Utf8, "Bullets"},
        {"60 : Bullets\n", CodePage::Windows1252, "Bullets"},
        {"60 : \xC3\xA4\n61 : \xE4\n", CodePage::Windows1252, "\xC3\x83\xC2\xA4"},
        {"\xFF\xFE"
         "6\0"
         "0\0"
         " \0"
         ":\0"
         " \0"
         "\x1F\x04"
         "\r\0"
         "\n\0"s,
         CodePage::Utf8, "\xD0\x9F"},
    };
    for (const Case& c : cases) {
        TextTableSet tables;
        SwitchAll(tables, 1);
        ImportLanguageFile(tables, folder_.Write("page.lng", c.bytes).c_str());
        EXPECT_EQ(c.codePage, tables.ui.GetCodePage(60)) << c.bytes;
        EXPECT_EQ(c.utf8, tables.ui.GetUtf8(60)) << c.bytes;
    }
}

TEST_F(LanguageFileTest, BadInputIsSkippedLineByLine) {
    std::string bytes = "60 : first\r";                  // a lone CR ends a line
    bytes += std::string(1000000, 'x') + "\n";           // a 1 MB line
    bytes += "61 : after the long line\r\r\n";           // CR, then CR LF
    // The s suffix is needed, as a plain literal would end at the NUL when appended.
    bytes += "62 : nul\0byte\n"s;                        // a NUL becomes a blank
    bytes += "\x01\x02\x7F\xFF\xFE junk\n";              // binary junk
    bytes += std::string(20000, 'y') + "\r63 : after\r"; // cut at the limit, then a line
    bytes += "64 : no line end";
    const std::string path = folder_.Write("bad.lng", bytes);
    TextTableSet tables;
    SwitchAll(tables, 1);
    const LanguageFileImport imported = ImportLanguageFile(tables, path.c_str());
    EXPECT_EQ(5, imported.entriesSet);
    // The three are the 1 MB line, the junk and the line of 20000 letters. The blank line made by
    // CR, CR LF is not counted.
    EXPECT_EQ(3, imported.linesNotUsed);
    EXPECT_STREQ("first", tables.ui.GetText(60));
    EXPECT_STREQ("after the long line", tables.ui.GetText(61));
    EXPECT_STREQ("nul byte", tables.ui.GetText(62));
    EXPECT_STREQ("after", tables.ui.GetText(63));
    EXPECT_STREQ("no line end", tables.ui.GetText(64));
}

TEST_F(LanguageFileTest, ALineAtTheLimitIsReadAndOneBeyondItSkipped) {
    const std::string prefix = "60 : ";
    // The limit is 10000 bytes without the line end. The prefix takes 5, which leaves 9995
    // letters; the other line has one more and reaches 10001.
    const std::string atLimit = prefix + std::string(10000 - prefix.size(), 'a');
    const std::string beyond = "61 : " + std::string(10000 - prefix.size() + 1, 'b');
    // Each form of line end is tried, since neither CR nor LF may count towards the limit.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        TextTableSet tables;
        const LanguageFileImport imported = ImportLanguageFile(
            tables,
            folder_.Write("limit.lng", atLimit + end + beyond + end + "62 : c" + end).c_str());
        EXPECT_EQ(2, imported.entriesSet) << end[0];
        EXPECT_EQ(1, imported.linesNotUsed) << end[0];
        EXPECT_EQ(std::string(9995, 'a'), tables.ui.GetText(60));
        // The tables start out empty here, so this shows that the long line was dropped and not
        // stored in part.
        EXPECT_STREQ("", tables.ui.GetText(61));
        EXPECT_STREQ("c", tables.ui.GetText(62));
    }
}

// Only a dot in the last part of the path counts, so the one in "u.v" does not stop the extension.
// A dot at the end does count, and an empty name stays empty.
TEST_F(LanguageFileTest, NamesWithoutADotGetTheExtension) {
    struct Case {
        const char* chosen;
        const char* saved;
    } cases[] = {{"/home/u/german", "/home/u/german.lng"},
                 {"/home/u/german.txt", "/home/u/german.txt"},
                 {"/home/u.v/german", "/home/u.v/german.lng"},
                 {"german.", "german."},
                 {"german", "german.lng"},
                 {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.saved, LanguageFileName(c.chosen)) << c.chosen;
    }
}

TEST_F(LanguageFileTest, AFailedExportLeavesTheOldFile) {
    const std::string path = folder_.Write("old.lng", "60 : old\r\n");
    const std::string missingFolder = (folder_.GetPath() / "no" / "such.lng").string();
    EXPECT_EQ(0, ExportLanguageFile(english_, missingFolder.c_str()));

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. When it
    // is ignored, the write fails with an error that the export can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit, because a process without privileges could not raise the hard
    // one again. The English export is larger than 4096 bytes, so it fails partway.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const int written = ExportLanguageFile(english_, path.c_str());
    // The limit and the signal handler belong to the whole process, so both are restored before
    // the checks and whatever runs after them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(0, written);
    EXPECT_EQ("60 : old\r\n", ReadFile(path));
    int files = 0;
    for ([[maybe_unused]] const auto& file :
         std::filesystem::directory_iterator(folder_.GetPath())) {
        ++files;
    }
    // Only old.lng may remain; a partly written file left next to it would make the count 2.
    EXPECT_EQ(1, files);
}

} // namespace
} // namespace vpg
