// The main window's language switch: the text tables first, then every
// open window in the new language.

#include "texts/DialogTexts.h"
#include "texts/MenuTexts.h"
#include "texts/TextTables.h"
#include "ui/desktop/MainDialog.h"
#include "ui/desktop/StatusWindow.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/sheets/BaseSheet.h"

namespace vpg {

namespace {

// The Language popup's items that carry a check mark, each with the
// language it stands for and the name the setting keeps. Russian has
// neither an item nor a name of its own here.
struct LanguageItem {
    int code;
    int itemId;
    const char* name;
};
constexpr LanguageItem kLanguageItems[] = {
    {9, 9112, "Dutch"},       {1, 32840, "English"}, {2, 32841, "German"},
    {4, 32849, "French"},     {3, 32842, "Spanish"}, {7, 32852, "Swedish"},
    {5, 32844, "Portuguese"}, {6, 32848, "Italian"}, {-1, 32846, "Other"},
};

} // namespace

void MainDialog::CheckSettingsMenuItems() {
    if (view_ == nullptr) {
        return;
    }
    view_->CheckMenuItem(32853, Settings.ToolTipsOn != 0);
    view_->CheckMenuItem(32854, Settings.StatusWindowOn != 0);
    view_->CheckMenuItem(32855, Settings.AutoViewResults != 0);
    view_->CheckMenuItem(9020, Settings.RememberSettings != 0);
    view_->CheckMenuItem(9111, Settings.ShowTipsOnStartup != 0);
}

void MainDialog::SetLanguage(int languageCode) {
    if (view_ != nullptr && languageCode != -1 && languageCode == CurrentLanguage) {
        return;
    }
    SetToolTipLanguage(languageCode);
    SetMenuLanguage(languageCode);
    SetMessageLanguage(languageCode);
    SetUiLanguage(languageCode);
    if (view_ == nullptr) {
        return;
    }
    CurrentLanguage = languageCode;
    // The labels whatever the tool-tip setting; the tips only while it is on.
    RelabelDialog(view_.get(), kTemplateId, ToolTip, Settings.ToolTipsOn != 0);
    ViewMenuTarget menu(view_.get());
    ApplyMenuTexts(menu);
    UpdateTitle();
    ViewDialogTarget status(TheStatusWindow.GetView());
    ApplyDialogTexts(status, StatusWindow::kTemplateId);
    FillConversionTypeList();
    for (BaseSheet* sheet : ExistingSheets()) {
        sheet->ApplyLanguage(languageCode);
    }
    if (view_->HasMenu()) {
        CheckSettingsMenuItems();
        if (languageCode != -1) {
            Settings.UseLanguageFile = 0;
        }
        for (const LanguageItem& item : kLanguageItems) {
            view_->CheckMenuItem(item.itemId, false);
        }
        for (const LanguageItem& item : kLanguageItems) {
            if (item.code == languageCode) {
                Settings.LanguageName.Assign(item.name);
                view_->CheckMenuItem(item.itemId, true);
            }
        }
    }
    FillInputTypeList();
}

} // namespace vpg
