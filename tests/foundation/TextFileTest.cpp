#include "foundation/TextFile.h"
#include "foundation/LogMessageSink.h"
#include "foundation/StringList.h"
#include "tests/foundation/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vpg {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> messages;
void Collect(const char* text) {
    messages.push_back(text);
}

using Lines = std::vector<std::string>;

// Bytes of a file and the lines they read as.
struct LineCase {
    std::string bytes;
    Lines expected;
};

// A temporary folder for the test's files and a reader that reports to a
// sink whose messages are collected.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temporary.GetPath().empty());
        folder = temporary.GetPath();
        messages.clear();
        sink.SetReportCallback(Collect);
        sink.SetReportingLevel(9);
        reader.SetMessageSink(&sink);
    }
    void TearDown() override { reader.CloseAll(); }

    std::string Make(const std::string& name, const std::string& bytes) {
        return temporary.Write(name, bytes);
    }

    // Every line left in the reader, with a "~" after a cut line.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        String line;
        int truncated = 0;
        while (reader.ReadLineInto(line, &truncated)) {
            lines.push_back(std::string(line.GetText()) + (truncated ? "~" : ""));
        }
        return lines;
    }

    void ExpectLinesAtOffsets(const std::vector<LineCase>& cases,
                              const std::vector<std::size_t>& offsets, const std::string& lineEnd);

    TemporaryFolder temporary;
    fs::path folder;
    MessageSink sink;
    TextFile reader;
};

