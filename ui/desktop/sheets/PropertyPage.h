#pragma once

#include "ui/desktop/sheets/ChangeMarks.h"
#include "ui/desktop/sheets/PageExchange.h"
#include "ui/platform/View.h"
#include "ui/platform/WindowSpec.h"

#include <string>
#include <vector>

namespace vpg {

class BaseDialog;
class BaseSheet;
class FC;
class IntPolicy;
class Platform;
class TextPolicy;

// One page of a property sheet. A page keeps its values in members, which
// live as long as the sheet object; the controls exist only while the sheet
// has a window. Loading takes a policy set's values into the members of the
// controls the user has not changed (their changed marks are clear); storing
// writes the values of the marked controls into a target set, marks those
// policies set and tells the owner their categories, so that the passes they
// need run again.
//
// A page derives from this class, lists its value controls in `exchange` (in
// its exchange order) and answers its controls in OnControl.
class PropertyPage : public ViewListener {
public:
    PropertyPage(int dialogId, int pageCode);
    ~PropertyPage() override;
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    int GetDialogId() const { return dialogId_; }
    int GetPageCode() const { return pageCode_; }
    void SetSheet(BaseSheet* sheet) { sheet_ = sheet; }
    BaseSheet* GetSheet() const { return sheet_; }

    // The page's window: its controls, labelled in the current language.
    WindowSpec BuildSpec() const;

    // The protocol. LoadPolicies fills the members of unmarked values only;
    // the sheet then updates and refreshes the controls. StorePolicies
    // returns the number of values it wrote.
    virtual void LoadPolicies(const FC& shown, const FC* secondary) = 0;
    virtual int StorePolicies(FC& target) = 0;
    // Enables, disables, shows and hides controls by the values (with a window).
    virtual void UpdateControls() {}
    virtual void ClearChanges() { marks.Clear(); }
    // Shows the members in the controls (with a window).
    void RefreshControls();
    // The page became the current one: its code goes to the sheet; its tool
    // tips come at the first activation in a window, when they are on.
    virtual void OnSetActive();
    // Takes the values when the page is left; false keeps the page.
    virtual bool OnKillActive();
    // After the sheet applied its changes.
    virtual void OnApply() {}
    // Labels and tool tips in the current language (with a window).
    virtual void UpdateToolTipTexts(int languageCode);
    // With a window, after its first activation: the tool tips on or off.
    void SwitchToolTips(bool on);

    // The sheet's window came or goes.
    void AttachWindow(View& view);
    void DetachWindow();
    bool HasWindow() const { return view_ != nullptr; }
    View* GetView() const { return view_; }

    // The sheet's side of one user action (a button, a tab): what is still
    // being typed is taken as if its control had been left, then the page is
    // left (OnKillActive). false, with the refused value reported, keeps it.
    bool FinishEditing();
    // Each user action may report a refused value once.
    void BeginAction() { reportedInAction_ = false; }

    // ViewListener: one user action on a control.
    void OnControlEvent(int controlId, ControlEvent event) final;

protected:
    // The page's control table, labels in the current language.
    virtual std::vector<ControlSpec> BuildControls() const = 0;
    // A control's label in the current language, from the page's text map.
    std::string Label(int controlId) const;
    // What happened to a control.
    virtual void OnControl(int /*controlId*/, ControlEvent /*event*/) {}
    // The controls outside the exchange: lists, sliders (with a window).
    virtual void RefreshOtherControls() {}
    // Once per window, before the first refresh: lists and ranges.
    virtual void PrepareWindow() {}

    // Takes every control's value. A refused value keeps its member, gets the
    // focus and is reported once (false); quietly while the user types.
    bool TakeValues();
    bool TakeValuesQuietly();
    // The numeric-edit shape: when leaving the control changed its member,
    // marks it, counts the sheet changed and updates the controls. true when
    // the value changed.
    bool TakeChangedNumber(int controlId, const int& member);

    void MarkModified(bool changed);
    BaseDialog& Owner() const;
    Platform& GetPlatform() const;

    // Store steps: the value (or text) and the set flag, then the owner is
    // told the policy's category (1 each).
    int StoreValue(IntPolicy& policy, int value);
    int StoreText(TextPolicy& policy, const String& text);
    // The same, telling the owner a category of the page's choice.
    int StoreValueAs(IntPolicy& policy, int value, int category);
    int StoreTextAs(TextPolicy& policy, const String& text, int category);
    void NotifyCategoryChange(int category);

    PageExchange exchange;
    ChangeMarks marks;

private:
    enum class TakeMode { Quiet, Report, Commit };
    bool Take(TakeMode mode);
    void Report(const Refusal& refusal);
    void ShowToolTips(bool on);

    int dialogId_;
    int pageCode_;
    BaseSheet* sheet_ = nullptr;
    View* view_ = nullptr;
    bool activated_ = false; // activated in the present window
    bool tipsShown_ = false; // its tool tips are on in the present window
    bool reportedInAction_ = false;
    Refusal lastReported_{};
};

} // namespace vpg
