#include "tests/foundation/NoNewFilesIn.h"
#include "tests/ui/VpgconsFixture.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vpg {
namespace {

// The console program never loses an existing PDF and never leaves half a
// PDF or a temporary file behind: not when it is interrupted, not when
// another program makes the output file meanwhile, not when the disk is
// full or read-only, and not where no temporary file can be made.
class VpgconsOutputSafetyTest : public VpgconsTest {
protected:
    // A text of some megabytes, so that the output pass runs long enough to
    // be caught in the middle.
    static const std::string& LongDocument() {
        static const std::string text = [] {
            std::string lines;
            for (int i = 0; i < 40000; ++i) {
                lines += "Line " + std::to_string(i) +
                         " of a long text that keeps the converter "
                         "busy for a while.\n";
                if (i % 7 == 6) {
                    lines += "\n";
                }
            }
            return lines;
        }();
        return text;
    }

    // Runs the shell commands in a mount namespace of their own (VPG names
    // the program), where a test may mount a small or read-only file
    // system; false when such a namespace cannot be made here.
    bool RunWithOwnMounts(const std::string& commands) {
        if (std::system("unshare -rm true >/dev/null 2>&1") != 0) {
            return false;
        }
        const std::string script = (folder.GetPath() / "script.sh").string();
        folder.Write("script.sh", "cd '" + folder.GetPath().string() + "' || exit 99\nVPG='" +
                                      kProgram + "'\n" + commands + "\n");
        const int status = std::system(("unshare -rm sh '" + script + "'").c_str());
        std::filesystem::remove(script);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// SIGINT, SIGTERM and SIGHUP during the write remove the temporary file and
// end the program as the signal does; even SIGKILL, which leaves its
// temporary file, leaves the old PDF as it was. An output name so long that
// the temporary name must be shortened is no exception.
TEST_F(VpgconsOutputSafetyTest, AnInterruptedRunKeepsTheOldPdf) {
    const std::string longName(246, 'n');
    struct Case {
        std::string name;
        int signal;
    } cases[] = {
        {"big", SIGINT}, {"big", SIGTERM}, {"big", SIGHUP}, {"big", SIGKILL}, {longName, SIGTERM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name.size() << " " << c.signal);
        folder.Write(c.name + ".txt", LongDocument());
        folder.Write(c.name + ".pdf", "old");
        const pid_t program = Start({"/OVERWRITE", c.name + ".txt"});
        ASSERT_TRUE(AwaitTemporaryFile(program)) << standardError;
        kill(program, c.signal);
        EXPECT_EQ(128 + c.signal, Finish(program));
        EXPECT_EQ("old", Text(c.name + ".pdf"));
        EXPECT_EQ(c.signal != SIGKILL, !HasTemporaryFile());
        for (const std::string& entry : folder.Names()) {
            if (entry.find(".vpgtmp-") != std::string::npos) {
                std::filesystem::remove(folder.GetPath() / entry);
            }
        }
    }
    folder.Write(longName + ".txt", kDocument);
    EXPECT_EQ(0, Run("/OVERWRITE " + longName + ".txt"));
    EXPECT_TRUE(IsValidPdf(longName + ".pdf"));
    EXPECT_FALSE(HasTemporaryFile());
}

// Without /OVERWRITE a file that another program makes at the output path
// while the PDF is written is kept, and reported as an existing file.
TEST_F(VpgconsOutputSafetyTest, AFileMadeDuringTheRunIsKept) {
    folder.Write("big.txt", LongDocument());
    const pid_t program = Start({"big.txt"});
    ASSERT_TRUE(AwaitTemporaryFile(program)) << standardError;
    kill(program, SIGSTOP);
    folder.Write("big.pdf", "mine");
    kill(program, SIGCONT);
    EXPECT_EQ(1, Finish(program));
    EXPECT_EQ("mine", Text("big.pdf"));
    EXPECT_NE(std::string::npos, standardError.find("ERROR: File already exists - big.pdf"));
    EXPECT_FALSE(HasTemporaryFile());
}

// A pipe, a device or a folder at the output path is refused at once (a
// pipe used to block the program for ever), with the reason and the name.
TEST_F(VpgconsOutputSafetyTest, AnOutputPathThatIsNoRegularFileIsRefused) {
    std::filesystem::create_directory(folder.GetPath() / "folder.pdf");
    ASSERT_EQ(0, mkfifo((folder.GetPath() / "pipe.pdf").c_str(), 0644));
    std::filesystem::create_symlink("/dev/null", folder.GetPath() / "device.pdf");
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {{"folder", "Is a directory"},
                 {"pipe", "Not a regular file"},
                 {"device", "Not a regular file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(std::string(c.name) + ".txt", kDocument);
        EXPECT_EQ(1, Finish(Start({"/OVERWRITE", std::string(c.name) + ".txt"}), 60));
        EXPECT_NE(std::string::npos,
                  standardError.find(std::string("ERROR: Can't open output file : check file "
                                                 "isn't already open (") +
                                     c.reason + ") - " + c.name + ".pdf"))
            << standardError;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder.GetPath() / "pipe.pdf"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.GetPath() / "folder.pdf"));
}

// A full disk fails the file with the system's reason and the name; the old
// PDF stays and no temporary file is left.
TEST_F(VpgconsOutputSafetyTest, AFullDiskKeepsTheOldPdf) {
    folder.Write("big.txt", LongDocument());
    std::filesystem::create_directory(folder.GetPath() / "out");
    if (!RunWithOwnMounts("mount -t tmpfs -o size=256k tmpfs out || exit 1\n"
                          "printf old > out/big.pdf\n"
                          "\"$VPG\" /OVERWRITE /OUTPUT=out/ big.txt >stdout 2>stderr\n"
                          "echo $? >status; cat out/big.pdf >kept; ls out >listing")) {
        GTEST_SKIP() << "no mount namespace can be made here for a small file system";
    }
    EXPECT_EQ("1\n", Text("status"));
    EXPECT_EQ("old", Text("kept"));
    EXPECT_EQ("big.pdf\n", Text("listing"));
    EXPECT_NE(std::string::npos,
              Text("stderr").find("ERROR: Failed to complete output pass (No space left on "
                                  "device) - out/big.pdf"))
        << Text("stderr");
}

// A read-only file system refuses the output with the system's reason.
TEST_F(VpgconsOutputSafetyTest, AReadOnlyFileSystemKeepsTheOldPdf) {
    folder.Write("doc.txt", kDocument);
    std::filesystem::create_directory(folder.GetPath() / "out");
    if (!RunWithOwnMounts("mount -t tmpfs tmpfs out || exit 1\n"
                          "printf old > out/doc.pdf\n"
                          "mount -o remount,ro out || exit 1\n"
                          "\"$VPG\" /OVERWRITE /OUTPUT=out/ doc.txt >stdout 2>stderr\n"
                          "echo $? >status; cat out/doc.pdf >kept")) {
        GTEST_SKIP() << "no mount namespace can be made here for a read-only file system";
    }
    EXPECT_EQ("1\n", Text("status"));
    EXPECT_EQ("old", Text("kept"));
    EXPECT_NE(std::string::npos, Text("stderr").find("Read-only file system) - out/doc.pdf"))
        << Text("stderr");
}

// Where no temporary file can be made beside the PDF, though the PDF itself
// could be written, the old PDF is never written over in place: the file
// fails with a clear reason.
TEST_F(VpgconsOutputSafetyTest, AFolderWithoutRoomForATemporaryFileIsRefused) {
    folder.Write("doc.txt", kDocument);
    folder.Write("out/doc.pdf", "old");
    NoNewFilesIn locked(folder.GetPath() / "out");
    if (!locked.IsInForce()) {
        GTEST_SKIP() << "this file system cannot forbid new files in a folder";
    }
    EXPECT_EQ(1, Run("/OVERWRITE /OUTPUT=out/ doc.txt"));
    EXPECT_EQ("old", Text("out/doc.pdf"));
    EXPECT_NE(std::string::npos,
              standardError.find("(No temporary file can be made in its folder: "))
        << standardError;
    EXPECT_NE(std::string::npos, standardError.find(") - out/doc.pdf"));
}

} // namespace
} // namespace vpg
