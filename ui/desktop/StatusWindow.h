#pragma once

#include "foundation/StringList.h"
#include "ui/platform/View.h"

#include <memory>
#include <string>

namespace vpg {

class BaseDialog;
class Platform;

// The program's message console: a modeless window that shows every engine
// message of a conversion, a policy-file load or a re-analysis, keeps the
// lines since it was last emptied and saves them to a log file. There is one,
// TheStatusWindow, built before the program starts; its window is created
// hidden at start-up and shown and hidden many times.
class StatusWindow : public ViewListener {
public:
    // Its template and controls.
    static constexpr int kTemplateId = 132;
    static constexpr int kTextControl = 1044;
    static constexpr int kCloseAutomaticallyControl = 1280;
    static constexpr int kSaveButton = 1266;
    static constexpr int kClearButton = 1058;
    static constexpr int kCloseButton = 1;

    StatusWindow();
    ~StatusWindow() override;

    // Creates the window, hidden, with its texts in the current language;
    // DestroyWindow removes it (the lines stay).
    void Create(Platform& platform);
    void DestroyWindow();
    View* GetView() const { return view_.get(); }
    // Shows the window and brings it to the top, or hides it; nothing
    // while it does not exist.
    void Show();
    void Hide();

    // Appends a message: at most its first nine lines, each trimmed, every
    // non-empty one added to the lines; the shown text is rebuilt from the
    // last 50 lines once it holds 20,000 characters. Repaints at once.
    void AddText(const char* text);
    // Empties the lines and the shown text, without repainting.
    void Clear();
    // Moves the values to the controls (false) or takes them back (true).
    void UpdateData(bool fromControls);

    // The shown text: each line followed by "\r\r\n".
    std::string text;
    int closeAutomatically = 0;
    BaseDialog* owner = nullptr;
    int language = -1; // of the texts last applied
    StringList lines;  // every non-empty line since the last Clear

    // ViewListener
    void OnControlEvent(int controlId, ControlEvent event) override;
    void OnClose() override;
    void OnShown(bool shown) override;

private:
    void OnClear();
    void OnCloseButton();
    void OnAutoClose();
    void OnSaveToFile();
    void Place();
    std::string ShownTextUtf8() const;

    Platform* platform_ = nullptr;
    std::unique_ptr<View> view_;
};

extern StatusWindow TheStatusWindow;

// The log sink's callback: every engine message reaches the status window
// through it.
void PostStatusMessage(const char* text);

} // namespace vpg