std::string Utf16(const std::u16string& text, bool bigEndian, bool mark = true) {
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char16_t unit : text) {
        char low = static_cast<char>(unit & 0xFF);
        char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST_F(TextFileTest, LinesArriveWithoutLineEnds) {
    struct Case {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\r\r\nb\rc\n", {"a\r", "b\rc"}}, // only a CR directly before the LF goes
        {"\n\n", {"", ""}},
        {"", {}},
        {std::string("x\0y\n", 4), {"x y"}},
        {"\xEF\xBB\xBF"
         "one\n\xEF\xBB\xBF"
         "two\n",
         {"one", "\xEF\xBB\xBF"
                 "two"}},
        {"one\n\xFF\xFE"
         "two\n",
         {"one", "\xFF\xFE"
                 "two"}}, // a mark counts on line 1 only
        {Utf16(u"abc\r\nd\u00E9f\n\u0A00x", false),
         {"abc",
          "d\xC3\xA9"
          "f",
          "\xE0\xA8\x80x"}},
        {Utf16(u"abc\r\nd\u00E9f\n\u0A00x", true),
         {"abc",
          "d\xC3\xA9"
          "f",
          "\xE0\xA8\x80x"}},
        {Utf16(std::u16string(u"a\0b\r\r\n", 6), false), {"a b\r"}},
        // Without a LF, the lines end at a CR alone (old Macintosh files).
        {"a\rb\r\rc", {"a", "b", "", "c"}},
        {"one\r", {"one"}},
        {"\xEF\xBB\xBF"
         "one\rtwo\r",
         {"one", "two"}},
        {Utf16(u"one\rtw\u00F6\r\r", false), {"one", "tw\xC3\xB6", ""}},
        {Utf16(u"one\rtwo", true), {"one", "two"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string path = Make("case" + std::to_string(n++), c.bytes);
        ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
        EXPECT_EQ(ReadAll(), c.expected) << path;
        reader.CloseAll();
    }
}

TEST_F(TextFileTest, EncodingFlagsOutliveCloseAll) {
    std::string path = Make("u.txt", Utf16(u"abc\n", false));
    ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
    EXPECT_EQ(ReadAll(), Lines{"abc"});
    reader.CloseAll();
    EXPECT_EQ(reader.IsUtf16LittleEndian(), 1);
    EXPECT_EQ(reader.IsUtf16BigEndian(), 0);
    EXPECT_EQ(reader.IsOpen(), 0);
}

TEST_F(TextFileTest, LongLinesArriveInPieces) {
    struct Case {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {std::string(25000, 'x') + "\nnext\n",
         {std::string(10000, 'x') + "~", std::string(10000, 'x') + "~", std::string(5000, 'x'),
          "next"}},
        {std::string(10000, 'y') + "\r\nnext", {std::string(10000, 'y'), "next"}},
        {std::string(10000, 'z'), {std::string(10000, 'z')}},
        {std::string(9999, 'w') + "\r\r\n", {std::string(9999, 'w') + "\r"}},
        {Utf16(std::u16string(5001, u'u') + u"\n", false), {std::string(5000, 'u') + "~", "u"}},
        {Utf16(std::u16string(5000, u'v') + u"\r\nnext", true), {std::string(5000, 'v'), "next"}},
        {std::string(25000, 'c') + "\rnext\r",
         {std::string(10000, 'c') + "~", std::string(10000, 'c') + "~", std::string(5000, 'c'),
          "next"}},
        {std::string(10000, 'r') + "\rnext", {std::string(10000, 'r'), "next"}},
        {Utf16(std::u16string(5000, u'w') + u"\rnext", false), {std::string(5000, 'w'), "next"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string path = Make("long" + std::to_string(n++), c.bytes);
        ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
        EXPECT_EQ(ReadAll(), c.expected) << path;
        reader.CloseAll();
    }
}

// A plain file is read in chunks of 64 KB: line ends, a lone CR and a NUL
// that straddle the end of a chunk read as anywhere else.
TEST_F(TextFileTest, LineEndsAcrossTheReadChunksReadAsAnywhere) {
    const std::string filler = std::string(99, 'b') + "\n";
    std::string bytes;
    Lines expected;
    auto fillTo = [&](std::size_t offset) {
        while (bytes.size() + filler.size() <= offset) {
            bytes += filler;
            expected.push_back(std::string(99, 'b'));
        }
    };
    const std::size_t chunk = 65536;
    fillTo(chunk - 1);
    const std::string c(chunk - 1 - bytes.size(), 'c');
    bytes += c + "\r\n"; // the CR ends the first chunk, the LF begins the second
    expected.push_back(c);
    fillTo(2 * chunk - 1);
    const std::string d(2 * chunk - 1 - bytes.size(), 'd');
    bytes += d + "\rx\n"; // a lone CR ends the second chunk
    expected.push_back(d + "\rx");
    fillTo(3 * chunk);
    const std::string e(3 * chunk - bytes.size(), 'e');
    bytes += e + std::string(1, '\0') + "f\n"; // a NUL begins the fourth chunk
    expected.push_back(e + " f");
    bytes += std::string(25000, 'g') + "\nend";
    expected.insert(expected.end(), {std::string(10000, 'g') + "~", std::string(10000, 'g') + "~",
                                     std::string(5000, 'g'), "end"});
    ASSERT_EQ(bytes[chunk - 1], '\r');
    ASSERT_EQ(bytes[2 * chunk - 1], '\r');
    ASSERT_EQ(bytes[3 * chunk], '\0');
    const std::string path = Make("chunks.txt", bytes);
    ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
    EXPECT_EQ(ReadAll(), expected);
}

TEST_F(TextFileTest, LineOfMegabytesIsReadInBoundedPieces) {
    std::string path = Make("huge.txt", std::string(3000000, 'm') + "\nend\n");
    ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
    int pieces = 0;
    int truncated = 0;
    while (reader.ReadLine(&truncated) && truncated) {
        ++pieces;
    }
    EXPECT_EQ(pieces, 299);
    EXPECT_EQ(reader.GetHistory().GetCount() <= TextFile::kHistoryLimit + 1, true);
    String last;
    EXPECT_EQ(reader.ReadLineInto(last, nullptr), 1);
    EXPECT_STREQ(last.GetText(), "end");
}

// Short lines, each ended by lineEnd, up to the offset; their texts are
// added to expected.
std::string FillerLines(std::size_t offset, const std::string& lineEnd, Lines& expected) {
    std::string bytes;
    while (bytes.size() < offset) {
        const std::size_t length =
            std::min<std::size_t>(99, offset - bytes.size() - lineEnd.size());
        bytes += std::string(length, 'p') + lineEnd;
        expected.push_back(std::string(length, 'p'));
    }
    return bytes;
}

// Each case's bytes, after filler lines ended by lineEnd up to each offset
// and before a last line, read as the filler, the case's lines and the last
// line, with a NUL warning only when they hold a NUL.
void TextFileTest::ExpectLinesAtOffsets(const std::vector<LineCase>& cases,
                                        const std::vector<std::size_t>& offsets,
                                        const std::string& lineEnd) {
    int n = 0;
    for (const LineCase& c : cases) {
        for (std::size_t offset : offsets) {
            Lines expected;
            std::string bytes = FillerLines(offset, lineEnd, expected);
            bytes += c.bytes + "last" + lineEnd;
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
            expected.push_back("last");
            const std::string path = Make("offset" + std::to_string(n++), bytes);
            messages.clear();
            ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
            EXPECT_TRUE(ReadAll() == expected) << path; // the lines are too long to print
            const bool nul = c.bytes.find('\0') != std::string::npos;
            EXPECT_EQ(messages.size(), nul ? 1u : 0u) << path;
            reader.CloseAll();
        }
    }
}

// A line that lies whole in the chunk read already is taken at once; one
// that straddles the end of a chunk is gathered byte by byte. Both give the
// same lines, pieces and NUL warning.
TEST_F(TextFileTest, LinesWithinAChunkReadAsLinesAcrossChunks) {
    const std::string limit(10000, 'k');
    const std::size_t chunk = 65536;
    // At the start of the file, then beginning 3 bytes before the end of the
    // first chunk.
    ExpectLinesAtOffsets(
        {
            {"plain\n", {"plain"}},
            {"\n", {""}},
            {"\r\n", {""}},
            {"a\r\r\n", {"a\r"}},
            {"a\rb\rc\r\n", {"a\rb\rc"}},
            {std::string("\0x\0\0y\0\n", 7), {" x  y "}},
            {limit + "\n", {limit}},
            {limit + "\r\n", {limit}},
            {limit + "\r\r\n", {limit + "~", "\r"}},
            {limit + "k\n", {limit + "~", "k"}},
            {limit + "\rk\n", {limit + "~", "\rk"}},
            {std::string(9999, 'm') + "\r\r\n", {std::string(9999, 'm') + "\r"}},
        },
        {0, chunk - 3}, "\n");
}

// In a file whose first chunk ends its lines with a CR alone, every later
// lone CR ends a line too, whole in a chunk or across its end; CR LF and a
// lone LF still end one line each.
TEST_F(TextFileTest, CarriageReturnLinesReadAsLinesWithinAndAcrossChunks) {
    const std::string limit(10000, 'k');
    const std::size_t chunk = 65536;
    // After the first chunk, which holds no LF: at the start of the second
    // chunk, then beginning 3 bytes before its end.
    ExpectLinesAtOffsets(
        {
            {"plain\r", {"plain"}},
            {"\r", {""}},
            {"\r\n", {""}},
            {"a\r\r\n", {"a", ""}},
            {"a\nb\r", {"a", "b"}},
            {"a\rb\rc\r\n", {"a", "b", "c"}},
            {std::string("\0x\0\r", 4), {" x "}},
            {limit + "\r", {limit}},
            {limit + "\r\n", {limit}},
            {limit + "\r\r\n", {limit, ""}},
            {limit + "k\r", {limit + "~", "k"}},
            {std::string(9999, 'm') + "\r\r\n", {std::string(9999, 'm'), ""}},
        },
        {chunk, 2 * chunk - 3}, "\r");
}

TEST_F(TextFileTest, NestedIncludeContinuesInTheEnclosingFile) {
    std::string inner = Make("inner.txt", "x\ny\n");
    std::string outer = Make("outer.txt", "a\nb\nc\n");
    ASSERT_EQ(reader.OpenRead(outer.c_str()), 1);
    String line;
    ASSERT_EQ(reader.ReadLineInto(line, nullptr), 1);
    EXPECT_STREQ(line.GetText(), "a");
    ASSERT_EQ(reader.OpenRead(inner.c_str()), 1);
    EXPECT_EQ(reader.GetDepth(), 2);
    EXPECT_EQ(ReadAll(), (Lines{"x", "y", "b", "c"}));
    EXPECT_EQ(reader.GetDepth(), 1) << "the outermost file stays open at its end";
    EXPECT_EQ(reader.IsOpen(), 1);
}

TEST_F(TextFileTest, EachStackedFileKeepsItsOwnEncoding) {
    std::string inner = Make("plain.txt", "caf\xE9\n");
    std::string outer = Make("wide.txt", Utf16(u"one\ntwo\n", false));
    ASSERT_EQ(reader.OpenRead(outer.c_str()), 1);
    String line;
    ASSERT_EQ(reader.ReadLineInto(line, nullptr), 1);
    ASSERT_EQ(reader.OpenRead(inner.c_str()), 1);
    EXPECT_EQ(ReadAll(), (Lines{"caf\xE9", "two"}));
}

TEST_F(TextFileTest, IncludeLoopsAreRefusedWithAClearError) {
    fs::create_directory(folder / "sub");
    std::string path = Make("main.txt", "a\n");
    fs::create_symlink(path, folder / "link.txt");
    ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
    for (std::string again :
         {path, (folder / "sub" / ".." / "main.txt").string(), (folder / "link.txt").string()}) {
        messages.clear();
        EXPECT_EQ(reader.OpenRead(again.c_str()), 0) << again;
        ASSERT_EQ(messages.size(), 1u) << again;
        EXPECT_EQ(messages[0].rfind("ERROR: File is already open", 0), 0u) << messages[0];
    }
    EXPECT_EQ(reader.GetDepth(), 1);
    EXPECT_EQ(reader.IsOpen(), 1);
    std::string otherCase = Make("MAIN.txt", "b\n");
    EXPECT_EQ(reader.OpenRead(otherCase.c_str()), 1) << "another letter case is another file";
}

TEST_F(TextFileTest, NestingDepthIsCapped) {
    for (int i = 0; i < TextFile::kMaxDepth; ++i) {
        std::string path = Make("n" + std::to_string(i), "line\n");
        ASSERT_EQ(reader.OpenRead(path.c_str()), 1) << i;
    }
    std::string deeper = Make("deeper", "line\n");
    EXPECT_EQ(reader.OpenRead(deeper.c_str()), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("ERROR: Files are nested too deeply", 0), 0u);
    EXPECT_EQ(reader.GetDepth(), TextFile::kMaxDepth);
}

TEST_F(TextFileTest, BadInputIsReportedOnce) {
    struct Case {
        std::string bytes;
        const char* message; // start of the one message expected
    } cases[] = {
        {std::string("bin\0ary\0\n\0\n", 11), "WARNING: File holds NUL bytes"},
        {std::string("\xFF\xFE"
                     "a\0\n\0b",
                     7),
         "WARNING: UTF-16 file ends in half"},
        {"fine\n", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        messages.clear();
        std::string path = Make("bad" + std::to_string(n++), c.bytes);
        ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
        ReadAll();
        reader.CloseAll();
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u) << path;
            EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        }
    }
}

TEST_F(TextFileTest, FailedOpensLeaveNothingOpen) {
    EXPECT_EQ(reader.OpenRead((folder / "missing.txt").c_str()), 0);
    EXPECT_TRUE(messages.empty()) << "a missing file is the caller's to report";
    EXPECT_EQ(reader.OpenRead(folder.c_str()), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("it is a folder"), std::string::npos);
    EXPECT_EQ(reader.OpenRead(""), 0);
    EXPECT_EQ(reader.OpenRead(nullptr), 0);
    EXPECT_EQ(reader.IsOpen(), 0);
    EXPECT_EQ(reader.ReadLine(nullptr), 0);
}

TEST_F(TextFileTest, TenthSwitchIsRefused) {
    std::string first = Make("s0", "0\n");
    ASSERT_EQ(reader.OpenRead(first.c_str()), 1);
    for (int i = 1; i <= 9; ++i) {
        std::string path = Make("s" + std::to_string(i), std::to_string(i) + "\n");
        EXPECT_EQ(reader.SwitchFile(path.c_str()), 1) << i;
    }
    EXPECT_EQ(ReadAll(), Lines{"9"});
    std::string last = Make("s10", "10\n");
    EXPECT_EQ(reader.SwitchFile(last.c_str()), 0);
    EXPECT_EQ(reader.GetDepth(), 0);
}

TEST_F(TextFileTest, HistoryKeepsTheNewestLines) {
    std::string text;
    for (int i = 1; i <= 101; ++i) {
        text += std::to_string(i) + "\n";
    }
    ASSERT_EQ(reader.OpenRead(Make("h.txt", text).c_str()), 1);
    ReadAll();
    EXPECT_EQ(reader.GetHistory().GetCount(), 10);
    EXPECT_STREQ(reader.pGetHistoryLine(1), "92");
    EXPECT_STREQ(reader.pGetHistoryLine(10), "101");
    EXPECT_EQ(reader.pGetHistoryLine(0), nullptr);
    EXPECT_EQ(reader.pGetHistoryLine(11), nullptr);
}

// The kept lines after every read of a long file, across many drops, match
// the rule: lines are added at the end and, past the limit, the oldest ones
// up to the drop index go.
TEST_F(TextFileTest, HistoryFollowsItsRuleOverManyDrops) {
    std::string text;
    for (int i = 1; i <= 777; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    ASSERT_EQ(reader.OpenRead(Make("long.txt", text).c_str()), 1);
    std::vector<std::string> expected;
    String line;
    for (int i = 1; reader.ReadLineInto(line, nullptr); ++i) {
        expected.push_back("line " + std::to_string(i));
        if (static_cast<int>(expected.size()) > TextFile::kHistoryLimit) {
            expected.erase(expected.begin(), expected.begin() + TextFile::kHistoryDropIndex + 1);
        }
        ASSERT_STREQ(line.GetText(), ("line " + std::to_string(i)).c_str());
        ASSERT_STREQ(reader.pGetLastLine()->GetText(), expected.back().c_str());
        const StringList& history = reader.GetHistory();
        ASSERT_EQ(history.GetCount(), static_cast<int>(expected.size())) << "after line " << i;
        for (int n = 0; n < history.GetCount(); n += 7) {
            ASSERT_STREQ(history.GetItem(n)->GetText(), expected[n].c_str());
            ASSERT_STREQ(reader.pGetHistoryLine(n + 1), expected[n].c_str());
        }
    }
    EXPECT_EQ(expected.size(), 49u); // eight drops of 91 lines
}

TEST_F(TextFileTest, InMemoryInputAndOutput) {
    StringList input;
    input.Add("first");
    input.Add("second");
    reader.pInMemoryInputList = &input;
    reader.inMemoryInput = 1;
    ASSERT_EQ(reader.OpenRead("ignored"), 1);
    EXPECT_EQ(ReadAll(), (Lines{"first", "second"}));

    StringList output;
    TextFile writer;
    writer.pInMemoryOutputList = &output;
    ASSERT_EQ(writer.OpenWrite("ignored", 0, 0), 1);
    writer.WriteLine("line");
    writer.WriteChars("0000000000 65535 f\r\nmore", 20);
    ASSERT_EQ(output.GetCount(), 2);
    EXPECT_STREQ(output.GetItem(0)->GetText(), "line");
    EXPECT_STREQ(output.GetItem(1)->GetText(), "0000000000 65535 f\r\n");
    writer.CloseAll();
    EXPECT_EQ(writer.pInMemoryOutputList, nullptr);
}

TEST_F(TextFileTest, WrittenFileReplacesTheOldOneOnlyWhenClosed) {
    std::string path = Make("out.txt", "old\n");
    TextFile writer;
    ASSERT_EQ(writer.OpenWrite(path.c_str(), 0, 1), 1);
    writer.WriteLine("new");
    writer.WriteChars("0000000000 65535 f\r\n", 20);
    EXPECT_EQ(writer.Tell(), 24);
    std::ifstream before(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(before), {}), "old\n");
    writer.CloseAll();
    std::ifstream after(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}),
              "new\n0000000000 65535 f\r\n");
    int files = 0;
    for (auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
    EXPECT_EQ(writer.WriteLine("closed"), 0);
    EXPECT_EQ(writer.OpenWrite(folder.c_str(), 0, 0), 0);
}

// Opening and closing say why a file could not be written: a pipe is
// refused for appending as for writing (it would block the writer), and a
// file that may not replace one made meanwhile fails at the close.
TEST_F(TextFileTest, OutputFailuresKeepTheirReason) {
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0644));
    TextFile writer;
    EXPECT_EQ(0, writer.OpenAppend(pipe.c_str(), 1));
    EXPECT_EQ("Not a regular file", writer.GetOutputFailure().reason);
    EXPECT_EQ(0, writer.OpenWrite((folder / "none/x").c_str(), 0, 0));
    EXPECT_EQ(ENOENT, writer.GetOutputFailure().error);
    writer.SetMayReplace(0);
    ASSERT_EQ(1, writer.OpenWrite((folder / "out.txt").c_str(), 0, 0));
    EXPECT_EQ(0, writer.GetOutputFailure().error);
    writer.WriteLine("mine");
    Make("out.txt", "theirs\n");
    EXPECT_EQ(0, writer.CloseAll());
    EXPECT_EQ(EEXIST, writer.GetOutputFailure().error);
    ASSERT_EQ(reader.OpenRead((folder / "out.txt").c_str()), 1);
    EXPECT_EQ(ReadAll(), Lines{"theirs"});
}

TEST_F(TextFileTest, WriteCharsWritesExactlyTheBytesAsked) {
    // The PDF writer counts the bytes it hands over for its cross-reference
    // offsets: every one of them must reach the file, a NUL byte included.
    const char bytes[] = {'a', 'b', '\0', 'c', 'd', 'e'};
    std::string path = (folder / "bytes.bin").string();
    TextFile writer;
    ASSERT_EQ(writer.OpenWrite(path.c_str(), 0, 1), 1);
    EXPECT_EQ(writer.WriteChars(bytes, 5), 1);
    EXPECT_EQ(writer.Tell(), 5);
    writer.CloseAll();
    std::ifstream written(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), std::string(bytes, 5));
}

