#include "tests/ui/VpgconsFixture.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace vpg {
namespace {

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
}

// A named file that does not exist is reported and fails the run; the files
// that do exist are converted all the same.
TEST_F(VpgconsTest, AMissingFileFailsTheRun) {
    folder.Write("doc.txt", kDocument);
    EXPECT_EQ(1, Run("doc.txt missing.txt"));
    EXPECT_NE(std::string::npos, standardError.find("Unable to locate file \"missing.txt\""));
    EXPECT_TRUE(IsValidPdf("doc.pdf"));
    EXPECT_EQ(1, Run("missing.txt"));
    EXPECT_NE(std::string::npos, standardError.find("Unable to locate file \"missing.txt\""));
    EXPECT_EQ(std::string::npos, standardError.find("Usage"));
}

// The batch holds each file once, however often and under whatever names the
// command line gives it.
TEST_F(VpgconsTest, AFileNamedTwiceIsConvertedOnce) {
    folder.Write("doc.txt", kDocument);
    for (const char* arguments :
         {"doc.txt doc.txt", "doc.txt '*.txt'", "doc.txt ./doc.txt", "'*.txt' ."}) {
        SCOPED_TRACE(arguments);
        std::filesystem::remove(folder.GetPath() / "doc.pdf");
        EXPECT_EQ(0, Run(arguments)) << standardError;
        EXPECT_TRUE(IsValidPdf("doc.pdf"));
        const std::size_t first = standardOutput.find("Processing : ");
        EXPECT_NE(std::string::npos, first);
        EXPECT_EQ(std::string::npos, standardOutput.find("Processing : ", first + 1));
    }
}

// A name that holds wildcard, quote or other pattern characters and names
// an existing file is that file alone: no other file is converted.
TEST_F(VpgconsTest, AnExistingFileIsThatFileWhateverItsName) {
    const char* names[] = {"100%", "a*", "q?", "p|x", "d\"q"};
    for (const char* other : {"100a", "ab", "qq", "px", "dq"}) {
        folder.Write(std::string(other) + ".txt", kDocument);
    }
    for (const char* name : names) {
        SCOPED_TRACE(name);
        folder.Write(std::string(name) + ".txt", kDocument);
        EXPECT_EQ(0, Run("'" + std::string(name) + ".txt'")) << standardError;
        EXPECT_TRUE(IsValidPdf(std::string(name) + ".pdf"));
        int pdfs = 0;
        for (const std::string& entry : folder.Names()) {
            pdfs += entry.ends_with(".pdf") ? 1 : 0;
        }
        EXPECT_EQ(1, pdfs);
        std::filesystem::remove(folder.GetPath() / (std::string(name) + ".pdf"));
    }
}

// An empty file is reported whether or not a log is written; an empty file
// named on its own leaves nothing to convert.
TEST_F(VpgconsTest, EmptyFilesAreReported) {
    folder.Write("a.txt", kDocument);
    folder.Write("e.txt", "");
    EXPECT_EQ(0, Run("'*.txt'"));
    EXPECT_NE(std::string::npos, standardError.find("WARNING: File is empty e.txt"));
    EXPECT_EQ(1, Run("e.txt"));
    EXPECT_NE(std::string::npos, standardError.find("WARNING: File is empty e.txt"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: Files are all empty"));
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

// An output that would be the input is not written: that file fails, and
// the batch goes on with the next one.
TEST_F(VpgconsTest, AnOutputThatIsTheInputIsRefused) {
    for (const char* name : {"set/a.txt", "set/b.txt", "set/c.txt"}) {
        folder.Write(name, kDocument);
    }
    std::filesystem::create_symlink("b.txt", folder.GetPath() / "set/b.pdf");
    EXPECT_EQ(1, Run("/OVERWRITE set"));
    EXPECT_EQ(kDocument, Text("set/b.txt"));
    EXPECT_NE(std::string::npos,
              standardError.find("ERROR: Output file has same name as input file - set/b.txt"));
    EXPECT_EQ(std::string::npos, standardError.find("Failed to complete output pass"));
    EXPECT_TRUE(IsValidPdf("set/a.pdf"));
    EXPECT_TRUE(IsValidPdf("set/c.pdf"));
    EXPECT_NE(std::string::npos, standardError.find("Conversion failed"));
}

// A quoted wildcard is expanded by the program, an unquoted one by the
// shell; absolute paths are files, not qualifiers.
TEST_F(VpgconsTest, WildcardsAndAbsolutePaths) {
    folder.Write("in/a.txt", kDocument);
    folder.Write("in/b.txt", kDocument);
    EXPECT_EQ(1, Run("'in/*.txt' -OUTPUT=out1/"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: Can't open file \"out1/a.pdf\""));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: Can't open output file : check file "
                                                    "isn't already open (No such file or "
                                                    "directory) - out1/a.pdf"));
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

// A log name that leads to a pipe or a device is refused, and the pipe or
// the link to the device is left as it was (it used to be deleted to make
// room for the log); the log goes to velupage.log instead.
TEST_F(VpgconsTest, ALogPathThatIsNoRegularFileIsLeftAlone) {
    folder.Write("doc.txt", kDocument);
    ASSERT_EQ(0, mkfifo((folder.GetPath() / "pipe.log").c_str(), 0644));
    std::filesystem::create_symlink("/dev/null", folder.GetPath() / "device.log");
    for (const char* name : {"pipe.log", "device.log"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, Finish(Start({"/OVERWRITE", std::string("/LOG=") + name, "doc.txt"}), 60));
        EXPECT_NE(std::string::npos,
                  standardOutput.find(std::string("*** Failed to open log file : ") + name));
        EXPECT_NE(std::string::npos, Text("velupage.log").find("Processing : \"doc.txt\""));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder.GetPath() / "pipe.log"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.GetPath() / "device.log"));
}

// A sample policy file written by a run with its own options, read by a
// later run, does not make that run repeat them: it neither falls silent,
// nor writes a log or a policy file of its own, nor sends its output to the
// first run's folder.
TEST_F(VpgconsTest, ASamplePolicyFileDoesNotReplayTheRunThatWroteIt) {
    folder.Write("doc.txt", kDocument);
    std::filesystem::create_directory(folder.GetPath() / "out");
    ASSERT_EQ(0, Run("/LOG=first.log /SILENT /OUTPUT=out/ /SAMPLE_POLICY doc.txt"))
        << standardError;
    const std::string sample = Text("out/doc.pol");
    ASSERT_FALSE(sample.empty());
    for (const char* name : {"Display messages", "Create a log file", "Output log filename",
                             "Output policy file", "Output policy filename", "Output directory",
                             "Input directory", "Generate diagnostics files"}) {
        EXPECT_EQ(std::string::npos, sample.find(std::string("\n") + name)) << name;
    }
    folder.Write("replay.pol", sample);
    EXPECT_EQ(0, Run("replay.pol doc.txt")) << standardError;
    EXPECT_TRUE(IsValidPdf("doc.pdf"));
    EXPECT_NE(std::string::npos, standardOutput.find("Generating PDF file doc.pdf"));
    EXPECT_FALSE(Exists("doc.pol"));
    EXPECT_FALSE(Exists("Velupage.log"));
}

} // namespace
} // namespace vpg
