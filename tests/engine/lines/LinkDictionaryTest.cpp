#include "engine/lines/LinkDictionary.h"

#include "engine/context/Context.h"

#include "foundation/TextFile.h"
#include "policies/FC.h"

#include "../../policies/FCTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

using testing::ShowMessage;
using testing::ShownMessages;

class LinkDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownMessages().clear();
        policies.ownMessageSink.SetReportCallback(ShowMessage);
    }

    std::string WriteFile(const char* name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    int Add(const char* key, const char* text, const char* url) {
        return dictionary.Add(policies, String(key), String(text), String(url), String(""), -1, -1);
    }

    FC policies;
    LinkDictionary dictionary;
};

TEST_F(LinkDictionaryTest, EmptyPartsAreRefused) {
    EXPECT_EQ(0, Add("", "text", "http://a/"));
    EXPECT_EQ(0, Add("key", "", "http://a/"));
    EXPECT_EQ(0, Add("key", "text", ""));
    EXPECT_EQ(0, Add("   ", "text", "http://a/"));
    EXPECT_EQ(0, dictionary.GetCount());
}

TEST_F(LinkDictionaryTest, TheSameKeyInAnyCaseIsUpdated) {
    EXPECT_EQ(1, Add(" Velupage ", "our program", "http://a/"));
    EXPECT_EQ(1, Add("VELUPAGE", "the converter", "http://b/"));
    ASSERT_EQ(1, dictionary.GetCount());
    EXPECT_STREQ("Velupage", dictionary.pGetEntry(0)->key.GetText());
    EXPECT_STREQ("the converter", dictionary.pGetEntry(0)->text.GetText());
    EXPECT_STREQ("http://b/", dictionary.pGetEntry(0)->url.GetText());
    EXPECT_EQ(std::vector<std::string>{"INFO: Link definition being updated for \"the converter\""},
              ShownMessages());
}

TEST_F(LinkDictionaryTest, ParsesDefinitionLines) {
    EXPECT_EQ(1,
              dictionary.ParseDefinition(
                  policies, String("Link definition: \"PDF\" = \"Portable\" + \"http://p/\""), 0));
    EXPECT_EQ(0,
              dictionary.ParseDefinition(policies, String("Link definition: \"PDF\" = \"x\""), 0));
    ASSERT_EQ(1, dictionary.GetCount());
    EXPECT_STREQ("Portable", dictionary.pGetEntry(0)->text.GetText());
}

TEST_F(LinkDictionaryTest, LoadsAFileAndReportsWhatItCannotUse) {
    const std::string path =
        WriteFile("links.txt", "! a comment\r\n"
                               "[Link Dictionary]\r\n"
                               "Link definition: \"PDF\" = \"Portable\" + \"http://p/\"\r\n"
                               "\"only\" = \"two\"\r\n"
                               "\r\n");
    String error;
    EXPECT_EQ(0, dictionary.LoadFile(policies, String(path.c_str()), &error));
    EXPECT_EQ(1, dictionary.GetCount());
    EXPECT_EQ((std::vector<std::string>{"POLICY: Ignored - Missing colon in \"\"only\" = \"two\"\"",
                                        "POLICY: Ignored - \\\"only\" = \"two\"\\"}),
              ShownMessages());
    EXPECT_STREQ("POLICY: Ignored - \\\"only\" = \"two\"\\", error.GetText());
}

TEST_F(LinkDictionaryTest, AFileThatCannotBeOpenedIsReported) {
    String error;
    EXPECT_EQ(0, dictionary.LoadFile(policies, String("/nonexistent/links.txt"), &error));
    EXPECT_EQ(std::vector<std::string>{"** Failed to open Link Dictionary file "
                                       "/nonexistent/links.txt ***"},
              ShownMessages());
    EXPECT_STREQ(ShownMessages()[0].c_str(), error.GetText());
}

TEST_F(LinkDictionaryTest, WritesEveryUserDefinition) {
    Add("PDF", "Portable", "http://p/");
    dictionary.Add(policies, String("anchor"), String("text"), String("#a"), String("<A NAME=x>"),
                   1, 4);
    const std::string path = ::testing::TempDir() + "written_links.txt";
    TextFile writer;
    EXPECT_EQ(1, dictionary.WriteDefinitions(String(path.c_str()), writer));
    EXPECT_EQ(0, writer.IsOpen());
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ("Link definition: \"PDF\" = \"Portable\" + \"http://p/\"", line);
    EXPECT_FALSE(std::getline(in, line));
    std::remove(path.c_str());
    EXPECT_EQ(0, dictionary.WriteDefinitions(String(""), writer));
}

TEST_F(LinkDictionaryTest, CopyAddsEveryEntry) {
    Add("PDF", "Portable", "http://p/");
    Add("FC", "policy set", "http://f/");
    LinkDictionary copy;
    EXPECT_EQ(2, copy.CopyFrom(policies, dictionary));
    EXPECT_EQ(2, copy.GetUserDefinitionCount());
    copy.Clear();
    EXPECT_EQ(0, copy.GetCount());
    EXPECT_EQ(0, copy.GetUserDefinitionCount());
}

TEST_F(LinkDictionaryTest, KeysAndTextsAreWrittenAsTheOutputTypeNeeds) {
    struct Case {
        int outputType;
        const char* text;
        const char* converted;
    } cases[] = {
        {0, "<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {1, "{braced}", "\\'7bbraced\\'7d"},
        {3, "<kept>", "<kept>"},
    };
    for (const Case& c : cases) {
        Context context(3, c.outputType);
        FC set;
        set.AttachContext(&context);
        LinkDictionary links;
        links.Add(set, String("key"), String(c.text), String("http://a/"), String(""), -1, -1);
        EXPECT_STREQ(c.converted, links.pGetEntry(0)->text.GetText()) << c.outputType;
    }
}

TEST_F(LinkDictionaryTest, ALearnedAnchorTakesThePositionOfTheLineBeingRead) {
    Context context(3, 3);
    policies.AttachContext(&context);
    context.trackers.trackers[ReaderLocation - 1].position = LinePosition(0, 4);
    dictionary.Add(policies, String("target"), String("Target"), String("#t"),
                   String("<A NAME=\"t\">"), 1, 3);
    EXPECT_EQ(LinePosition(0, 5), dictionary.pGetEntry(0)->position);
    EXPECT_EQ(1, dictionary.GetLearnedAnchorCount());
}

} // namespace
} // namespace vpg