TEST_F(TextFileTest, AppendAddsToTheEnd) {
    std::string path = Make("log.txt", "one\n");
    TextFile writer;
    ASSERT_EQ(writer.OpenAppend(path.c_str(), 0), 1);
    writer.WriteLine("two");
    writer.CloseAll();
    ASSERT_EQ(writer.OpenAppend((folder / "new.txt").c_str(), 1), 1);
    writer.WriteLine("fresh");
    writer.CloseAll();
    ASSERT_EQ(reader.OpenRead(path.c_str()), 1);
    EXPECT_EQ(ReadAll(), (Lines{"one", "two"}));
    reader.CloseAll();
    ASSERT_EQ(reader.OpenRead((folder / "new.txt").c_str()), 1);
    EXPECT_EQ(ReadAll(), Lines{"fresh"});
}

TEST_F(TextFileTest, StandardOutputWriting) {
    TextFile writer;
    ASSERT_EQ(writer.OpenWrite(nullptr, 1, 0), 1);
    testing::internal::CaptureStdout();
    writer.WriteLine("to stdout");
    writer.WriteChars("0000000000 65535 f\r\n", 20);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n0000000000 65535 f\r\n");
    writer.CloseAll();
    EXPECT_EQ(writer.IsWritingToStandardOutput(), 0);
}

} // namespace
} // namespace vpg
