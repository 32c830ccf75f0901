/*
 * Holds the fixed order in which the texts of the four tables are laid out in a language file, as
 * constant data. Three levels are linked by pointer: ranges of entry numbers, groups that join a
 * heading to its ranges, and sections that join a table kind to its groups. A reader of the data
 * goes through sections, groups and ranges in array order and counts each range from first to
 * last, both included. The numbers are indexes within one table, so 265 is one text among the
 * user-interface texts and another among the tool tips.
 */
#include "texts/LanguageFileLayoutData.h"

namespace vpg {
namespace {

// N is deduced from the array, so the count follows when a range is added or removed. It counts
// ranges, not entries: kUiGroup1 gives 2 although it covers 11 entries. Only pointers are stored,
// so the array must outlive the group, as the namespace-scope arrays here do.
template <int N>
constexpr LanguageFileGroup Group(const char* heading, const EntryRange (&entries)[N]) {
    return {heading, entries, N};
}

// The same scheme one level up: N counts groups, so kUiGroups gives 24. The kind is passed by hand
// and must match the table that the groups' numbers index, since the compiler cannot tell a
// tool-tip range from a menu range.
template <int N>
constexpr LanguageFileSection Section(TextTableKind kind, const LanguageFileGroup (&groups)[N]) {
    return {kind, groups, N};
}

// User-interface texts
constexpr EntryRange kUiGroup1[] = {{3, 12}, {18, 18}};
// The sequence sets the order of the lines, so it must not be sorted: 27, 28, 53, then 29 to 32.
// Together the ranges cover 25 to 53 exactly once, 29 entries; a new range that overlaps one of
// them would list an entry twice.
constexpr EntryRange kUiGroup2[] = {{27, 27}, {28, 28}, {53, 53}, {29, 32}, {51, 51},
                                    {50, 50}, {33, 36}, {45, 45}, {46, 46}, {52, 52},
                                    {37, 41}, {26, 26}, {25, 25}, {42, 44}, {47, 49}};
constexpr EntryRange kUiGroup3[] = {{55, 57}};
constexpr EntryRange kUiGroup4[] = {{100, 100}, {101, 101}};
constexpr EntryRange kUiGroup5[] = {{60, 69}};
// 113 falls between the two ranges and is left out, which gives 8 + 11 = 19 entries. Joining them
// to {105, 124} would add a line for 113.
constexpr EntryRange kUiGroup6[] = {{105, 112}, {114, 124}};
constexpr EntryRange kUiGroup7[] = {{260, 264}};
constexpr EntryRange kUiGroup8[] = {{265, 265}, {266, 266}, {268, 268}};
constexpr EntryRange kUiGroup9[] = {{300, 307}};
constexpr EntryRange kUiGroup10[] = {{310, 316}};
constexpr EntryRange kUiGroup11[] = {{320, 322}, {253, 253}};
constexpr EntryRange kUiGroup12[] = {{352, 354}};
constexpr EntryRange kUiGroup13[] = {{405, 422}};
// Covers 455 to 469, 490 to 492 and the distant 376, 19 entries in all. The numbers 470 to 489
// belong to the next group, so they are not free for use here.
constexpr EntryRange kUiGroup14[] = {{455, 455}, {376, 376}, {456, 456}, {458, 460},
                                     {469, 469}, {461, 461}, {462, 462}, {490, 490},
                                     {463, 468}, {457, 457}, {491, 491}, {492, 492}};
constexpr EntryRange kUiGroup15[] = {{470, 475}, {489, 489}, {476, 488}};
constexpr EntryRange kUiGroup16[] = {{520, 524}};
constexpr EntryRange kUiGroup17[] = {{530, 530}, {540, 540}, {531, 536}, {543, 543},
                                     {537, 539}, {541, 541}, {542, 542}};
constexpr EntryRange kUiGroup18[] = {{545, 549}};
constexpr EntryRange kUiGroup19[] = {{555, 557}};
// 601 leads although it is the highest number; it is the entry that SheetTextData.cpp gives for
// the Document sheet's single tab. Other groups open with their tab's entry in the same way, such
// as 470, 520 and 605.
constexpr EntryRange kUiGroup20[] = {{601, 601}, {592, 600}};
constexpr EntryRange kUiGroup21[] = {{605, 615}, {623, 623}, {619, 619}, {616, 618}, {620, 622}};
constexpr EntryRange kUiGroup22[] = {{675, 681}};
// 685 to 688 are the sheet captions and 689 to 692 the standard button texts in SheetTextData.cpp,
// whose button list has the same order, 692 before 691.
constexpr EntryRange kUiGroup23[] = {{685, 690}, {692, 692}, {691, 691}, {693, 693}, {694, 694}};
constexpr EntryRange kUiGroup24[] = {{700, 705}};
// Headings and range arrays are paired by hand, and nothing but the array's number shows a mix-up.
// A swapped pair would still compile and put entries under the wrong heading.
constexpr LanguageFileGroup kUiGroups[] = {
    Group("!- [All] About box", kUiGroup1),
    Group("!- [All] Main Dialog", kUiGroup2),
    Group("!- [Velugrid] Main dialog", kUiGroup3),
    Group("!- [Hopwick] Main dialog", kUiGroup4),
    Group("!- [Velucore] Analysis->Bullet page", kUiGroup5),
    Group("!- [Velucore] Analysis->General Analysis page", kUiGroup6),
    Group("!- [All] Status Dialog", kUiGroup7),
    Group("!- [All] Tip of the Day Dialog", kUiGroup8),
    Group("!- [All] Save policy file page (1)", kUiGroup9),
    Group("!- [All] Save policy file page (2)", kUiGroup10),
    Group("!- [Velucore] Analysis->preformatted text page", kUiGroup11),
    Group("!- [Velucore] Config->Text Commands File", kUiGroup12),
    Group("!- [Velucore] Analysis->Headings->Head details dialog", kUiGroup13),
    Group("!- [Velumark] Analysis->Table page", kUiGroup14),
    Group("!- [Velucore] Analysis->What to look for page", kUiGroup15),
    Group("!- [All] Settings->Drag page", kUiGroup16),
    Group("!- [All] Settings->Viewer page", kUiGroup17),
    Group("!- [All] Settings->Policy page", kUiGroup18),
    Group("!- [All] Settings->Doco page", kUiGroup19),
    Group("!- [Velupage] Output->PDF Settings details", kUiGroup20),
    Group("!- [Velucore] Analysis->File Structure", kUiGroup21),
    Group("!- [All] Translations page", kUiGroup22),
    Group("!- [All] Sheet titles", kUiGroup23),
    Group("!- [All] Load language skins", kUiGroup24),
};

// Tool-tip texts
constexpr EntryRange kToolTipGroup1[] = {{1, 1},   {2, 2},   {5, 5},   {4, 4},   {11, 11},
                                         {18, 18}, {3, 3},   {6, 6},   {17, 17}, {25, 25},
                                         {7, 7},   {24, 24}, {19, 19}, {8, 10},  {14, 16}};
constexpr EntryRange kToolTipGroup2[] = {{20, 23}};
constexpr EntryRange kToolTipGroup3[] = {{45, 58}};
constexpr EntryRange kToolTipGroup4[] = {{65, 71}};
constexpr EntryRange kToolTipGroup5[] = {{150, 154}, {162, 162}, {155, 161}};
constexpr EntryRange kToolTipGroup6[] = {{170, 175}, {177, 177}, {176, 176}};
constexpr EntryRange kToolTipGroup7[] = {{180, 185}};
constexpr EntryRange kToolTipGroup8[] = {{515, 515}};
// 235 is left to the next group, so this one covers 220 to 234 and 236, 16 entries, with 236
// written third.
constexpr EntryRange kToolTipGroup9[] = {{220, 220}, {221, 221}, {236, 236}, {222, 230},
                                         {232, 232}, {231, 231}, {233, 233}, {234, 234}};
constexpr EntryRange kToolTipGroup10[] = {{235, 235}};
constexpr EntryRange kToolTipGroup11[] = {{256, 258}};
constexpr EntryRange kToolTipGroup12[] = {{265, 265}, {266, 266}};
constexpr EntryRange kToolTipGroup13[] = {{270, 272}};
constexpr EntryRange kToolTipGroup14[] = {{280, 282}};
constexpr EntryRange kToolTipGroup15[] = {
    {285, 290}, {293, 293}, {291, 291}, {294, 294}, {292, 292}};
constexpr EntryRange kToolTipGroup16[] = {{315, 320}, {323, 323}, {324, 324},
                                          {343, 343}, {321, 321}, {322, 322}};
// The tool-tip numbers are not ids as a file holds them: those run from 5000 to 5544
// (LanguageFileImport.h), and a bare 20 in a file would name a user-interface text. The blank that
// ends many of the headings is part of the string.
constexpr LanguageFileGroup kToolTipGroups[] = {
    Group("!- [Velucore] Main dialog", kToolTipGroup1),
    Group("!- [All] (Save and Load policy file) dialog (All)", kToolTipGroup2),
    Group("!- [Velucore] Analysis properties sheet ", kToolTipGroup3),
    Group("!- [Velucore] Bullets analysis properties sheet ", kToolTipGroup4),
    Group("!- [Velucore] Analysis->File structure properties sheet ", kToolTipGroup5),
    Group("!- [Velucore] Analysis->Headings properties sheet ", kToolTipGroup6),
    Group("!- [Velucore] Analysis->Headings->Advanced Options properties sheet ", kToolTipGroup7),
    Group("!- [Velucore] Configuration Files -> Text Commands", kToolTipGroup8),
    Group("!- [Velucore] Analysis->What to look for properties sheet ", kToolTipGroup9),
    Group("!- [Velucore] Analysis->Preformatted text properties sheet ", kToolTipGroup10),
    Group("!- [Velupage] Output->PDF Settings properties sheet ", kToolTipGroup11),
    Group("!- [All] Settings->Documentation properties sheet ", kToolTipGroup12),
    Group("!- [All] Settings->Drag 'n' drop properties sheet ", kToolTipGroup13),
    Group("!- [All] Settings->Policy files properties sheet", kToolTipGroup14),
    Group("!- [All] Settings->Viewers properties sheet ", kToolTipGroup15),
    Group("!- [Velucore] Analysis->Tables properties sheet ", kToolTipGroup16),
};

// Menu texts
constexpr EntryRange kMenuGroup1[] = {{10, 10},   {20, 20},   {110, 110}, {130, 130},
                                      {150, 150}, {160, 160}, {190, 190}};
constexpr EntryRange kMenuGroup2[] = {{11, 14}};
// 40, 200 and 50 are the labels of the submenus in kConversionSubmenus, which lists them as 40,
// 50, 200. The order here affects only the file; the place of a label on the menu comes from
// MenuTextMapData.cpp.
constexpr EntryRange kMenuGroup3[] = {{40, 40}, {200, 200}, {50, 50}, {23, 27}, {75, 75}};
constexpr EntryRange kMenuGroup4[] = {{41, 48}};
constexpr EntryRange kMenuGroup5[] = {{52, 52}, {61, 61}, {53, 53}, {62, 62},
                                      {66, 66}, {54, 54}, {56, 56}, {55, 55}};
constexpr EntryRange kMenuGroup6[] = {{101, 104}};
constexpr EntryRange kMenuGroup7[] = {{70, 73}, {201, 201}, {74, 74}};
constexpr EntryRange kMenuGroup8[] = {{111, 115}, {117, 121}};
constexpr EntryRange kMenuGroup9[] = {{142, 142}, {131, 131}, {137, 137}, {134, 134},
                                      {135, 135}, {132, 132}, {136, 136}, {138, 138},
                                      {133, 133}, {139, 139}, {141, 141}};
constexpr EntryRange kMenuGroup10[] = {{151, 151}, {152, 152}};
constexpr EntryRange kMenuGroup11[] = {{161, 161}, {170, 170}, {180, 180}, {165, 165}};
constexpr EntryRange kMenuGroup12[] = {{171, 171}, {172, 172}};
constexpr EntryRange kMenuGroup13[] = {{181, 185}};
constexpr EntryRange kMenuGroup14[] = {{191, 191}};
constexpr LanguageFileGroup kMenuGroups[] = {
    Group("!- Main menu", kMenuGroup1),
    Group("!- File Menu", kMenuGroup2),
    Group("!- Conversion Menu", kMenuGroup3),
    Group("!- Conversion->Analysis menu", kMenuGroup4),
    Group("!- Conversion->Output menu", kMenuGroup5),
    Group("!- Conversion->Output->File generation menu", kMenuGroup6),
    Group("!- Conversion->Config files menu", kMenuGroup7),
    Group("!- settings menu", kMenuGroup8),
    Group("!- Language menu", kMenuGroup9),
    Group("!- View menu", kMenuGroup10),
    Group("!- Help menu", kMenuGroup11),
    Group("!- Help->HTML documentation menu", kMenuGroup12),
    Group("!- Help->Other Products menu", kMenuGroup13),
    Group("!- Updates menu", kMenuGroup14),
};

// Message texts
constexpr EntryRange kMessageGroup1[] = {{1, 6}, {8, 19}, {22, 24}, {108, 108}};
// 8 + 15 + 2 = 25 entries; 33 to 44 are not listed. The single ranges 116 and 117 give the same
// lines as {116, 117} would.
constexpr EntryRange kMessageGroup2[] = {{25, 32}, {45, 59}, {116, 116}, {117, 117}};
constexpr EntryRange kMessageGroup3[] = {{60, 63}};
constexpr EntryRange kMessageGroup4[] = {{64, 68}};
constexpr EntryRange kMessageGroup5[] = {{69, 73}};
// 13 entries, of which 99, 109 and 113 lie outside the run 85 to 94. The next two groups use
// numbers in between (95 to 98, 100 to 107), so compare all three before adding a range.
constexpr EntryRange kMessageGroup6[] = {{85, 85}, {94, 94},   {86, 86},   {99, 99},
                                         {87, 87}, {93, 93},   {109, 109}, {92, 92},
                                         {88, 90}, {113, 113}, {91, 91}};
constexpr EntryRange kMessageGroup7[] = {{95, 95}, {115, 115}, {96, 98}};
constexpr EntryRange kMessageGroup8[] = {{104, 104}, {107, 107}, {100, 100}, {105, 105},
                                         {101, 101}, {102, 102}, {106, 106}, {114, 114},
                                         {103, 103}, {110, 112}};
// Adjacent literals are joined without a break, so a heading gets a new line only from "\n"; the
// first one makes five lines. The character after each "\n" has to be "!", because ParseEntryLine
// drops a line's content only from the first "!" on, and a line without it could be taken for an
// entry.
constexpr LanguageFileGroup kMessageGroups[] = {
    Group(
        "!= Data Values =========================\n!\n!\n!- Most of these strings can be any "
        "length (within reason);\n!- Dialog titles.  Will appear in the title bar of message boxes",
        kMessageGroup1),
    Group("!- Messages that will appear in message boxes prompting the user to do something",
          kMessageGroup2),
    Group("!- Data values that appear on-screen\n!\n! Link Dictionary", kMessageGroup3),
    Group("! Left/right/centered etc", kMessageGroup4),
    Group("!- general error messages", kMessageGroup5),
    Group("!- file filters.  These are displayed whenever you browse for a file.  The format\n!  "
          "is\n!      Description|*.ext|\n!  repeated a number of times.  You can change the "
          "description, but not the\n!  \"*.ext\" extension type",
          kMessageGroup6),
    Group("!- input file types", kMessageGroup7),
    Group("!- file conversion types", kMessageGroup8),
};
} // namespace

// The sections in the order they are written.
const LanguageFileSection kLanguageFileSections[kTextTableKinds] = {
    Section(TextTableKind::Ui, kUiGroups),
    Section(TextTableKind::ToolTips, kToolTipGroups),
    Section(TextTableKind::Menus, kMenuGroups),
    Section(TextTableKind::Messages, kMessageGroups),
};

} // namespace vpg
