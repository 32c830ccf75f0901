/*
 * Rewrites file dialog filters, which are lists of descriptions and patterns in turn, separated by
 * "|". Both public functions split the text and drop empty items first, so that descriptions and
 * patterns pair up by position.
 */
#include "ui/platform/FileDialogFilter.h"

#include "foundation/Ascii.h"

#include <vector>

namespace vpg {

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The test is <= so that a closing separator yields a last empty piece: "a|" gives "a" and "",
    // and an empty text gives one empty piece.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string MatchEitherCase(const std::string& pattern) {
    // As a glob, "*.*" would miss names without a dot.
    if (pattern == "*.*") {
        return "*";
    }
    std::string result;
    for (char c : pattern) {
        if (IsAsciiLetter(c)) {
            result += '[';
            result += AsciiToLower(c);
            result += AsciiToUpper(c);
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::string ConvertFileDialogFilter(std::string_view filter) {
    std::vector<std::string> items;
    for (std::string& item : SplitAt(filter, '|')) {
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
    }
    std::string result;
    // Steps by pairs; i + 1 must exist, so a description left over at the end is skipped.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : SplitAt(items[i + 1], ';')) {
            if (!pattern.empty()) {
                if (!patterns.empty()) {
                    patterns += ';';
                }
                patterns += MatchEitherCase(pattern);
            }
        }
        // Patterns such as ";" leave nothing to match, so the whole pair goes.
        if (patterns.empty()) {
            continue;
        }
        result += (result.empty() ? "" : "|") + items[i] + "|" + patterns;
    }
    return result;
}

std::string LastFilterItem(std::string_view filter) {
    std::vector<std::string> items;
    for (std::string& item : SplitAt(filter, '|')) {
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
    }
    if (items.size() < 2) {
        return std::string(filter);
    }
    return items[items.size() - 2] + "|" + items.back() + "|";
}

} // namespace vpg
