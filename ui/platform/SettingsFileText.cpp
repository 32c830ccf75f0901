/*
 * Filters raw settings text line by line and rebuilds the accepted lines into a new string.
 * CheckSettingsText cuts the input into views, picks a rule by the first character that is not a
 * blank, and checks names through IsName for both keys and group folders. One flag carries over
 * from line to line, the state of the last header judged, so lines must be handled in file order.
 */
#include "ui/platform/SettingsFileText.h"

#include "foundation/Ascii.h"

#include <vector>

namespace vpg {

namespace {

// The views point into raw, so its bytes must outlive them. "a\r\n\nb" gives "a", "" and "b": the
// pair counts as one end, and an unterminated last line is still kept.
std::vector<std::string_view> SplitLines(std::string_view raw) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n' || raw[i] == '\r') {
            lines.push_back(raw.substr(start, i - start));
            if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < raw.size()) {
        lines.push_back(raw.substr(start));
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankOrTab(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrTab(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsNameCharacter(char c) {
    return IsAsciiLetter(c) || IsDecimalDigit(c) || c == '_' || c == '-' || c == '.' || c == ' ';
}

// A key or one folder of a group path: name characters, not only dots.
bool IsName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    bool onlyDots = true;
    for (char c : name) {
        if (!IsNameCharacter(c)) {
            return false;
        }
        onlyDots = onlyDots && c == '.';
    }
    return !onlyDots;
}

// One leading slash is optional. An empty folder fails in IsName, so "", "A//B" and "A/" are
// refused, while "/Dialogs/Status" passes.
bool IsGroupPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    for (;;) {
        const std::size_t slash = path.find('/');
        if (!IsName(path.substr(0, slash))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
    }
}

// Needs a non-empty line, since it reads front() unchecked. After the first ']' just blanks or a
// comment may follow.
bool IsGroupHeader(std::string_view line) {
    const std::size_t close = line.find(']');
    if (line.front() != '[' || close == std::string_view::npos ||
        !IsGroupPath(line.substr(1, close - 1))) {
        return false;
    }
    const std::string_view rest = TrimBlanks(line.substr(close + 1));
    return rest.empty() || rest.front() == ';' || rest.front() == '#';
}

std::string EscapeLoneBackslashes(std::string_view value) {
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        result += value[i];
        if (value[i] != '\\') {
            continue;
        }
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (next == 'n' || next == 'r' || next == 't' || next == '\\' || next == '"') {
            // Copies both characters of an escape and steps past the second, so the second half of
            // "\\\\" is not taken for a new backslash. "C:\dir" becomes "C:\\dir", but "C:\new"
            // stays, as \n is an escape.
            result += next;
            ++i;
        } else {
            result += '\\';
        }
    }
    return result;
}

} // namespace

CheckedSettingsText CheckSettingsText(std::string_view raw) {
    CheckedSettingsText checked;
    bool inLostGroup = false;
    for (std::string_view line : SplitLines(raw)) {
        const std::string_view content = TrimBlanks(line);
        if (content.empty() || content.front() == ';' || content.front() == '#') {
            checked.text.append(line).append("\n");
            continue;
        }
        if (line.find('\0') != std::string_view::npos) {
            ++checked.skippedLines;
            continue;
        }
        if (content.front() == '[') {
            inLostGroup = !IsGroupHeader(content);
            if (inLostGroup) {
                ++checked.skippedLines;
            } else {
                checked.text.append(content).append("\n");
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inLostGroup || equals == std::string_view::npos ||
            !IsName(TrimBlanks(line.substr(0, equals)))) {
            ++checked.skippedLines;
            continue;
        }
        // The name is trimmed but the value is cut from the untrimmed line, so its blanks survive:
        // " Left = -1 " becomes "Left= -1 ".
        checked.text.append(TrimBlanks(line.substr(0, equals)))
            .append("=")
            .append(EscapeLoneBackslashes(line.substr(equals + 1)))
            .append("\n");
    }
    return checked;
}

} // namespace vpg
