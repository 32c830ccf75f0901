// Turns the UTF-8 text files under texts/data into the C++ source of the
// built-in language data: every text in the 8-bit code page of its language.
// Usage: vpg_text_data_generator <data folder> <output file>
// Any fault in the data stops the build with the file, the line and what is
// wrong; see texts/data/README.md for the form of the files.

#include "foundation/Ascii.h"
#include "foundation/Utf8.h"
#include "texts/CodePageData.h"
#include "texts/TextTableKind.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Both arrays are indexed by the value of TextTableKind, so their order must follow the
// enumeration.
constexpr const char* kTableFiles[kTextTableKinds] = {"messages.txt", "ui.txt", "tooltips.txt",
                                                      "menus.txt"};
constexpr const char* kTableNames[kTextTableKinds] = {"Messages", "Ui", "ToolTips", "Menus"};

// Reports a fault in the data and ends the program with a failure.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": error: " << what << "\n";
    std::exit(1);
}

struct Language {
    int code = 0;
    std::string folder;
    int codePage = 0; // 1252 or 1251
};

struct Entry {
    int index;
    std::string bytes; // in the language's code page
};

// False only when the file cannot be opened; an empty file gives true and no lines. Binary mode
// with the '\r' cut off by hand makes LF and CRLF files read alike on every platform.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    // A byte order mark left in place would keep the first line from being seen as a comment or as
    // a number.
    if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0) {
        lines.front().erase(0, 3);
    }
    return true;
}

bool IsCommentOrEmpty(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos || line[first] == '#';
}

// The decimal number at the start of text (after blanks), moving pos past it.
bool ReadNumber(const std::string& text, std::size_t& pos, int& value) {
    pos = text.find_first_not_of(" \t", pos);
    if (pos == std::string::npos || text[pos] < '0' || text[pos] > '9') {
        return false;
    }
    long long number = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        number = number * 10 + (text[pos++] - '0');
        // Checked after each digit, so the number cannot grow past 10000009 before it is refused:
        // 1000000 passes, 1000001 fails.
        if (number > 1000000) {
            return false;
        }
    }
    value = static_cast<int>(number);
    return true;
}

const std::uint16_t* CodePageCharacters(int codePage) {
    return codePage == 1251 ? kWindows1251Characters : kWindows1252Characters;
}

// The byte of the code page for the character; -1 when it has none.
int ByteOf(int codePage, int codePoint) {
    // Refused before the search, so that a slot of the table holding U+FFFD cannot pass for a
    // match.
    if (codePoint == 0xFFFD) {
        return -1;
    }
    const std::uint16_t* characters = CodePageCharacters(codePage);
    for (int byte = 0; byte < 256; ++byte) {
        if (characters[byte] == codePoint) {
            return byte;
        }
    }
    return -1;
}

std::string Hex(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(value));
    return buffer;
}

// The code point of the escape that starts at text[pos] (a backslash),
// moving pos past it.
int ReadEscape(const std::string& text, std::size_t& pos, const std::string& where) {
    if (pos + 1 >= text.size()) {
        Fail(where, "a backslash ends the text");
    }
    const char kind = text[pos + 1];
    pos += 2;
    switch (kind) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case '\\':
        return '\\';
    case 'u':
        break;
    default:
        Fail(where, std::string("unknown escape \\") + kind);
    }
    const std::size_t close = text.find('}', pos);
    if (pos >= text.size() || text[pos] != '{' || close == std::string::npos || close == pos + 1 ||
        close > pos + 7) {
        Fail(where, "\\u needs one to six hexadecimal digits in braces");
    }
    int codePoint = 0;
    for (std::size_t i = pos + 1; i < close; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) {
            Fail(where, "\\u needs one to six hexadecimal digits in braces");
        }
        // Six digits give at most 0xFFFFFF, which fits an int. Whether the character can be used
        // is decided later, by ByteOf.
        codePoint = codePoint * 16 + digit;
    }
    pos = close + 1;
    return codePoint;
}

