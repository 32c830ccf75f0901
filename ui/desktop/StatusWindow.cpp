/*
 * Collects messages into a window, one trimmed line at a time, and saves them to a log on request.
 * PostStatusMessage hands a message to the one global window, whose AddText stores it twice: in
 * lines, the full record that a save writes, and in text, the shortened form for the screen.
 * UpdateData carries text and the check box between members and controls and does nothing without
 * a view, so messages may arrive while no window exists. Clicks enter through OnControlEvent; the
 * position and the check box go on to the owner's settings when there is an owner.
 */
#include "ui/desktop/StatusWindow.h"

#include "engine/context/Context.h"
#include "foundation/PathHelpers.h"
#include "texts/CodePage.h"
#include "texts/DialogTexts.h"
#include "texts/TextTables.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/SaveFileChoice.h"
#include "ui/desktop/ViewTextTargets.h"
#include "ui/desktop/WindowPlacement.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WholeFile.h"
#include "ui/platform/WindowSpec.h"

#include <string_view>

namespace vpg {

StatusWindow TheStatusWindow;

void PostStatusMessage(const char* text) {
    TheStatusWindow.AddText(text);
}

namespace {

constexpr int kMaxPiecesPerText = 9;
// Counted in bytes of text, line ends included, and tested before a message is added, so the text
// can pass the limit by one message.
constexpr std::size_t kShownTextLimit = 20000;
constexpr int kLinesKeptShown = 50;
constexpr const char* kLineEnd = "\r\r\n";

WindowSpec StatusWindowSpec() {
    WindowSpec spec;
    spec.templateId = StatusWindow::kTemplateId;
    spec.caption = UiTextUtf8(260);
    spec.resizable = true;
    spec.controls = {
        {StatusWindow::kTextControl, ControlKind::MultiLineEdit, "", 0, 0, 4, 1, 0,
         kStretch | kStretchVertically | kReadOnly, 80, 20},
        {StatusWindow::kCloseAutomaticallyControl, ControlKind::CheckBox, UiTextUtf8(262), 1, 0, 1,
         1, 0, kStretch},
        {StatusWindow::kSaveButton, ControlKind::PushButton, UiTextUtf8(261), 1, 1},
        {StatusWindow::kClearButton, ControlKind::PushButton, UiTextUtf8(263), 1, 2},
        {StatusWindow::kCloseButton, ControlKind::PushButton, UiTextUtf8(264), 1, 3, 1, 1, 0,
         kDefaultButton},
    };
    return spec;
}

std::string_view TrimmedPiece(std::string_view piece) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) {
        piece.remove_suffix(1);
    }
    return piece;
}

} // namespace

StatusWindow::StatusWindow() = default;
StatusWindow::~StatusWindow() = default;

// The platform is not owned, and Place, OnCloseButton and OnSaveToFile use it later, so it must
// live as long as the window is in use.
void StatusWindow::Create(Platform& platform) {
    platform_ = &platform;
    view_ = platform.CreateView(StatusWindowSpec(), *this, nullptr);
}

void StatusWindow::DestroyWindow() {
    view_.reset();
}

void StatusWindow::Show() {
    if (view_ != nullptr) {
        view_->ShowWindow(true);
        view_->BringToTop();
    }
}

void StatusWindow::Hide() {
    if (view_ != nullptr) {
        view_->ShowWindow(false);
    }
}

