#include "PdfTestSupport.h"

#include "engine/lines/LineTypeCode.h"
#include "output/pdf/PdfPageTree.h"
#include "output/pdf/PdfTypesetter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vpg {
namespace {

constexpr int kHeading = 111;

// What a document is given, through whichever door: enough statements that
// several batches go to the thread, headings with text after them on their
// line, pre-formatted blocks and a change of settings on the way.
struct Script {
    std::function<void(const TextStyle&, const char*, int)> statement;
    std::function<void(int, const char*, int)> following;
    std::function<void(const TextStyle&, int)> block;
    std::function<void(const PdfSettings&)> settings;
};

void Play(const Script& script) {
    PdfSettings narrow;
    narrow.bodyFontSize = 9;
    narrow.justify = 0;
    for (int i = 0; i < 3000; ++i) {
        TextStyle style;
        if (i % 50 == 0) {
            style.statementType = kHeading;
            script.statement(style, ("Section " + std::to_string(i)).c_str(), 1);
            std::string after;
            for (int word = 0; word < 40; ++word) {
                after += "words after the heading on its line ";
            }
            script.following(kTextType, after.c_str(), 1);
        } else if (i % 97 == 0) {
            TextStyle fixed;
            fixed.preformatted = 1;
            fixed.statementType = 0;
            script.block(fixed, 3);
            for (int line = 0; line < 3; ++line) {
                script.statement(fixed, "  code   line   with   gaps", 1);
            }
        } else {
            style.statementType = kTextType;
            script.statement(style, ("words of paragraph line " + std::to_string(i)).c_str(),
                             i % 7 == 0);
        }
        if (i == 1500) {
            script.settings(narrow);
        }
    }
}

std::string SetDirectly() {
    PdfDocument document;
    document.ResetDocument();
    TextStyle last;
    Play({[&](const TextStyle& style, const char* text, int end) {
              last = style;
              document.AddStatement(last, text, end);
          },
          [&](int type, const char* text, int end) {
              last.statementType = type;
              document.AddStatement(last, text, end);
          },
          [&](const TextStyle& style, int count) {
              TextStyle copy = style;
              document.BeginPreformattedBlock(copy, count);
          },
          [&](const PdfSettings& settings) { document.GetSettings() = settings; }});
    return WritePdf(document);
}

std::string SetThroughTypesetter() {
    PdfDocument document;
    document.ResetDocument();
    PdfTypesetter typesetter(document);
    Play({[&](const TextStyle& style, const char* text, int end) {
              typesetter.AddStatement(style, text, end);
          },
          [&](int type, const char* text, int end) {
              typesetter.AddFollowingStatement(type, text, end);
          },
          [&](const TextStyle& style, int count) {
              typesetter.BeginPreformattedBlock(style, count);
          },
          [&](const PdfSettings& settings) { typesetter.TakeUpSettings(settings); }});
    return WritePdf(typesetter.Settled());
}

TEST(PdfTypesetterTest, TheDocumentGetsTheSameFileAsWhenCalledDirectly) {
    const std::string direct = SetDirectly();
    ASSERT_GT(direct.size(), 100000u);
    EXPECT_EQ(SetThroughTypesetter(), direct);
}

// A text longer than a kept buffer moves to the typesetter with its storage.
TEST(PdfTypesetterTest, ALongTextIsTakenWithoutACopy) {
    PdfDocument document;
    document.ResetDocument();
    PdfTypesetter typesetter(document);
    String text(std::string(100000, 'x').c_str());
    const char* storage = text.GetText();
    TextStyle style;
    style.statementType = kTextType;
    typesetter.TakeStatement(style, text, 1);
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_NE(text.GetText(), storage);

    String shortText("a few words");
    typesetter.TakeStatement(style, shortText, 1);
    EXPECT_STREQ(shortText.GetText(), "a few words");
    EXPECT_GT(typesetter.Settled().pGetPageTree()->GetPageCount(), 1);
}

// What was handed in is set before the typesetter goes, thread or none.
TEST(PdfTypesetterTest, EverythingHandedInIsSetBeforeItGoes) {
    for (int statements : {10, 5000}) {
        PdfDocument direct;
        direct.ResetDocument();
        TextStyle plain;
        plain.statementType = kTextType;
        for (int i = 0; i < statements; ++i) {
            direct.AddStatement(plain, "a line of its own", 1);
        }
        PdfDocument document;
        document.ResetDocument();
        {
            PdfTypesetter typesetter(document);
            TextStyle style;
            style.statementType = kTextType;
            for (int i = 0; i < statements; ++i) {
                typesetter.AddStatement(style, "a line of its own", 1);
            }
        }
        EXPECT_EQ(document.pGetPageTree()->GetPageCount(), direct.pGetPageTree()->GetPageCount())
            << statements;
    }
}

} // namespace
} // namespace vpg
