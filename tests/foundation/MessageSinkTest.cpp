/*
 * Follows messages through MessageSink and LogMessageSink to where they end up: a callback, a
 * standard stream or a log. Report weighs a message level against the reporting level for display,
 * while the suppress switches take a message out of both display and log. The fixture joins a sink
 * to a log held in a list, so a test can send a message and then compare what was shown with what
 * was logged. The last two tests use a plain sink without a log.
 */
#include "foundation/MessageSink.h"
#include "foundation/LogMessageSink.h"
#include "foundation/StringList.h"
#include "foundation/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpg {
namespace {

// The callbacks are plain functions that get nothing but the text, so they record into these
// shared vectors. SetUp empties them, because otherwise messages from one test would be counted in
// the next.
std::vector<std::string> shown;
std::vector<std::string> infos;

void Shown(const char* text) {
    shown.push_back(text);
}
void Infos(const char* text) {
    infos.push_back(text);
}

// A log sink with both callbacks installed and a log kept in memory.
class LogSinkTest : public ::testing::Test {
protected:
    // The output list is attached before OpenWrite, which gets an empty file name, and the sink
    // receives the log once it is open. One test also calls this by hand to start each of its
    // cases afresh.
    void SetUp() override {
        shown.clear();
        infos.clear();
        log.pInMemoryOutputList = &logLines;
        ASSERT_EQ(log.OpenWrite("", 0, 0), 1);
        sink.SetReportCallback(Shown);
        sink.SetInfoCallback(Infos);
        sink.SetLogFile(&log);
        sink.SetReportingLevel(5);
    }

    // Copies the lines into strings so that a whole log can be compared by value in one
    // expectation.
    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (int i = 0; i < logLines.GetCount(); ++i) {
            lines.push_back(logLines.GetItem(i)->GetText());
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the sink goes before the log it points to, and
    // the log before its list of lines. Keep this order.
    StringList logLines;
    TextFile log;
    LogMessageSink sink;
};

TEST_F(LogSinkTest, LevelDecidesDisplayButEveryMessageIsLogged) {
    sink.Report("WARNING: four", 4);
    sink.Report("WARNING: five", 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"WARNING: five"}));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"WARNING: four", "WARNING: five"}));
}

// The rows fit one rule: a message is displayed when its level plus the reporting level reaches
// 10. So 5 + 4 = 9 falls short, 5 + 5 passes, reporting level 0 needs a level of 10, and reporting
// level 9 lets even a 1 through. With display off, even 9 + 10 counts as below.
TEST_F(LogSinkTest, LevelTable) {
    struct Case {
        int reportingLevel;
        int level;
        int display;
        bool below;
    } cases[] = {
        {5, 4, 1, true},   {5, 5, 1, false}, {5, 10, 1, false}, {0, 9, 1, true},
        {0, 10, 1, false}, {9, 1, 1, false}, {9, 10, 0, true},
    };
    for (const Case& c : cases) {
        sink.SetReportingLevel(c.reportingLevel);
        sink.SetFilters(c.display, 0, 0, 0, 0, 0);
        EXPECT_EQ(sink.IsBelowLevel(c.level), c.below ? 1 : 0)
            << c.reportingLevel << " " << c.level << " " << c.display;
    }
}

TEST_F(LogSinkTest, DisplayOffStillLogs) {
    sink.SetFilters(0, 0, 0, 0, 0, 0);
    sink.Report("ERROR: gone from view", 10);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Logged(), (std::vector<std::string>{"ERROR: gone from view"}));
}

// The five switches stand in the order SetFilters takes them after the display flag. A marker is
// found in mixed case and in mid text. A plain error is one that has "ERROR:" at the start or
// directly after "Line", a number and " - "; with that prefix broken, the other markers in the
// text decide again.
TEST_F(LogSinkTest, SuppressSwitchesDropFromDisplayAndLog) {
    struct Case {
        int url, info, warning, programError, tagError;
        const char* text;
        bool dropped;
    } cases[] = {
        {0, 1, 0, 0, 0, "WARNING: can't read info.txt", false}, // no colon after "info"
        {0, 1, 0, 0, 0, "WARNING: bad Info: value", true},
        {1, 0, 0, 0, 0, "Checking URL: http://x", true},
        {0, 0, 1, 0, 0, "Line 7 - WARNING: odd", true},
        {0, 0, 1, 0, 0, "Line 7 - a Warning: in mixed case", true},
        {0, 0, 0, 1, 0, "PROGRAM ERROR: FC::X called out of sequence", true},
        {0, 0, 0, 0, 1, "TAG ERROR: Bad tag", true},
        {0, 0, 0, 0, 0, "TAG ERROR: Bad tag", false},
        // A plain error is never dropped, whatever it mentions.
        {1, 1, 1, 1, 1, "ERROR: Can't find file info: URL: x", false},
        {1, 1, 1, 1, 1, "Line 12 - ERROR: bad info: here", false},
        {1, 1, 1, 1, 1, "Line x - ERROR: not a line prefix, info: here", true},
        {1, 1, 1, 1, 1, "Line 12 -ERROR: a broken prefix, info: here", true},
        {1, 1, 1, 1, 1, "Line 12", false},
    };
    for (const Case& c : cases) {
        SetUp();
        // SetUp clears the recorded callbacks but not the logged lines, so these are removed
        // separately before each case.
        logLines.RemoveAll();
        sink.SetFilters(1, c.url, c.info, c.warning, c.programError, c.tagError);
        sink.Report(c.text, 10);
        EXPECT_EQ(shown.empty(), c.dropped) << c.text;
        EXPECT_EQ(logLines.GetCount() == 0, c.dropped) << c.text;
    }
}

