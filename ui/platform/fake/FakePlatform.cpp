/*
 * Stands in for a desktop platform by recording requests and replaying prepared answers. A dialog
 * call first appends what it was asked to a public list, then takes the front of its answer queue,
 * or a fixed default when that is empty, so a test fills the queues before running the logic and
 * reads the lists afterwards. Windows and sheets are tracked as plain pointers in order of
 * registration, which the lookups of the newest one depend on.
 */
#include "ui/platform/fake/FakePlatform.h"

#include "ui/platform/fake/FakeSheetView.h"
#include "ui/platform/fake/FakeView.h"

#include <algorithm>

namespace vpg {

namespace {

// Holds the platform's depth counter by reference, so the platform must outlive the lock. Counting
// rather than setting a flag lets locks nest: two held give 2, and releasing one leaves 1.
class FakeInterfaceLock : public InterfaceLock {
public:
    explicit FakeInterfaceLock(int& depth) : depth_(depth) { ++depth_; }
    ~FakeInterfaceLock() override { --depth_; }

private:
    int& depth_;
};

// A null parent, or a View that is not a FakeView, makes the cast yield null and so gives 0.
int TemplateOf(View* parent) {
    auto* fake = dynamic_cast<FakeView*>(parent);
    return fake != nullptr ? fake->GetTemplateId() : 0;
}

} // namespace

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

void FakePlatform::Unregister(FakeView* view) {
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void FakePlatform::Unregister(FakeSheetView* sheet) {
    sheets_.erase(std::remove(sheets_.begin(), sheets_.end(), sheet), sheets_.end());
}

// Searches from the back, so when two live windows share a template the later registered one is
// found.
FakeView* FakePlatform::FindView(int templateId) const {
    for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
        if ((*view)->GetTemplateId() == templateId) {
            return *view;
        }
    }
    return nullptr;
}

FakeSheetView* FakePlatform::GetNewestSheet() const {
    return sheets_.empty() ? nullptr : sheets_.back();
}

std::unique_ptr<View> FakePlatform::CreateView(const WindowSpec& spec, ViewListener& listener,
                                               View* parent) {
    return std::make_unique<FakeView>(this, spec, listener, parent);
}

std::unique_ptr<SheetView> FakePlatform::CreateSheet(const SheetSpec& spec, SheetListener& listener,
                                                     const std::vector<ViewListener*>& pages) {
    return std::make_unique<FakeSheetView>(this, spec, listener, pages);
}

MessageBoxAnswer FakePlatform::ShowMessageBox(View* parent, std::string_view caption,
                                              std::string_view text, MessageBoxKind kind) {
    messageBoxes.push_back({std::string(caption), std::string(text), kind, TemplateOf(parent)});
    if (!messageBoxAnswers.empty()) {
        const MessageBoxAnswer answer = messageBoxAnswers.front();
        messageBoxAnswers.pop_front();
        return answer;
    }
    // With no answer queued a question is declined, so a test must queue an answer for the logic
    // to go ahead.
    return kind == MessageBoxKind::Question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

std::vector<std::string> FakePlatform::ChooseFilesToOpen(View*, const FileDialogRequest& request) {
    fileDialogs.push_back({FakeFileDialogKind::Open, request});
    if (openDialogAnswers.empty()) {
        return {};
    }
    std::vector<std::string> answer = std::move(openDialogAnswers.front());
    openDialogAnswers.pop_front();
    return answer;
}

std::string FakePlatform::ChooseFileToSave(View*, const FileDialogRequest& request) {
    fileDialogs.push_back({FakeFileDialogKind::Save, request});
    if (saveDialogAnswers.empty()) {
        return std::string();
    }
    std::string answer = std::move(saveDialogAnswers.front());
    saveDialogAnswers.pop_front();
    return answer;
}

bool FakePlatform::ConfirmReplace(View*, const std::string& path) {
    replaceQuestions.push_back(path);
    if (replaceAnswers.empty()) {
        return false;
    }
    const bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
}

// The folder passed in is recorded as the starting folder before it can be overwritten. It changes
// just when an answer holds a path.
bool FakePlatform::ChooseFolder(View*, std::string_view title, std::string& folder) {
    FileDialogRequest request;
    request.title = title;
    request.folder = folder;
    fileDialogs.push_back({FakeFileDialogKind::Folder, request});
    if (folderAnswers.empty()) {
        return false;
    }
    const std::optional<std::string> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    // A queued nullopt is a cancel that uses up its place in the queue, so a test can cancel one
    // picker and answer the next.
    if (!answer) {
        return false;
    }
    folder = *answer;
    return true;
}

void FakePlatform::BeginWaitCursor() {
    ++waitCursorDepth;
    // Unlike the depth, this count never falls, so a test can still see that a wait cursor was
    // shown after it has ended.
    ++waitCursorBegins;
}

void FakePlatform::EndWaitCursor() {
    // Keeps the depth from going below 0 when an end comes without a begin.
    if (waitCursorDepth > 0) {
        --waitCursorDepth;
    }
}

std::unique_ptr<InterfaceLock> FakePlatform::DisableWindowsExcept(View*) {
    return std::make_unique<FakeInterfaceLock>(lockDepth);
}

// Shared by both ways of launching, so their results come from one queue in call order, whichever
// kind each launch is.
LaunchResult FakePlatform::NextLaunchResult() {
    if (launchResults.empty()) {
        return {true, 0};
    }
    const LaunchResult result = launchResults.front();
    launchResults.pop_front();
    return result;
}

LaunchResult FakePlatform::OpenWithDefaultApplication(std::string_view address) {
    launches.push_back({true, std::string(), std::string(address)});
    return NextLaunchResult();
}

LaunchResult FakePlatform::StartProgram(std::string_view command, std::string_view argument) {
    launches.push_back({false, std::string(command), std::string(argument)});
    return NextLaunchResult();
}

std::string FakePlatform::FindDefaultApplication(std::string_view extensionOrScheme) {
    const auto found = defaultApplications.find(std::string(extensionOrScheme));
    return found != defaultApplications.end() ? found->second : std::string();
}

void FakePlatform::RunEventLoop() {
    // Set before the script runs, so the script already sees it as true. The loop ends when the
    // script returns, or at once without one.
    eventLoopRan = true;
    if (eventLoopScript) {
        eventLoopScript();
    }
}

} // namespace vpg
