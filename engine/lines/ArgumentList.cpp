/*
 * Rewrites an argument text as a list that can be split at one character. DelimitArgumentList
 * first picks a delimiter and a separator from the whole text, then walks it once, collecting
 * characters into an argument and cleaning that argument at each separator and at the end.
 */
#include "engine/lines/ArgumentList.h"

namespace vpg {
namespace {

constexpr char kDelimiterCandidates[] = "\xA1\xB1|=~#?/\\+^&*";

// The first candidate that the text does not contain, or 0.
char FreeDelimiter(const String& text) {
    for (const char* c = kDelimiterCandidates; *c != '\0'; ++c) {
        int position = -1;
        if (!text.FindChar(0, *c, position, 1)) {
            return *c;
        }
    }
    return 0;
}

// 1 when c occurs in text outside double quotes.
int OccursOutsideQuotes(const String& text, char c) {
    int quoted = 0;
    for (const char* p = text.GetText(); *p != '\0'; ++p) {
        if (*p == '"') {
            quoted = !quoted;
        } else if (*p == c && !quoted) {
            return 1;
        }
    }
    return 0;
}

// The order of separators decides, not the order in the text: with ",;" the text " a;b,c" is split
// at the comma.
char ChooseSeparator(const String& text, const char* separators) {
    for (const char* s = separators; s != nullptr && *s != '\0'; ++s) {
        if (OccursOutsideQuotes(text, *s)) {
            return *s;
        }
    }
    return ',';
}

// Drops "name=" in front of an argument, unless the argument is a URL.
void DropName(String& argument) {
    int equals = -1;
    if (!argument.FindChar(0, '=', equals, 1)) {
        return;
    }
    // An '=' behind a quote belongs to the value, so "a=b" in quotes stays whole.
    int quote = -1;
    if (argument.FindChar(0, '"', quote, 1) && quote < equals) {
        return;
    }
    int found = -1;
    if (argument.Find(0, "://", found, 0, 0) || argument.Find(0, "www.", found, 0, 0)) {
        return;
    }
    argument.KeepFrom(equals + 1);
    argument.Trim(0, nullptr);
}

void CleanArgument(String& argument, int dropNames) {
    argument.Trim(0, nullptr);
    // Names go before the quotes do, because DropName needs the opening quote to tell a name from
    // a quoted value.
    if (dropNames) {
        DropName(argument);
    }
    // The closing quote goes first, so an argument that is a single quote becomes empty. Doubled
    // quotes are joined last: "say ""hi""" ends as say "hi".
    if (argument.EndsWith("\"", 1)) {
        argument.Truncate(argument.GetLength() - 1);
    }
    if (argument.StartsWith("\"", 1)) {
        argument.KeepFrom(1);
    }
    argument.ReplaceAll("\"\"", "\"", 0, 1);
}

} // namespace

int DelimitArgumentList(const String& text, const char* separators, int dropNames, String& out) {
    // Cleaning only removes characters, so a delimiter absent from the text cannot turn up inside
    // an argument.
    char delimiter = FreeDelimiter(text);
    if (delimiter == 0) {
        return 0;
    }
    char separator = ChooseSeparator(text, separators);
    String result;
    String argument;
    int quoted = 0;
    const char* p = text.GetText();
    if (*p != '\0') {
        ++p; // the first character only starts the first argument
    }
    for (;; ++p) {
        // The end of the text closes the last argument too, so an empty text gives one empty
        // argument, as does a separator at the end.
        if (*p == '\0' || (*p == separator && !quoted)) {
            CleanArgument(argument, dropNames);
            result.AppendChar(delimiter);
            result += argument;
            argument.Clear();
            if (*p == '\0') {
                break;
            }
            continue;
        }
        if (*p == '"') {
            quoted = !quoted;
        }
        argument.AppendChar(*p);
    }
    // Set only after the walk, as p reads from text until then.
    out = result;
    return 1;
}

} // namespace vpg