// Info takes no level and differs from Report: when it is not displayed, it is not logged either.
// That holds for reporting level 0 as well as for display off, where the log stays at one line.
TEST_F(LogSinkTest, InfoNeedsAReportingLevelAboveZero) {
    sink.SetReportingLevel(0);
    sink.Info("Converting a.txt");
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(Logged().empty());
    sink.SetReportingLevel(1);
    sink.Info("Converting a.txt");
    EXPECT_EQ(infos, (std::vector<std::string>{"Converting a.txt"}));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Converting a.txt"}));
    sink.SetFilters(0, 0, 0, 0, 0, 0);
    sink.Info("hidden");
    EXPECT_EQ(Logged().size(), 1u);
}

// The text is built up in the sink and remains there after ReportText, so the next message has to
// begin with SetText.
TEST_F(LogSinkTest, ComposedTextIsReported) {
    sink.SetText("TAG ERROR: Unknown tag \"");
    sink.AppendText("$FOO\"");
    sink.ReportText(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"TAG ERROR: Unknown tag \"$FOO\""}));
    EXPECT_STREQ(sink.GetText().GetText(), "TAG ERROR: Unknown tag \"$FOO\"");
}

// The sink still holds its pointer to the closed log. It asks whether the log is open, so WriteLog
// returns 0 and the message reaches the callback alone.
TEST_F(LogSinkTest, LogThatIsNotOpenReceivesNothing) {
    log.CloseAll();
    EXPECT_EQ(sink.HasLogFile(), 0);
    EXPECT_EQ(sink.WriteLog("x"), 0);
    sink.Report("ERROR: still shown", 10);
    EXPECT_EQ(shown.size(), 1u);
}

// A plain sink has no log to copy, so the target loses its own log and log file name. The copied
// level 7 is just enough for the warning, as 7 + 3 = 10, and the copied URL switch drops the other
// message.
TEST_F(LogSinkTest, CopySettingsFromAPlainSinkDetachesTheLog) {
    MessageSink plain;
    plain.SetReportingLevel(7);
    plain.SetFilters(1, 1, 0, 0, 0, 0);
    plain.SetReportCallback(Shown);
    sink.SetLogFileName("run.log");
    sink.CopySettings(plain);
    EXPECT_EQ(sink.HasLogFile(), 0);
    EXPECT_STREQ(sink.GetLogFileName().GetText(), "");
    EXPECT_EQ(sink.GetReportingLevel(), 7);
    sink.Report("URL: dropped", 10);
    sink.Report("WARNING: shown", 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"WARNING: shown"}));
}

// Report falls back to stderr and Info to stdout, each adding a newline. The second message is
// held back because 5 + 1 = 6 is under 10.
TEST(MessageSinkTest, WithoutCallbacksMessagesGoToTheStandardStreams) {
    MessageSink sink;
    sink.SetReportingLevel(5);
    testing::internal::CaptureStderr();
    sink.Report("ERROR: to stderr", 10);
    sink.Report("INFO: too low", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: to stderr\n");
    testing::internal::CaptureStdout();
    sink.Info("Progress");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Progress\n");
}

TEST(MessageSinkTest, ResetKeepsTheText) {
    MessageSink sink;
    sink.SetReportCallback(Shown);
    sink.SetReportingLevel(9);
    sink.SetFilters(0, 1, 1, 1, 1, 1);
    sink.SetText("kept");
    sink.Reset();
    EXPECT_EQ(sink.GetReportingLevel(), 0);
    EXPECT_EQ(sink.IsDisplayOn(), 1);
    EXPECT_STREQ(sink.GetText().GetText(), "kept");
    EXPECT_EQ(sink.IsSuppressed("URL: x"), 0);
}

} // namespace
} // namespace vpg
