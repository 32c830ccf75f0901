/*
 * Carries layout and definition settings between a policy set and the controls of one sheet page.
 * The constructor ties controls to members, LoadPolicies fills members from a set, and
 * StorePolicies writes members back. The marks link these steps: OnControl and OnKillActive mark
 * what was edited, loading skips marked controls, and storing takes only marked ones. An edit that
 * is not marked is therefore overwritten by the next load and never stored.
 */
#include "ui/desktop/sheets/AnalysisPage.h"

#include "policies/FC.h"
#include "ui/desktop/sheets/SheetAnalysis.h"

namespace vpg {

namespace {

enum : int {
    kSizesGroup = 1403,
    kPageWidthLabel = 1363,
    kPageWidth = 1039,
    kTabSizeLabel = 1364,
    kTabSize = 1199,
    kShortLineLabel = 1365,
    kShortLine = 1040,
    kChapterLabel = 1366,
    kChapterSize = 1045,
    kParagraphsGroup = 1404,
    kBlankLines = 1048,
    kOffsetLabel = 1367,
    kOffset = 1049,
    kLayoutGroup = 1406,
    kIndentLabel = 1368,
    kIndentPositions = 2022,
    kDefinitionsGroup = 1405,
    kSearchDefinitions = 1200,
    kIndentLevelsLabel = 1201,
    kIndentLevels = 1024,
    kHyphen = 1051,
    kHyphenAlways = 1053,
    kColon = 1052,
    kColonAlways = 1054,
    kOtherCharsLabel = 1068,
    kOtherChars = 1055,
};

constexpr int kNumberWidth = 6;

// What the page stores for a measure: 0 asks for the calculated value.
int StoredMeasure(int shown) {
    return shown != 0 ? shown : -1;
}

int ShownMeasure(int value) {
    // Zero and negative policy values both show as 0, and StoredMeasure turns that into -1. A
    // policy of 0 that is shown, marked and stored thus comes back as -1.
    return value > 0 ? value : 0;
}

} // namespace

String IndentPositionsText(const FC& policies) {
    String text;
    // The second bound keeps a count larger than the array from leading past its end.
    for (int i = 0; i < policies.indentPositionCount && i < kMaxIndentPositions; ++i) {
        text.AppendNumber('1', policies.indentPositions[i], 1);
    }
    return text;
}

void ReadIndentPositions(const String& text, FC& policies) {
    // Trimming changes the string, so it is done on a copy and the page's own text stays as typed.
    String fields(text);
    fields.Trim(0, nullptr);
    policies.indentPositionCount = 0;
    // All slots are reset, not just those refilled below, so a shorter list leaves no old
    // positions behind its count.
    for (int& position : policies.indentPositions) {
        position = -1;
    }
    String field;
    // n numbers the fields, while the count grows only for those with text. An empty field
    // therefore uses up no slot, and the two may drift apart. Fields after the last free slot are
    // ignored.
    for (int n = 1;
         policies.indentPositionCount < kMaxIndentPositions && fields.GetField(n, ' ', field);
         ++n) {
        if (field.GetLength() > 0) {
            // Preset, so that a field without a number is kept as position -1 instead of an
            // undefined value.
            int value = -1;
            field.ParseNumber('1', &value);
            policies.indentPositions[policies.indentPositionCount++] = value;
        }
    }
}

// A control gets its value moved to and from a member only if it is tied here. A new control also
// needs its place in BuildControls, OnControl, LoadPolicies and StorePolicies.
AnalysisPage::AnalysisPage(SheetAnalysis& analysis)
    : PropertyPage(kDialogId, kPageCode), analysis_(analysis) {
    exchange.Check(kBlankLines, blankLines_);
    exchange.Text(kIndentPositions, indentPositions_);
    exchange.Check(kColon, colon_);
    exchange.Check(kColonAlways, colonAlways_);
    exchange.Text(kOtherChars, otherDefinitionChars_);
    exchange.Text(kIndentLevels, definitionIndentLevels_);
    exchange.Check(kHyphen, hyphen_);
    exchange.Check(kHyphenAlways, hyphenAlways_);
    exchange.Number(kTabSize, tabSize_, false, 2, 80);
    exchange.Check(kSearchDefinitions, searchForDefinitions_);
    exchange.Number(kChapterSize, minChapterSize_, false);
    exchange.Number(kPageWidth, pageWidth_, false, 40, 256);
    exchange.Number(kOffset, newParagraphOffset_, false);
    exchange.Number(kShortLine, shortLineLength_, false);
}

// Controls inside a group take their row and column within that group. The group boxes, with group
// 0, are placed on the page: sizes above paragraphs in the left column, definitions beside them
// over two rows, and layout below across both columns.
std::vector<ControlSpec> AnalysisPage::BuildControls() const {
    const auto label = [this](int id, int row, int group) {
        return ControlSpec{id, ControlKind::Label, Label(id), row, 0, 1, 1, group};
    };
    // Edits start out empty, as their values come from the members and not from the control list.
    const auto number = [](int id, int row, int group) {
        return ControlSpec{id, ControlKind::Edit, "", row, 1, 1, 1, group, 0, kNumberWidth};
    };
    const auto check = [this](int id, int row, int column, int group, int span) {
        return ControlSpec{id, ControlKind::CheckBox, Label(id), row, column, span, 1, group};
    };
    return {
        {kSizesGroup, ControlKind::GroupBox, Label(kSizesGroup), 0, 0, 1, 1, 0, kStretch},
        label(kPageWidthLabel, 0, kSizesGroup),
        number(kPageWidth, 0, kSizesGroup),
        label(kTabSizeLabel, 1, kSizesGroup),
        number(kTabSize, 1, kSizesGroup),
        label(kShortLineLabel, 2, kSizesGroup),
        number(kShortLine, 2, kSizesGroup),
        label(kChapterLabel, 3, kSizesGroup),
        number(kChapterSize, 3, kSizesGroup),
        {kParagraphsGroup, ControlKind::GroupBox, Label(kParagraphsGroup), 1, 0, 1, 1, 0, kStretch},
        check(kBlankLines, 0, 0, kParagraphsGroup, 2),
        label(kOffsetLabel, 1, kParagraphsGroup),
        number(kOffset, 1, kParagraphsGroup),
        {kDefinitionsGroup, ControlKind::GroupBox, Label(kDefinitionsGroup), 0, 1, 1, 2, 0,
         kStretch},
        check(kSearchDefinitions, 0, 0, kDefinitionsGroup, 2),
        label(kIndentLevelsLabel, 1, kDefinitionsGroup),
        {kIndentLevels, ControlKind::Edit, "", 1, 1, 1, 1, kDefinitionsGroup, 0, kNumberWidth},
        check(kHyphen, 2, 0, kDefinitionsGroup, 1),
        check(kHyphenAlways, 2, 1, kDefinitionsGroup, 1),
        check(kColon, 3, 0, kDefinitionsGroup, 1),
        check(kColonAlways, 3, 1, kDefinitionsGroup, 1),
        label(kOtherCharsLabel, 4, kDefinitionsGroup),
        {kOtherChars, ControlKind::Edit, "", 4, 1, 1, 1, kDefinitionsGroup, 0, kNumberWidth},
        {kLayoutGroup, ControlKind::GroupBox, Label(kLayoutGroup), 2, 0, 2, 1, 0, kStretch},
        label(kIndentLabel, 0, kLayoutGroup),
        {kIndentPositions, ControlKind::Edit, "", 0, 1, 1, 1, kLayoutGroup, kStretch, 24},
    };
}

void AnalysisPage::LoadPolicies(const FC& shown, const FC* /*secondary*/) {
    // The table holds references, so the loop below assigns straight to the page's members.
    const struct {
        int id;
        int& member;
        const IntPolicy& policy;
    } measures[] = {
        {kPageWidth, pageWidth_, shown.pageWidth},
        {kTabSize, tabSize_, shown.tabSize},
        {kShortLine, shortLineLength_, shown.shortLineLength},
        {kChapterSize, minChapterSize_, shown.minChapterSize},
        {kOffset, newParagraphOffset_, shown.newParagraphOffset},
    };
    for (const auto& measure : measures) {
        // A marked control holds something the user entered, which showing a policy set must not
        // wipe out.
        if (!marks.IsSet(measure.id)) {
            measure.member = ShownMeasure(measure.policy.GetValue());
        }
    }
    // Flags are copied as they are, without ShownMeasure, since 0 simply means off here.
    const struct {
        int id;
        int& member;
        int value;
    } flags[] = {
        {kBlankLines, blankLines_, shown.expectBlankLinesBetweenParas.GetValue()},
        {kSearchDefinitions, searchForDefinitions_, shown.searchForDefinitions.GetValue()},
        {kHyphen, hyphen_, shown.hyphenIsDefinitionChar},
        {kHyphenAlways, hyphenAlways_, shown.hyphenDefinitionIsStrong},
        {kColon, colon_, shown.colonIsDefinitionChar},
        {kColonAlways, colonAlways_, shown.colonDefinitionIsStrong},
    };
    for (const auto& flag : flags) {
        if (!marks.IsSet(flag.id)) {
            flag.member = flag.value;
        }
    }
    if (!marks.IsSet(kIndentPositions)) {
        indentPositions_ = IndentPositionsText(shown);
    }
}

// Returns the sum of what StoreValue reports, plus one for the indentation positions and one for
// each marked definition character flag. Unmarked controls leave their part of the target alone.
int AnalysisPage::StorePolicies(FC& target) {
    int stored = 0;
    if (marks.IsSet(kBlankLines)) {
        stored += StoreValue(target.expectBlankLinesBetweenParas, blankLines_);
    }
    const struct {
        int id;
        int value;
        IntPolicy& policy;
    } measures[] = {
        {kOffset, newParagraphOffset_, target.newParagraphOffset},
        {kShortLine, shortLineLength_, target.shortLineLength},
        {kPageWidth, pageWidth_, target.pageWidth},
        {kTabSize, tabSize_, target.tabSize},
        {kChapterSize, minChapterSize_, target.minChapterSize},
    };
    for (const auto& measure : measures) {
        if (marks.IsSet(measure.id)) {
            // The page's 0 is turned into -1 on the way out: a page width of 0 is stored as -1,
            // one of 80 as 80.
            stored += StoreValue(measure.policy, StoredMeasure(measure.value));
        }
    }
    // The positions are an array and not an IntPolicy, so the flags, the change notice and the
    // count are handled here. The old list is replaced as a whole, even by an empty text.
    if (marks.IsSet(kIndentPositions)) {
        ReadIndentPositions(indentPositions_, target);
        target.indentPositionsValid = 1;
        target.indentPositionsSet = 1;
        NotifyCategoryChange(2);
        ++stored;
    }
    if (marks.IsSet(kSearchDefinitions)) {
        stored += StoreValue(target.searchForDefinitions, searchForDefinitions_);
    }
    const struct {
        int id;
        int value;
        int& flag;
    } characters[] = {
        {kColon, colon_, target.colonIsDefinitionChar},
        {kColonAlways, colonAlways_, target.colonDefinitionIsStrong},
        {kHyphen, hyphen_, target.hyphenIsDefinitionChar},
        {kHyphenAlways, hyphenAlways_, target.hyphenDefinitionIsStrong},
    };
    for (const auto& character : characters) {
        if (marks.IsSet(character.id)) {
            character.flag = character.value;
            // One flag covers all four settings, so marking a single one is enough to raise it.
            target.definitionCharsSet = 1;
            NotifyCategoryChange(2);
            ++stored;
        }
    }
    // Gives notice without raising the count, because nothing is written to the target.
    if (marks.IsSet(kOtherChars)) {
        NotifyCategoryChange(2); // the characters themselves stay on the page
    }
    return stored;
}

void AnalysisPage::UpdateControls() {
    // Without a view there is nothing to enable; the members keep their values all the same.
    View* view = GetView();
    if (view == nullptr) {
        return;
    }
    // Only this label follows the search setting. The controls in the loop are disabled whatever
    // the members say.
    view->EnableControl(kIndentLevelsLabel, searchForDefinitions_ != 0);
    for (int id : {kDefinitionsGroup, kSearchDefinitions, kOtherCharsLabel, kOtherChars,
                   kIndentLevels, kHyphen, kColon, kHyphenAlways, kColonAlways}) {
        view->EnableControl(id, false);
    }
}

bool AnalysisPage::OnKillActive() {
    // The old texts are copied before the base class runs, because it may bring the members up to
    // date. A text that differs afterwards is marked, so that StorePolicies takes it. This happens
    // even when the base class returns false, and its answer is passed on unchanged.
    const String indentBefore = indentPositions_;
    const String otherCharsBefore = otherDefinitionChars_;
    const String levelsBefore = definitionIndentLevels_;
    const bool taken = PropertyPage::OnKillActive();
    const struct {
        int id;
        const String& before;
        const String& after;
    } texts[] = {
        {kIndentPositions, indentBefore, indentPositions_},
        {kOtherChars, otherCharsBefore, otherDefinitionChars_},
        {kIndentLevels, levelsBefore, definitionIndentLevels_},
    };
    for (const auto& text : texts) {
        if (!(text.before == text.after)) {
            marks.Set(text.id);
        }
    }
    return taken;
}

// Gives the member behind a number field, or null for other controls. OnControl uses the result
// both to recognise number fields and as the place for the new value, so a number control left out
// here would get neither treatment.
int* AnalysisPage::NumberOf(int controlId) {
    switch (controlId) {
    case kPageWidth:
        return &pageWidth_;
    case kTabSize:
        return &tabSize_;
    case kChapterSize:
        return &minChapterSize_;
    case kOffset:
        return &newParagraphOffset_;
    case kShortLine:
        return &shortLineLength_;
    default:
        return nullptr;
    }
}

void AnalysisPage::OnControl(int controlId, ControlEvent event) {
    if (int* number = NumberOf(controlId)) {
        // While the user types, the field is only marked; its value is taken when the focus
        // leaves. Typing 120 passes through 1 and 12, which are not yet the number meant.
        if (event == ControlEvent::TextChanged) {
            marks.Set(controlId);
            MarkModified(false);
        } else if (event == ControlEvent::FocusLost) {
            TakeChangedNumber(controlId, *number);
        }
        return;
    }
    switch (controlId) {
    // Text fields are taken at every change, as a half-typed text needs no waiting for the focus
    // to leave.
    case kIndentPositions:
    case kOtherChars:
    case kIndentLevels:
        if (event == ControlEvent::TextChanged) {
            marks.Set(controlId);
            MarkModified(true);
            TakeValuesQuietly();
        }
        return;
    case kSearchDefinitions:
        if (event == ControlEvent::Clicked) {
            // The values must be taken first: the call on lookFor below passes on
            // searchForDefinitions_, which would otherwise still hold the state before the click.
            TakeValues();
            MarkModified(true);
            marks.Set(controlId);
            analysis_.lookFor.SetSearchForDefinitions(searchForDefinitions_);
            UpdateControls();
            RefreshControls();
        }
        return;
    case kBlankLines:
    case kHyphen:
    case kColon:
    case kHyphenAlways:
    case kColonAlways:
        if (event == ControlEvent::Clicked) {
            marks.Set(controlId);
            MarkModified(true);
            TakeValues();
            if (controlId == kHyphen || controlId == kColon) {
                UpdateControls();
            }
        }
        return;
    default:
        return;
    }
}

} // namespace vpg
