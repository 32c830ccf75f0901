/*
 * Converts strings between the program and wxString, by one route for UTF-8 texts and another for
 * file names; a string must go back by the route it came in.
 */
#include "ui/platform/wx/WxText.h"

#include "ui/platform/LineBreaks.h"

#include <algorithm>

namespace vpg {

wxString FromUtf8(std::string_view text) {
    const std::string normalised = NormaliseLineBreaks(text);
    return wxString::FromUTF8(normalised.data(), normalised.size());
}

std::string ToUtf8(const wxString& text) {
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString FromFileName(std::string_view name) {
    return wxString(name.data(), *wxConvFileName, name.size());
}

std::string ToFileName(const wxString& name) {
    const wxCharBuffer buffer = name.fn_str();
    // A conversion that yields no buffer gives an empty name.
    return buffer.data() != nullptr ? std::string(buffer.data()) : std::string();
}

wxString MenuLabel(std::string_view text) {
    std::string label(text);
    std::replace(label.begin(), label.end(), '\t', ' ');
    return FromUtf8(label);
}

} // namespace vpg
