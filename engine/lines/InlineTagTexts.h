#pragma once

#include "engine/lines/GapText.h"
#include "foundation/String.h"

#include <string_view>

namespace vpg {

class SourceLine;

// The texts of a line that its in-line tags are replaced in (the output
// text, the analysis text and the text itself), held as gap texts while the
// many tags of one line are expanded one after another, and stored back
// into the line when done. Each replacement is that of the tag's first
// occurrence in the text; since every tag begins with the start delimiter,
// the search starts where the first start delimiter of the text stands.
class InlineTagTexts {
public:
    InlineTagTexts(SourceLine& line, const String& startDelimiter);
    InlineTagTexts(const InlineTagTexts&) = delete;
    InlineTagTexts& operator=(const InlineTagTexts&) = delete;

    bool Holds(const SourceLine& line) const { return &line == &line_; }
    void ReplaceTag(const String& tag, const String& expansion);
    // The same in the text itself only.
    void ReplaceInText(const String& tag, const String& replacement);
    int GetAnalysisLength() const { return texts_[1].gap.GetLength(); }
    // The line takes the texts as they are now; Load takes them back after
    // something else has changed the line.
    void Store();
    void Load();

private:
    struct Text {
        String* target = nullptr;
        GapText gap;
        OccurrenceFloor startFloor;
    };

    void LoadText(Text& text);
    void ReplaceIn(Text& text, const String& tag, const String& replacement);

    SourceLine& line_;
    const String startText_;
    const std::string_view start_;
    Text texts_[3];
};

} // namespace vpg
