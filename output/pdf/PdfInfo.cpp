/*
 * Settles the texts of the document information and renders them as a PDF object. The choice is
 * made when BuildText runs, so settings changed up to then still count. A title or keywords
 * collected from the input win over the policies, and the title then has its tags filled in.
 */
#include "output/pdf/PdfInfo.h"

#include "output/pdf/PdfDocument.h"

namespace vpg {

namespace {

void ReplaceTag(String& text, const char* startDelimiter, const char* name,
                const char* endDelimiter, const char* value) {
    String tag(startDelimiter);
    tag.Append(name);
    tag.Append(endDelimiter);
    text.ReplaceAll(tag.GetText(), value, 0, 0);
}

} // namespace

void ExpandTitleTemplate(String& title, const char* startDelimiter, const char* endDelimiter,
                         const char* fileName, const char* timestamp, const char* version) {
    // The replacements run in turn on the same text, so a TIMESTAMP or VERSION tag inside the file
    // name is filled in too.
    ReplaceTag(title, startDelimiter, "FILENAME", endDelimiter, fileName);
    ReplaceTag(title, startDelimiter, "TIMESTAMP", endDelimiter, timestamp);
    ReplaceTag(title, startDelimiter, "VERSION", endDelimiter, version);
}

PdfInfo::PdfInfo(PdfDocument* document)
    : PdfObject(document), title_(document->GetSettings().documentTitle) {}

void PdfInfo::UpdateTexts() {
    const PdfSettings& settings = GetDocument()->GetSettings();
    // Starts from the template again, so a second call does not work on an expanded title.
    title_ =
        settings.collectedTitle.GetLength() > 0 ? settings.collectedTitle : settings.documentTitle;
    ExpandTitleTemplate(title_, settings.startTagDelimiter.GetText(),
                        settings.endTagDelimiter.GetText(), settings.fileName.GetText(),
                        settings.timestamp.GetText(), settings.versionText.GetText());
    keywords_ = settings.collectedKeywords.GetLength() > 0 ? settings.collectedKeywords
                                                           : settings.documentKeywords;
    // An author or subject already held is kept.
    if (author_.GetLength() == 0) {
        author_ = settings.documentAuthor;
    }
    if (subject_.GetLength() == 0) {
        subject_ = settings.documentSubject;
    }
}

void PdfInfo::AddTextEntry(const char* name, const String& text) {
    if (text.GetLength() == 0) {
        return;
    }
    // Escaped in a copy, so that the stored text stays plain.
    String escaped(text);
    GetDocument()->EscapeTextString(escaped);
    String line(name);
    line.Append(" (");
    line.Append(escaped.GetText());
    line.AppendChar(')');
    AddEntry(line.GetText());
}

const CountedText& PdfInfo::BuildText() {
    UpdateTexts();
    BeginBody();
    AddTextEntry("/Producer", producer_);
    AddTextEntry("/Title", title_);
    AddTextEntry("/Keywords", keywords_);
    AddTextEntry("/Author", author_);
    AddTextEntry("/Subject", subject_);
    EndBody();
    return body_;
}

} // namespace vpg
