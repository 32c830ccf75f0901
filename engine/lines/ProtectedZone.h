#pragma once

namespace vpg {

class Context;
class FC;
class String;

// A stretch of a text whose words the output conversions leave alone: an
// in-line tag, HTML markup or a link written already. The zone is found from
// a position and followed as a scan moves on; once no closed zone is left it
// is searched no more, so a scan over a long line stays linear.
class ProtectedZone {
public:
    // endSteps > 1: the zone ends at the endSteps-th occurrence of the end
    // text after its start.
    void Set(const char* startText, const char* endText, int endSteps = 1);
    // The first closed zone that starts at or after from.
    void FindFrom(const String& text, int from);
    // Follows the zones until the current one ends at or after position.
    void AdvancePast(const String& text, int position);
    bool Contains(int position) const;

private:
    const char* startText_ = nullptr;
    const char* endText_ = nullptr;
    int endSteps_ = 1;
    bool active_ = false;
    int start_ = -1;
    int end_ = -1;
};

// The three kinds of zone of a line.
struct ProtectedZones {
    ProtectedZone tags;
    ProtectedZone markup;
    ProtectedZone links;

    void FindFrom(const String& text, int from);
    // The zones followed up to position; true when one holds it.
    bool Contain(const String& text, int position);
};

// The zone of the in-line tags, between the policies' start and end tag
// delimiters, when the file uses in-line tags; found from the text's start.
void SetUpInlineTagZone(FC& fc, const Context& context, ProtectedZone& zone);

} // namespace vpg
