#pragma once

namespace vpg {

class Context;
class FC;
class HeadingEntry;
class LinePosition;
class String;

// 101-106 for the contents types 151-156; any other type unchanged.
int ContentsTypeToHeadingType(int type);

// Looks a heading up in the heading list by its text, near the position when
// useDistance is on (the current tracker's position when the position is
// unset); failing that, a numbered type looks for the section number that
// begins the text and type 111 for an equal title. 1 with the entry, its file
// name and the output extension; 0 with "WARNING: Failed to match heading"
// and the text left in the policy set's message buffer.
int FindHeadingByText(const String& text, int type, FC& fc, Context& context, int useDistance,
                      const LinePosition& position, String& fileName, String& extension,
                      HeadingEntry*& entry);

// The heading that a GOTO or POPUP target names: type becomes the heading's
// type and linkName its link name. Null when none was found.
HeadingEntry* FindHeadingTarget(FC& fc, int useDistance, const LinePosition& position, int& type,
                                const String& text, String& fileName, String& extension,
                                String& linkName);

} // namespace vpg
