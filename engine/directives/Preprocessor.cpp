/*
 * Decides what becomes of one directive line. The directives that switch reading off and on are
 * tried first, and only while reading is on does a chain of handlers follow, ending at the first
 * that accepts. A line is consumed unless a handler clears result_, usually through Deliver. The
 * ignore depth and the section state live in the policy set and so last from line to line, while
 * the decision fields are never reset, so an object serves a single Run.
 */
#include "engine/directives/Preprocessor.h"

#include "engine/context/AllowState.h"
#include "engine/context/Context.h"
#include "engine/context/ConverterServices.h"
#include "engine/directives/TaggedLineType.h"
#include "engine/lines/SourceLine.h"
#include "foundation/MessageSink.h"
#include "foundation/OutputType.h"
#include "policies/FC.h"

namespace vpg {
namespace {

constexpr int kIgnoredSectionLevel = 9;

} // namespace

Preprocessor::Preprocessor(SourceLine& line, FC& policies, Context& context, const String& text,
                           int& htmlLine, TextFile& reader, std::unique_ptr<FC>& privatePolicies)
    : line_(line), policies_(policies), context_(context), text_(text), htmlLine_(htmlLine),
      reader_(reader), privatePolicies_(privatePolicies) {}

int Preprocessor::Run() {
    // Must come before the first Is, which compares the text with these directive texts.
    context_.BuildDirectiveTags(&policies_, nullptr);
    if (!policies_.usePreprocessor.GetValue()) {
        return 0;
    }
    // Tried even while text is being ignored, or no END_IGNORE or new SECTION could ever switch
    // reading on again.
    handled_ = HandleReadingControl();
    // Taken after the reading control has acted, so the state this line has just set is the one
    // that counts. An ignored line skips the handlers and is consumed, since result_ is still 1.
    ignoring_ = !policies_.sectionActive || policies_.ignoreDepth > 0;
    if (!ignoring_ && !handled_) {
        handled_ = HandleRegion() || HandleUserTable() || HandleBlock() || HandleMarkedCommand() ||
                   HandleDocumentText() || HandleHtmlLine() || HandleRecordedTag() ||
                   HandleMetaTag() || HandleDataDefinition() || HandleTableSetting() ||
                   HandleInclude() || HandleChangePolicy();
    }
    // Runs after the handlers because it takes the TagType they may have set.
    UpdateAllowState(policies_, &ReaderTracker(), &line_, line_.TagType);
    if (executeTag_) {
        ExecuteTocTag();
    }
    if (!handled_ && !ignoring_ && IsOutputPass()) {
        Report(String("ERROR: Unknown command /") + text_ + "/", kErrorLevel);
    }
    return result_;
}

int Preprocessor::HandleReadingControl() {
    // Inside an ignored stretch a SECTION line matches no branch here and returns 0, so the active
    // section stays as it was.
    if (policies_.ignoreDepth == 0 && Is(Directive::SECTION)) {
        HandleSection();
    } else if (Is(Directive::BEGIN_IGNORE)) {
        // A depth, not a flag: after two BEGIN_IGNORE lines the first END_IGNORE leaves 1 and text
        // is still ignored.
        ++policies_.ignoreDepth;
    } else if (Is(Directive::END_IGNORE)) {
        CloseIgnoredSection("TAG ERROR: Too many END_IGNORE directives");
    } else if (Is(Directive::BEGIN_ASCII)) {
        if (context_.outputType != kPlainTextOutput) {
            ++policies_.ignoreDepth;
        }
    } else if (Is(Directive::END_ASCII)) {
        // Plain-text output keeps the text of the section and drops both lines.
        if (context_.outputType != kPlainTextOutput) {
            CloseIgnoredSection("TAG ERROR: Too many END_ASCII directives");
        }
    } else {
        return 0;
    }
    return 1;
}

void Preprocessor::HandleSection() {
    String name;
    line_.GetField(2, ' ', name);
    policies_.SetSectionName(name);
    policies_.sectionActive = policies_.IsCurrentSectionActive();
    if (!policies_.sectionActive && IsOutputPass()) {
        Report(String("INFO: Preprocessor is ignoring \"") + name + "\" section",
               kIgnoredSectionLevel);
    }
}

void Preprocessor::CloseIgnoredSection(const char* tooManyMessage) {
    if (policies_.ignoreDepth > 0) {
        --policies_.ignoreDepth;
    } else {
        Report(String(tooManyMessage), kErrorLevel);
    }
    // The end line is delivered even when nothing was open and the error was reported.
    Deliver(kTaggedEndIgnore);
}

int Preprocessor::Is(Directive keyword) const {
    // A prefix test, so arguments may follow the keyword; where one directive text begins another,
    // the order of the tests decides.
    return text_.StartsWith(context_.directiveTags.Text(keyword).GetText(), 0);
}

void Preprocessor::Deliver(int tagType) {
    line_.TagType = tagType;
    result_ = 0;
}

void Preprocessor::Report(const String& text, int level) {
    line_.ReportMessage(context_, text.GetText(), level);
}

void Preprocessor::OpenRegion(int kind) {
    policies_.tableOpen = 1;
    policies_.tableKind = kind;
    if (IsOutputPass()) {
        policies_.CreateNewTabPolicy();
    }
}

String Preprocessor::ValueOf(const String& source, Directive keyword) const {
    String value(source);
    RemoveDirective(policies_, value, context_.directiveTags.Text(keyword).GetText());
    value.Trim(0, nullptr);
    return value;
}

int Preprocessor::IsAnalysisPass() const {
    return context_.fileState.analysisState;
}

int Preprocessor::IsContentsPass() const {
    return context_.fileState.contentsPass;
}

int Preprocessor::IsOutputPass() const {
    return context_.fileState.outputPass;
}

Tracker& Preprocessor::ReaderTracker() {
    // ReaderLocation counts from 1, the array from 0.
    return context_.trackers.trackers[ReaderLocation - 1];
}

} // namespace vpg
