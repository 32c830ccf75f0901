/*
 * Checks how FileList matches names against wildcards and how it finds files on disk. The wildcard
 * cases need no files, while FileSearchTest builds a real folder tree before each test. Its Search
 * asks FindFiles for index 0, then 1, 2 and so on until the result is 0. Messages pass from the
 * sink through Report into the global list reported, which SetUp empties so that no test sees
 * another's messages.
 */
#include "foundation/FileList.h"
#include "foundation/MessageSink.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vpg {
namespace {

namespace fs = std::filesystem;

// Here '*' takes any run of characters, even none, and '%' takes exactly one; case is ignored. For
// "*.txt" and "readme.txt.txt" the matcher must not settle for the first ".txt", since text still
// follows it.
TEST(FileListTest, MatchWildcard) {
    struct Case {
        const char* wildcard;
        const char* name;
        int expected;
    } cases[] = {
        {"*.txt", "readme.TXT", 1},
        {"*.txt", "readme.txt.bak", 0},
        {"*.txt", "readme.txt.txt", 1},
        {"chap%.txt", "chap1.txt", 1},
        {"chap%.txt", "chap10.txt", 0},
        {"a*", "a", 1},
        {"b*", "ab", 0},
        {"*.*", "readme", 0},
        {"*.*", "readme.md", 1},
        {"*", "anything at all", 1},
        {"READ*", "readme", 1},
        {"%%%", "abc", 1},
        {"%%%", "ab", 0},
        {"*x*", "abxcd", 1},
        {"a?b", "a?b", 0},    // "?b" is not a pattern element
        {"a?.b", "a...b", 1}, // "?." takes a run of punctuation
        {"back\\slash", "Back\\Slash", 1},
        {"", "x", 0},
        {"x", "", 0},
    };
    FileList list;
    for (const Case& c : cases) {
        EXPECT_EQ(list.MatchWildcard(c.wildcard, c.name), c.expected)
            << c.wildcard << " / " << c.name;
    }
    // Only the part after the folder is compared: "docs/" and "other/" differ, yet "a.txt"
    // matches.
    EXPECT_EQ(list.MatchWildcardName("docs/*.txt", "other/a.txt"), 1);
    EXPECT_EQ(list.MatchWildcardName("docs/*.txt", "a.doc"), 0);
}

std::vector<std::string> reported;
void Report(const char* text) {
    reported.push_back(text);
}

// A real folder tree:
//   a.txt  B.TXT  c.doc  empty.txt  link-to-a.txt -> a.txt
//   sub/ (d.txt, deeper/e.txt)  .hidden/ (h.txt)  link-to-sub -> sub
class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends SetUp if there is no temporary folder; otherwise root would be just "/" and the
        // links below would be made there.
        ASSERT_FALSE(temporary.GetPath().empty());
        root = temporary.GetPath().string() + "/";
        for (const char* file :
             {"a.txt", "B.TXT", "c.doc", "sub/d.txt", "sub/deeper/e.txt", ".hidden/h.txt"}) {
            temporary.Write(file, "content\n");
        }
        temporary.Write("empty.txt", "");
        fs::create_symlink(root + "a.txt", root + "link-to-a.txt");
        fs::create_directory_symlink(root + "sub", root + "link-to-sub");
        reported.clear();
        sink.SetReportCallback(Report);
        sink.SetReportingLevel(5);
    }

    std::vector<std::string> Search(const std::string& spec, int subFolders) {
        // Starting at 0 makes the search begin a new list; with another value its files would be
        // added to those found before.
        int folders = 0;
        String out;
        String specification((root + spec).c_str());
        std::vector<std::string> found;
        int more = list.FindFiles(&sink, specification, subFolders, 0, &folders, out);
        for (int i = 1; more; ++i) {
            // The root is cut off because the temporary folder's path is not known to the tests.
            found.push_back(std::string(out.GetText()).substr(root.size()));
            more = list.FindFiles(&sink, specification, subFolders, i, &folders, out);
        }
        return found;
    }

    TemporaryFolder temporary;
    std::string root;
    MessageSink sink;
    FileList list;
};

// empty.txt fits the pattern but is reported and counted apart instead of being listed. Sorting
// ignores case: in byte order B.TXT would come before a.txt.
TEST_F(FileSearchTest, SearchesOneFolder) {
    EXPECT_EQ(Search("*.txt", 0), (std::vector<std::string>{"a.txt", "B.TXT", "link-to-a.txt"}));
    EXPECT_EQ(reported, std::vector<std::string>{"WARNING: File is empty empty.txt"});
    EXPECT_EQ(list.GetEmptyFileCount(), 1);
    EXPECT_EQ(list.GetCount(), 3);
}

// Following link-to-sub would list the files of sub twice. A link to a file is listed like a file.
// The folder count of 2 stands for sub and sub/deeper.
TEST_F(FileSearchTest, SearchesSubFoldersButNotHiddenOnesNorLinkedOnes) {
    EXPECT_EQ(Search("*.txt", 1), (std::vector<std::string>{"a.txt", "B.TXT", "link-to-a.txt",
                                                            "sub/d.txt", "sub/deeper/e.txt"}));
    int folders = 0;
    String out;
    list.FindFiles(&sink, String((root + "*.txt").c_str()), 1, 0, &folders, out);
    EXPECT_EQ(folders, 2);
    EXPECT_EQ(std::string(out.GetText()), root + "a.txt");
}

TEST_F(FileSearchTest, NamedFileAndNoMatch) {
    EXPECT_EQ(Search("c.doc", 0), std::vector<std::string>{"c.doc"});
    // The result carries the name as it is on disk, not as it was asked for.
    EXPECT_EQ(Search("C.DOC", 0), std::vector<std::string>{"c.doc"});
    EXPECT_EQ(Search("*.pdf", 1), std::vector<std::string>{});
    EXPECT_EQ(Search("missing/*.txt", 1), std::vector<std::string>{});
    String out("x");
    // An index past the last match gives 0 and empties the result; the folder count may be null.
    EXPECT_EQ(list.FindFiles(&sink, String((root + "*.doc").c_str()), 0, 5, nullptr, out), 0);
    EXPECT_STREQ(out.GetText(), "");
}

// The count starts at 1, so the second search adds a.txt to the c.doc of the first, which makes 2.
// Clear also resets the number of empty files.
TEST_F(FileSearchTest, LaterSearchesAddWhileTheFolderCountIsSet) {
    int folders = 1;
    String out;
    list.FindFiles(&sink, String((root + "*.doc").c_str()), 0, 0, &folders, out);
    list.FindFiles(&sink, String((root + "a.*").c_str()), 0, 0, &folders, out);
    EXPECT_EQ(list.GetCount(), 2);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetEmptyFileCount(), 0);
}

} // namespace
} // namespace vpg
