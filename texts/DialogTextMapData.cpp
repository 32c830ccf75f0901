/*
 * Holds, for 24 dialog templates, which user-interface entry labels which control. Each template
 * has its own array of control id and entry pairs, and kDialogTextMaps joins the array to the
 * dialog id and caption entry. The data carries no texts, just entry numbers, so it stays the same
 * whatever language is loaded. Control ids are unique only within a dialog: 1018 takes entry 185
 * in dialog 136 but 306 in dialog 144. Entries may be shared: 315 serves dialogs 144 and 145, and
 * entry 40 labels two controls of dialog 102. Changing a shared entry's text therefore changes
 * every place that uses it.
 */
#include "texts/DialogTextMapData.h"

namespace vpg {
namespace {

// AboutDialog, dialog 100
constexpr ControlText kAboutDialogLabels[] = {{1197, 4},  {1399, 5}, {1401, 6},  {1353, 7},
                                              {1085, 8},  {1354, 9}, {1087, 10}, {1355, 11},
                                              {1281, 12}, {1, 18}};
// MainDialog, dialog 102
constexpr ControlText kMainDialogLabels[] = {
    {1349, 28}, {9007, 29}, {1001, 30}, {1352, 32}, {9110, 51}, {9109, 50},
    {9100, 52}, {1015, 34}, {1077, 35}, {1078, 36}, {1350, 37}, {1016, 38},
    {1198, 39}, {1291, 40}, {1005, 55}, {1620, 57}, {1508, 26}, {1507, 301},
    {1506, 40}, {1520, 25}, {1589, 42}, {9101, 47}, {9103, 48}, {9102, 49}};
// BulletsPage, dialog 129
constexpr ControlText kBulletsPageLabels[] = {{1246, 61}, {1247, 62}, {1019, 63},
                                              {1020, 64}, {2021, 65}, {1248, 66},
                                              {1022, 67}, {1023, 68}, {1069, 69}};
// StatusWindow, dialog 132
constexpr ControlText kStatusWindowLabels[] = {{1266, 261}, {1280, 262}, {1058, 263}, {1, 264}};
// HeadingPage, dialog 136
constexpr ControlText kHeadingPageLabels[] = {{1409, 181}, {2015, 182}, {2016, 183}, {1017, 184},
                                              {1018, 185}, {1593, 189}, {1512, 186}, {1732, 187},
                                              {1765, 190}, {1592, 188}};
// AnalysisPage, dialog 140
constexpr ControlText kAnalysisPageLabels[] = {
    {1403, 106}, {1363, 107}, {1364, 108}, {1365, 109}, {1366, 110}, {1404, 111},
    {1048, 112}, {1367, 114}, {1405, 115}, {1200, 116}, {1201, 117}, {1051, 118},
    {1053, 119}, {1052, 120}, {1054, 121}, {1068, 122}, {1406, 123}, {1368, 124}};
// PolicyFileDialog, dialog 144
constexpr ControlText kPolicyFileDialogLabels[] = {
    {1391, 301}, {1003, 302}, {1018, 306}, {1, 307}, {2, 315}};
// SavePoliciesDialog, dialog 145
constexpr ControlText kSavePoliciesDialogLabels[] = {{1393, 311}, {1089, 312}, {1090, 313},
                                                     {1091, 314}, {2, 315},    {1, 316}};
// PreFormatPage, dialog 146
constexpr ControlText kPreFormatPageLabels[] = {{1421, 321}, {1392, 322}, {2056, 253}};
// HeadingDetailsDialog, dialog 159
constexpr ControlText kHeadingDetailsDialogLabels[] = {
    {1422, 406}, {1378, 407}, {1379, 408}, {1423, 409}, {1380, 410}, {1160, 411},
    {1161, 412}, {1163, 413}, {1162, 414}, {1164, 415}, {1381, 416}, {1159, 417},
    {1424, 418}, {1382, 419}, {1383, 420}, {2, 421},    {1, 422}};
// TabAnalPage, dialog 163
constexpr ControlText kTabAnalPageLabels[] = {
    {1132, 376}, {1754, 456}, {1205, 458}, {1206, 459}, {1204, 460}, {1746, 469},
    {1487, 461}, {1488, 462}, {1785, 490}, {1490, 463}, {1491, 464}, {1496, 465},
    {1492, 466}, {1493, 467}, {1495, 468}, {1755, 457}, {1782, 491}, {1783, 492}};
// LookForPage, dialog 171
constexpr ControlText kLookForPageLabels[] = {
    {1426, 471}, {1385, 472}, {1386, 473}, {1238, 474}, {1239, 475}, {9118, 489}, {1240, 476},
    {1241, 477}, {1243, 478}, {1244, 479}, {1245, 480}, {1258, 481}, {1259, 482}, {1260, 483},
    {1264, 484}, {1257, 485}, {1249, 486}, {1250, 487}, {9010, 488}};
// SettingsDragPage, dialog 176
constexpr ControlText kSettingsDragPageLabels[] = {
    {1442, 521}, {1130, 522}, {1129, 523}, {1237, 524}};
// SettingsViewerPage, dialog 177
constexpr ControlText kSettingsViewerPageLabels[] = {{1288, 531}, {1235, 532}, {1283, 533},
                                                     {1287, 534}, {1075, 535}, {1236, 543},
                                                     {2077, 538}, {1452, 539}};
// SettingsPolicyPage, dialog 178
constexpr ControlText kSettingsPolicyPageLabels[] = {
    {1428, 546}, {1124, 547}, {1126, 548}, {1310, 549}};
// SettingsDocoPage, dialog 179
constexpr ControlText kSettingsDocoPageLabels[] = {{1429, 556}, {1076, 557}};
// SettingsMessagesPage, dialog 180
constexpr ControlText kSettingsMessagesPageLabels[] = {{1430, 561}, {1394, 562}, {1395, 563},
                                                       {1431, 564}, {1276, 565}, {1277, 566},
                                                       {1278, 567}, {1279, 568}, {1280, 569}};
// FileStructPage, dialog 187
constexpr ControlText kFileStructPageLabels[] = {
    {1432, 606}, {1023, 607}, {1273, 608}, {1316, 610}, {1317, 611}, {1434, 612},
    {1043, 613}, {1044, 614}, {1455, 615}, {9119, 623}, {1524, 619}, {1456, 616},
    {1463, 617}, {1457, 618}, {1728, 620}, {1725, 621}, {1727, 622}};
// TranslationsDialog, dialog 191
constexpr ControlText kTranslationsDialogLabels[] = {{1449, 676}, {1450, 677}, {1451, 678},
                                                     {1448, 679}, {1447, 680}, {1, 681}};
// LanguageFileDialog, dialog 195
constexpr ControlText kLanguageFileDialogLabels[] = {
    {1504, 701}, {1500, 702}, {1499, 703}, {2, 704}, {1, 705}};
// HeadingLevelsDialog, dialog 202
constexpr ControlText kHeadingLevelsDialogLabels[] = {
    {2015, 182}, {1410, 196}, {1029, 197}, {1030, 198}, {1031, 199}, {1165, 200}, {1032, 201},
    {1166, 202}, {1033, 203}, {1167, 204}, {1034, 205}, {9001, 206}, {1411, 207}, {1039, 208},
    {1041, 209}, {1042, 210}, {9002, 211}, {1043, 212}, {9003, 213}, {1044, 214}, {9004, 215},
    {1045, 216}, {9005, 217}, {2, 704},    {1, 705}};
// TextSubsPage, dialog 228
constexpr ControlText kTextSubsPageLabels[] = {{1741, 353}, {1743, 354}};
// TipsDialog, dialog 233
constexpr ControlText kTipsDialogLabels[] = {{1767, 266}, {2, 268}};
// PDFSettingsPage, dialog 239
constexpr ControlText kPDFSettingsPageLabels[] = {{1483, 592}, {1470, 593}, {1468, 594},
                                                  {1469, 595}, {1471, 596}, {1479, 597},
                                                  {1480, 598}, {1481, 599}, {1482, 600}};

// Builds one row of the map. The array is taken by reference, so the compiler deduces N from it:
// kTextSubsPageLabels gives 2 and kBulletsPageLabels gives 9. A label can thus be added to or
// removed from an array without a separate count to keep in step. Passing a plain pointer would
// not compile, as its length is unknown.
template <int N>
constexpr DialogTextMap Dialog(int dialogId, int captionEntry, const ControlText (&labels)[N]) {
    // The row stores a pointer to the first label and does not copy the array. That holds because
    // the label arrays are constants at namespace scope and live as long as the program; a row
    // built from a local array would be left pointing at nothing.
    return {dialogId, captionEntry, labels, N};
}

} // namespace

// The size comes from the header and must match the rows here. A row too many does not compile,
// but a row too few does: the missing one would be filled with zeros, giving dialog id 0, caption
// entry 0 rather than kNoCaption, and no labels. Each dialog id appears once, and ApplyDialogTexts
// relies on that by stopping at the first match. The caption entry is given for each row because
// it cannot be derived from the labels: dialog 129 has caption 60 just before its labels, while
// dialog 239 has 601, after its labels 592 to 600. Dialogs 100 and 102 keep the captions they
// have.
const DialogTextMap kDialogTextMaps[kDialogTextMapCount] = {
    Dialog(100, kNoCaption, kAboutDialogLabels),   Dialog(102, kNoCaption, kMainDialogLabels),
    Dialog(129, 60, kBulletsPageLabels),           Dialog(132, 260, kStatusWindowLabels),
    Dialog(136, 180, kHeadingPageLabels),          Dialog(140, 105, kAnalysisPageLabels),
    Dialog(144, 300, kPolicyFileDialogLabels),     Dialog(145, 310, kSavePoliciesDialogLabels),
    Dialog(146, 320, kPreFormatPageLabels),        Dialog(159, 405, kHeadingDetailsDialogLabels),
    Dialog(163, 455, kTabAnalPageLabels),          Dialog(171, 470, kLookForPageLabels),
    Dialog(176, 520, kSettingsDragPageLabels),     Dialog(177, 530, kSettingsViewerPageLabels),
    Dialog(178, 545, kSettingsPolicyPageLabels),   Dialog(179, 555, kSettingsDocoPageLabels),
    Dialog(180, 560, kSettingsMessagesPageLabels), Dialog(187, 605, kFileStructPageLabels),
    Dialog(191, 675, kTranslationsDialogLabels),   Dialog(195, 700, kLanguageFileDialogLabels),
    Dialog(202, 195, kHeadingLevelsDialogLabels),  Dialog(228, 352, kTextSubsPageLabels),
    Dialog(233, 265, kTipsDialogLabels),           Dialog(239, 601, kPDFSettingsPageLabels),
};

} // namespace vpg
