/*
 * Gathers what a converted document contains as plain strings and small records, so that tests can
 * compare them. PdfText and PdfOutline build shell commands and run them through Capture; the
 * outline output then goes through JsonParser into a tree of JsonValue, which AddOutlineItems
 * flattens into indented titles. ReadListing works on the bytes from ReadFile, while WordsOf,
 * InputTextOf and VisibleText are pure functions of the text they receive. A file that can't be
 * opened or a command that prints nothing shows up as an empty result, not as an exception.
 */
#include "tests/ui/DocumentReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace vpg {
namespace {

// Compares with fixed ASCII ranges, so the locale has no influence and the bytes of a multi-byte
// UTF-8 character fall outside, whether char is signed or not.
bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Picks the sequence length by the size of the code. U+00A0 takes the two-byte form: 0xC0 | 2
// gives C2 and 0x80 | 0x20 gives A0. U+2013 takes three bytes, E2 80 93.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
    std::string out;
    // Starts at 2 to skip the byte-order mark, which the caller has already matched. The bound i +
    // 1 leaves out an odd last byte instead of reading past the end.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned casts a byte from 0x80 up could be sign-extended and spoil the
        // combined unit. Little-endian E0 00 gives 0x00E0, written as C3 A0.
        const unsigned char a = static_cast<unsigned char>(bytes[i]);
        const unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        AppendUtf8(out, bigEndian ? (a << 8 | b) : (b << 8 | a));
    }
    return out;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // compare() clamps the length to what the text has, so a text shorter than the start simply
    // compares unequal. An empty start matches every text.
    return text.compare(0, start.size(), start) == 0;
}

// Just enough JSON for qpdf's output: objects, arrays, strings, literals.
// The members of an object are a type of their own, which the vector may
// hold before it is complete (a pair of a name and a value may not be).
struct JsonMember;

// Holds no tag for its kind: the parser fills the one field that fits and leaves the others empty.
// An empty object, an empty array and an empty string therefore look the same.
struct JsonValue {
    std::string text; // strings
    std::vector<JsonMember> members;
    std::vector<JsonValue> items;

