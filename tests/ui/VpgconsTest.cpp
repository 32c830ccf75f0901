#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace vpg {
namespace {

// Runs the console program with the arguments (already quoted for the
// shell) in the temporary folder; keeps its standard output and error.
class VpgconsTest : public ::testing::Test {
protected:
    // With a stack limit (in KB) when it is above 0.
    int Run(const std::string& arguments, int stackLimit = 0) {
        std::string out = (folder.GetPath() / "stdout.txt").string();
        std::string err = (folder.GetPath() / "stderr.txt").string();
        std::string limit =
            stackLimit > 0 ? "ulimit -s " + std::to_string(stackLimit) + " && " : std::string();
        std::string command = limit + "cd '" + folder.GetPath().string() +
                              "' && '" VPG_BINARY_DIR "/vpgcons' " + arguments + " >'" + out +
                              "' 2>'" + err + "'";
        int status = std::system(command.c_str());
        standardOutput = Read(out);
        standardError = Read(err);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    bool Exists(const std::string& name) const {
        return std::filesystem::exists(folder.GetPath() / name);
    }

    std::string Text(const std::string& name) const {
        return Read((folder.GetPath() / name).string());
    }

    // qpdf finds no fault in the file.
    bool IsValidPdf(const std::string& name) const {
        std::string command =
            "qpdf --check '" + (folder.GetPath() / name).string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    static constexpr const char* kDocument = "Title of the text\n"
                                             "\n"
                                             "1. Introduction\n"
                                             "\n"
                                             "Every line of the text reaches the PDF.\n";

    TemporaryFolder folder;
    std::string standardOutput;
    std::string standardError;
};

TEST_F(VpgconsTest, ConvertsAFileToAValidPdf) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(0, Run("doc.txt"));
    ASSERT_TRUE(Exists("doc.pdf"));
    EXPECT_TRUE(IsValidPdf("doc.pdf"));
    EXPECT_EQ(0u, Text("doc.pdf").find("%PDF-1.3\r\n"));
    EXPECT_NE(std::string::npos, standardOutput.find("Generating PDF file doc.pdf"));
}

// The program's large objects live on the heap: a whole conversion with its
// listings runs within a stack of 128 KB.
TEST_F(VpgconsTest, ConvertsWithinASmallStack) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(0, Run("/OVERWRITE /LIST /SAMPLE_POLICY doc.txt", 128)) << standardError;
    EXPECT_TRUE(IsValidPdf("doc.pdf"));
}

TEST_F(VpgconsTest, HelpPrintsTheUsage) {
    for (const char* help : {"/HELP", "-h", "--help", "'/?'", "-he"}) {
        SCOPED_TRACE(help);
        EXPECT_EQ(0, Run(help));
        EXPECT_EQ(0u, standardOutput.find("This is the console vesion of Velupage 0.9.0.9\n"));
        EXPECT_NE(std::string::npos, standardOutput.find("   /OVERWRITE"));
    }
}

TEST_F(VpgconsTest, UsageErrorsGiveStatusTwo) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(2, Run("doc.txt /NOSUCH"));
    EXPECT_NE(std::string::npos,
              standardOutput.find("*** Unrecognised, ambiguous or repeated qualifiers : /NOSUCH"));
    EXPECT_FALSE(Exists("doc.pdf"));
    EXPECT_EQ(2, Run("/LOGX doc.txt"));
    EXPECT_NE(std::string::npos, standardOutput.find("Illegal Qualifier : /LOGX"));
    EXPECT_EQ(2, Run(""));
    EXPECT_NE(std::string::npos, standardError.find("Usage : vpgcons"));
    EXPECT_EQ(2, Run("missing.txt"));
    EXPECT_NE(std::string::npos, standardError.find("Unable to locate file \"missing.txt\""));
}

