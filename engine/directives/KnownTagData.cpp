/*
 * Holds the tag name tables as constant data, with the element counts computed from the arrays, so
 * that a new entry needs no second edit.
 */
#include "engine/directives/KnownTagData.h"

namespace vpg {

// Literals with no comma between them join into one run: the first two give one string of nine
// names. The '!' at such a seam must stand exactly once, at the end of one literal or at the start
// of the next. The ten literals here make eight runs.
const char* const kKnownTagRuns[] = {
    "!BEGIN_USER_TABLE!BOOKMARK_URL!BR!CHANGE_INDENT!COLOR!COLOUR!DEFINE_VARIABLE!EMBED_BLOCK!"
    "ENTITY",
    "!END_HEADING!FILENAME!FO!FONT!FRACTION!GOTO!HEADING!HEADING_KEYPHRASES!HTML!HTML_COMMENT",
    "!HYPERLINK!INSERT_BLOCK!INSERT_FRAGMENT!IGNORE_THIS!IMAGE!LINERULE!LINKPOINT!NB!META_TAG",
    "!NEW_PAGE!PAGE!NEW_ROW!NEW_CELL!COLUMN_DETAILS",
    "!PAGE_MARKER!POPUP!RESTORE_CONTEXT!RULESET!SAVE_CONTEXT!SHORTCUT_ICON",
    "!SPACES!SOURCE_FILE!STUB_INDENT!STYLE!SUPER!SUB!TABLE_LAYOUT!TEXT",
    "!TABLE_COLUMN_ALIGNMENTS!TABLE_COLUMN_FORMATS!TABLE_COLUMN_HEADERS!TABLE_COLUMN_WIDTHS"
    "!TABLE_SHOW_COLUMNS",
    "!TIMESTAMP!VARIABLE!VERSION",
};
// The extern declarations in the header give these constants external linkage, which a const at
// namespace scope lacks by itself.
const int kKnownTagRunCount = sizeof(kKnownTagRuns) / sizeof(kKnownTagRuns[0]);

const char* const kTypesettingTagRuns[] = {
    "!BEGIN_TAGGED_TABLE!CAD!CAAD!CANCEL_LEAD!CANCEL_HANG!CURRENCY",
    "!DOT_LEADERS!EM!END_REDLINE!EXTRA_LEADING!FOLIO!LEADING!GUTTER",
    "!NULL_CHAR!QUAD!START_REDLINE!TOCLINK!TU!TU2!VALIGN!VERTICAL_ALIGNMENT!WS",
};
const int kTypesettingTagRunCount = sizeof(kTypesettingTagRuns) / sizeof(kTypesettingTagRuns[0]);

const char* const kExtraTagNames[] = {"CONTENTS_LIST", "NAVIGATION_BAR", "TOC", "OT", "CT",
                                      "DEBUG"};
const int kExtraTagNameCount = sizeof(kExtraTagNames) / sizeof(kExtraTagNames[0]);

const char* const kTypesettingExtraTagNames[] = {"BEGIN_LIST", "END_LIST", "LIST_ITEM"};
const int kTypesettingExtraTagNameCount =
    sizeof(kTypesettingExtraTagNames) / sizeof(kTypesettingExtraTagNames[0]);

} // namespace vpg
