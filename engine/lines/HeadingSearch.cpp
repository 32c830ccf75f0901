/*
 * Resolves a reference by heading text to an entry of the file's heading list. The text is
 * normalised once, and that key serves the general search first and then, if nothing matched, a
 * linear fallback chosen by the type. FindHeadingTarget builds on FindHeadingByText and derives
 * the link name from the entry found, not from the text asked for.
 */
#include "engine/lines/HeadingSearch.h"

#include "engine/context/Context.h"
#include "engine/lines/HeadingList.h"
#include "engine/lines/HeadingNames.h"
#include "engine/lines/SectionNumberText.h"
#include "engine/lines/SourceLine.h"
#include "policies/FC.h"

namespace vpg {

namespace {

constexpr int kUnderlinedHeadingType = 111;

// The first numbered heading of the type whose section number begins the key.
HeadingEntry* pFindBySectionNumber(FC& fc, const HeadingList& list, int type, const String& key) {
    String word;
    key.GetField(1, ' ', word);
    SourceLine work;
    String number;
    GetSectionNumberText(fc, work, word, number);
    // Entries are tried in the order they were added and position plays no part, so a section
    // number that occurs twice resolves to the first.
    for (int i = 0; i < list.GetCount(); ++i) {
        HeadingEntry* entry = list.pGetEntry(i);
        if (entry->type == type && SameWord(number, entry->sectionNumber)) {
            return entry;
        }
    }
    return nullptr;
}

HeadingEntry* pFindByTitle(const HeadingList& list, const String& key) {
    for (int i = 0; i < list.GetCount(); ++i) {
        HeadingEntry* entry = list.pGetEntry(i);
        if (key.Equals(entry->GetTitleKey().GetText(), 1, 0)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

int ContentsTypeToHeadingType(int type) {
    // Contents type 153 becomes heading type 103, so a contents line is looked up as the heading
    // it stands for.
    return type >= 151 && type <= 156 ? type - 50 : type;
}

int FindHeadingByText(const String& text, int type, FC& fc, Context& context, int useDistance,
                      const LinePosition& position, String& fileName, String& extension,
                      HeadingEntry*& entry) {
    entry = nullptr;
    const int headingType = ContentsTypeToHeadingType(type);
    String key;
    HeadingList::MakeKey(fc, text, key);
    LinePosition near = position;
    // An unset position gives no line to measure distance from, so the tracker's is used, but only
    // when distance matters.
    if (useDistance && !near.IsSet()) {
        near = context.pGetTracker()->position;
    }
    const HeadingList& list = context.fileState.headingList;
    int index = -1;
    int count = 0;
    entry = list.FindBest(fc, key, String(), useDistance, near, index, count);
    // A contents type has been mapped by now, so a line of type 152 is searched among the headings
    // of type 102.
    if (entry == nullptr && headingType >= 101 && headingType <= 106) {
        entry = pFindBySectionNumber(fc, list, headingType, key);
    } else if (entry == nullptr && headingType == kUnderlinedHeadingType) {
        entry = pFindByTitle(list, key);
    }
    if (entry == nullptr) {
        fc.messageBuffer = "WARNING: Failed to match heading \"";
        fc.messageBuffer += text;
        fc.messageBuffer.Append("\"");
        return 0;
    }
    // The outputs are written only on success; after a failure the caller's file name and
    // extension are unchanged.
    fileName = entry->fileName.GetText();
    extension = fc.outputExtension;
    return 1;
}

HeadingEntry* FindHeadingTarget(FC& fc, int useDistance, const LinePosition& position, int& type,
                                const String& text, String& fileName, String& extension,
                                String& linkName) {
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return nullptr;
    }
    HeadingEntry* entry = nullptr;
    if (!FindHeadingByText(text, type, fc, *context, useDistance, position, fileName, extension,
                           entry)) {
        return nullptr;
    }
    // Set before the link name is built, because the type decides between a number and a text
    // name. The caller may have asked with a contents type, and the entry's own type must win.
    type = entry->type;
    GetHeadingLinkName(String(entry->GetAnchorName().GetText()), type, fc, *context, 1, linkName);
    return entry;
}

} // namespace vpg
