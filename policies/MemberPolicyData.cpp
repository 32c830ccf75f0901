/*
 * Holds, as constant tables, what the member policies start from. One row for each policy gives
 * its kind, its default and the name that identifies it in policy lines; beside the rows stand two
 * alternative sets of default fonts and a list of language names. Nothing here computes anything
 * beyond the two counts, which let other code walk the tables. The data is tied together by
 * position and by spelling, so inserting, moving or renaming an entry can affect code that never
 * mentions this table.
 */
#include "policies/MemberPolicyData.h"

namespace vpg {

// The braces hold the default. Int and bool kinds use its number, text and colour kinds its second
// entry, and list kinds a 1-based number with the words in third place: "Paper size" has 2, which
// is A4. A default of -1 stands for none, as in "Split level". The trailing comments count from 1,
// so row 58 is element 57, and a new row shifts those after it. The name of a kIntKind row must
// match one in kIntPolicyRanges. Avoid names that contain a key phrase of KeyedPolicyLines, such
// as "Heading level", or that reader may claim the line.
const PolicyRow kMemberPolicyRows[] = {
    {kBoolKind, 1, {0}, "Input file contains DOS characters"},      // 1
    {kBoolKind, 1, {0}, "Input file contains PCL codes"},           // 2
    {kBoolKind, 1, {0}, "Input file contains UNICODE characters"},  // 3
    {kBoolKind, 1, {0}, "Input file contains MIME encoding"},       // 4
    {kBoolKind, 1, {0}, "Input file contains Japanese characters"}, // 5
    {kBoolKind, 1, {0}, "Input file has change bars"},              // 6
    {kBoolKind, 1, {0}, "Input file is double spaced"},             // 7
    {kBoolKind, 1, {0}, "Input file has page markers"},             // 8
    {kIntKind, 1, {0}, "Page marker size (in lines)"},              // 9
    {kBoolKind, 3, {0}, "Suppress INFO messages"},                  // 10
    {kBoolKind, 3, {0}, "Suppress WARNING messages"},               // 11
    {kBoolKind, 3, {0}, "Suppress program ERROR messages"},         // 12
    {kBoolKind, 3, {0}, "Suppress TAG ERROR messages"},             // 13
    {kBoolKind, 3, {1}, "Suppress URL messages"},                   // 14
    {kBoolKind, 4, {0}, "Show Tags in output"},                     // 15
    {kBoolKind, 3, {1}, "Avoid Tag breaks"},                        // 16
    {kIntKind, 3, {0}, "Comment generation code"},                  // 17
    {kBoolKind, 4, {0}, "Remove redundant tags"},                   // 18
    {kTextKind, 2, {0, "[["}, "Start tag delimiter"},               // 19
    {kTextKind, 2, {0, "]]"}, "End tag delimiter"},                 // 20
    {kTextKind, 2, {0, "$_$_"}, "Directive delimiter"},             // 21
    {kBoolKind, 3, {0}, "Monitor tag generation"},                  // 22
    {kBoolKind, 3, {1}, "Scope COLOUR tags globally"},              // 23
    {kBoolKind, 3, {0}, "Suppress <Hn> markup for headings"},       // 24
    {kBoolKind, 3, {0}, "Add FONT markup"},                         // 25
    {kBoolKind, 3, {1}, "Add FONT size markup"},                    // 26
    {kBoolKind, 3, {1}, "Add FONT style markup"},                   // 27
    {kBoolKind, 3, {1}, "Add FONT face markup"},                    // 28
    {kBoolKind, 3, {1}, "Add emphasis and bold markup"},            // 29
    {kBoolKind, 3, {0}, "Apply FONT to empty table cells"},         // 30
    {kTextKind,
     4,
     {0, "FOLIO_FOOTER,FOLIO_HR,FOLIO_COMMENT,PAGE_HEAD,PAGHD,FOLIO_TABHD"},
     "Folio block structure"},                                                             // 31
    {kBoolKind, 3, {0}, "Colour REDLINE sections"},                                        // 32
    {kIntKind, 3, {0}, "Use of Microsoft entities code"},                                  // 33
    {kIntKind, 3, {0}, "Use of HTML 4.0 entities code"},                                   // 34
    {kIntKind, 3, {0}, "Indentation markup code"},                                         // 35
    {kBoolKind, 3, {0}, "Use incremental indentation markup"},                             // 36
    {kIntKind, 3, {1}, "<P> inside list usage code"},                                      // 37
    {kIntKind, 3, {0}, "List markup code"},                                                // 38
    {kBoolKind, 2, {0}, "Keep it simple"},                                                 // 39
    {kIntKind, 2, {8}, "Min chapter size"},                                                // 40
    {kBoolKind, 2, {1}, "Look for bullets"},                                               // 41
    {kBoolKind, 2, {1}, "Look for quoted text"},                                           // 42
    {kBoolKind, 4, {1}, "Look for underlined text"},                                       // 43
    {kBoolKind, 2, {1}, "Look for indentation"},                                           // 44
    {kBoolKind, 4, {1}, "Look for *this* and _that_ emphasis"},                            // 45
    {kBoolKind, 2, {1}, "Look for short lines"},                                           // 46
    {kBoolKind, 2, {1}, "Look for white space"},                                           // 47
    {kBoolKind, 2, {1}, "Look for MAIL and USENET headers"},                               // 48
    {kBoolKind, 2, {1}, "Look for preformatted text"},                                     // 49
    {kBoolKind, 2, {1}, "Look for diagrams"},                                              // 50
    {kBoolKind, 1, {1}, "Look for character encodings"},                                   // 51
    {kIntKind, 2, {-1}, "Short line length"},                                              // 52
    {kBoolKind, 2, {0}, "Expect code samples"},                                            // 53
    {kBoolKind, 2, {1}, "Look for horizontal rulers"},                                     // 54
    {kIntKind, 2, {4}, "Minimum ruler length"},                                            // 55
    {kBoolKind, 2, {1}, "Look for hanging paragraphs"},                                    // 56
    {kBoolKind, 2, {1}, "Search for definitions"},                                         // 57
    {kIntKind, 2, {80}, "Page Width"},                                                     // 58
    {kIntKind, 2, {8}, "TAB size"},                                                        // 59
    {kIntKind, 2, {-1}, "New Paragraph Offset"},                                           // 60
    {kBoolKind, 4, {1}, "Preserve new paragraph offset"},                                  // 61
    {kBoolKind, 2, {1}, "Expect blank lines between paras"},                               // 62
    {kBoolKind, 2, {0}, "Treat each line as a paragraph"},                                 // 63
    {kBoolKind, 2, {0}, "Preserve line structure"},                                        // 64
    {kBoolKind, 3, {0}, "Preserve file structure using <PRE>"},                            // 65
    {kAlignmentKind, 4, {1}, "Text justification"},                                        // 66
    {kTextKind, 2, {0, ""}, "Bullet point characters"},                                    // 67
    {kBoolKind, 2, {1}, "Recognise '-' as a bullet"},                                      // 68
    {kBoolKind, 2, {1}, "Recognise 'o' as a bullet"},                                      // 69
    {kBoolKind, 2, {1}, "Expect Numbered bullets"},                                        // 70
    {kBoolKind, 2, {1}, "Expect alphabetic bullets"},                                      // 71
    {kBoolKind, 2, {1}, "Expect Roman Numeral bullets"},                                   // 72
    {kIntKind, 2, {1}, "First Section Number"},                                            // 73
    {kBoolKind, 2, {1}, "Expect Numbered Headings"},                                       // 74
    {kBoolKind, 2, {1}, "Expect Underlined Headings"},                                     // 75
    {kBoolKind, 2, {1}, "Expect Capitalised Headings"},                                    // 76
    {kBoolKind, 2, {0}, "Expect Embedded Headings"},                                       // 77
    {kBoolKind, 2, {0}, "Expect Second Word Headings"},                                    // 78
    {kBoolKind, 3, {0}, "Center first heading"},                                           // 79
    {kBoolKind, 2, {0}, "Use numbered sequence in file names"},                            // 80
    {kIntKind, 3, {4}, "Number of words to include in filename"},                          // 81
    {kBoolKind, 2, {1}, "Check indentation for consistency"},                              // 82
    {kBoolKind, 4, {1}, "Preserve underlining of headings"},                               // 83
    {kTextKind, 2, {0, ""}, "Heading key phrases"},                                        // 84
    {kBoolKind, 2, {1}, "Expect Contents List"},                                           // 85
    {kTextKind, 3, {0, ""}, "Definitions file"},                                           // 86
    {kTextKind, 3, {0, ""}, "Fragments file"},                                             // 87
    {kTextKind, 3, {0}, "Document Title"},                                                 // 88
    {kTextKind, 3, {0, ""}, "Document Keywords"},                                          // 89
    {kTextKind, 3, {0, ""}, "Document Description"},                                       // 90
    {kTextKind, 3, {0, ""}, "Document Base URL"},                                          // 91
    {kTextKind, 3, {0, ""}, "HTML Script file"},                                           // 92
    {kTextKind, 3, {0, ""}, "HTML header file"},                                           // 93
    {kTextKind, 3, {0, ""}, "HTML footer file"},                                           // 94
    {kTextKind, 1, {0, ""}, "Character encoding"},                                         // 95
    {kTextKind, 3, {0, ""}, "Background Image"},                                           // 96
    {kTextKind, 3, {0, ""}, "Shortcut icon URL"},                                          // 97
    {kTextKind, 3, {0, ""}, "Author URL"},                                                 // 98
    {kTextKind, 3, {0, ""}, "Bookmark URL"},                                               // 99
    {kTextKind, 3, {0, ""}, "Copyright URL"},                                              // 100
    {kColourKind, 3, {0, ""}, "Background Colour"},                                        // 101
    {kColourKind, 3, {0, ""}, "Text Colour"},                                              // 102
    {kColourKind, 3, {0, ""}, "Unvisited Link Colour"},                                    // 103
    {kColourKind, 3, {0, ""}, "Visited Link Colour"},                                      // 104
    {kColourKind, 3, {0, ""}, "Active Link Colour"},                                       // 105
    {kBoolKind, 3, {0}, "Suppress all colour markup"},                                     // 106
    {kBoolKind, 3, {0}, "Suppress all font markup"},                                       // 107
    {kBoolKind, 3, {0}, "Use first heading as Title"},                                     // 108
    {kBoolKind, 3, {0}, "Use first line as Title"},                                        // 109
    {kBoolKind, 3, {0}, "Use first line as Heading"},                                      // 110
    {kIntKind, 4, {0}, "First line indentation (in blocks)"},                              // 111
    {kTextKind, 3, {0, ""}, "Document Subject"},                                           // 112
    {kTextKind, 3, {0, ""}, "Document Author"},                                            // 113
    {kTextKind, 3, {0, ""}, "Document Manager"},                                           // 114
    {kTextKind, 3, {0, ""}, "Document Category"},                                          // 115
    {kTextKind, 3, {0, ""}, "Document Company name"},                                      // 116
    {kTextKind, 3, {0, ""}, "Document Comments"},                                          // 117
    {kListKind, 3, {1}, "Language (for proofing)"},                                        // 118
    {kIntKind, 3, {1}, "Use of RTF Styles"},                                               // 119
    {kListKind, 3, {2, nullptr, "A3,A4,A5,Letter,Legal,Executive,Tabloid"}, "Paper size"}, // 120
    {kBoolKind, 3, {0}, "Use Landscape mode"},                                             // 121
    {kTextKind, 3, {0, "2.54"}, "Top margin (in cm)"},                                     // 122
    {kTextKind, 3, {0, "3.175"}, "Left margin (in cm)"},                                   // 123
    {kTextKind, 3, {0, "3.175"}, "Right margin (in cm)"},                                  // 124
    {kTextKind, 3, {0, "2.54"}, "Bottom margin (in cm)"},                                  // 125
    {kBoolKind, 3, {0}, "Mirror margins"},                                                 // 126
    {kBoolKind, 3, {0}, "Make Windows Help source file"},                                  // 127
    {kBoolKind, 3, {0}, "Use original bullet marker"},                                     // 128
    {kTextKind, 3, {0, ""}, "Characters to use for bullets"},                              // 129
    {kBoolKind, 1, {0}, "Input file is a composition unit"},                               // 130
    {kBoolKind, 3, {0}, "Place document in frames"},                                       // 131
    {kTextKind, 3, {0, "*_frame.html"}, "Output frame name"},                              // 132
    {kTextKind, 3, {0, "100"}, "Header frame depth"},                                      // 133
    {kTextKind, 3, {0, "100"}, "Footer frame depth"},                                      // 134
    {kTextKind, 3, {0, "200"}, "Contents frame width"},                                    // 135
    {kBoolKind, 3, {1}, "Use main header in header frame"},                                // 136
    {kBoolKind, 3, {1}, "Use main footer in footer frame"},                                // 137
    {kBoolKind, 3, {1}, "Add contents frame if possible"},                                 // 138
    {kBoolKind, 3, {1}, "Add frame border"},                                               // 139
    {kBoolKind, 3, {1}, "Open frame links in new window"},                                 // 140
    {kTextKind, 3, {0, "_top"}, "New frame link window name"},                             // 141
    {kBoolKind, 3, {1}, "Add NOFRAMES links"},                                             // 142
    {kTextKind, 3, {0, ""}, "NOFRAMES link URL"},                                          // 143
    {kBoolKind, 3, {0}, "Only allow pages to be viewed in frames"},                        // 144
    {kIntKind, 3, {0}, "Number of levels in contents frame"},                              // 145
    {kIntKind, 3, {1}, "First frame page number"},                                         // 146
    {kColourKind, 3, {0, ""}, "Header frame background colour"},                           // 147
    {kColourKind, 3, {0, ""}, "Header frame text colour"},                                 // 148
    {kColourKind, 3, {0, ""}, "Contents frame background colour"},                         // 149
    {kColourKind, 3, {0, ""}, "Contents frame text colour"},                               // 150
    {kColourKind, 3, {0, ""}, "Footer frame background colour"},                           // 151
    {kColourKind, 3, {0, ""}, "Footer frame text colour"},                                 // 152
    {kBoolKind, 4, {1}, "Create mailto links"},                                            // 153
    {kBoolKind, 4, {1}, "Create hyperlinks"},                                              // 154
    {kBoolKind, 4, {1}, "Create FTP links"},                                               // 155
    {kBoolKind, 4, {1}, "Create Gopher links"},                                            // 156
    {kBoolKind, 4, {1}, "Create Telnet links"},                                            // 157
    {kBoolKind, 4, {1}, "Create NEWS links"},                                              // 158
    {kBoolKind, 4, {1}, "Check domain name syntax"},                                       // 159
    {kBoolKind, 4, {1}, "Only use known groups"},                                          // 160
    {kBoolKind, 4, {1}, "Only allow explicit FTP links"},                                  // 161
    {kBoolKind, 4, {0}, "Add <BR> to lines with URLs"},                                    // 162
    {kBoolKind, 4, {0}, "Allow email beginning with numbers"},                             // 163
    {kBoolKind, 4, {0}, "Open links in new browser window"},                               // 164
    {kTextKind, 4, {0, "other"}, "New browser window name"},                               // 165
    {kIntKind, 4, {0}, "Max length of heading links"},                                     // 166
    {kListKind,
     3,
     {2, nullptr, "HTML 3.2,HTML 4.0 Transitional,HTML 4.0 Strict"},
     "HTML version to be targeted"},                                     // 167
    {kTextKind, 2, {0, ""}, "Input directory"},                          // 168
    {kTextKind, 3, {0, ""}, "Output directory"},                         // 169
    {kTextKind, 3, {0, "plain text"}, "Input file type"},                // 170
    {kBoolKind, 3, {0}, "Add navigation bar"},                           // 171
    {kIntKind, 3, {-1}, "Split level"},                                  // 172
    {kIntKind, 3, {-1}, "Min HTML file size"},                           // 173
    {kIntKind, 4, {2}, "Cross-refs at level"},                           // 174
    {kBoolKind, 3, {0}, "Split at page markers"},                        // 175
    {kBoolKind, 3, {0}, "Concatenate results into one file"},            // 176
    {kBoolKind, 3, {0}, "Use .HTM extension"},                           // 177
    {kTextKind, 3, {0, ""}, "Output file extension"},                    // 178
    {kTextKind, 3, {0, ""}, "DOS filename root"},                        // 179
    {kBoolKind, 3, {0}, "Use DOS filenames"},                            // 180
    {kBoolKind, 3, {0}, "Minimise HTML file size"},                      // 181
    {kBoolKind, 4, {1}, "Break up long HTML lines"},                     // 182
    {kIntKind, 3, {0}, "Lines to ignore at start of file"},              // 183
    {kIntKind, 3, {0}, "Lines to ignore at end of file"},                // 184
    {kBoolKind, 1, {0}, "Omit <HEAD> and <BODY> from output"},           // 185
    {kBoolKind, 3, {0}, "Output policy file"},                           // 186
    {kTextKind, 3, {0, ""}, "Output policy filename"},                   // 187
    {kBoolKind, 4, {1}, "Display messages"},                             // 188
    {kBoolKind, 3, {0}, "Create a log file"},                            // 189
    {kTextKind, 3, {0, "Velupage.log"}, "Output log filename"},          // 190
    {kBoolKind, 3, {0}, "Generate diagnostics files"},                   // 191
    {kIntKind, 4, {5}, "Error reporting level"},                         // 192
    {kBoolKind, 2, {1}, "Use Preprocessor"},                             // 193
    {kBoolKind, 4, {1}, "Allow definitions inside PRE"},                 // 194
    {kBoolKind, 4, {1}, "Attempt TABLE generation"},                     // 195
    {kIntKind, 2, {256}, "Max length of candidate table lines"},         // 196
    {kTextKind, 3, {0, ""}, "Document Style Sheet"},                     // 197
    {kBoolKind, 4, {0}, "Highlight Definition Text"},                    // 198
    {kBoolKind, 2, {0}, "Allow automatic centring"},                     // 199
    {kIntKind, 2, {2}, "Automatic centring tolerance"},                  // 200
    {kIntKind, 2, {-1}, "Minimum automatic <PRE> size"},                 // 201
    {kIntKind, 3, {4}, "Smallest allowed <Hn> tag"},                     // 202
    {kIntKind, 3, {2}, "Largest allowed <Hn> tag"},                      // 203
    {kFontKind, 3, {0}, "Default font"},                                 // 204
    {kFontKind, 3, {0}, "Heading font"},                                 // 205
    {kFontKind, 3, {0}, "Table of contents font"},                       // 206
    {kFontKind, 3, {0}, "Table font"},                                   // 207
    {kFontKind, 3, {0}, "Fixed font"},                                   // 208
    {kIntKind, 3, {12}, "Base FONT Size in pts"},                        // 209
    {kIntKind, 3, {0}, "Delta FONT size in pts"},                        // 210
    {kIntKind, 3, {0}, "Font stretch factor (in percent)"},              // 211
    {kIntKind, 3, {1}, "Scope for font tags"},                           // 212
    {kBoolKind, 3, {1}, "Use CSS to implement fonts"},                   // 213
    {kColourKind, 3, {0, ""}, "Headings Colour"},                        // 214
    {kBoolKind, 4, {0}, "Ignore multiple blank lines"},                  // 215
    {kBoolKind, 4, {1}, "Use <DL> markup for defn. paras"},              // 216
    {kBoolKind, 4, {1}, "Use <P> markup for paragraphs"},                // 217
    {kBoolKind, 3, {0}, "Create embedded style sheet"},                  // 218
    {kBoolKind, 4, {0}, "Label style classes"},                          // 219
    {kBoolKind, 3, {1}, "Use <EM> and <STRONG> markup"},                 // 220
    {kTextKind, 3, {0, ""}, "Style file"},                               // 221
    {kBoolKind, 3, {0}, "CENTER whole document"},                        // 222
    {kBoolKind, 3, {0}, "Indent whole document"},                        // 223
    {kBoolKind, 3, {0}, "Add contents list"},                            // 224
    {kBoolKind, 3, {1}, "Use any existing contents list"},               // 225
    {kBoolKind, 1, {0}, "Generate external contents file"},              // 226
    {kBoolKind, 3, {0}, "Hyperlinks on numbers"},                        // 227
    {kTextKind, 3, {0, ""}, "External contents list filename"},          // 228
    {kIntKind, 3, {0}, "Maximum level to show in contents"},             // 229
    {kIntKind, 3, {0}, "Contents style code"},                           // 230
    {kBoolKind, 3, {1}, "Add anchors to contents list"},                 // 231
    {kIntKind, 3, {1}, "Contents anchors level"},                        // 232
    {kBoolKind, 3, {1}, "Add mail headers to contents list"},            // 233
    {kBoolKind, 3, {0}, "Make Directory"},                               // 234
    {kBoolKind, 3, {1}, "Show file Titles in Directory"},                // 235
    {kBoolKind, 3, {1}, "Indent headings in Directory"},                 // 236
    {kTextKind, 3, {0, ""}, "Directory filename"},                       // 237
    {kTextKind, 4, {0, "Directory"}, "Directory return hyperlink text"}, // 238
    {kIntKind, 3, {0}, "Maximum number of files per index page"},        // 239
    {kTextKind, 3, {0, ""}, "Directory Title"},                          // 240
    {kTextKind, 3, {0, ""}, "Directory Keywords"},                       // 241
    {kTextKind, 3, {0, ""}, "Directory Description"},                    // 242
    {kTextKind, 3, {0, ""}, "Directory Script file"},                    // 243
    {kTextKind, 3, {0, ""}, "Directory header file"},                    // 244
    {kTextKind, 3, {0, ""}, "Directory footer file"},                    // 245
    {kTextKind, 4, {0, ""}, "Link Dictionary file"},                     // 246
    {kTextKind, 3, {0, ""}, "Text command file"},                        // 247
};

// Taken from the array itself, so it follows the rows: 247 now, the same as the number in the last
// row's comment. If the two ever differ, a row was added or removed without renumbering the
// comments. The division works only where the full array is visible, not through a pointer or a
// declaration without a bound.
const int kMemberPolicyRowCount = sizeof(kMemberPolicyRows) / sizeof(kMemberPolicyRows[0]);

// The font rows 204 to 208 carry no default text of their own, and there are five texts here, as
// many as those rows. Each text gives face, style and size. The first string is a policy name,
// which differs from the name in row 206 only in the capital C of "Contents", so code that
// compares these names with regard to case would treat them as two policies. The faces and styles
// equal those of kOtherFontDefaults, but each size is two smaller: 10 instead of 12, and 8 instead
// of 10 for Courier New.
const FontPolicyDefaults kRtfFontDefaults = {"Table of Contents font",
                                             {"Times New Roman, Regular, 10", "Arial, Regular, 10",
                                              "Arial, Regular, 10", "Times New Roman, Regular, 10",
                                              "Courier New, Regular, 8"}};

// The name here is spelled exactly as in row 206. The five texts must stay in the same order as in
// kRtfFontDefaults, because entries are told apart by position alone: swapping two of them would
// give a font the other's face without any error. The size 12 of the first four equals the default
// of "Base FONT Size in pts" in row 209, but nothing ties the two together, so a change to one
// does not reach the other.
const FontPolicyDefaults kOtherFontDefaults = {
    "Table of contents font",
    {"Times New Roman, Regular, 12", "Arial, Regular, 12", "Arial, Regular, 12",
     "Times New Roman, Regular, 12", "Courier New, Regular, 10"}};

// After "None" the names run in alphabetical order, with variants of a language side by side in
// brackets. Position carries meaning: "None" is element 0, but would be choice 1 in a list policy,
// which counts from 1, and "Afrikaans" would be choice 2. Inserting a name therefore moves the
// number of each name after it. No name contains a comma, and none may get one if the names are to
// be joined into a choice list, because FindListChoice and FormatListChoice split such a list at
// commas and would see two words. They also compare or return the spelling exactly as listed,
// apart from case and runs of blanks.
const char* const kLanguageNames[] = {"None",
                                      "Afrikaans",
                                      "Albanian",
                                      "Basque",
                                      "Belarusian",
                                      "Bulgarian",
                                      "Catalan",
                                      "Croatian",
                                      "Czech",
                                      "Danish",
                                      "Dutch (Belgian)",
                                      "Dutch (Standard)",
                                      "English (Australia)",
                                      "English (Canada)",
                                      "English (Carribean)",
                                      "English (Ireland)",
                                      "English (Jamaica)",
                                      "English (New Zealand)",
                                      "English (South Africa)",
                                      "English (United Kingdom)",
                                      "English (United States)",
                                      "Estonian",
                                      "Finnish",
                                      "French (Belgian)",
                                      "French (Canadia)",
                                      "French (Luxembourg)",
                                      "French (Standard)",
                                      "French (Swiss)",
                                      "German (Austria)",
                                      "German (Liechtenstein)",
                                      "German (Luxembourg)",
                                      "German (Standard)",
                                      "German (Swiss)",
                                      "Greek",
                                      "Hungarian",
                                      "Icelandic",
                                      "Indonesian",
                                      "Italian (Standard)",
                                      "Italian (Swiss)",
                                      "Japanese",
                                      "Korean",
                                      "Latvian",
                                      "Lithuanian",
                                      "Macedonian (FYROM)",
                                      "Malay (Malaysia)",
                                      "Norwegian (Bokmal)",
                                      "Norwegian (Nynorsk)",
                                      "Polish",
                                      "Portuguese (Brazilian)",
                                      "Portuguese (Standard)",
                                      "Romanian",
                                      "Russian",
                                      "Serbian (Cyrillic)",
                                      "Slovak",
                                      "Slovenian",
                                      "Spanish (Argentina)",
                                      "Spanish (Bolivia)",
                                      "Spanish (Chile)",
                                      "Spanish (Colombia)",
                                      "Spanish (Costa Rica)",
                                      "Spanish (Dominican Republic)",
                                      "Spanish (Ecuador)",
                                      "Spanish (El Salvador)",
                                      "Spanish (Guatemala)",
                                      "Spanish (Honduras)",
                                      "Spanish (International Sort)",
                                      "Spanish (Mexico)",
                                      "Spanish (Nicaragua)",
                                      "Spanish (Panama)",
                                      "Spanish (Paraguay)",
                                      "Spanish (Peru)",
                                      "Spanish (Peurto Rico)",
                                      "Spanish (Traditional Sort)",
                                      "Spanish (Uruguay)",
                                      "Spanish (Venezuela)",
                                      "Swedish",
                                      "Turkish",
                                      "Ukrainian"};

// Counts "None" as well, so there are 78 entries and 77 languages. Elements run from 0 to one less
// than this count, whereas 1-based choice numbers run up to the count itself; a loop that turns
// one into the other has to add 1.
const int kLanguageNameCount = sizeof(kLanguageNames) / sizeof(kLanguageNames[0]);

} // namespace vpg
