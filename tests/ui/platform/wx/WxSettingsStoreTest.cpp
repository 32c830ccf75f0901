/*
 * Checks the settings store through real files in a temporary folder: what it reads, what it
 * skips, what it writes back and what it reports on failure. The tests follow the store's own
 * cycle of Load, Read or Write, then Save, and open a second store on the same path to prove that
 * the values reached the disk. The wx library is initialised once around all of them by a global
 * googletest environment.
 */
#include "ui/platform/wx/WxSettingsStore.h"
#include "tests/foundation/TemporaryFolder.h"
#include "ui/platform/WholeFile.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace vpg {
namespace {

class ToolkitBase : public ::testing::Environment {
    void SetUp() override { wxInitialize(); }
    void TearDown() override { wxUninitialize(); }
};
// Registered while static objects are initialised, so it is in place before the tests run.
// googletest takes ownership of the object, which is why it is never deleted here.
const auto* const toolkitBase = ::testing::AddGlobalTestEnvironment(new ToolkitBase);

// The marker stays in place when the store does not set the value, which tells an absent key from
// one stored as an empty text.
std::string Read(const WxSettingsStore& store, const std::string& key) {
    std::string value = "<missing>";
    store.Read(key, value);
    return value;
}

std::string FileOf(const std::string& path) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// Values as the settings hold them: what goes in comes out, byte for byte.
const std::pair<std::string, std::string> kValues[] = {
    {"/Dialogs/Status/Left", "-1 "},
    {"/InputFile/Delimter", "\t"},
    {"/CurrentDir", " /home/u/My Files/\\x \"quoted\"\\"},
    {"/BrowserCommand", "$HOME/bin/browse --new-window"},
    {"/Policy/MRU00", "/home/u/caf\xe9/\xff\xfe.pol"},
    {"/Policy/MRU01", ""},
    {"/HTMLDoco", std::string(1 << 20, 'v')},
};

TEST(WxSettingsStoreTest, ValuesRoundTripByteForByteAndSoDoesTheFile) {
    TemporaryFolder folder;
    const std::string path = (folder.GetPath() / "config/velupage/settings.ini").string();
    WxSettingsStore store(path);
    const SettingsLoadReport fresh = store.Load();
    EXPECT_EQ(fresh.skippedLines, 0);
    EXPECT_FALSE(fresh.unreadable);
    EXPECT_EQ(Read(store, "/CurrentDir"), "<missing>");
    for (const auto& [key, value] : kValues) {
        store.Write(key, value);
    }
    // Starts at a value other than 0, so the check below proves that a successful Save sets it.
    int error = -1;
    ASSERT_TRUE(store.Save(error));
    EXPECT_EQ(error, 0);
    // The folder made for it is the user's alone.
    struct stat status;
    // stat also reports the file type in st_mode; the mask 0777 leaves just the permission bits.
    ASSERT_EQ(stat((folder.GetPath() / "config/velupage").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    WxSettingsStore again(path);
    EXPECT_EQ(again.Load().skippedLines, 0);
    for (const auto& [key, value] : kValues) {
        EXPECT_EQ(Read(again, key), value) << key;
    }
    // Saving what was just loaded must give the same bytes, so repeated runs do not slowly alter
    // the file.
    const std::string first = FileOf(path);
    ASSERT_TRUE(again.Save(error));
    EXPECT_EQ(FileOf(path), first);
}

TEST(WxSettingsStoreTest, AHandWrittenFileKeepsEveryUsableValue) {
    TemporaryFolder folder;
    const std::string big(1 << 20, 'b');
    const std::string path = folder.Write("settings.ini", "junk line\r\n"
                                                          "=x\r\n"
                                                          "[dialogs/STATUS]\r\n"
                                                          "left=-12345678901 \r\n"
                                                          "Top=7\t\r\n"
                                                          "[Bad[Group]\n"
                                                          "Lost=1\n"
                                                          "[Languages]\n"
                                                          "Language=Fran\xe7"
                                                          "ais \n"
                                                          "LanguageFile=$HOME/lng/x.lng\n"
                                                          "[HTMLDoco]\n"
                                                          "Big=" +
                                                              big + "\n");
    WxSettingsStore store(path);
    // The four are "junk line", "=x" with its empty key, the malformed heading "[Bad[Group]" and
    // "Lost=1", which is dropped because it stands under that heading.
    EXPECT_EQ(store.Load().skippedLines, 4);
    // The number is too large for 32 bits and survives as text. The CR of the line end is removed,
    // but the blank before it belongs to the value.
    EXPECT_EQ(Read(store, "/Dialogs/Status/Left"), "-12345678901 ");
    EXPECT_EQ(Read(store, "/Dialogs/Status/Top"), "7\t");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ais" is one.
    EXPECT_EQ(Read(store, "/Languages/Language"), "Fran\xe7"
                                                  "ais ");
    EXPECT_EQ(Read(store, "/Languages/LanguageFile"), "$HOME/lng/x.lng");
    EXPECT_EQ(Read(store, "/HTMLDoco/Big"), big);
    EXPECT_EQ(Read(store, "/Bad/Lost"), "<missing>");
    // Writing a key spelled in another case changes the one setting.
    store.Write("/DIALOGS/status/LEFT", "5 ");
    int error = 0;
    ASSERT_TRUE(store.Save(error));
    WxSettingsStore again(path);
    // Nothing is skipped this time, so Save did not carry the four unusable lines over into the
    // new file.
    EXPECT_EQ(again.Load().skippedLines, 0);
    EXPECT_EQ(Read(again, "/Dialogs/Status/Left"), "5 ");
    EXPECT_EQ(Read(again, "/Languages/Language"), "Fran\xe7"
                                                  "ais ");
    EXPECT_EQ(Read(again, "/HTMLDoco/Big"), big);
}

TEST(WxSettingsStoreTest, AFileThatCannotBeReadIsMovedAside) {
    TemporaryFolder folder;
    const std::string path = (folder.GetPath() / "settings.ini").string();
    std::filesystem::create_directories(path); // a folder cannot be read as a file
    WxSettingsStore store(path);
    const SettingsLoadReport report = store.Load();
    EXPECT_TRUE(report.unreadable);
    EXPECT_EQ(report.errorNumber, EISDIR);
    EXPECT_EQ(report.renamedTo, path + ".bad");
    EXPECT_TRUE(std::filesystem::is_directory(path + ".bad"));
    store.Write("/CurrentDir", "/x");
    int error = 0;
    // Succeeds because Load has renamed the folder to "settings.ini.bad", which leaves the path
    // free for a new file.
    EXPECT_TRUE(store.Save(error));
    // A key directly under the root is written without its leading slash.
    EXPECT_NE(FileOf(path).find("CurrentDir=/x"), std::string::npos);
}

TEST(WxSettingsStoreTest, ASaveThatFailsSaysWhy) {
    TemporaryFolder folder;
    const std::string blocker = folder.Write("velupage", "a file where the folder should be");
    WxSettingsStore store(blocker + "/settings.ini");
    store.Load();
    store.Write("/CurrentDir", "/x");
    int error = 0;
    EXPECT_FALSE(store.Save(error));
    // The parent of the settings file is itself a plain file, so no folder can be made or entered
    // there and the system's reason is ENOTDIR.
    EXPECT_EQ(error, ENOTDIR);
}

} // namespace
} // namespace vpg
