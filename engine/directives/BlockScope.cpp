/*
 * Reads the scope words of a definition into the caller's variables. ParseBlockScope sets the
 * defaults, splits the text and passes each trimmed, upper-cased word to ReadScopeWord, which
 * writes through the references in ScopeReading. The first failure ends the reading, and what
 * earlier words set stays in place, so the results count only when 1 comes back.
 */
#include "engine/directives/BlockScope.h"

#include "engine/context/Context.h"
#include "engine/lines/LinePassState.h"
#include "foundation/LinePosition.h"
#include "foundation/MessageSink.h"
#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {
namespace {

struct PageScopeWord {
    const char* word;
    int scope;
};

const PageScopeWord kPageScopes[] = {{"ALL_PAGES", kAllPages},
                                     {"ODD_PAGES_ONLY", kOddPagesOnly},
                                     {"EVEN_PAGES_ONLY", kEvenPagesOnly}};

// The state of the words read so far.
struct ScopeReading {
    FC& fc;
    LinePosition& position;
    int& pageScope;
    int& globalFlag;
    // One word of each group is accepted. The flags, not the values, tell a second word from a
    // first, because ALL_PAGES and GLOBAL equal the defaults.
    bool pageScopeSeen = false;
    bool folioScopeSeen = false;
};

// The position of the last FOLIO tag before the position, else block 0 line 1.
LinePosition LastFolioBefore(FC& fc, const LinePosition& position) {
    Context* context = fc.pGetContext();
    int index = -1;
    if (context != nullptr &&
        context->fileState.tags.FindPrevious(String("FOLIO"), position, index, 0)) {
        return context->fileState.tags.pGetTag(index)->position;
    }
    return LinePosition(0, 1);
}

// The failure text of a word, or null when the word was understood.
const char* ReadScopeWord(ScopeReading& reading, const String& word) {
    for (const PageScopeWord& entry : kPageScopes) {
        if (word.Equals(entry.word, 1, 0)) {
            if (reading.pageScopeSeen) {
                return "TAG ERROR: Page scope conflict \"";
            }
            reading.pageScopeSeen = true;
            reading.pageScope = entry.scope;
            return nullptr;
        }
    }
    const bool global = word.Equals("GLOBAL", 1, 0);
    const bool next = word.Equals("FROM_NEXT_FOLIO", 1, 0);
    const bool last = word.Equals("FROM_LAST_FOLIO", 1, 0);
    if (!global && !next && !last) {
        return "TAG ERROR: Unknown scope attribute \"";
    }
    if (reading.folioScopeSeen) {
        return "TAG ERROR: Folio scope conflict \"";
    }
    reading.folioScopeSeen = true;
    reading.globalFlag = global ? 1 : 0;
    if (last) {
        reading.position = LastFolioBefore(reading.fc, reading.position);
    }
    return nullptr;
}

} // namespace

int ParseBlockScope(FC& fc, const String& scope, LinePosition& position, int& pageScope,
                    int& globalFlag, String& message, int& level) {
    pageScope = kAllPages;
    globalFlag = 1;
    const Tracker* tracker = pGetCurrentTracker(fc);
    position = tracker != nullptr
                   ? LinePosition(tracker->position.block, tracker->position.line + 1)
                   : LinePosition();
    String words(scope);
    words.CollapseBlanks();
    words.Trim(0, nullptr);
    // A comma anywhere makes commas the only separator, so two words with just a blank between
    // them are then read as one unknown word.
    const char separator = words.ContainsChar(',') ? ',' : (words.ContainsChar(' ') ? ' ' : ',');
    ScopeReading reading{fc, position, pageScope, globalFlag};
    String word;
    for (int n = 1; words.GetField(n, separator, word); ++n) {
        word.Trim(0, nullptr);
        word.ToUpper();
        if (const char* failure = ReadScopeWord(reading, word)) {
            message.Append(failure);
            message += word;
            message.Append("\"");
            level = kErrorLevel;
            return 0;
        }
    }
    return 1;
}

} // namespace vpg