void StatusWindow::AddText(const char* message) {
    // A null message counts as an empty one. Either adds nothing to lines, but still puts a bare
    // line end into the shown text while that is below its limit.
    std::string_view rest = message != nullptr ? message : "";
    std::string chunk;
    // Empty pieces use up the nine as well: after eight leading line feeds there is room for one
    // line only.
    for (int piece = 0; piece < kMaxPiecesPerText; ++piece) {
        const std::size_t lineFeed = rest.find('\n');
        // Without a line feed the position is npos, and substr then takes all that is left.
        const std::string_view line = TrimmedPiece(rest.substr(0, lineFeed));
        if (!line.empty()) {
            const std::string owned(line);
            lines.Add(owned.c_str());
            // The line end goes before a piece, since the last piece gets its own below. "a\n\nb"
            // becomes a, one line end, b: the empty middle piece adds nothing.
            if (piece > 0) {
                chunk += kLineEnd;
            }
            chunk += owned;
        }
        if (lineFeed == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(lineFeed + 1);
    }
    // The rebuild does not need chunk, because the loop above has already put the new lines into
    // lines. With 120 lines it takes items 70 to 119; with 12 it starts at 0.
    if (text.size() >= kShownTextLimit) {
        text.clear();
        for (int i = std::max(0, lines.GetCount() - kLinesKeptShown); i < lines.GetCount(); ++i) {
            text.append(lines.GetItem(i)->GetText()).append(kLineEnd);
        }
    } else {
        text.append(chunk).append(kLineEnd);
    }
    if (view_ != nullptr) {
        UpdateData(false);
        view_->ScrollToEnd(kTextControl);
        view_->RepaintNow();
    }
}

void StatusWindow::Clear() {
    lines.RemoveAll();
    text.clear();
}

std::string StatusWindow::ShownTextUtf8() const {
    // Engine messages keep their UTF-8; the window's own lines are message
    // texts, in the code page of the messages' language.
    return MixedTextToUtf8(text, LanguageCodePage(GlobalTextTables().messages.GetLanguage()));
}

void StatusWindow::UpdateData(bool fromControls) {
    if (view_ == nullptr) {
        return;
    }
    // Only the check box is read back. The text control is read-only, so text is changed here in
    // the program alone.
    if (fromControls) {
        closeAutomatically = view_->GetCheck(kCloseAutomaticallyControl) ? 1 : 0;
    } else {
        view_->SetText(kTextControl, ShownTextUtf8());
        view_->SetCheck(kCloseAutomaticallyControl, closeAutomatically != 0);
    }
}

void StatusWindow::OnControlEvent(int controlId, ControlEvent event) {
    if (event != ControlEvent::Clicked) {
        return;
    }
    switch (controlId) {
    case kClearButton:
        OnClear();
        break;
    case kCloseButton:
        OnCloseButton();
        break;
    case kSaveButton:
        OnSaveToFile();
        break;
    case kCloseAutomaticallyControl:
        OnAutoClose();
        break;
    default:
        break;
    }
}

void StatusWindow::OnClear() {
    Clear();
    UpdateData(false);
}

void StatusWindow::OnCloseButton() {
    // The position is read before the window is hidden, and a platform that does not know
    // positions leaves the stored ones as they were.
    if (owner != nullptr && platform_->KnowsWindowPositions()) {
        const Point position = view_->GetPosition();
        owner->Settings.StatusLeft = position.x;
        owner->Settings.StatusTop = position.y;
    }
    view_->ShowWindow(false);
}

// Closing the window stores the position like the button does, and only hides the view, so that
// Show can bring it back.
void StatusWindow::OnClose() {
    OnCloseButton();
}

void StatusWindow::OnAutoClose() {
    // The check box has to be read first, or the settings would get the value from before the
    // click.
    UpdateData(true);
    if (owner != nullptr) {
        owner->Settings.AutoCloseStatus = closeAutomatically;
    }
}

void StatusWindow::OnShown(bool) {
    Place();
    if (owner != nullptr && owner->CurrentLanguage != language) {
        language = owner->CurrentLanguage;
        ViewDialogTarget target(view_.get());
        ApplyDialogTexts(target, kTemplateId);
    }
}

void StatusWindow::Place() {
    if (view_ == nullptr || !platform_->KnowsWindowPositions()) {
        return;
    }
    const Rect desktop = platform_->GetDesktopArea();
    const Size size = view_->GetSize();
    const int left = owner != nullptr ? owner->Settings.StatusLeft : -1;
    const int top = owner != nullptr ? owner->Settings.StatusTop : -1;
    const Point position = PlaceWindow(desktop, size, LowerRightCorner(desktop, size), left, top);
    // Moves the view only when the computed position differs from the one it has.
    if (!(position == view_->GetPosition())) {
        view_->Move(position);
    }
}

void StatusWindow::OnSaveToFile() {
    // Takes over the check box first, so that the UpdateData(false) at the end puts back the state
    // the user sees.
    UpdateData(true);
    String defaultName;
    if (owner != nullptr && owner->Context != nullptr) {
        String folder;
        String name;
        String extension;
        SplitPath(owner->Context->fileState.firstOutputFileName, folder, name, extension);
        defaultName = folder + name + ".log";
    }
    const FileDialogRequest request = SaveFileRequest(defaultName, MessageUtf8(91));
    const std::string path = ChooseSaveFileName(*platform_, nullptr, request, ".log");
    // An empty path skips both the write and the warning.
    if (!path.empty()) {
        // Built from lines, not from text, so the log also holds lines that a rebuild has removed
        // from the window.
        std::string contents;
        for (int i = 0; i < lines.GetCount(); ++i) {
            contents.append(lines.GetItem(i)->GetText()).append("\n");
        }
        if (WriteWholeFile(path, contents) != 0) {
            platform_->ShowMessageBox(
                nullptr, MessageUtf8(10),
                FillPlaceholder(MessageUtf8(69), "ffffff", FileNameUtf8(path)),
                MessageBoxKind::Warning);
        }
    }
    UpdateData(false);
}

} // namespace vpg
