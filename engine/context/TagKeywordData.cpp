/*
 * Maps slot numbers to the texts of directives, in-line tags and HTML block tags. Each of the
 * three tables has its own numbering and its own public accessor, and the accessors share SlotText
 * for the bounds check. A slot number means something only together with its table: PAGE is 72
 * among the directives and 31 among the in-line tags. The tables are constant, and the pointers
 * handed out refer to string literals, so they stay valid for the whole run and must not be freed.
 */
#include "engine/context/TagKeywords.h"

namespace vpg {
namespace {

// The position is the slot number, and the number beside each entry has to be kept in step by
// hand. Inserting a keyword in the middle renumbers all that follow. The order is not alphabetical
// (AUTHOR_URL comes after BEGIN_UNDERWRITER), so a search by name cannot rely on sorting. Slot 105
// is null but must stay, or TABLE_LAYOUT and everything after it would move down by one. British
// and American spellings hold separate slots, such as 91 and 92 for TABLE_COLOR_ROWS and
// TABLE_COLOUR_ROWS.
const char* const kDirectiveKeywords[] = {
    "ALARM_DEFINITION",            // 0
    "ALLOW",                       // 1
    "BASEHREF",                    // 2
    "BEGIN_ASCII",                 // 3
    "BEGIN_CODE",                  // 4
    "BEGIN_CONTENTS",              // 5
    "BEGIN_COMMA_DELIMITED_TABLE", // 6
    "BEGIN_DELIMITED_TABLE",       // 7
    "BEGIN_DIAGRAM",               // 8
    "BEGIN_HTML",                  // 9
    "BEGIN_IGNORE",                // 10
    "BEGIN_INV_PYRAMID",           // 11
    "BEGIN_LIST",                  // 12
    "BEGIN_PRE",                   // 13
    "BEGIN_TABLE",                 // 14
    "BEGIN_TAGGED_TABLE",          // 15
    "BEGIN_USER_TABLE",            // 16
    "BEGIN_UNDERWRITER",           // 17
    "AUTHOR_URL",                  // 18
    "BOOKMARK_URL",                // 19
    "COPYRIGHT_URL",               // 20
    "CHANGE_INDENT",               // 21
    "CHANGE_POLICY",               // 22
    "COL_DEFN",                    // 23
    "CONTENTS_LIST",               // 24
    "COMPOSITION_UNIT",            // 25
    "DATA_CELL",                   // 26
    "DEFINE_BLOCK",                // 27
    "COLUMN_DETAILS",              // 28
    "DEFINE_HTML_FRAGMENT",        // 29
    "DEFINE_TEXT_FRAGMENT",        // 30
    "DEFINE_VARIABLE",             // 31
    "DESCRIPTION",                 // 32
    "DISALLOW",                    // 33
    "EMBED_BLOCK",                 // 34
    "END_ASCII",                   // 35
    "END_BLOCK",                   // 36
    "END_CODE",                    // 37
    "END_CONTENTS",                // 38
    "END_COMMA_DELIMITED_TABLE",   // 39
    "END_DELIMITED_TABLE",         // 40
    "END_DIAGRAM",                 // 41
    "END_HTML",                    // 42
    "END_IGNORE",                  // 43
    "END_INV_PYRAMID",             // 44
    "END_LIST",                    // 45
    "END_PRE",                     // 46
    "END_TABLE",                   // 47
    "END_TAGGED_TABLE",            // 48
    "END_USER_TABLE",              // 49
    "END_UNDERWRITER",             // 50
    "FILENAME",                    // 51
    "FORMAT_DEFINITION",           // 52
    "GRAPH_DEFINITION",            // 53
    "HEAD_CELL",                   // 54
    "HELP_CHAPTER",                // 55
    "HELP_SUBJECT",                // 56
    "HELP_TOPIC_ID",               // 57
    "HELP_TOPIC_KEYWORDS",         // 58
    "HTML_LINE",                   // 59
    "INSERT_BLOCK",                // 60
    "INSERT_FRAGMENT",             // 61
    "INCLUDE",                     // 62
    "KEYWORDS",                    // 63
    "LINERULE",                    // 64
    "LINKPOINT",                   // 65
    "LIST_ITEM",                   // 66
    "META_TAG",                    // 67
    "NAVIGATION_BAR",              // 68
    "NEWFILE",                     // 69
    "NEW_CELL",                    // 70
    "NEW_ROW",                     // 71
    "PAGE",                        // 72
    "PARA",                        // 73
    "RESET_BLOCK",                 // 74
    "RESET_HTML_FRAGMENT",         // 75
    "RESET_TEXT_FRAGMENT",         // 76
    "RESTORE_CONTEXT",             // 77
    "SAVE_CONTEXT",                // 78
    "SECTION",                     // 79
    "SHORTCUT_ICON",               // 80
    "STYLE_SHEET",                 // 81
    "TABLE_ADD_TOTAL_WIDTH",       // 82
    "TABLE_ALIGN",                 // 83
    "TABLE_BGCOLOR",               // 84
    "TABLE_BORDER",                // 85
    "TABLE_BORDERCOLOR",           // 86
    "TABLE_CAPTION",               // 87
    "TABLE_CELLPADDING",           // 88
    "TABLE_CELLSPACING",           // 89
    "TABLE_CELL_ALIGN",            // 90
    "TABLE_COLOR_ROWS",            // 91
    "TABLE_COLOUR_ROWS",           // 92
    "TABLE_COLUMN_ALIGNMENTS",     // 93
    "TABLE_COLUMN_FORMATS",        // 94
    "TABLE_COLUMN_HEADERS",        // 95
    "TABLE_COLUMN_WIDTHS",         // 96
    "TABLE_CONVERT_XREFS",         // 97
    "TABLE_DATA_DEFINITION",       // 98
    "TABLE_DELIMITER",             // 99
    "TABLE_EVEN_ROW_COLOR",        // 100
    "TABLE_EVEN_ROW_COLOUR",       // 101
    "TABLE_HEADER_COLS",           // 102
    "TABLE_HEADER_ROWS",           // 103
    "TABLE_HIDE_COLUMN",           // 104
    nullptr,                       // 105
    "TABLE_LAYOUT",                // 106
    "TABLE_MAY_BE_SPARSE",         // 107
    "TABLE_MIN_COLUMN_SEPARATION", // 108
    "TABLE_ODD_ROW_COLOR",         // 109
    "TABLE_ODD_ROW_COLOUR",        // 110
    "TABLE_OF_CONTENTS",           // 111
    "TABLE_SHOW_COLUMNS",          // 112
    "TABLE_USE_PERCENTAGES",       // 113
    "TABLE_WIDTH",                 // 114
    "TITLE",                       // 115
    "TOC",                         // 116
};

// Slots 5 and 15 are null and hold the numbering in place, so code that walks the table must test
// each entry before comparing text. LINERULE, LINKPOINT, PAGE and PARA are directives as well,
// under other numbers. COLOR (6) and COLOUR (7) are separate slots.
const char* const kInlineTagKeywords[] = {
    "BR",                 // 0
    "CAAD",               // 1
    "CAD",                // 2
    "CANCEL_HANG",        // 3
    "CANCEL_LEAD",        // 4
    nullptr,              // 5
    "COLOR",              // 6
    "COLOUR",             // 7
    "CURRENCY",           // 8
    "DOT_LEADERS",        // 9
    "EM",                 // 10
    "END_HEADING",        // 11
    "END_REDLINE",        // 12
    "ENTITY",             // 13
    "EXTRA_LEADING",      // 14
    nullptr,              // 15
    "FONT",               // 16
    "FRACTION",           // 17
    "GOTO",               // 18
    "GUTTER",             // 19
    "HEADING",            // 20
    "HTML",               // 21
    "HTML_COMMENT",       // 22
    "HYPERLINK",          // 23
    "IGNORE_THIS",        // 24
    "IMAGE",              // 25
    "LEADING",            // 26
    "LINERULE",           // 27
    "LINKPOINT",          // 28
    "NB",                 // 29
    "NULL_CHAR",          // 30
    "PAGE",               // 31
    "PAGE_MARKER",        // 32
    "PARA",               // 33
    "QUAD",               // 34
    "SOURCE_FILE",        // 35
    "SPACES",             // 36
    "START_REDLINE",      // 37
    "STUB_INDENT",        // 38
    "SUB",                // 39
    "SUPER",              // 40
    "TEXT",               // 41
    "TIMESTAMP",          // 42
    "TOCLINK",            // 43
    "TU",                 // 44
    "TU2",                // 45
    "VALIGN",             // 46
    "VERSION",            // 47
    "VERTICAL_ALIGNMENT", // 48
    "WS",                 // 49
};

// Unlike the other two tables this one has no null slots. The names are bare, without angle
// brackets, and EM and FONT also occur among the in-line tags with different numbers.
const char* const kBlockTagNames[] = {
    "B",          // 0
    "BLOCKQUOTE", // 1
    "CENTER",     // 2
    "DD",         // 3
    "DIV",        // 4
    "DL",         // 5
    "DT",         // 6
    "EM",         // 7
    "FONT",       // 8
    "I",          // 9
    "LI",         // 10
    "OL",         // 11
    "P",          // 12
    "SPAN",       // 13
    "STRONG",     // 14
    "TABLE",      // 15
    "TD",         // 16
    "TH",         // 17
    "TR",         // 18
    "UL",         // 19
};

// Ties the table's length to the slot count that SlotText uses as its bound, so that no slot below
// the count reads past the end. It also catches a lost comma, which would silently join two
// neighbouring literals into one entry. Two swapped entries keep the length and go unnoticed.
static_assert(sizeof(kDirectiveKeywords) / sizeof(kDirectiveKeywords[0]) == kDirectiveSlotCount);
static_assert(sizeof(kInlineTagKeywords) / sizeof(kInlineTagKeywords[0]) == kInlineSlotCount);
static_assert(sizeof(kBlockTagNames) / sizeof(kBlockTagNames[0]) == kBlockSlotCount);

// Null has two meanings here: the slot lies outside the table, or it is one of the unused entries.
// Callers cannot tell these apart and must be ready for null in both cases. Negative slots are
// caught by the first test, before the table is indexed.
const char* SlotText(const char* const* table, int count, int slot) {
    return slot >= 0 && slot < count ? table[slot] : nullptr;
}

} // namespace

// Slot 22 gives "CHANGE_POLICY"; 105 gives null as an unused slot, and 117 gives null as the first
// one past the end.
const char* DirectiveKeyword(int slot) {
    return SlotText(kDirectiveKeywords, kDirectiveSlotCount, slot);
}

// Slot 11 gives "END_HEADING"; slots 5, 15 and 50 give null.
const char* InlineTagKeyword(int slot) {
    return SlotText(kInlineTagKeywords, kInlineSlotCount, slot);
}

// Slot 19 gives "UL", the last name; 20 and -1 give null.
const char* BlockTagName(int slot) {
    return SlotText(kBlockTagNames, kBlockSlotCount, slot);
}

} // namespace vpg
