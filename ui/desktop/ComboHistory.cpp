/*
 * Keeps the recently used names of a combo box and its stored history in step, and wraps the
 * folder and file pickers. While the window is open the combo is the working list: a new text goes
 * to its top first, and the history array is then rewritten from it, so both have the same order.
 */
#include "ui/desktop/ComboHistory.h"

#include "ui/platform/Platform.h"
#include "ui/platform/View.h"

namespace vpg {

int MoveComboTextToTop(View& view, int comboId, const String& text) {
    const int count = view.GetItemCount(comboId);
    for (int i = 0; i < count; ++i) {
        // Stopping at the first match matters: the deletion moves later items up, so neither i nor
        // count would fit the list any more.
        if (view.GetItemText(comboId, i) == text.GetText()) {
            view.DeleteItem(comboId, i);
            break;
        }
    }
    view.InsertItem(comboId, 0, text.GetText());
    return 0;
}

void FillComboHistory(View* view, int comboId, int count, const String* history) {
    if (view == nullptr) {
        return;
    }
    view->ClearItems(comboId);
    for (int i = 0; i < count; ++i) {
        if (history[i].GetLength() > 0) {
            view->AddItem(comboId, history[i].GetText());
        }
    }
}

void ReadComboHistory(View* view, int comboId, int count, String* history) {
    if (view == nullptr) {
        return;
    }
    const int items = view->GetItemCount(comboId);
    for (int i = 0; i < count; ++i) {
        history[i].Assign(i < items ? view->GetItemText(comboId, i).c_str() : "");
    }
}

void AddToComboHistory(View* view, int comboId, int count, String* history, const String& text) {
    if (view == nullptr || text.GetLength() == 0) {
        return;
    }
    // The combo may grow past the history, which takes its first count items: with count 3 and a,
    // b, c listed, adding d shows d, a, b, c and stores d, a, b.
    MoveComboTextToTop(*view, comboId, text);
    ReadComboHistory(view, comboId, count, history);
}

bool BrowseForFolder(Platform& platform, View* owner, std::string_view title, String& folder) {
    // The picker works on a copy that starts with the current folder, so cancelling leaves the
    // caller's value alone.
    std::string chosen = folder.GetText();
    if (!platform.ChooseFolder(owner, title, chosen)) {
        return false;
    }
    folder.Assign(chosen.c_str());
    return true;
}

void SplitFileDialogResult(const std::string& chosen, String& path, String& fileName,
                           String* folder) {
    const std::size_t slash = chosen.rfind('/');
    // "/a/b.txt" splits at 3 into "/a/" and "b.txt"; without a slash the path is empty and the
    // caller's folder stays as it was.
    const std::size_t split = slash == std::string::npos ? 0 : slash + 1;
    path.Assign(chosen.substr(0, split).c_str());
    fileName.Assign(chosen.substr(split).c_str());
    if (folder != nullptr && path.GetLength() > 0) {
        *folder = path;
    }
}

} // namespace vpg
