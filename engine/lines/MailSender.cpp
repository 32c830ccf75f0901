#include "engine/lines/MailSender.h"

#include "engine/context/Context.h"
#include "engine/lines/LinkCandidate.h"
#include "engine/lines/ScratchLine.h"
#include "engine/lines/SourceLine.h"
#include "engine/lines/UrlType.h"
#include "foundation/LineStatistics.h"
#include "foundation/String.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The first field of the copy that the e-mail recogniser takes leaves the
// copy; its core is the address.
void TakeAddress(FC& fc, String& copy, String& address) {
    address.Clear();
    Context* context = fc.pGetContext();
    if (context == nullptr) {
        return;
    }
    SourceLine& word = GetScratchLine(context->tagWorkArea);
    String field;
    for (int n = 1; copy.GetField(n, ' ', field); ++n) {
        word.SetText(field.GetText());
        int changed = 0;
        String converted;
        String url;
        if (word.TidyEmailWord(fc, changed, converted, url) != EmailAddress) {
            continue;
        }
        copy.Replace(0, field.GetText(), "", 1, 1, nullptr, nullptr);
        ExtractLinkCandidate(EmailCandidate, field, address, 0);
        copy.CollapseBlanks();
        return;
    }
}

void RemoveFirst(String& text, const String& part) {
    text.Replace(0, part.GetText(), "", 1, 1, nullptr, nullptr);
}

// The last field classified as a time and the last classified as a date go
// from the copy into "time date".
void TakeDateTime(FC& fc, String& copy, String& dateTime) {
    String time;
    String date;
    String field;
    for (int n = 1; copy.GetField(n, ' ', field); ++n) {
        const int code = ClassifyNumberCell(fc.ruleSet, 0, field.GetText());
        if (code == kTimeCell) {
            time = field;
        } else if (code == kDateCell) {
            date = field;
        }
    }
    dateTime.Clear();
    if (time.GetLength() == 0 && date.GetLength() == 0) {
        return;
    }
    if (time.GetLength() > 0) {
        RemoveFirst(copy, time);
    }
    if (date.GetLength() > 0) {
        RemoveFirst(copy, date);
    }
    dateTime = time;
    dateTime.Append(" ");
    dateTime += date;
    dateTime.Trim(0, nullptr);
    copy.CollapseBlanks();
}

void TakeName(String& copy, String& name) {
    if (copy.ContainsChar('"')) {
        copy.GetField(2, '"', name);
    } else if (copy.ContainsChar('(')) {
        copy.GetField(2, '(', name);
        int close = -1;
        if (name.FindChar(0, ')', close, 1)) {
            name.Truncate(close);
        }
    } else {
        name = copy;
        name.Trim(0, nullptr);
    }
}

// The local part of the address, with its one '.' or else its one '_' made
// a blank; the whole address when neither is single.
void NameFromAddress(const String& address, String& name) {
    int at = -1;
    String local(address);
    if (local.FindChar(0, '@', at, 1)) {
        local.Truncate(at);
    }
    if (local.CountChar('.') == 1) {
        local.ReplaceChar(0, '.', ' ', 0);
        name = local;
    } else if (local.CountChar('_') == 1) {
        local.ReplaceChar(0, '_', ' ', 0);
        name = local;
    } else {
        name = address;
    }
}

// "Smith, Ann" reads "Ann Smith".
void TurnRound(String& name) {
    if (name.CountChar(',') != 1) {
        return;
    }
    String before;
    String after;
    name.GetField(1, ',', before);
    name.GetField(2, ',', after);
    name = after;
    name.Append(" ");
    name += before;
    name.CollapseBlanks();
    name.Trim(0, nullptr);
}

} // namespace

void ExtractMailSender(FC& fc, const String& sender, String& name, String& address,
                       String& dateTime) {
    name.Clear();
    String copy(sender);
    copy.ReplaceAll("<", " <", 0, 1);
    copy.ReplaceAll("&lt;", " <", 0, 1);
    copy.ReplaceAll(">", "> ", 0, 1);
    copy.ReplaceAll("&gt;", "> ", 0, 1);
    TakeAddress(fc, copy, address);
    TakeDateTime(fc, copy, dateTime);
    TakeName(copy, name);
    if (name.GetLength() == 0) {
        NameFromAddress(address, name);
    }
    TurnRound(name);
}

} // namespace vpg
