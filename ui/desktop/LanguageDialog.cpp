/*
 * Runs the language chooser from one table, kButtons: a choice is an index into it, and the window
 * layout, the button ids and the language codes are read from the same rows. A click copies the
 * controls into choice_ and fileName_, so OnOK can act on these members without asking the view
 * again. A click on the language-file button goes through the file browser first and may fall back
 * to the earlier choice. The language and the settings change at OK, not while the user is
 * choosing.
 */
#include "ui/desktop/LanguageDialog.h"

#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/LanguageFiles.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowSpec.h"

#include <iterator>

namespace vpg {

namespace {

constexpr int kIntroLabel = 1521;
constexpr int kLaterLabel = 1522;

// The radio buttons in group order, with their fixed labels and languages.
struct LanguageButton {
    int id;
    const char* label;
    int code;
};

// A row's position is its choice number. The language-file row has to stay last: the layout loop
// stops before it, and LanguageDialog::kLanguageFileChoice (9) is its index. Codes do not follow
// the order: choice 6 is button 1578, French, with code 4.
constexpr LanguageButton kButtons[] = {
    {1514, "English", 1}, {1515, "German", 2},
    {1516, "Spanish", 3}, {1517, "Portuguese", 5},
    {1577, "Italian", 6}, {1579, "Swedish", 7},
    {1578, "French", 4},  {1580, "Russian", 8},
    {1518, "Dutch", 9},   {1220, "Other (load a \"language skin\")", -1},
};
constexpr int kButtonCount = static_cast<int>(std::size(kButtons));

// Set while the language-file button's browser is open: one at a time.
bool browsingLanguageFile = false;

} // namespace

// Gives 0, which is no button in the table, for a choice outside 0 to 9.
int LanguageButtonOfChoice(int choice) {
    return choice >= 0 && choice < kButtonCount ? kButtons[choice].id : 0;
}

int LanguageCodeOfChoice(int choice) {
    return choice >= 0 && choice < kButtonCount ? kButtons[choice].code : -1;
}

WindowSpec LanguageDialogSpec() {
    WindowSpec spec;
    spec.templateId = LanguageDialog::kTemplateId;
    spec.caption = "Choose your language";
    spec.controls = {
        {kIntroLabel, ControlKind::Label, "Choose the language you'd like to use.", 0, 0, 2},
        {kLaterLabel, ControlKind::Label, "(you can change this later on the \"Languages\" menu)",
         1, 0, 2},
    };
    // Two columns of languages, then the language file across both.
    for (int i = 0; i + 1 < kButtonCount; ++i) {
        // Rows start at 2, below the two labels, and a column takes up to five buttons: Russian, i
        // = 7, gets row 2 + 7 % 5 = 4 and column 7 / 5 = 1.
        spec.controls.push_back({kButtons[i].id, ControlKind::RadioButton, kButtons[i].label,
                                 2 + i % 5, i / 5, 1, 1, 0, i == 0 ? kGroupStart : 0u});
    }
    spec.controls.push_back({LanguageDialog::kLanguageFileButton, ControlKind::RadioButton,
                             kButtons[kButtonCount - 1].label, 7, 0, 2});
    spec.controls.push_back({LanguageDialog::kFileNameField, ControlKind::Edit, "", 8, 0, 2, 1, 0,
                             kStretch | kFileNames | kReadOnly, 40});
    spec.controls.push_back(
        {kOkButton, ControlKind::PushButton, "OK", 9, 1, 1, 1, 0, kDefaultButton | kAlignRight});
    return spec;
}

LanguageDialog::LanguageDialog(BaseDialog& owner, View* parent)
    : ModalDialog(owner.GetPlatform(), parent), owner_(owner) {}

LanguageDialog::~LanguageDialog() = default;

WindowSpec LanguageDialog::BuildWindowSpec() const {
    return LanguageDialogSpec();
}

void LanguageDialog::OnInitDialog() {
    view_->EnableControl(kRussianButton, false);
    ShowChoice();
}

// With no button checked, choice_ keeps its value.
void LanguageDialog::TakeChoiceFromControls() {
    for (int i = 0; i < kButtonCount; ++i) {
        if (view_->GetCheck(kButtons[i].id)) {
            choice_ = i;
        }
    }
    fileName_.Assign(view_->GetText(kFileNameField).c_str());
}

void LanguageDialog::ShowChoice() {
    view_->SetCheck(LanguageButtonOfChoice(choice_), true);
    view_->SetText(kFileNameField, fileName_.GetText());
}

void LanguageDialog::ChooseLanguageFile() {
    if (browsingLanguageFile) {
        return;
    }
    browsingLanguageFile = true;
    // Saved before the controls are read: the click has already checked the language-file button,
    // so TakeChoiceFromControls would overwrite the choice to return to on cancel.
    const int previous = choice_;
    TakeChoiceFromControls();
    // A local name, because BrowseLanguageFile empties its argument even on cancel; fileName_ then
    // keeps the file picked earlier.
    String chosen;
    if (BrowseLanguageFile(owner_, view_.get(), chosen)) {
        fileName_ = chosen;
        choice_ = kLanguageFileChoice;
    } else {
        choice_ = previous;
    }
    ShowChoice();
    browsingLanguageFile = false;
}

void LanguageDialog::OnOK() {
    if (choice_ == kLanguageFileChoice) {
        owner_.Settings.UseLanguageFile = 1;
        owner_.Settings.LanguageFile = fileName_;
    } else if (choice_ >= 1 && choice_ < kLanguageFileChoice) {
        owner_.SetLanguage(LanguageCodeOfChoice(choice_));
    } else {
        owner_.SetLanguage(kButtons[0].code);
    }
    view_->EndModal(kOkButton);
}

void LanguageDialog::OnDialogControl(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    if (controlId == kLanguageFileButton) {
        ChooseLanguageFile();
    } else if (controlId != kFileNameField) {
        TakeChoiceFromControls();
    }
}

} // namespace vpg
