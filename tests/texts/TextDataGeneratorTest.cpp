/*
 * Runs the text data generator as a separate program on a small data folder and judges it by its
 * exit status, its printed messages and the C++ source it writes. Generate does the whole run and
 * hands back those three results, so the tests only choose the two message files. One test follows
 * good lines into the source; the other feeds in one fault at a time and expects a message and no
 * source.
 */
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vpg {
namespace {

struct Generated {
    int status;
    std::string messages;
    std::string source;
};

// Runs the build's generator on a data folder holding languages.txt and the
// given English and Russian message files.
Generated Generate(const std::string& english, const std::string& russian) {
    TemporaryFolder folder;
    // Two languages with different code pages let a character be good in one message file and a
    // fault in the other.
    folder.Write("data/languages.txt", "# code folder code page\n1 en 1252\n8 ru 1251\n");
    // Only English gets these tables. The Russian folder holds nothing but its messages, so a
    // status of 0 also shows that a language may lack a table.
    for (const char* table : {"ui.txt", "tooltips.txt", "menus.txt"}) {
        folder.Write(std::string("data/en/") + table, "");
    }
    folder.Write("data/en/messages.txt", english);
    folder.Write("data/ru/messages.txt", russian);
    const std::string output = (folder.GetPath() / "out.cpp").string();
    const std::string command = std::string("'") + VPG_BINARY_DIR + "/vpg_text_data_generator' '" +
                                (folder.GetPath() / "data").string() + "' '" + output + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Generated result{-1, "", ""};
    char buffer[256];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
        result.messages += buffer;
    }
    // pclose waits for the generator to end, so its output is complete before it is read below.
    // release keeps the unique_ptr from closing the pipe a second time.
    result.status = pclose(pipe.release());
    std::ostringstream source;
    // When no file was written this copies nothing and the source stays empty, which the fault
    // test relies on.
    source << std::ifstream(output, std::ios::binary).rdbuf();
    result.source = source.str();
    return result;
}

TEST(TextDataGeneratorTest, WritesEveryTextInItsCodePage) {
    const Generated generated =
        Generate("# comment\n\n1 \"  Caf\xC3\xA9 \"\"!\\n\\r\\t\\\\\\u{20AC}  \"\n",
                 "2 \"\xD0\x9F\xD1\x83\xD1\x81\xD0\xBA\" \t\r\n");
    ASSERT_EQ(0, generated.status) << generated.messages;
    // Special bytes come out as three octal digits: U+20AC is byte 0x80 in code page 1252, hence
    // \200. Both inner quotes are kept, because the text runs to the last quote of the line.
    EXPECT_NE(std::string::npos,
              generated.source.find("{1, \"  Caf\\351 \\042\\042!\\012\\015\\011\\134\\200  \"}"))
        << generated.source;
    // The blank, tab and carriage return behind the closing quote are no part of the text.
    EXPECT_NE(std::string::npos, generated.source.find("{2, \"\\317\\363\\361\\352\"}"))
        << generated.source;
    EXPECT_NE(std::string::npos, generated.source.find("{8, CodePage::Windows1251"));
}

TEST(TextDataGeneratorTest, StopsTheBuildAtAFaultNamingItsLine) {
    struct Case {
        std::string english;
        std::string russian;
        std::string message;
    } cases[] = {
        {"1 \"\xD0\x9F\"\n", "",
         "messages.txt:1: error: the character U+041F is not in code page 1252"},
        {"", "\n1 \"\xC3\xA9\"\n",
         "ru/messages.txt:2: error: the character U+00E9 is not in code page 1251"},
        {"1 \"\\u{81}\"\n", "", "U+0081 is not in code page 1252"},
        {"1 \"a\\x\"\n", "", "unknown escape \\x"},
        {"1 \"a\\\"\n", "", "a backslash ends the text"},
        {"1 \"\\u{}\"\n", "", "\\u needs one to six hexadecimal digits"},
        {"1 \"\\u{0}\"\n", "", "cannot hold a NUL"},
        {"1 \"\xC3\"\n", "", "the text is not UTF-8"},
        {"120 \"x\"\n", "", "index 120 is outside the table"},
        {"1 \"a\"\n1 \"b\"\n", "", "messages.txt:2: error: index 1 is given twice"},
        {"1 a\n", "", "the text must follow the index in double quotes"},
        {"1 \"\n", "", "the text must follow the index in double quotes"},
        {"1\"a\"\n", "", "the text must follow the index in double quotes"},
        {"x \"a\"\n", "", "a line must start with the entry's index"},
    };
    for (const Case& c : cases) {
        const Generated generated = Generate(c.english, c.russian);
        EXPECT_NE(0, generated.status) << c.english << c.russian;
        EXPECT_NE(std::string::npos, generated.messages.find(c.message))
            << generated.messages << " for " << c.english << c.russian;
        EXPECT_TRUE(generated.source.empty());
    }
}

} // namespace
} // namespace vpg
