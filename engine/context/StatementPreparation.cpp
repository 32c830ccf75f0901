/*
 * Turns one source line into the work line that the output is written from. PrepareStatement picks
 * one of three paths: simple output, text already made for an HTML section, or full conversion.
 * Full conversion escapes the text, runs the in-line tags, splits off what follows a heading,
 * settles the type of a blank line and finally applies a policy change. Results travel back
 * through the work line, the source line's type and annotation, statementType and value, and
 * members such as textAfterHeading, which are cleared for each statement.
 */
#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/context/OutputConverter.h"
#include "engine/context/ProtectedPolicies.h"
#include "engine/directives/AllowCommand.h"
#include "engine/directives/TagScanning.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/OutputEscapes.h"
#include "engine/lines/SourceLine.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kHtmlOutput = 0;
constexpr int kRtfOutput = 1;
constexpr int kAllowTagType = 1030;
constexpr int kDisallowTagType = 1031;
constexpr int kPolicyChangeTagType = 1008;

// Under either rule set ConvertStatement passes 0 as the last conversion argument and leaves the
// work line untrimmed.
bool UsesRuleSet(const FC& fc) {
    return fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet;
}

// Directive lines whose in-line tags are not executed.
bool IsUncheckedTagType(int tagType) {
    // The ranges take in the policy change (1008) and the allow and disallow types (1030, 1031);
    // 1017 to 1028 are still checked.
    return (tagType >= 1001 && tagType <= 1016) || (tagType >= 1029 && tagType <= 1034);
}

// Region formats whose simple output is converted from the tidied text.
bool IsConvertedSimpleFormat(int format) {
    return format == 0 || format == 1 || format == 4;
}

void AttachMessage(Context& context, SourceLine& line, const String& text, int level) {
    line.ReportMessage(context, text.GetText(), level);
}

// The messages attached to the work line during its conversion join the
// line's own. The work line's annotation begins with the copy (copied
// characters) of the line's own annotation, which is not added again.
void AppendAnnotation(SourceLine& source, const SourceLine& workLine, int copied) {
    if (!workLine.Annotation) {
        return;
    }
    const String& all = *workLine.Annotation;
    // Steps over the newline that joins old and new text. With copied = 3 and "old\nnew", index 3
    // is the newline, so copying starts at 4 and only "new" is added to the source.
    if (copied > 0 && copied < all.GetLength() && all.GetText()[copied] == '\n') {
        ++copied;
    }
    if (copied >= all.GetLength()) {
        return;
    }
    if (!source.Annotation) {
        source.Annotation = std::make_unique<String>();
    } else {
        source.Annotation->AppendChar('\n');
    }
    source.Annotation->Append(all.GetText() + copied);
}

} // namespace

void OutputConverter::PrepareStatement(FC& fc, Context& context, OutputConverter* converter,
                                       SourceLine* source, int& statementType, SourceLine& workLine,
                                       int& value) {
    policyChangeText.Clear();
    messageText.Clear();
    convertedCopy.Clear();
    // -1 means that no END_HEADING tag has been met, which makes SplitTextAfterHeading do nothing.
    headingEndColumn = -1;
    textAfterHeading.Clear();
    if (!context.directiveTags.IsBuilt()) {
        context.BuildDirectiveTags(&fc, nullptr);
    }
    // Measured before the conversion can report anything, so that it marks where the work line's
    // new messages begin.
    const int annotationCopied =
        source != nullptr && source->Annotation ? source->Annotation->GetLength() : 0;
    workLine.CopyFrom(source);
    // Simple output is tested first, so it wins even for a line inside an HTML section.
    if (fc.simpleOutput) {
        PrepareSimpleStatement(fc, context, source, workLine);
    } else if (source != nullptr && source->HasFlag(InHtmlSection)) {
        CopyFitting(workLine, source->OutputText);
    } else if (source != nullptr) {
        ConvertStatement(fc, context, converter, *source, statementType, workLine, value);
    }
    if (source == nullptr) {
        return;
    }
    workLine.PreformattedKind = source->PreformattedKind;
    // Stands after the three paths, so allow and disallow lines take effect whichever path
    // prepared the text.
    if (source->TagType == kAllowTagType || source->TagType == kDisallowTagType) {
        ParseAllowCommand(fc, *context.pGetTracker(), source->TagText.GetText(),
                          source->TagType == kAllowTagType ? 1 : 0);
    }
    AppendAnnotation(*source, workLine, annotationCopied);
}

void OutputConverter::ApplyOutputEscapes(FC& fc, Context& context, SourceLine& workLine) {
    if (context.outputType == kHtmlOutput) {
        EncodeEntities(fc, context, workLine);
        // The analysis text has to match the entity-encoded line; the RTF branch leaves it as it
        // was.
        workLine.AnalysisText = workLine;
    } else if (context.outputType == kRtfOutput) {
        EscapeRtfText(fc, workLine);
    }
}

void OutputConverter::PrepareSimpleStatement(FC& fc, Context& context, SourceLine* source,
                                             SourceLine& workLine) {
    if (source == nullptr) {
        workLine.Clear();
        return;
    }
    // The other region formats go out as raw text, with neither escapes nor conversion.
    if (!IsConvertedSimpleFormat(source->RegionFormat)) {
        CopyFitting(workLine, source->RawText);
        return;
    }
    CopyFitting(workLine, source->TagText);
    ApplyOutputEscapes(fc, context, workLine);
    workLine.ConvertForOutput(fc, context, nullptr, 1, 0, 0, 0, 0, 0);
}

