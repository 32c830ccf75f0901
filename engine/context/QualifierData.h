#pragma once

namespace vpg {

// The console qualifiers in the order of their records.
enum QualifierId {
    kCommaQualifier,
    kConcatQualifier,
    kConsoleQualifier,
    kContentsQualifier,
    kCtxInQualifier,
    kCtxOutQualifier,
    kCuQualifier,
    kDebugQualifier,
    kSkimmQualifier,
    kDosQualifier,
    kFramesQualifier,
    kHelpQualifier,
    kHtmlQualifier,
    kIndexQualifier,
    kLinksQualifier,
    kListQualifier,
    kLogQualifier,
    kOutputQualifier,
    kOverwriteQualifier,
    kRtfQualifier,
    kRulesetQualifier,
    kSamplePolicyQualifier,
    kSilentQualifier,
    kSimpleQualifier,
    kSubfoldersQualifier,
    kQuestionQualifier,
    kTabbedQualifier,
    kTableQualifier,
    kTagsQualifier,
    kTocOutQualifier,
    kTreeQualifier,
    kQualifierCount
};

// One qualifier: its name, the number of name characters that must be
// written, whether this product accepts it, and its line of the usage text
// (written after the qualifier's full text; null for none).
struct QualifierRow {
    const char* name;
    int minimum;
    int enabled;
    const char* usage;
};

extern const QualifierRow kQualifierRows[kQualifierCount];

// The order in which ParseCommandQualifiers tries the qualifiers after "?",
// HELP and HTML.
extern const QualifierId kParseOrder[];
extern const int kParseOrderCount;

// The order of the usage text's list.
extern const QualifierId kUsageOrder[];
extern const int kUsageOrderCount;

} // namespace vpg
