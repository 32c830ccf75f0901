/*
 * Checks the conversions between HTML entities and characters: codes to names and back, decoding
 * whole texts, escaping text for HTML, and making file and link names from text. The tests mostly
 * run a table of cases against the entity table and work area that the fixture builds anew for
 * each test. Most decoding cases go through ExpectDecoded, which calls the fixture's Decode and
 * compares the decoded text, the number of entities replaced and the flag that tells whether
 * Unicode was needed.
 */
#include "foundation/EntityConversion.h"

#include "engine/context/Context.h"
#include "foundation/EntityTable.h"
#include "policies/FC.h"
#include "policies/TextOutputOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// The members are public because ExpectDecoded is a free function and calls Decode through a
// pointer to the fixture.
class EntityConversionTest : public ::testing::Test {
public:
    // Decodes text; the result and *needsUnicode go to the out-parameters.
    std::string Decode(const char* text, const TextOutputOptions& options, int* count,
                       int* needsUnicode) {
        // The old text must be replaced by the result, not added to.
        String out("old");
        *needsUnicode = 0;
        *count = DecodeEntities(work_, table_, String(text), out, options, needsUnicode);
        // Taking the length from the String keeps a NUL byte inside the result visible;
        // DecodeNeverWritesANulByte relies on this.
        return std::string(out.GetText(), static_cast<size_t>(out.GetLength()));
    }

    EntityTable table_;
    EntityWorkArea work_;
};

// A code that has no name in the table, such as 65 or 20000, is written as a decimal reference.
// Even -3 gives a text, and the result is 1 in each case.
TEST_F(EntityConversionTest, EntityNameForCode) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {233, "&eacute;"}, {20000, "&#20000;"}, {8482, "&trade;"}, {65, "&#65;"}, {-3, "&#-3;"}};
    for (const auto& c : cases) {
        String out("old");
        EXPECT_EQ(EntityNameForCode(table_, c.code, out), 1);
        EXPECT_STREQ(out.GetText(), c.name) << c.code;
    }
}

