#pragma once

namespace vpg {

// The tag names that the tag remover knows, one list each for HTML (with the
// browser extensions), mail markup and Microsoft Office markup. Each list ends
// with an empty name, so that a tag whose name is empty counts as a member.

inline constexpr int kHtmlTagNameCount = 123;
inline constexpr int kMailTagNameCount = 4;
inline constexpr int kOfficeTagNameCount = 41;

extern const char* const kHtmlTagNames[kHtmlTagNameCount];
extern const char* const kMailTagNames[kMailTagNameCount];
extern const char* const kOfficeTagNames[kOfficeTagNameCount];

} // namespace vpg
