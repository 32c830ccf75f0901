#pragma once

namespace vpg {

// The tag names that the tag parser knows, as runs of names each enclosed in
// '!': the names of every build, then those of the typesetting tag set.
extern const char* const kKnownTagRuns[];
extern const int kKnownTagRunCount;
extern const char* const kTypesettingTagRuns[];
extern const int kTypesettingTagRunCount;

// Names accepted beside the known-tag runs, and those accepted beside them
// only with the typesetting tag set.
extern const char* const kExtraTagNames[];
extern const int kExtraTagNameCount;
extern const char* const kTypesettingExtraTagNames[];
extern const int kTypesettingExtraTagNameCount;

} // namespace vpg
