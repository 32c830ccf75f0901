/*
 * Scans a text once, measures the body after each ESC, checks it against a few fixed forms and a
 * table, and collects the result in a separate work string. The body pointers reach into the
 * input's own buffer, so input must stay unchanged until the scan ends. Recognition may shorten
 * the measured length, and removal then relies on the shortened one.
 */
#include "foundation/PclEscapes.h"

#include "foundation/Ascii.h"

#include <cstring>
#include <initializer_list>

namespace vpg {

namespace {

constexpr char Escape = '\x1B';
constexpr char FormFeed = '\f';
constexpr int UnknownCodeLevel = 7;

// A known sequence: ESC, the family character, the group character (a
// lower-case letter, or '#' for any digit) and, at the end of the body, one
// of the terminators.
struct PclCommand {
    char family;
    char group;
    const char* terminators;
};

constexpr char AnyDigit = '#';

const PclCommand PclCommands[] = {
    {'&', 'a', "CHLPRV"},
    {'&', 'd', "D"},
    {'&', 'f', "SXY"},
    {'&', 'k', "GHS"},
    {'&', 'l', "ACDHOPUVX"},
    {'&', 's', "C"},
    {'&', AnyDigit, "EFLM"},
    {'*', 'b', "MWY"},
    {'*', 'c', "ABDEFGHKLPTVXY"},
    {'*', 'p', "XY"},
    {'*', 'r', "ABFST"},
    {'*', 't', "R"},
    {'*', AnyDigit, "D"},
    {'(', 's', "BHPSTVW"},
    {'(', 'v', "NOT"},
    {'(', AnyDigit, "DEFGIJKLNSTUX"},
    {')', 's', "O"},
};

// The body after an ESC: up to and including the first capital, ending
// earlier before a NUL, blank, tab or ESC.
int BodyLength(const char* body, int available) {
    int k = 0;
    while (k < available && body[k] != '\0' && body[k] != ' ' && body[k] != '\t' &&
           body[k] != Escape) {
        // The index moves on before the test, so the capital counts as part of the body: "&l0Hxyz"
        // gives 4.
        if (IsAsciiUpper(body[k++])) {
            break;
        }
    }
    return k;
}

bool StartsWithNoCase(const char* body, int length, const char* prefix) {
    int prefixLength = static_cast<int>(std::strlen(prefix));
    if (length < prefixLength) {
        return false;
    }
    for (int i = 0; i < prefixLength; ++i) {
        if (AsciiToUpper(body[i]) != AsciiToUpper(prefix[i])) {
            return false;
        }
    }
    return true;
}

bool GroupMatches(char wanted, char group) {
    return wanted == AnyDigit ? IsDecimalDigit(group) : wanted == group;
}

// Only the first two characters and the last are compared, so "&l0H" and "&l66H" both match
// through the 'l' row's H. A body cut short before its capital, such as "&l0", matches no row.
bool IsKnownCommand(const char* body, int length) {
    if (length < 2) {
        return false;
    }
    char terminator = body[length - 1];
    for (const PclCommand& command : PclCommands) {
        // strchr would also find the list's closing NUL, but BodyLength stops before a NUL, so a
        // terminator is never one.
        if (command.family == body[0] && GroupMatches(command.group, body[1]) &&
            std::strchr(command.terminators, terminator) != nullptr) {
            return true;
        }
    }
    return false;
}

// True when the sequence is known; a font selection body is cut to its
// three characters.
bool RecogniseSequence(const char* body, int& length) {
    // '@' is no capital, so BodyLength runs on into the text: "(3@Hello" measures 4, and the cut
    // to 3 keeps the H as text.
    for (const char* selection : {"(3@", ")3@", "&d@"}) {
        if (StartsWithNoCase(body, length, selection)) {
            length = 3;
            return true;
        }
    }
    if (length == 1 && body[0] == 'E') {
        return true;
    }
    if (length > 0 && body[0] == '%' && body[length - 1] == 'B') {
        return true;
    }
    return IsKnownCommand(body, length);
}

void ReportUnknown(const ReportHook& hook, const char* body, int length) {
    String message("Unknown PCL Code \"Esc ");
    String bodyText;
    // The body is followed by more text, not a NUL, so its bytes are copied out by length first.
    bodyText.AssignBytes(body, length);
    message.Append(bodyText.GetText());
    message.AppendChar('"');
    hook.Report(message.GetText(), UnknownCodeLevel);
}

bool IsPageEject(const char* body, int length) {
    return length == 4 && StartsWithNoCase(body, length, "&l0H");
}

} // namespace

int StripPclEscapes(const ReportHook& hook, const String& input, String& output, int remove,
                    int* counter) {
    const char* text = input.GetText();
    int length = input.GetLength();
    String work;
    int i = 0;
    while (i < length) {
        if (text[i] != Escape) {
            work.AppendChar(text[i++]);
            continue;
        }
        const char* body = text + i + 1;
        // An ESC at the very end leaves 0 bytes available; its empty body is reported as unknown.
        int bodyLength = BodyLength(body, length - i - 1);
        if (RecogniseSequence(body, bodyLength)) {
            if (counter != nullptr) {
                ++*counter;
            }
        } else {
            ReportUnknown(hook, body, bodyLength);
        }
        if (remove) {
            if (IsPageEject(body, bodyLength)) {
                work.AppendChar(FormFeed);
            }
            i += 1 + bodyLength;
        } else {
            // Only the ESC is copied here; the body follows as ordinary characters and, holding no
            // ESC, is not counted again.
            work.AppendChar(text[i++]);
        }
    }
    output.AssignBytes(work.GetText(), work.GetLength());
    return 1;
}

} // namespace vpg
