/*
 * Checks how a file specification becomes the batch's list of input files, through pattern
 * searches, quoted lists, sub folders and files named outright. Each test writes real files to a
 * temporary folder, calls RunFileList or ConvertNamedFile and reads the result from
 * context.fileLists. The lists grow from call to call, so a test that wants a new batch calls
 * ResetFileLists first.
 */
#include "engine/context/RunFileList.h"
#include "tests/engine/context/ContextFixture.h"
#include "tests/foundation/TemporaryFolder.h"

#include <filesystem>
#include <unistd.h>

namespace vpg {
namespace {

class RunFileListTest : public ContextSinkFixture {
protected:
    RunFileListTest() { context.options.echo = 0; }

    // Copies the names into standard strings, so that whole lists are compared by content and a
    // failure prints both.
    std::vector<std::string> InputNames() const {
        std::vector<std::string> names;
        const StringList& list = context.fileLists.inputNames;
        for (int i = 0; i < list.GetCount(); ++i) {
            names.push_back(list.GetItem(i)->GetText());
        }
        return names;
    }

    TemporaryFolder folder;
    // Must stay below folder, whose path it reads: members are initialised in the order of their
    // declaration. The slash at the end lets a test append a file name directly.
    std::string root = folder.GetPath().string() + "/";
};

TEST_F(RunFileListTest, FilesComeInCaseInsensitiveOrderWithTheirTexts) {
    folder.Write("b.txt", "b\n");
    folder.Write("A.txt", "a\n");
    folder.Write("c.dat", "c\n");
    String specification((root + "*.txt").c_str());
    EXPECT_EQ(1, RunFileList(specification, String("rules.pol"), context));
    std::vector<std::string> expected = {root + "A.txt", root + "b.txt"};
    EXPECT_EQ(expected, InputNames());
    const BatchFileLists& lists = context.fileLists;
    // Items with the same index belong to the same file: item 1 is b.txt, and its specification is
    // the pattern that found it, not its own path.
    EXPECT_STREQ(specification.GetText(), lists.specifications.GetItem(1)->GetText());
    EXPECT_STREQ("rules.pol", lists.policyFileNames.GetItem(0)->GetText());
    EXPECT_STREQ("", lists.companionTexts.GetItem(1)->GetText());
}

TEST_F(RunFileListTest, QuotedEntriesAreSearchedOneByOne) {
    folder.Write("one.txt", "1\n");
    folder.Write("two.txt", "2\n");
    // The text before the first quote is the folder for the entries, and the slash that starts an
    // entry does not double the one that ends root. The files come in the order of the entries,
    // two.txt before one.txt, and are not sorted across them.
    String specification((root + "\"/two.txt\" \"/one.txt\"").c_str());
    RunFileList(specification, String(), context);
    std::vector<std::string> expected = {root + "two.txt", root + "one.txt"};
    EXPECT_EQ(expected, InputNames());
}

TEST_F(RunFileListTest, AnEntryFromTheRootKeepsItsOwnFolder) {
    folder.Write("in/a.txt", "a\n");
    folder.Write("other/b.txt", "b\n");
    // The second entry holds a full path behind its first slash. It must be taken as it stands,
    // since with the folder in/ put before it, it would name no file.
    String specification((root + "in/\"/a.txt\" \"/" + root + "other/b.txt\"").c_str());
    RunFileList(specification, String(), context);
    std::vector<std::string> expected = {root + "in/a.txt", root + "other/b.txt"};
    EXPECT_EQ(expected, InputNames());
}

TEST_F(RunFileListTest, AnExistingFileWithPatternCharactersIsThatFileAlone) {
    folder.Write("a*.txt", "star\n");
    folder.Write("ab.txt", "b\n");
    folder.Write("100%.txt", "percent\n");
    folder.Write("100x.txt", "x\n");
    folder.Write("why?.txt", "question\n");
    folder.Write("a|b.txt", "bar\n");
    for (const char* name : {"a*.txt", "100%.txt", "why?.txt", "a|b.txt"}) {
        // Without this the names of the earlier rounds would stay in the list. The files 100x.txt
        // and ab.txt are there to catch a wrong search: read as patterns, 100%.txt and a*.txt
        // would bring them in too.
        context.ResetFileLists();
        RunFileList(String((root + name).c_str()), String(), context);
        EXPECT_EQ(std::vector<std::string>{root + name}, InputNames()) << name;
    }
    // A pattern that names no file is still a pattern.
    context.ResetFileLists();
    // Here % matches the star of a*.txt as well as the b of ab.txt.
    RunFileList(String((root + "a%.txt").c_str()), String(), context);
    std::vector<std::string> matched = {root + "a*.txt", root + "ab.txt"};
    EXPECT_EQ(matched, InputNames());
    // So is an entry of a list.
    context.ResetFileLists();
    RunFileList(String((root + "\"/a*.txt\"").c_str()), String(), context);
    EXPECT_EQ(std::vector<std::string>{root + "a*.txt"}, InputNames());
}

TEST_F(RunFileListTest, SubFoldersWhenAsked) {
    folder.Write("top.txt", "t\n");
    folder.Write("sub/inner.txt", "i\n");
    String specification((root + "*.txt").c_str());
    RunFileList(specification, String(), context);
    EXPECT_EQ(1u, InputNames().size());
    context.ResetFileLists();
    // The same pattern now reaches into sub as well, where the first call found top.txt alone.
    context.fileLists.subFolders = 1;
    RunFileList(specification, String(), context);
    std::vector<std::string> expected = {root + "sub/inner.txt", root + "top.txt"};
    EXPECT_EQ(expected, InputNames());
}

// The batch holds each file once: a second specification, another name of
// the same file (a hard link) or the same name again adds nothing, until the
// lists are reset for the next batch.
TEST_F(RunFileListTest, EachFileIsInTheBatchOnce) {
    folder.Write("a.txt", "a\n");
    folder.Write("b.txt", "b\n");
    // The link is the same file under a different path, so the check for duplicates cannot go by
    // comparing names.
    std::filesystem::create_hard_link(root + "a.txt", root + "same.dat");
    RunFileList(String((root + "a.txt").c_str()), String(), context);
    // The pattern finds a.txt again and b.txt for the first time, so the list grows by one;
    // same.dat then adds nothing.
    RunFileList(String((root + "*.txt").c_str()), String(), context);
    ConvertNamedFile(context, String((root + "same.dat").c_str()), String());
    EXPECT_EQ((std::vector<std::string>{root + "a.txt", root + "b.txt"}), InputNames());
    context.ResetFileLists();
    // The reset also forgets which files were seen, so the link is accepted now, under the name it
    // was given by.
    ConvertNamedFile(context, String((root + "same.dat").c_str()), String());
    EXPECT_EQ(std::vector<std::string>{root + "same.dat"}, InputNames());
}

// A named file is taken as it is, whatever pattern or quote characters its
// name holds; an empty one is reported and left out, as the search does.
TEST_F(RunFileListTest, ANamedFileIsThatFileAlone) {
    for (const char* name : {"100%.txt", "100a.txt", "a*.txt", "ab.txt", "q\"x.txt", "e.txt"}) {
        // The first letter picks e.txt as the one file without content.
        folder.Write(name, name[0] == 'e' ? "" : "text\n");
    }
    for (const char* name : {"100%.txt", "a*.txt", "q\"x.txt"}) {
        SCOPED_TRACE(name);
        context.ResetFileLists();
        ConvertNamedFile(context, String((root + name).c_str()), String("p.pol"));
        EXPECT_EQ(std::vector<std::string>{root + name}, InputNames());
        // For a named file the specification is its own path, with the special characters
        // unchanged.
        EXPECT_STREQ((root + name).c_str(), context.fileLists.specifications.GetItem(0)->GetText());
    }
    context.ResetFileLists();
    ConvertNamedFile(context, String((root + "e.txt").c_str()), String());
    EXPECT_TRUE(InputNames().empty());
    EXPECT_EQ(1, context.fileLists.GetEmptyFileCount());
}

TEST_F(RunFileListTest, AnUnreadableFirstFileAddsNothing) {
    // The super-user can read a file without any permission bits, so the failure could not be
    // brought about.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the super-user reads every file";
    }
    std::string first = folder.Write("a.txt", "a\n");
    folder.Write("b.txt", "b\n");
    // The file a.txt comes first in the search order, so this makes the first file fail. The
    // readable b.txt behind it is then left out as well, and the log names the pattern, not a.txt.
    std::filesystem::permissions(first, std::filesystem::perms::none);
    RunFileList(String((root + "*.txt").c_str()), String(), context);
    EXPECT_TRUE(InputNames().empty());
    EXPECT_NE(std::string::npos, std::string(context.pendingLogText.GetText())
                                     .find("ERROR: Can't find or open " + root + "*.txt"));
}

TEST_F(RunFileListTest, NothingFoundAddsNothing) {
    // A pattern without a match is not an error: it adds no name and, unlike the unreadable file
    // above, leaves no message.
    RunFileList(String((root + "*.none").c_str()), String(), context);
    EXPECT_TRUE(InputNames().empty());
    EXPECT_EQ(0, context.pendingLogText.GetLength());
}

} // namespace
} // namespace vpg
