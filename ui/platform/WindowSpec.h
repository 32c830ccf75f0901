#pragma once

#include <string>
#include <vector>

namespace vpg {

// The kinds of control a window is built from.
enum class ControlKind {
    Label,         // static text
    GroupBox,      // a titled frame around other controls
    Edit,          // a one-line text field
    MultiLineEdit, // a scrolling text of several lines
    ComboBox,      // a text field with a drop-down list (the histories)
    DropDownList,  // a choice of one item of a fixed list
    CheckBox,
    RadioButton,
    PushButton,
    Slider,       // horizontal, whole-number positions
    PaintSurface, // an area the logic paints (ViewListener::OnPaint)
};

// Style flags of a control, or-ed together.
enum ControlStyle : unsigned {
    kStretch = 1u << 0,           // takes the spare width of its column
    kStretchVertically = 1u << 1, // takes the spare height of its row
    kFileNames = 1u << 2,         // its texts are file names: file-system bytes, not UTF-8
    kGroupStart = 1u << 3,        // the first radio button of a group
    kDefaultButton = 1u << 4,     // Enter presses it
    kReadOnly = 1u << 5,          // an edit the user cannot type into
    kAlignRight = 1u << 6,        // placed at the right end of its cell
};

// One row of a window's control table. Controls sit in a grid of rows and
// columns, either of the window itself or of the group box that holds them;
// the grid sizes itself to the texts, so that no label is clipped in any
// language.
struct ControlSpec {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string text{}; // the label in the current language (UTF-8)
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    int group = 0; // id of the group box that holds it; 0 for the window's own grid
    unsigned style = 0;
    // Least size: average characters wide and lines high for text controls,
    // pixels for a paint surface; 0 takes the control's natural size.
    int width = 0;
    int height = 0;
    // An edit's most characters (typing and pasting stop there); 0 for no
    // limit. A text the logic sets is shown whole.
    int maxLength = 0;
};

enum class MenuItemKind { Command, CheckItem, Separator, Popup };

// One item of a menu bar: a command, a command with a check mark, a
// separator, or a popup holding further items. '&' marks the access key.
struct MenuItemSpec {
    MenuItemKind kind = MenuItemKind::Command;
    int id = 0; // command id; 0 for separators and popups
    std::string text{};
    std::vector<MenuItemSpec> items{}; // of a popup
};

enum class WindowKind {
    Dialog,     // a dialog: modal (View::RunModal) or modeless
    MainWindow, // the program's main window, with a menu bar and dropped files
    Page,       // a page of a property sheet
};

// Everything a window is built from.
struct WindowSpec {
    int templateId = 0; // the dialog's id in the text and tool-tip tables
    WindowKind kind = WindowKind::Dialog;
    std::string caption; // UTF-8; a page's caption is its tab title
    std::vector<ControlSpec> controls;
    std::vector<MenuItemSpec> menu; // the main window's menu bar, popups in order
    bool resizable = false;
};

// A property sheet: pages on tabs, and the buttons OK (1), Cancel (2),
// Apply (12321) and, when asked for, Help (9).
struct SheetSpec {
    std::string caption;
    std::vector<WindowSpec> pages;
    bool hasHelp = true;
};

// The standard buttons, by the ids the dialogs give them.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;
inline constexpr int kHelpButton = 9;
inline constexpr int kApplyButton = 12321;

} // namespace vpg
