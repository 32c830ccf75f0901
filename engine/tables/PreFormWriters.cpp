/*
 * Writes the lines of a region to the output as a pre-formatted block, as code with explicit line
 * breaks or as ordinary text, and closes tables and definition lists. A line's text is copied from
 * its RegionLine, passed through a scratch SourceLine that the loop reuses, given its line end and
 * then written. Markup flags choose the HTML or RTF form, and WritePreformatted can also hand its
 * lines to the PDF typesetter. Policy lines give no output; the three writing loops apply them at
 * their place between the other lines.
 */
#include "engine/context/Context.h"
#include "engine/lines/LineTypeCode.h"
#include "engine/lines/SourceLine.h"
#include "engine/tables/PreForm.h"
#include "engine/tables/RegionTextConversion.h"
#include "engine/tables/TableDefinition.h"
#include "output/pdf/PdfTextWidth.h"
#include "output/pdf/PdfTypesetter.h"
#include "output/pdf/TextStyle.h"
#include "policies/FC.h"

namespace vpg {

namespace {

// The comment lines around a pre-formatted block with HTML markup.
struct BlockComments {
    const char* start;
    const char* end;
};

// The first flag that is set decides, and code comes before diagrams: a region with both
// isCodeSample and userDiagram gets the comments of a detected code sample.
BlockComments GetBlockComments(const PreForm& region) {
    if (region.userCodeSample) {
        return {"<!-- User-specified CODE sample -->",
                "<!-- end of user-specified CODE sample -->"};
    }
    if (region.isCodeSample) {
        return {"<!-- Automatically detected CODE sample -->",
                "<!-- end of automatically detected CODE sample -->"};
    }
    if (region.userDiagram) {
        return {"<!-- User-specified DIAGRAM -->", "<!-- end of user-specified DIAGRAM -->"};
    }
    if (region.isDiagram) {
        return {"<!-- Automatically detected DIAGRAM -->",
                "<!-- end of automatically detected DIAGRAM -->"};
    }
    if (region.userPreformatted) {
        return {"<!-- User-specified pre-formatted text -->",
                "<!-- end of user-specified pre-formatted text -->"};
    }
    return {"<!-- Automatically detected pre-formatted text -->",
            "<!-- end of automatically detected pre-formatted text -->"};
}

// A "//" comment of a code sample (not the "//" of a link) set in bold italics.
void EmphasiseCodeComment(const PreForm& region, String& text) {
    int position = -1;
    // One link anywhere in the line turns the emphasis off for the whole line, even if a real
    // comment follows the link.
    if (text.Contains("://") || !text.Find(0, "//", position, 1, 0)) {
        return;
    }
    if (region.htmlMarkup) {
        int strong = region.fc->useEmAndStrongMarkup.GetValue();
        // The closing tags go to the very end of the text, so callers have to add their line break
        // afterwards or it would fall inside the emphasis.
        text.ReplaceRange(position, 2, strong ? "//<STRONG><EM>" : "//<B><I>");
        text += strong ? "</EM></STRONG>" : "</I></B>";
    } else if (region.rtfMarkup) {
        text.ReplaceRange(position, 2, "//{\\b\\i ");
        text += "\\i0\\b0}";
    }
}

TextStyle MakeBlockStyle(int size) {
    TextStyle style;
    style.statementType = 0;
    style.runKind = TextStyle::kParagraphRun;
    style.preformatted = 1;
    style.fontSize = size;
    style.fontRow = -1;
    style.indentLevel = 0;
    return style;
}

// Collects what the converter's execution of a line's tags reported.
void CollectTagReport(PreForm& region, const String& message, int level, int threshold) {
    // WritePreformatted passes a threshold of -1, so a message at level 0 is kept;
    // WriteNormalTextLine passes 0, so there only level 1 and above count.
    if (level > threshold && message.GetLength() > 0) {
        region.AddMessage(message.GetText(), 10);
    }
}

} // namespace

// Returns -1 for up to 80 characters or without a typesetter. From 81 characters on, the size is
// fitted to the usable page width but raised to the typesetter's minimum, where the text may run
// too wide.
int PreForm::GetPdfBlockFontSize(int length, int warn) {
    if (length <= 80 || pdfTypesetter == nullptr) {
        return -1;
    }
    int size = FitFixedPitchSize(pdfTypesetter->GetUsableWidth(), length);
    const int minimum = pdfTypesetter->GetMinimumFontSize();
    if (size < minimum) {
        size = minimum;
        if (warn) {
            AddMessage("WARNING: Formatted text too wide to fit on page", 10);
        }
    }
    return size;
}

// Each line goes through conversion, links, in-line tags, emphasis and line end in that order,
// since each step works on the text that the one before left. The context is used without a test,
// so it must be set when the region has lines.
void PreForm::WritePreformatted() {
    BlockComments comments = GetBlockComments(*this);
    if (htmlMarkup) {
        WriteRegionLine(*this, comments.start);
        WriteRegionLine(*this, "<PRE>");
    }
    int size = -1;
    if (pdfOutput && pdfTypesetter != nullptr) {
        // One size, taken from maximumLength, serves the whole block, so the columns stay aligned
        // from line to line and the warning comes at most once.
        size = GetPdfBlockFontSize(maximumLength, 1);
        pdfTypesetter->BeginPreformattedBlock(MakeBlockStyle(size), lineCount);
    }
    SourceLine work;
    for (int i = 0; i < lineCount; ++i) {
        RegionLine& line = *lines[i];
        if (IsTaggedType(&context->logSink, line.type)) {
            if (line.type == kPolicyLineType) {
                ApplyPolicyLine(i);
            }
            continue;
        }
        String text(line.outputText.GetText());
        ConvertRegionText(*this, work, text, line.start, 1, ConvertsReferences(*this),
                          ConvertsEmphasis(*this), 0);
        ApplyCellLinks(*this, line.end, text, -1, -1);
        if (MayExecuteLineTags(*this)) {
            // The links were put into the text after the conversion filled the scratch line, so
            // the line has to be loaded again before its tags run.
            work.SetText(text.GetText());
            String message;
            int level = -1;
            ExecuteLineTags(*this, work, 5, message, level);
            CollectTagReport(*this, message, level, -1);
            text = work.GetText();
        }
        if (IsAnyCodeSample()) {
            EmphasiseCodeComment(*this, text);
        }
        if (rtfMarkup) {
            text += "\\par";
        }
        if (pdfOutput) {
            if (pdfTypesetter != nullptr) {
                pdfTypesetter->TakeStatement(MakeBlockStyle(size), text, 1);
            }
        } else {
            WriteRegionLine(*this, text.GetText());
        }
    }
    if (htmlMarkup) {
        WriteRegionLine(*this, "</PRE>");
        WriteRegionLine(*this, comments.end);
    } else if (rtfMarkup) {
        // The brace closes a group that this method does not open, so the group must be open
        // before the call.
        WriteRegionLine(*this, "}");
    }
}

// Uses the analysis text with links and comment emphasis, but without word conversion or in-line
// tags. Only the end of the CODE element or RTF group is written here, so its start must already
// be in the output.
void PreForm::WriteCodeSample() {
    SourceLine work;
    for (int i = 0; i < lineCount; ++i) {
        RegionLine& line = *lines[i];
        if (line.type == kPolicyLineType) {
            ApplyPolicyLine(i);
            continue;
        }
        if (line.indent > 0) {
            String indent;
            for (int k = 0; k < line.indent; ++k) {
                indent += "&nbsp;";
            }
            WriteRegionLine(*this, indent.GetText());
        }
        String text(line.analysisText.GetText());
        ApplyLineLinks(*this, work, text);
        EmphasiseCodeComment(*this, text);
        text += htmlMarkup ? "<BR>" : rtfMarkup ? "\\par" : "";
        WriteRegionLine(*this, text.GetText());
    }
    if (htmlMarkup) {
        WriteRegionLine(*this, "</CODE>");
        WriteRegionLine(*this, userCodeSample
                                   ? "<!-- End of user-specified CODE sample -->"
                                   : "<!-- End of automatically detected CODE sample -->");
    } else if (rtfMarkup) {
        WriteRegionLine(*this, "\\par}");
    }
}

namespace {

// The mail-header field that the text starts with: 1 Date, 2 From,
// 3 Subject, 0 none; the value after the ':' must not be empty.
int GetMailField(const String& text) {
    int colon = -1;
    // The first colon splits the text: "Subject: Re: plans" has the name "Subject" and the value
    // "Re: plans" and gives 3, while "From:" with only blanks after it gives 0.
    if (!text.FindChar(0, ':', colon, 1)) {
        return 0;
    }
    String name;
    name.AssignSubstring(text.GetText(), 0, colon);
    String value;
    value.AssignSubstring(text.GetText(), colon + 1, -1);
    value.Trim(0, " \t");
    if (value.GetLength() == 0) {
        return 0;
    }
    if (name.Equals("Date", 0, 0)) {
        return 1;
    }
    if (name.Equals("From", 0, 0)) {
        return 2;
    }
    if (name.Equals("Subject", 0, 0) || name.Equals("Subj", 0, 0)) {
        return 3;
    }
    return 0;
}

} // namespace

// The fields may stand in any order, and the search stops once all three are found. From and
// Subject are enough to accept the header; a missing Date does not matter. For an accepted header
// none of the region's lines is written and its policy lines are not applied.
void PreForm::WriteMailHeader() {
    int found[4] = {};
    for (int i = 0; i < lineCount && !(found[1] && found[2] && found[3]); ++i) {
        if (lines[i]->type != kPolicyLineType) {
            // Lines without a field mark slot 0, which nothing reads, so the result can index the
            // array without a test.
            found[GetMailField(String(lines[i]->outputText.GetText()))] = 1;
        }
    }
    if (found[2] && found[3]) {
        if (htmlMarkup) {
            WriteRegionLine(*this, "<!-- end of auto-detected mail header -->");
        }
        return;
    }
    WriteAsNormalText();
}

namespace {

int IsSeparatorType(int type) {
    return type == 2 || type == 1001 || type == -2 || type == 4 || type == 1032;
}

} // namespace

void PreForm::WriteAsNormalText() {
    if (htmlMarkup) {
        const char* comment = "<!-- Outputting formatted text as \"NORMAL\" -->";
        if (userDiagram) {
            comment = "<!-- User-specified DIAGRAM being output as \"NORMAL\" -->";
        } else if (isDiagram) {
            comment = "<!-- Outputting auto-detected one-line DIAGRAM as \"NORMAL\" -->";
        } else if (isMailHeader) {
            comment = "<!-- Outputting auto-detected mail header as \"NORMAL\" -->";
        }
        WriteRegionLine(*this, comment);
    }
    SourceLine work;
    for (int i = 0; i < lineCount; ++i) {
        RegionLine& line = *lines[i];
        if (line.type == kPolicyLineType) {
            ApplyPolicyLine(i);
        } else if (IsSeparatorType(line.type)) {
            WriteSeparatorLine(line);
        } else {
            WriteNormalTextLine(work, line);
        }
    }
}

void PreForm::WriteNormalTextLine(SourceLine& work, RegionLine& line) {
    String text(line.rawText.GetText());
    // The raw text has to be escaped before the conversion, because escaping later would also
    // change the markup that the conversion and the links add.
    EscapeRegionText(*this, text);
    ConvertRegionText(*this, work, text, line.start, 1, 1, 1, 0);
    ApplyCellLinks(*this, line.end, text, -1, -1);
    work.SetText(text.GetText());
    String message;
    int level = -1;
    ExecuteLineTags(*this, work, 0, message, level);
    // Mode 3 runs only if mode 0 brought the level to exactly 0. Without a converter the level
    // stays -1 and nothing is collected.
    if (level == 0) {
        ExecuteLineTags(*this, work, 3, message, level);
    }
    CollectTagReport(*this, message, level, 0);
    message.Clear();
    level = -1;
    ExecuteLineTags(*this, work, 5, message, level);
    CollectTagReport(*this, message, level, 0);
    text = work.GetText();
    text += htmlMarkup ? "<BR>" : rtfMarkup ? "\\par " : "";
    WriteRegionLine(*this, text.GetText());
}

void PreForm::WriteSeparatorLine(const RegionLine& line) {
    if (!htmlMarkup) {
        return;
    }
    String text("<HR NOSHADE");
    if (line.type != 2 && line.type != 1032) {
        // A line of 80 characters counts as full width: 40 characters give 50 percent, while 60
        // give 75 and so get a rule without a width, as does a length of 0.
        int width = line.length * 100 / 80;
        if (width > 0 && width < 75) {
            text += " ALIGN=\"LEFT\" WIDTH=\"";
            text += width;
            text += "%\"";
        }
    }
    text += ">";
    WriteRegionLine(*this, text.GetText());
}

void PreForm::WriteInversePyramid() {
    WriteRegionLine(*this, "<!-- User-specified INVERSE PYRAMID -->");
    WritePreformatted();
    WriteRegionLine(*this, "<!-- End of INVERSE PYRAMID -->");
}

void PreForm::EndTable() {
    if (htmlMarkup) {
        // The closing tag goes through the block list of the file state and not through
        // WriteRegionLine, so context and workArea must be set here.
        context->fileState.blockLists[0].Decrement(*fc, *workArea, converter, String("</TABLE>"));
        const char* comment = "<!-- end of automatically detected TABLE structure -->";
        if (userTable) {
            comment = "<!-- end of user-specified TABLE structure -->";
        } else if (delimitedTable) {
            comment = "<!-- end of DELIMITED TABLE structure -->";
        } else if (isIndentedTextBlock) {
            comment = "<!-- end of automatically detected Text Block structure -->";
        }
        WriteRegionLine(*this, comment);
    } else if (rtfMarkup) {
        WriteRegionLine(*this, "}");
    }
}

void PreForm::EndDefinitionList() {
    if (htmlMarkup) {
        WriteRegionLine(*this, "</DL>");
        WriteRegionLine(*this, userTable ? "<!-- end of user-specified TABLE structure -->"
                               : delimitedTable
                                   ? "<!-- end of DELIMITED TABLE structure -->"
                                   : "<!-- end of automatically detected TABLE structure -->");
    } else if (rtfMarkup) {
        WriteRegionLine(*this, "}");
    }
}

} // namespace vpg