void OutputConverter::ConvertStatement(FC& fc, Context& context, OutputConverter* converter,
                                       SourceLine& source, int& statementType, SourceLine& workLine,
                                       int& value) {
    int messageLevel = -1;
    CopyFitting(workLine, source.TagText);
    // Escaping comes before ConvertForOutput, so markup that the conversion adds is not escaped
    // itself.
    ApplyOutputEscapes(fc, context, workLine);
    workLine.ConvertForOutput(fc, context, &source, 1, 0, 1, 1, 1, UsesRuleSet(fc) ? 0 : 1);
    if (!IsUncheckedTagType(source.TagType)) {
        CheckInlineTagDelimiters(0, converter, workLine, fc, context, messageText, messageLevel);
    }
    // Done before the type is settled, so only the text up to the heading's end decides whether
    // the line is blank.
    SplitTextAfterHeading(workLine);
    if (!UsesRuleSet(fc) && context.outputType != kRtfOutput &&
        context.outputType != kPlainTextOutput) {
        workLine.Trim(0, nullptr);
    }
    SettleBlankStatementType(context, source, workLine, HasConvertedText(fc, context, workLine),
                             statementType, value);
    // A type on the work line overrides the one just settled. The message appears only for a real
    // change, but source and statementType are set either way.
    if (workLine.TagType != kNoType) {
        if (workLine.TagType != source.Type) {
            String text("INFO: Changing statement type to ");
            text.AppendNumber('1', workLine.TagType, 0);
            AttachMessage(context, source, text, 4);
        }
        source.Type = workLine.TagType;
        source.TagType = workLine.TagType;
        statementType = workLine.TagType;
    }
    if (messageLevel >= 0) {
        AttachMessage(context, source, messageText, messageLevel);
    }
    // Tested after the block above, so it sees a TagType taken over from the work line.
    if (source.TagType == kPolicyChangeTagType) {
        ApplyPolicyChange(fc, context, source);
    }
}

// The tags run left to right, so the text before the END_HEADING tag was
// final when the tag noted its column.
void OutputConverter::SplitTextAfterHeading(SourceLine& workLine) {
    // A column equal to the length is accepted and leaves nothing after the heading. For "Aims
    // Text" and column 4, " Text" must be copied out before the truncation to "Aims" discards it.
    if (headingEndColumn < 0 || headingEndColumn > workLine.GetLength()) {
        return;
    }
    textAfterHeading.AssignSubstring(workLine.GetText(), headingEndColumn, -1);
    textAfterHeading.Trim(0, nullptr);
    workLine.Truncate(headingEndColumn);
    workLine.Trim(0, nullptr);
}

// The converted text is the work line up to its first NUL, without its HTML
// comments where the output keeps them from the reader. Only a format that
// drops the comments needs a copy of the line to drop them from.
bool OutputConverter::HasConvertedText(FC& fc, Context& context, const SourceLine& workLine) {
    if (context.outputType == kRtfOutput || context.outputType == kPdfOutput) {
        return workLine.GetLength() > 0 && workLine.GetText()[0] != '\0';
    }
    convertedCopy = workLine;
    ScanLineForTags(fc, &context, "<!--", "-->", nullptr, nullptr, convertedCopy, convertedCopy);
    // In HTML output a line holding just "<!-- x -->" is empty here, although the work line has a
    // length.
    return convertedCopy.GetLength() > 0;
}

// Gives a blank line its final type from three facts: a list is open in the output, the work line
// has characters, and some of them remain without comments. In an open list, a blank line holding
// just "<!-- x -->" becomes kBulletBlankWithCommentType; outside a list it becomes kTextType.
// Lines of other types pass through unchanged.
void OutputConverter::SettleBlankStatementType(Context& context, SourceLine& source,
                                               SourceLine& workLine, bool hasConvertedText,
                                               int& statementType, int& value) {
    // Code locations count from 1, the tracker array from 0.
    Tracker& output = context.trackers.trackers[OutputLocation - 1];
    int listsOpen = output.listDepth > 0;
    int hasText = workLine.GetLength() > 0;
    int type = source.Type;
    if (type == kBulletBlankWithTagsType && source.TagText.FindNoCase("FOLIO") != nullptr) {
        type = kBulletBlankWithCommentType;
    } else if (type == kBlankType && listsOpen) {
        type = !hasText           ? kBulletBlankType
               : hasConvertedText ? kBulletBlankWithTagsType
                                  : kBulletBlankWithCommentType;
    } else if (type == kBlankType && hasText) {
        type = kTextType;
    } else if (type == kBulletBlankType && hasText) {
        type = hasConvertedText ? kBulletBlankWithTagsType : kBulletBlankWithCommentType;
    }
    if (type != source.Type) {
        source.Type = type;
        statementType = type;
        // Reset only when the type changes; otherwise the caller's value stands.
        value = 0;
    }
}

void OutputConverter::ApplyPolicyChange(FC& fc, Context& context, SourceLine& source) {
    policyChangeText.Assign(source.AnalysisText.GetText());
    RemoveDirective(fc, policyChangeText,
                    context.directiveTags.Text(Directive::CHANGE_POLICY).GetText());
    policyChangeText.Trim(0, nullptr);
    // A protected policy is reported and left before anything in the set has changed.
    if (IsProtectedPolicyLine(policyChangeText)) {
        ReportIgnoredPolicyChange(fc, policyChangeText);
        return;
    }
    String text("POLICY: Changed - ");
    text += policyChangeText;
    AttachMessage(context, source, text, 7);
    int category = 0;
    fc.LoadPolicyLine(policyChangeText, category, 0, nullptr);
    // Comes after the new line is loaded, so the rule set's defaults are applied to the changed
    // set.
    fc.ApplyRuleSetDefaults(0, 0);
}

} // namespace vpg
