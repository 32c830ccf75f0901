/*
 * Replaces the keys of user link definitions in a text with links written for the current output
 * type. ApplyLinks drives the work: while matcherBuilt_ is 0 it has BuildMatcher turn the user
 * entries into escaped patterns with finished replacements, then it scans the text with that
 * matcher. The output type is fixed into the matcher when it is built, and later calls reuse it as
 * it stands.
 */
#include "engine/lines/LinkDictionary.h"
#include "engine/lines/OutputTypes.h"
#include "engine/lines/RtfLink.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The key as a pattern that matches exactly its own characters: the pattern
// characters '|', '*', '%' and '?' are each escaped with a '|'.
void MakeLiteralPattern(const String& key, String& pattern) {
    pattern.Clear();
    for (const char* p = key.GetText(); *p != '\0'; ++p) {
        if (*p == '|' || *p == '*' || *p == '%' || *p == '?') {
            // The key "50%" becomes the pattern "50|%".
            pattern.AppendChar('|');
        }
        pattern.AppendChar(*p);
    }
}

} // namespace

void LinkDictionary::MakeReplacement(FC& policies, const LinkEntry& entry, String& out) const {
    switch (policies.GetOutputType()) {
    case RtfLikeOutput:
        BuildRtfLink(policies, RtfUrlLink, entry.url, entry.text, out);
        break;
    case PdfOutput:
        out = entry.text;
        out.Append(" <URL:");
        out += entry.url;
        out.Append(">");
        break;
    default:
        out = entry.text;
        break;
    }
}

void LinkDictionary::BuildMatcher(FC& policies) {
    replacement_.Clear();
    matcher_ = std::make_unique<PatternMatcher>();
    matcherBuilt_ = 0;
    // Plain text gets no links: its keys stay as they are.
    const int plainText = policies.GetOutputType() == PlainTextOutput;
    for (const auto& entry : table_->entries) {
        if (!entry->userDefinition || plainText) {
            continue;
        }
        MakeReplacement(policies, *entry, replacement_);
        MakeLiteralPattern(entry->key, pattern_);
        matcher_->AddPattern(MatchReplace, pattern_.GetText(), replacement_.GetText(), 0);
    }
    matcherBuilt_ = 1;
}

int LinkDictionary::ApplyLinks(FC& policies, const String& text, String& out) {
    // The copy is taken before out is written, so text and out may be the same string.
    workText_ = text;
    // A text that needs no scan (no user definitions, or an empty text) also gives 1; 0 means only
    // that a scan found nothing.
    int result = 1;
    if (table_->userDefinitionCount > 0 && text.GetLength() > 0) {
        if (!matcherBuilt_) {
            BuildMatcher(policies);
        }
        result = matcher_->Scan(workText_.GetText(), nullptr, -1) > 0 ? 1 : 0;
        if (result) {
            workText_.Assign(matcher_->pGetResult());
        }
    }
    out = workText_;
    return result;
}

} // namespace vpg
