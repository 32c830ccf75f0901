#pragma once

namespace vpg {

// The tagged-line types that the pre-processor gives to the directive lines
// it delivers (SourceLine::TagType), and to the few it consumes. The contents
// list (241) and the navigation bar (242) share the codes of their line types.
enum TaggedLineType : int {
    kTaggedContentsList = 241,
    kTaggedNavigationBar = 242,
    kTaggedLineRule = 1001,
    kTaggedToc = 1002,
    kTaggedPara = 1003,
    kTaggedBeginList = 1004,
    kTaggedEndList = 1005,
    kTaggedListItem = 1006,
    kTaggedChangeIndent = 1007,
    kTaggedChangePolicy = 1008, // a policy of category 3 or 4
    kTaggedEndIgnore = 1009,    // END_IGNORE and END_ASCII
    kTaggedEndRegion = 1011,    // the END_... of every region and table
    kTaggedNewFile = 1012,
    kTaggedBeginContents = 1013,
    kTaggedEndContents = 1014,
    kTaggedBeginHtml = 1015,
    kTaggedEndHtml = 1016,
    kTaggedDefineBlock = 1017,
    kTaggedEndBlock = 1018,
    kTaggedEmbedBlock = 1019,
    kTaggedInsertBlock = 1020,
    kTaggedResetBlock = 1021,
    kTaggedSaveContext = 1022,
    kTaggedRestoreContext = 1023,
    kTaggedDefineVariable = 1024,
    kTaggedDefineHtmlFragment = 1025,
    kTaggedDefineTextFragment = 1026,
    kTaggedResetHtmlFragment = 1027,
    kTaggedResetTextFragment = 1028,
    kTaggedLinkPoint = 1029,
    kTaggedAllow = 1030,
    kTaggedDisallow = 1031,
    kTaggedPage = 1032,
    kTaggedMetaTag = 1034,          // consumed
    kTaggedAlarmDefinition = 1035,  // consumed
    kTaggedFormatDefinition = 1036, // consumed
    kTaggedDataDefinition = 1037,   // GRAPH_ and TABLE_DATA_DEFINITION, consumed
    kTaggedBeginDiagram = 1038,
    kTaggedBeginPre = 1039,
    kTaggedBeginCode = 1040,
    kTaggedBeginTable = 1041,
    kTaggedBeginUserTable = 1042,
    kTaggedBeginDelimitedTable = 1043,
    kTaggedBeginCommaDelimitedTable = 1044,
    kTaggedInsertFragment = 1045,
};

// The kinds of region that a BEGIN directive opens (FC::tableKind).
enum RegionKind : int {
    kNoRegion = 0,
    kTableRegion = 1,
    kCodeRegion = 2,
    kDiagramRegion = 3,
    kPreRegion = 4,
    kUserTableRegion = 6,
    kDelimitedTableRegion = 7,
    kCommaDelimitedTableRegion = 8,
};

} // namespace vpg