// An existing output is kept unless /OVERWRITE is given; the file fails.
TEST_F(VpgconsTest, ExistingOutputNeedsOverwrite) {
    folder.Write("doc.txt", kDocument);
    folder.Write("doc.pdf", "old");
    EXPECT_EQ(1, Run("doc.txt"));
    EXPECT_EQ("old", Text("doc.pdf"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: File already exists - doc.pdf"));
    EXPECT_NE(std::string::npos, standardError.find("/OVERWRITE"));
    EXPECT_EQ(0, Run("-OVERWRITE doc.txt"));
    EXPECT_TRUE(IsValidPdf("doc.pdf"));
}

// The batch stops at the first file that fails: the files after it are not
// converted.
TEST_F(VpgconsTest, AFailingFileEndsTheBatch) {
    for (const char* name : {"set/a.txt", "set/b.txt", "set/c.txt"}) {
        folder.Write(name, kDocument);
    }
    folder.Write("set/b.pdf", "old");
    EXPECT_EQ(1, Run("set"));
    EXPECT_TRUE(IsValidPdf("set/a.pdf"));
    EXPECT_EQ("old", Text("set/b.pdf"));
    EXPECT_FALSE(Exists("set/c.pdf"));
    EXPECT_EQ(std::string::npos, standardOutput.find("Processing : \"c.txt\""));
}

TEST_F(VpgconsTest, AnOutputThatIsTheInputIsRefused) {
    folder.Write("doc.txt", kDocument);
    std::filesystem::create_symlink("doc.txt", folder.GetPath() / "link.pdf");
    EXPECT_EQ(1, Run("/OVERWRITE /OUTPUT=link.pdf doc.txt"));
    EXPECT_EQ(kDocument, Text("doc.txt"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: Output file has same name as input"));
}

// A quoted wildcard is expanded by the program, an unquoted one by the
// shell; absolute paths are files, not qualifiers.
TEST_F(VpgconsTest, WildcardsAndAbsolutePaths) {
    folder.Write("in/a.txt", kDocument);
    folder.Write("in/b.txt", kDocument);
    EXPECT_EQ(1, Run("'in/*.txt' -OUTPUT=out1/"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: Can't open file \"out1/a.pdf\""));
    std::filesystem::create_directory(folder.GetPath() / "out1");
    EXPECT_EQ(0, Run("'in/*.txt' -OUTPUT=out1/"));
    EXPECT_TRUE(IsValidPdf("out1/a.pdf"));
    EXPECT_TRUE(IsValidPdf("out1/b.pdf"));
    std::string absolute = (folder.GetPath() / "in").string();
    std::filesystem::create_directory(folder.GetPath() / "out2");
    EXPECT_EQ(0, Run(absolute + "/*.txt '-OUTPUT=" + (folder.GetPath() / "out2").string() + "/'"));
    EXPECT_TRUE(IsValidPdf("out2/a.pdf"));
    EXPECT_TRUE(IsValidPdf("out2/b.pdf"));
}

TEST_F(VpgconsTest, FoldersWithSubfoldersAndTree) {
    folder.Write("docs/top.txt", kDocument);
    folder.Write("docs/sub/inner.txt", kDocument);
    // /TREE needs /SUBFOLDERS, written before or after it.
    struct Case {
        const char* qualifiers;
        const char* output;
    } cases[] = {{"/SUBFOLDERS /TREE", "tree"}, {"-tree -sub", "tree2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifiers);
        EXPECT_EQ(0, Run(std::string(c.qualifiers) + " -OUTPUT=" + c.output + "/ docs"));
        EXPECT_TRUE(IsValidPdf(std::string(c.output) + "/top.pdf"));
        EXPECT_TRUE(IsValidPdf(std::string(c.output) + "/sub/inner.pdf"));
        EXPECT_EQ(std::string::npos, standardOutput.find("/tree has no effect"));
    }
}

// A batch of more than 100 files shows only messages of level 9 and 10: the
// level-8 warning of each file is no longer shown.
TEST_F(VpgconsTest, LargeBatchesAreQuiet) {
    folder.Write("numbered.pol", "Expect Numbered Headings                  : Yes\n");
    const std::string warning = "WARNING: Failed to find any numbered headings";
    for (int count : {100, 101}) {
        SCOPED_TRACE(count);
        std::string batch = "batch" + std::to_string(count);
        for (int i = 1; i <= count; ++i) {
            folder.Write(batch + "/f" + std::to_string(i) + ".txt", "Plain text\n");
        }
        EXPECT_EQ(0, Run("numbered.pol " + batch));
        EXPECT_TRUE(Exists(batch + "/f" + std::to_string(count) + ".pdf"));
        EXPECT_EQ(count == 100, standardError.find(warning) != std::string::npos);
    }
}

TEST_F(VpgconsTest, ConsoleWritesThePdfToTheStandardOutput) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(0, Run("/CONSOLE doc.txt"));
    EXPECT_EQ(0u, standardOutput.find("%PDF-1.3\r\n"));
    EXPECT_NE(std::string::npos, standardOutput.find("%%EOF"));
    EXPECT_NE(std::string::npos, standardError.find("---- Making First Pass ----"));
    EXPECT_FALSE(Exists("doc.pdf"));
}

TEST_F(VpgconsTest, LogListingAndStatisticsFiles) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(0, Run("/LOG=run.log /LIST doc.txt"));
    std::string log = Text("run.log");
    EXPECT_NE(std::string::npos, log.find("---- Starting Output pass ----"));
    EXPECT_TRUE(Exists("doc.lis1"));
    EXPECT_TRUE(Exists("doc.lis"));
    EXPECT_FALSE(Exists("doc.stats"));
    // Beside an input in a folder below the current one.
    folder.Write("sub/doc.txt", kDocument);
    EXPECT_EQ(0, Run("/LIST /SAMPLE_POLICY sub/doc.txt"));
    for (const char* name : {"sub/doc.lis1", "sub/doc.lis", "sub/doc.pol", "sub/doc.pdf"}) {
        EXPECT_TRUE(Exists(name)) << name;
    }
    EXPECT_NE(std::string::npos, standardOutput.find("Generating diagnostics file sub/doc.lis1"));
    // A log name that is the input falls back to velupage.log.
    EXPECT_EQ(0, Run("/OVERWRITE /LOG=doc.txt doc.txt"));
    EXPECT_EQ(kDocument, Text("doc.txt"));
}

} // namespace
} // namespace vpg