    const JsonValue* Find(const std::string& name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Gives the first member of that name, or null, also for a value that is no object. The pointer
// leads into this value's own vector, so it holds only while the value lives and its members stay
// unchanged.
const JsonValue* JsonValue::Find(const std::string& name) const {
    for (const JsonMember& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

// Recursive descent over one shared position: each Parse call consumes one value and leaves the
// position behind it for the caller. The text is held by reference and must outlive the parser.
class JsonParser {
public:
    explicit JsonParser(const std::string& text) : text_(text) {}

    JsonValue Parse() {
        JsonValue value;
        SkipBlanks();
        if (position_ >= text_.size()) {
            return value;
        }
        const char c = text_[position_];
        if (c == '{') {
            ParseMembers(value);
        } else if (c == '[') {
            ParseItems(value);
        } else if (c == '"') {
            value.text = ParseString();
        } else {
            // Numbers, true, false and null end up as raw characters in the same field as strings,
            // so the literal true and the string "true" can't be told apart afterwards.
            while (position_ < text_.size() &&
                   std::string(",]} \n\r\t").find(text_[position_]) == std::string::npos) {
                value.text += text_[position_++];
            }
        }
        return value;
    }

private:
    void SkipBlanks() {
        while (position_ < text_.size() &&
               std::string(" \n\r\t").find(text_[position_]) != std::string::npos) {
            ++position_;
        }
    }

    // Moves past blanks even when it then finds another character and returns false, so callers
    // can use it both to test for a closing bracket and to skip optional punctuation.
    bool Take(char c) {
        SkipBlanks();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    void ParseMembers(JsonValue& value) {
        Take('{');
        // The second condition ends the loop when the text breaks off before the closing brace. As
        // the result of Take(',') is ignored, a trailing comma is accepted too.
        while (!Take('}') && position_ < text_.size()) {
            SkipBlanks();
            std::string name = ParseString();
            Take(':');
            value.members.push_back({name, Parse()});
            Take(',');
        }
    }

    void ParseItems(JsonValue& value) {
        Take('[');
        while (!Take(']') && position_ < text_.size()) {
            value.items.push_back(Parse());
            Take(',');
        }
    }

    unsigned ParseHex4() {
        unsigned code = std::strtoul(text_.substr(position_, 4).c_str(), nullptr, 16);
        position_ += 4;
        return code;
    }

    std::string ParseString() {
        std::string out;
        if (!Take('"')) {
            return out;
        }
        while (position_ < text_.size() && text_[position_] != '"') {
            char c = text_[position_++];
            if (c != '\\' || position_ >= text_.size()) {
                out += c;
                continue;
            }
            c = text_[position_++];
            switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                unsigned code = ParseHex4();
                // A character above U+FFFF comes as two escapes, joined here before encoding: D83D
                // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (code >= 0xD800 && code < 0xDC00 && text_.compare(position_, 2, "\\u") == 0) {
                    position_ += 2;
                    code = 0x10000 + ((code - 0xD800) << 10) + (ParseHex4() - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                // Covers the escaped quote, backslash and slash, which stand for themselves.
                out += c;
            }
        }
        // Steps over the closing quote, so that the next Take finds the colon, comma or bracket.
        ++position_;
        return out;
    }

    const std::string& text_;
    std::size_t position_ = 0;
};

// Adds a parent before its kids, which keeps document order. An item without a title still gets an
// entry, holding just its indentation.
void AddOutlineItems(const JsonValue& items, int level, std::vector<std::string>& out) {
    for (const JsonValue& item : items.items) {
        const JsonValue* title = item.Find("title");
        out.push_back(std::string(2 * level, ' ') + (title ? title->text : std::string()));
        if (const JsonValue* kids = item.Find("kids")) {
            AddOutlineItems(*kids, level + 1, out);
        }
    }
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

} // namespace

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (IsWordByte(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A word that runs to the end of the text has no separator after it to store it.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

std::string InputTextOf(const std::string& bytes) {
    if (StartsWith(bytes, "\xFF\xFE")) {
        return Utf16ToUtf8(bytes, false);
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        return Utf16ToUtf8(bytes, true);
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return bytes.substr(3);
    }
    return bytes;
}

std::string VisibleText(const std::string& text, const std::string& directivePrefix) {
    std::istringstream lines(text);
    std::string line;
    std::string visible;
    // A depth and not a flag, so that nested sections work: after two BEGIN_IGNORE lines, one
    // END_IGNORE still leaves the text hidden. A stray END_IGNORE can't take the depth below zero.
    int ignoreDepth = 0;
    while (std::getline(lines, line)) {
        if (StartsWith(line, directivePrefix)) {
            if (StartsWith(line, directivePrefix + "BEGIN_IGNORE")) {
                ++ignoreDepth;
            } else if (StartsWith(line, directivePrefix + "END_IGNORE") && ignoreDepth > 0) {
                --ignoreDepth;
            }
            continue;
        }
        if (ignoreDepth == 0) {
            visible += line + "\n";
        }
    }
    return visible;
}

std::string PdfText(const std::string& pdfPath, bool layout) {
    // The "-" sends the text to standard output, where Capture reads it; error messages are
    // discarded and can't mix with it.
    return Capture(std::string("pdftotext -enc UTF-8 ") + (layout ? "-layout " : "") +
                   Quoted(pdfPath) + " - 2>/dev/null");
}

std::vector<std::string> PdfOutline(const std::string& pdfPath) {
    // Needs to be a named variable, because the parser keeps a reference to it while it runs.
    const std::string json =
        Capture("qpdf --json --json-key=outlines " + Quoted(pdfPath) + " 2>/dev/null");
    std::vector<std::string> outline;
    const JsonValue root = JsonParser(json).Parse();
    if (const JsonValue* outlines = root.Find("outlines")) {
        AddOutlineItems(*outlines, 0, outline);
    }
    return outline;
}

std::vector<ListedLine> ReadListing(const std::string& listingPath) {
    std::istringstream lines(ReadFile(listingPath));
    std::string line;
    std::vector<ListedLine> listed;
    bool body = false;
    while (std::getline(lines, line)) {
        if (line.find(">>> Start of ") != std::string::npos) {
            body = true;
            continue;
        }
        if (StartsWith(line, "^^^nn")) {
            break;
        }
        // The search starts at column 3, so a colon in the mark column isn't taken for the
        // separator. From " *  12:  3|Prices" come the mark '*', the type 3 and the text "Prices".
        const std::size_t colon = line.find(':', 3);
        const std::size_t bar = colon == std::string::npos ? colon : line.find('|', colon);
        if (!body || StartsWith(line, "***") || bar == std::string::npos) {
            continue;
        }
        ListedLine entry;
        entry.mark = line.size() > 1 ? line[1] : ' ';
        entry.type = std::atoi(line.substr(colon + 1, bar - colon - 1).c_str());
        // Cuts at the first bar after the colon, so further bars stay in the text.
        entry.text = line.substr(bar + 1);
        listed.push_back(entry);
    }
    return listed;
}

std::string Capture(const std::string& command) {
    std::string out;
    // The deleter closes the pipe on every way out, and isn't called when popen gave null. The
    // command's exit status isn't passed on.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        out.append(buffer, count);
    }
    return out;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line ends and byte-order marks as they are in the file, which InputTextOf
    // relies on.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AsTestName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

} // namespace vpg
