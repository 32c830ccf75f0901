#pragma once

#include "foundation/String.h"

namespace vpg {

// The values of the policy set and of its conversion context that the PDF
// document reads: page geometry, fonts, typesetting, headers and footers,
// and the texts of the document information. Each field names its source.
struct PdfSettings {
    // "Paper size": 1-based position in "A3,A4,A5,Letter,Legal,Executive,Tabloid".
    int paperSize = 2;
    // "Use Landscape mode".
    int landscape = 0;
    // "Top margin (in cm)" and the three others in twips, -1 when the policy
    // is not set or its text is not a number of centimetres.
    int topMarginTwips = -1;
    int bottomMarginTwips = -1;
    int leftMarginTwips = -1;
    int rightMarginTwips = -1;
    // The sizes in the texts of "Default font" and "Fixed font".
    int bodyFontSize = 12;
    int fixedFontSize = 10;
    // [PDF typesetting] 240 "Minimum font size" and 241 "Additional leading".
    int minimumFontSize = 5;
    int additionalLeading = 0;
    // [Text formatting] 107 "Right justify the output text".
    int justify = 1;
    // [PDF headers and footers] 230 "PDF page header" and 231 "PDF page footer".
    String headerText;
    String footerText{"- [[page]] -"};
    // The input is UTF-8 ("Character encoding" UTF-8, or a Unicode byte-order
    // mark): every text is shown in Windows-1252, the fonts' encoding.
    int utf8Text = 0;
    // "Input file contains Japanese characters".
    int doubleByteText = 0;
    // The longest line of the analysed text, in characters (conversion context).
    int longestLine = 0;
    // The input file's name without folder and extension (conversion context).
    String sourceFileName;
    // The policy set's current file name and version texts, and today's date
    // (day-Mon-year), which the title template names.
    String fileName{"unknown"};
    String versionText;
    String timestamp;
    // "Start tag delimiter" and "End tag delimiter".
    String startTagDelimiter{"[["};
    String endTagDelimiter{"]]"};
    // "Document Title", "Document Keywords", "Document Author", "Document Subject".
    String documentTitle;
    String documentKeywords;
    String documentAuthor;
    String documentSubject;
    // The title and keywords collected from directives (conversion context).
    String collectedTitle;
    String collectedKeywords;
};

} // namespace vpg