// The text between the quotes, its escapes resolved and every character put
// into the code page.
std::string EncodeText(const std::string& text, int codePage, const std::string& where) {
    std::string bytes;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t pos = 0; pos < text.size();) {
        // Read as unsigned, so that bytes from 0x80 up take the UTF-8 branch instead of turning
        // negative.
        int codePoint = p[pos];
        if (codePoint == '\\') {
            codePoint = ReadEscape(text, pos, where);
        } else if (codePoint < 0x80) {
            ++pos;
        } else {
            const int length = DecodeUtf8(p + pos, static_cast<int>(text.size() - pos), codePoint);
            if (length == 0) {
                Fail(where, "the text is not UTF-8");
            }
            pos += static_cast<std::size_t>(length);
        }
        if (codePoint == 0) {
            Fail(where, "a text cannot hold a NUL character");
        }
        const int byte = ByteOf(codePage, codePoint);
        if (byte < 0) {
            Fail(where, "the character " + Hex(codePoint) + " is not in code page " +
                            std::to_string(codePage));
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

// A file that cannot be opened gives no entries and found = false; the caller decides whether that
// is a fault.
std::vector<Entry> ReadTable(const std::string& path, TextTableKind kind, int codePage,
                             bool& found) {
    std::vector<std::string> lines;
    found = ReadLines(path, lines);
    std::vector<Entry> entries;
    std::set<int> seen;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (IsCommentOrEmpty(lines[n])) {
            continue;
        }
        // Blanks after the closing quote are no part of the text.
        const std::string line = lines[n].substr(0, lines[n].find_last_not_of(" \t") + 1);
        // Lines are counted from 1 in the messages, comments and empty lines included.
        const std::string where = path + ":" + std::to_string(n + 1);
        std::size_t pos = 0;
        int index = 0;
        if (!ReadNumber(line, pos, index)) {
            Fail(where, "a line must start with the entry's index");
        }
        const std::size_t open = line.find_first_not_of(" \t", pos);
        // open == pos means that no blank separates the index from the text. The last test catches
        // a line whose only quote would serve as both the opening and the closing one. The npos
        // test must come before line[open].
        if (open == pos || open == std::string::npos || line[open] != '"' || line.back() != '"' ||
            line.size() - 1 == open) {
            Fail(where, "the text must follow the index in double quotes");
        }
        // ReadNumber accepts no sign, so only the upper bound needs a check. TextTable::Fill uses
        // these indexes without checking them and relies on this one.
        if (index >= TextTableSize(kind)) {
            Fail(where, "index " + std::to_string(index) + " is outside the table");
        }
        // insert reports false in second when the index is already in the set.
        if (!seen.insert(index).second) {
            Fail(where, "index " + std::to_string(index) + " is given twice");
        }
        // Runs from the first quote to the last, so quotes inside need no escape. In 7 "Save" the
        // opening quote is at 2 and the size is 8: four characters from position 3.
        const std::string text = line.substr(open + 1, line.size() - open - 2);
        entries.push_back({index, EncodeText(text, codePage, where)});
    }
    return entries;
}

std::vector<Language> ReadLanguages(const std::string& folder) {
    const std::string path = folder + "/languages.txt";
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        Fail(path, "cannot be read");
    }
    std::vector<Language> languages;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (IsCommentOrEmpty(lines[n])) {
            continue;
        }
        std::istringstream fields(lines[n]);
        Language language;
        std::string rest;
        // Reading a fourth field must fail, so anything after the code page makes the line a
        // fault.
        if (!(fields >> language.code >> language.folder >> language.codePage) ||
            (fields >> rest) || (language.codePage != 1252 && language.codePage != 1251)) {
            Fail(path + ":" + std::to_string(n + 1),
                 "a line must hold a code, a folder and the code page 1252 or 1251");
        }
        languages.push_back(language);
    }
    return languages;
}

// The text as a C++ string literal: printable ASCII as it is, every other
// byte as a three-digit octal escape (which cannot run into what follows).
std::string Literal(const std::string& bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        // A plain char may be signed; without the cast the byte 0xE9 could print as a long
        // negative pattern instead of \351.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            out.push_back(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
    }
    return out + "\"";
}

std::string Generate(const std::string& folder) {
    std::ostringstream out;
    out << "// Generated from texts/data by vpg_text_data_generator: edit the data, not this.\n"
        << "#include \"texts/LanguageTextData.h\"\n\nnamespace vpg {\nnamespace {\n";
    // The language rows are collected apart, because they name the arrays and must come after all
    // of them in the output.
    std::ostringstream languages;
    const std::vector<Language> list = ReadLanguages(folder);
    for (const Language& language : list) {
        languages << "    {" << language.code << ", CodePage::Windows" << language.codePage
                  << ",\n     {";
        for (int t = 0; t < kTextTableKinds; ++t) {
            const auto kind = static_cast<TextTableKind>(t);
            const std::string path = folder + "/" + language.folder + "/" + kTableFiles[t];
            bool found = false;
            const std::vector<Entry> entries = ReadTable(path, kind, language.codePage, found);
            // Another language may lack a file: it gets an empty fill, and a switch to it leaves
            // the texts of that table as they are.
            if (!found && language.code == 1) {
                Fail(path, "cannot be read: English needs every table");
            }
            // Folder "nl" and table Ui give kNlUi. The folder name becomes part of an identifier,
            // so it may hold only characters valid in one, and two languages cannot share a
            // folder.
            std::string name = "k" + language.folder + kTableNames[t];
            name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
            // C++ has no arrays of length zero, so an empty table is written as a null pointer
            // with count 0.
            if (entries.empty()) {
                languages << "{nullptr, 0}";
            } else {
                out << "\nconst TextPair " << name << "[] = {\n";
                for (const Entry& entry : entries) {
                    out << "    {" << entry.index << ", " << Literal(entry.bytes) << "},\n";
                }
                out << "};\n";
                languages << "{" << name << ", " << entries.size() << "}";
            }
            languages << (t + 1 < kTextTableKinds ? ", " : "}},\n");
        }
    }
    // The unnamed namespace ends before the table and its count, which other files refer to; the
    // arrays stay private to the generated file.
    out << "\n} // namespace\n\nconst BuiltInLanguage kBuiltInLanguages[] = {\n"
        << languages.str() << "};\nconst int kBuiltInLanguageCount = " << list.size()
        << ";\n\n} // namespace vpg\n";
    return out.str();
}

} // namespace
} // namespace vpg

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vpg_text_data_generator <data folder> <output file>\n";
        return 2;
    }
    // The whole source is built in memory before a file is opened.
    const std::string source = vpg::Generate(argv[1]);
    const std::string output = argv[2];
    // Written beside the output and renamed at the end, so that a failed write does not leave a
    // half-written source under the final name.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << source;
        // Flushing here makes a write error show while it can still be reported; the end of the
        // block then closes the file before the rename.
        if (!out.flush()) {
            std::cerr << temporary << ": error: cannot be written\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << output << ": error: cannot be written\n";
        return 1;
    }
    return 0;
}
