#include "engine/lines/InlineTagTexts.h"

#include "engine/lines/SourceLine.h"

namespace vpg {

InlineTagTexts::InlineTagTexts(SourceLine& line, const String& startDelimiter)
    : line_(line), startText_(startDelimiter), start_(startText_.GetText()) {
    String* targets[] = {&line.OutputText.Edit(), &line.AnalysisText.Edit(), &line};
    for (int i = 0; i < 3; ++i) {
        texts_[i].target = targets[i];
        texts_[i].startFloor = OccurrenceFloor(start_);
    }
    // While the gap texts stand for the line's texts, the line gives up the
    // buffers it had: the first Store sets the texts again in buffers of
    // their size, so that a long line is not held twice over, nor in buffers
    // that its tags have left half empty. Later Loads keep the buffers that
    // Store made, for the next Store to reuse.
    for (Text& text : texts_) {
        LoadText(text);
        String released;
        text.target->Swap(released);
    }
}

void InlineTagTexts::Load() {
    for (Text& text : texts_) {
        LoadText(text);
    }
}

void InlineTagTexts::LoadText(Text& text) {
    text.gap.Load({text.target->GetText(), static_cast<std::size_t>(text.target->GetLength())});
    text.startFloor.Reset();
}

void InlineTagTexts::Store() {
    for (Text& text : texts_) {
        text.gap.Store(*text.target);
    }
}

void InlineTagTexts::ReplaceTag(const String& tag, const String& expansion) {
    for (Text& text : texts_) {
        ReplaceIn(text, tag, expansion);
    }
}

void InlineTagTexts::ReplaceInText(const String& tag, const String& replacement) {
    ReplaceIn(texts_[2], tag, replacement);
}

// As String::Replace(0, tag, replacement, 1, 1) does: the tag and the
// replacement up to their first NULs, the text whole.
void InlineTagTexts::ReplaceIn(Text& text, const String& tag, const String& replacement) {
    const std::string_view pattern(tag.GetText());
    if (pattern.empty()) {
        return;
    }
    const bool afterStart = !start_.empty() && pattern.starts_with(start_);
    const int from = afterStart ? text.startFloor.Find(text.gap, 0) : 0;
    const int found = from < 0 ? -1 : text.gap.Find(from, pattern);
    if (found >= 0) {
        text.gap.Replace(found, static_cast<int>(pattern.size()), replacement.GetText());
        text.startFloor.Changed(found);
    }
}

} // namespace vpg