// Only a positive decimal number between "&#" and ";" is accepted. On failure the code becomes -1,
// and starting from 77 shows that it was really written. 99999999999 does not fit a 32-bit int and
// must fail, not wrap round to some other code.
TEST_F(EntityConversionTest, NumericReferences) {
    const struct {
        const char* text;
        int result;
        int code;
    } cases[] = {
        {"&#233;", 1, 233}, {"&#65;", 1, 65},    {"&#1;", 1, 1},    {"&#8364;", 1, 8364},
        {"&#0;", 0, -1},    {"&#-5;", 0, -1},    {"&#x41;", 0, -1}, {"&#;", 0, -1},
        {"&#abc;", 0, -1},  {"&eacute;", 0, -1}, {"", 0, -1},       {"&#99999999999;", 0, -1},
    };
    for (const auto& c : cases) {
        int code = 77;
        EXPECT_EQ(ParseNumericEntity(String(c.text), &code), c.result) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

// Names must match in case: &AMP; succeeds because the table holds that spelling as well, while
// &Amp; fails. Decimal references are accepted here too.
TEST_F(EntityConversionTest, EntityCodeFromName) {
    const struct {
        const char* text;
        int result;
        int code;
    } cases[] = {{"&eacute;", 1, 233}, {"&#233;", 1, 233}, {"&AMP;", 1, 38},
                 {"&Amp;", 0, -1},     {"&bogus;", 0, -1}, {"&#0;", 0, -1}};
    for (const auto& c : cases) {
        int code = 77;
        EXPECT_EQ(EntityCodeFromName(table_, String(c.text), &code), c.result) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
}

// Bytes that the UTF-8 form does not need are set to 0, and a failure clears all three and sets
// the code to -1. The cases stand at the edges where the length changes: 2047 is the last code of
// two bytes, 2048 the first of three, and 65535 the last that three bytes can hold.
TEST_F(EntityConversionTest, DecodeEntityAtGivesTheCodeAndItsUtf8Bytes) {
    const struct {
        const char* text;
        int result, code, byte1, byte2, byte3;
    } cases[] = {
        {"&#65;", 1, 65, 'A', 0, 0},
        {"&lt;", 1, 60, '<', 0, 0},
        {"&eacute;", 1, 233, 0xC3, 0xA9, 0},
        {"&#147;", 1, 8220, 0xE2, 0x80, 0x9C}, // Windows-1252 left double quotation mark
        {"&#128;", 1, 8364, 0xE2, 0x82, 0xAC},
        {"&#153;", 1, 8482, 0xE2, 0x84, 0xA2},
        {"&#129;", 1, 129, 0xC2, 0x81, 0}, // unassigned in Windows-1252: kept
        {"&#2047;", 1, 2047, 0xDF, 0xBF, 0},
        {"&#2048;", 1, 2048, 0xE0, 0xA0, 0x80},
        {"&#65535;", 1, 65535, 0xEF, 0xBF, 0xBF},
        {"&#65536;", 0, -1, 0, 0, 0},
        {"&#55296;", 0, -1, 0, 0, 0}, // a lone surrogate is no character
        {"&#0;", 0, -1, 0, 0, 0},
        {"&#-1;", 0, -1, 0, 0, 0},
        {"&nosuch;", 0, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int code = 77, byte1 = 77, byte2 = 77, byte3 = 77;
        EXPECT_EQ(DecodeEntityAt(table_, String(c.text), &code, &byte1, &byte2, &byte3), c.result)
            << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(byte1, c.byte1) << c.text;
        EXPECT_EQ(byte2, c.byte2) << c.text;
        EXPECT_EQ(byte3, c.byte3) << c.text;
    }
}

// One text with what DecodeEntities must make of it: count is its return value, and needsUnicode
// the flag it leaves after Decode has set it to 0.
struct DecodeCase {
    const char* text;
    const char* decoded;
    int count;
    int needsUnicode;
};

void ExpectDecoded(EntityConversionTest* test, const TextOutputOptions& options,
                   const DecodeCase& c);

// Decoded text is not read again, so "&amp;lt;" ends as "&lt;" and counts once. A name in capitals
// that the table lacks falls back to its lower-case form: &EACUTE; gives \xE9, while &Eacute; is
// found as it stands and gives \xC9. Once a character has needed UTF-8, later entities are written
// in UTF-8 too, but earlier ones keep their single byte: compare "&alpha; &eacute;" with "&eacute;
// &alpha;".
TEST_F(EntityConversionTest, DecodeWithTheDefaults) {
    TextOutputOptions options; // "auto" output, ANSI alternatives and 8-bit values allowed
    const DecodeCase cases[] = {
        {"Caf&eacute; &amp;lt; &trade;", "Caf\xE9 &lt; -TM-", 3, 0},
        {"&EACUTE;", "\xE9", 1, 0},
        {"&Eacute;", "\xC9", 1, 0},
        {"&eAcute;", "&eAcute;", 0, 0},
        {"&AMP;lt;", "&lt;", 1, 0},
        {"&thetasym;", "&thetasym;", 0, 0}, // the ';' lies 9 after the '&'
        {"R&D department; see &eacute;", "R&D department; see &eacute;", 0, 0},
        {"&#8364;", "E", 1, 0},
        {"&#147;quoted&#148;", "\"quoted\"", 2, 0},
        {"&#65;&#66;", "AB", 2, 0},
        {"a&nbsp;b&NBSP;c", "a b c", 2, 0},
        {"&lt;x&lt;y", "<x<y", 2, 0},
        {"&amp;amp;", "&amp;", 1, 0},
        {"&yuml;", "\xFF", 1, 0},
        {"&Mu;", "\xB5", 1, 0},
        {"&rarr; &harr;", "-> <-", 2, 0},
        {"&frac12; &#8532;", "\xBD 2/3", 2, 0},
        {"&alpha;", "\xCE\xB1", 1, 1}, // no alternative: UTF-8 from here on
        {"&alpha; &eacute;", "\xCE\xB1 \xC3\xA9", 2, 1},
        {"&eacute; &alpha;", "\xE9 \xCE\xB1", 2, 1},
        {"&#0;", "&#0;", 0, 0},
        {"&#-5;", "&#-5;", 0, 0},
        {"&#65536;", "&#65536;", 0, 0},
        {"&#55357;", "&#55357;", 0, 0},
        {"&#x41;", "&#x41;", 0, 0},
        {"&bogus;", "&bogus;", 0, 0},
        {"a & b", "a & b", 0, 0},
        {"a; b", "a; b", 0, 0},
        {"", "", 0, 0},
    };
    for (const DecodeCase& c : cases) {
        ExpectDecoded(this, options, c);
    }
}

// Without alternatives, &nbsp; gives the byte \xA0 instead of a space, and &trade; is no longer
// spelt out as -TM-. Suppressing Unicode puts "#" in its place, yet needsUnicode is still set, so
// a caller can tell that characters were lost.
TEST_F(EntityConversionTest, DecodeWithoutAnsiAlternatives) {
    TextOutputOptions options;
    options.AllowAnsiAlternatives = 0;
    options.SuppressUnicode = 1;
    const DecodeCase suppressed[] = {
        {"&#8364;", "#", 1, 1},
        {"&nbsp;", "\xA0", 1, 0},
        {"x&trade;y&trade;", "x#y#", 2, 1},
    };
    for (const DecodeCase& c : suppressed) {
        ExpectDecoded(this, options, c);
    }
    // Only the first four characters of the replacement are used, so "[?]xyz" gives "[?]x". An
    // empty replacement drops the character, but the entity still counts.
    options.UnicodeReplacement = "[?]xyz";
    ExpectDecoded(this, options, {"&#8364;", "[?]x", 1, 1});
    options.UnicodeReplacement = "";
    ExpectDecoded(this, options, {"a&#8364;b", "ab", 1, 1});

    options.SuppressUnicode = 0;
    const DecodeCase utf8[] = {
        {"&#8364;", "\xE2\x82\xAC", 1, 1},
        {"&#8364; &eacute; &lt;", "\xE2\x82\xAC \xC3\xA9 <", 3, 1},
        {"&eacute; &#8364;", "\xE9 \xE2\x82\xAC", 2, 1},
    };
    for (const DecodeCase& c : utf8) {
        ExpectDecoded(this, options, c);
    }
}

// When Unicode output is asked for, UTF-8 is used from the first entity on. The flag is therefore
// set even for &nbsp;, whose code 160 would fit in one byte and is written as \xC2\xA0. "AUTO"
// leaves the choice to UnicodeOutput.
TEST_F(EntityConversionTest, DecodeForUnicodeOutput) {
    TextOutputOptions options;
    options.OutputEncoding = "UTF-8";
    ExpectDecoded(this, options, {"&eacute;&lt;&trade;", "\xC3\xA9<\xE2\x84\xA2", 3, 1});
    ExpectDecoded(this, options, {"&nbsp;", "\xC2\xA0", 1, 1});
    options.OutputEncoding = "AUTO";
    options.UnicodeOutput = 1;
    ExpectDecoded(this, options, {"&#233;", "\xC3\xA9", 1, 1});
    options.SuppressUnicode = 1; // suppressing Unicode wins
    ExpectDecoded(this, options, {"&#233;", "\xE9", 1, 0});
}

// Without the full table only codes up to 255 are decoded, and each gives the byte of that value.
// So &#150; becomes \x96 without passing through Windows-1252, and &trade; and &#256; stay as they
// are.
TEST_F(EntityConversionTest, DecodeWithoutTheFullTableGivesSingleBytes) {
    TextOutputOptions options;
    options.UseFullEntityTable = 0;
    const DecodeCase cases[] = {
        {"&eacute;", "\xE9", 1, 0}, {"&#150;", "\x96", 1, 0},     {"&trade;", "&trade;", 0, 0},
        {"&#256;", "&#256;", 0, 0}, {"&EACUTE;", "\xE9", 1, 0},   {"&#0;", "&#0;", 0, 0},
        {"&#-1;", "&#-1;", 0, 0},   {"&amp;amp;", "&amp;", 1, 0},
    };
    for (const DecodeCase& c : cases) {
        ExpectDecoded(this, options, c);
    }
    options.AllowAnsiAlternatives = 0;
    ExpectDecoded(this, options, {"&nbsp;", "\xA0", 1, 0});
}

// The number -256 is here because its lowest byte is 0: cut down to one byte, it would become a
// NUL and end the text early. Both table settings are tried, since they take different results
// from the same codes.
TEST_F(EntityConversionTest, DecodeNeverWritesANulByte) {
    TextOutputOptions options;
    for (int full = 0; full <= 1; ++full) {
        options.UseFullEntityTable = full;
        int count, needsUnicode;
        std::string decoded = Decode("&#0;&#00;&#-0;&#-256;", options, &count, &needsUnicode);
        EXPECT_EQ(decoded.find('\0'), std::string::npos);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(EntityConversionTest, DecodeNeedsUnicodeMayBeNull) {
    TextOutputOptions options;
    String out;
    EXPECT_EQ(DecodeEntities(work_, table_, String("&alpha;"), out, options, nullptr), 1);
    String text("&lt;b&gt;");
    // The same String serves as source and result, so the source must not be overwritten before it
    // has been read.
    EXPECT_EQ(DecodeEntities(work_, table_, text, text, options, nullptr), 2);
    EXPECT_STREQ(text.GetText(), "<b>");
}

// If each '&' searched on for the ';', 100000 of them would take about five billion steps.
TEST_F(EntityConversionTest, DecodeALongTextOfAmpersandsQuickly) {
    TextOutputOptions options;
    // Every '&' lies too far from the only ';' and is looked at once.
    std::string text = std::string(100000, 'a') + std::string(100000, '&') + ";";
    int count, needsUnicode;
    EXPECT_EQ(Decode(text.c_str(), options, &count, &needsUnicode), text);
    EXPECT_EQ(count, 0);
    // The text has 100000 characters. Moving the rest of it up after each of the 20000
    // replacements would copy about a billion bytes in all.
    std::string many;
    for (int i = 0; i < 20000; ++i) {
        many += "x&lt;";
    }
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        expected += "x<";
    }
    EXPECT_EQ(Decode(many.c_str(), options, &count, &needsUnicode), expected);
    EXPECT_EQ(count, 20000);
}

// Text between the tag delimiters is left alone, and a "[[" that is never closed protects
// everything after it. Entities already in the text are escaped again, so "&amp;" becomes
// "&amp;amp;". With keepEightBit at 0, bytes above 127 become names or numbers; \xA0 is written as
// &#160; and not by its name.
TEST_F(EntityConversionTest, EscapeHtmlText) {
    FC policies;
    Context context(3, 3);
    const struct {
        const char* text;
        int keepEightBit;
        const char* escaped;
    } cases[] = {
        {"a<b [[B]] c&d", 1, "a&lt;b [[B]] c&amp;d"},
        {"x [[a<b>]] y>z", 1, "x [[a<b>]] y&gt;z"},
        {"[[open <tag", 1, "[[open <tag"},
        {"&amp;", 1, "&amp;amp;"},
        {"caf\xE9 \x96 \xA0\xE9", 0, "caf&eacute; &#150; &#160;&eacute;"},
        {"caf\xE9", 1, "caf\xE9"},
        {"\xFF<\xA9", 0, "&yuml;&lt;&copy;"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        String text(c.text);
        EscapeHtmlText(policies, context, text, c.keepEightBit);
        EXPECT_STREQ(text.GetText(), c.escaped) << c.text;
    }
    // The delimiters are read from the policies: with braces, the first '<' is protected and only
    // the second one is escaped.
    policies.startTagDelimiter.SetText("{");
    policies.endTagDelimiter.SetText("}");
    String braces("{<}<");
    EscapeHtmlText(policies, context, braces, 1);
    EXPECT_STREQ(braces.GetText(), "{<}&lt;");
    // With this output type the text stays unchanged, although keepEightBit is 0.
    context.outputType = 2;
    String plain("a<b\xE9");
    EscapeHtmlText(policies, context, plain, 0);
    EXPECT_STREQ(plain.GetText(), "a<b\xE9");
}

// Each character that is not allowed becomes one underscore, and underscores at the end are then
// removed. So "Resume: 2007 (final)!", once its accents are gone, first ends in "final__" and then
// in "final", and "___" leaves nothing. Small accented letters lose their accent, while the
// capitals \xC5 and \xD1 become underscores.
TEST_F(EntityConversionTest, FileNamesFromTexts) {
    FC policies;
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"R\xE9sum\xE9: 2007 (final)!", "Resume__2007__final"},
        {"R&eacute;sum&eacute; &amp; more", "Resume___more"},
        {"Caf&#233;-Bar_1.2", "Cafe-Bar_1_2"},
        {"a/b\\c?d@e[f]g^h{i|j}k", "a_b_c_d_e_f_g_h_i_j_k"},
        {"$~`;-", "$~`;-"},
        {"\xA3 5 \xC5ngstr\xF6m \xD1", "__5__ngstrom"},
        {"&trade; ok &euro;", "_trade;_ok__euro;"}, // only single bytes are decoded
        {"___", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        String out("old");
        MakeFileNameFromText(policies, work_, table_, String(c.text), out);
        EXPECT_STREQ(out.GetText(), c.name) << c.text;
    }
}

// Link names differ from file names in three ways: letters are put in lower case, full stops are
// kept, and an underscore at the end stays, so "Final?" gives "final_".
TEST_F(EntityConversionTest, LinkNamesFromTexts) {
    FC policies;
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"R&eacute;sum&eacute; Final?", "resume_final_"},
        {"Chapter 1.2: Intro", "chapter_1.2__intro"},
        {"&trade; &lt;x&gt;", "_trade;__x_"},
        {"", ""},
    };
    for (const auto& c : cases) {
        String out("old");
        MakeLinkNameFromText(policies, work_, table_, String(c.text), out);
        EXPECT_STREQ(out.GetText(), c.name) << c.text;
    }
}

// A failure is reported at a line in this function, whichever test called it, so the text of the
// case is printed to show which one failed.
void ExpectDecoded(EntityConversionTest* test, const TextOutputOptions& options,
                   const DecodeCase& c) {
    int count, needsUnicode;
    EXPECT_EQ(test->Decode(c.text, options, &count, &needsUnicode), c.decoded) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
    EXPECT_EQ(needsUnicode, c.needsUnicode) << c.text;
}

} // namespace
} // namespace vpg
