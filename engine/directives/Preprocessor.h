#pragma once

#include "engine/context/TagKeywords.h"
#include "foundation/String.h"

#include <memory>

namespace vpg {

class Context;
class FC;
class SourceLine;
class TextFile;
class Tracker;

// One directive line on its way through the pre-processor: the line, the
// pass's policy set and context, the reader, and what has been decided so
// far. Each group of directives has its own handler, which answers 1 when
// the text is one of its directives (and then acts on it).
class Preprocessor {
public:
    Preprocessor(SourceLine& line, FC& policies, Context& context, const String& text,
                 int& htmlLine, TextFile& reader, std::unique_ptr<FC>& privatePolicies);
    Preprocessor(const Preprocessor&) = delete;
    Preprocessor& operator=(const Preprocessor&) = delete;

    // 1 when the line is consumed, 0 when it is delivered.
    int Run();

private:
    // Reading control, tested in every state (Preprocessor.cpp).
    int HandleReadingControl();
    void HandleSection();
    void CloseIgnoredSection(const char* tooManyMessage);
    // Regions, blocks and marked commands (PreprocessorRegions.cpp).
    int HandleRegion();
    int HandleUserTable();
    int HandleBlock();
    int HandleMarkedCommand();
    // The tag of a TOC line, run in the contents pass.
    void ExecuteTocTag();
    // Document texts and records (PreprocessorTexts.cpp).
    int HandleDocumentText();
    int HandleHtmlLine();
    int HandleRecordedTag();
    int HandleMetaTag();
    void AddMetaTag();
    int HandleDataDefinition();
    void AddDataDefinition(Directive keyword, const String& value);
    // Table settings (PreprocessorTables.cpp).
    int HandleTableSetting();
    int HandleNumberSetting();
    int HandleAlignmentSetting();
    int HandleTextSetting();
    int HandleSwitchSetting();
    // Include files and policy changes (PreprocessorReading.cpp).
    int HandleInclude();
    int OpenInclude(const String& path);
    int HandleChangePolicy();
    int ClassifyPolicyLine(const String& policyLine, int& category);

    // The text begins with the directive text of the keyword, any case.
    int Is(Directive keyword) const;
    // The line is delivered with the tagged-line type.
    void Deliver(int tagType);
    // Reports through the line, with its line number.
    void Report(const String& text, int level);
    // A region or table opens; in the output pass it gets a table policy of
    // its own.
    void OpenRegion(int kind);
    // The source text without the directive text of the keyword, trimmed.
    String ValueOf(const String& source, Directive keyword) const;
    int IsAnalysisPass() const;
    int IsContentsPass() const;
    int IsOutputPass() const;
    Tracker& ReaderTracker();

    SourceLine& line_;
    FC& policies_;
    Context& context_;
    const String& text_;
    int& htmlLine_;
    TextFile& reader_;
    std::unique_ptr<FC>& privatePolicies_;
    int handled_ = 0;
    int ignoring_ = 0;
    int result_ = 1;
    int executeTag_ = 0;
};

} // namespace vpg
