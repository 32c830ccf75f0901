// BaseDialog's viewers and browsers: results and pages open with the
// programs the user set, else with the desktop's default applications.

#include "engine/context/ProductConstants.h"
#include "foundation/PathHelpers.h"
#include "texts/TextsUtf8.h"
#include "ui/desktop/BaseDialog.h"
#include "ui/desktop/SettingsRegistry.h"
#include "ui/platform/Platform.h"

#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vpg {

namespace {

// Codes for OpenSettingsPage: 32 is opened when the manual is missing, 33 when no browser or mail
// program is found.
constexpr int kDocumentationPage = 32;
constexpr int kViewersPage = 33;

// Set while a look-up runs: a second one (from a message box of the first)
// returns at once.
bool viewerLookupRunning = false;
// Kept apart from the viewer flag, so a mail look-up can still start while a viewer look-up is
// under way.
bool mailLookupRunning = false;

class LookupGuard {
public:
    // entered_ takes the flag's old state before the body sets it. Only the guard that found the
    // flag clear resets it at the end, so when a nested guard goes away the outer look-up is still
    // marked as running.
    explicit LookupGuard(bool& running) : running_(running), entered_(!running) { running_ = true; }
    ~LookupGuard() {
        if (entered_) {
            running_ = false;
        }
    }
    bool Entered() const { return entered_; }

private:
    bool& running_;
    bool entered_;
};

// The letters, digits and marks that a URL may carry unescaped, plus '/', which must stay as it is
// to keep separating the folders of a path. The ranges are spelled out, so the locale has no say
// in the result.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

// The host of the maker's web site, from the product's home page.
std::string MakerHost() {
    String location;
    GetProductWebPages(location);
    std::string host = location.GetText();
    const std::size_t start = host.find("://");
    host = start == std::string::npos ? host : host.substr(start + 3);
    return host.substr(0, host.find('/'));
}

// The letters of a language in links to the maker's site.
const char* LanguageLetters(int language) {
    // Numbers outside 2 to 9 give an empty text, so a link for such a language ends in a bare
    // "&l=".
    switch (language) {
    case 2:
        return "g";
    case 3:
        return "s";
    case 4:
        return "f";
    case 5:
        return "p";
    case 6:
        return "i";
    case 7:
        return "sw";
    case 8:
        return "r";
    case 9:
        return "nl";
    default:
        return "";
    }
}

std::string FromString(const String& text) {
    return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

// stat follows symbolic links, so a link to a file counts as a file; a folder or a missing path
// does not.
bool IsRegularFile(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

void BaseDialog::ShowMessage(int captionIndex, int textIndex) {
    platform_.ShowMessageBox(nullptr, MessageUtf8(captionIndex), MessageUtf8(textIndex),
                             MessageBoxKind::Warning);
}

void BaseDialog::ReportLaunchFailure(const String& command, const String& argument,
                                     int errorNumber) {
    // Message 47 is a template: "ccc" takes the program, "url" what it was to open and "nnn" the
    // error number. Both names go through FileNameUtf8 before they enter the text.
    std::string text = FillPlaceholder(MessageUtf8(47), "ccc", FileNameUtf8(FromString(command)));
    text = FillPlaceholder(text, "url", FileNameUtf8(FromString(argument)));
    text = FillPlaceholder(text, "nnn", std::to_string(errorNumber));
    platform_.ShowMessageBox(nullptr, MessageUtf8(8), text, MessageBoxKind::Warning);
}

// Asks for the default application of the first extension and turns to the second only when that
// finds none; a null or empty second extension means there is no fallback. Returns 1 with the
// program in command. It returns 0 with command emptied when nothing is found, or with command
// untouched when a look-up is already running.
int BaseDialog::FindViewerCommand(String& command, const char* firstExtension,
                                  const char* secondExtension) {
    LookupGuard guard(viewerLookupRunning);
    if (!guard.Entered()) {
        return 0;
    }
    std::string program = platform_.FindDefaultApplication(firstExtension);
    if (program.empty() && secondExtension != nullptr && secondExtension[0] != '\0') {
        program = platform_.FindDefaultApplication(secondExtension);
    }
    command.Assign(program.c_str());
    return program.empty() ? 0 : 1;
}

int BaseDialog::GetPdfViewerCommand(String& command) {
    return FindViewerCommand(command, ".pdf", ".doc");
}

int BaseDialog::GetRtfViewerCommand(String& command) {
    return FindViewerCommand(command, ".rtf", ".doc");
}

int BaseDialog::GetTextViewerCommand(String& command) {
    return FindViewerCommand(command, ".txt", "");
}

// The user's own browser setting wins over the desktop's default. The result is 1 on every path,
// so it does not tell whether a browser was found: after a failed look-up command may be empty,
// and ShowUrl copes with that.
int BaseDialog::FindBrowserCommand(String& command, BrowserLookupFailure failure) {
    if (Settings.BrowserCommand.GetLength() > 0) {
        command = Settings.BrowserCommand;
        return 1;
    }
    if (FindViewerCommand(command, ".html", ".htm")) {
        return 1;
    }
    ShowMessage(5, 31);
    if (failure == BrowserLookupFailure::TellAndOpenPage) {
        OpenSettingsPage(kViewersPage);
    }
    // Read again, because the settings page opened above may have changed it.
    command = Settings.BrowserCommand;
    return 1;
}

// Returns 0 only when another mail look-up is running. Otherwise it returns 1, even if command
// stays empty after the message. The guard lives until the function ends, so a request made while
// the message box or settings page is up returns at once instead of stacking a second message.
int BaseDialog::FindMailClient(String& command) {
    LookupGuard guard(mailLookupRunning);
    if (!guard.Entered()) {
        return 0;
    }
    command.Assign(platform_.FindDefaultApplication("mailto:").c_str());
    if (command.GetLength() == 0) {
        ShowMessage(5, 31);
        OpenSettingsPage(kViewersPage);
    }
    return 1;
}

// A relative name is joined to the current folder first, since a file URL needs a full path.
void BaseDialog::LocalFileUrl(const String& fileName, String& url) const {
    std::string path = FromString(fileName);
    if (path.empty() || path.front() != '/') {
        char folder[PATH_MAX];
        if (getcwd(folder, sizeof folder) != nullptr) {
            path = std::string(folder) + "/" + path;
        }
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Every other byte becomes '%' and two hex digits: a blank, 0x20, gives "%20", and 0xC3 gives
    // "%C3". The byte must be unsigned, as a negative char shifted right by 4 would index before
    // the start of kHex.
    for (unsigned char c : path) {
        if (IsUnreserved(c)) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    url.Assign(address.c_str());
}

void BaseDialog::ShowUrl(const String& url, const String& browserCommand) {
    if (url.GetLength() == 0) {
        platform_.ShowMessageBox(nullptr, std::string(GetProductName().GetText()), MessageUtf8(45),
                                 MessageBoxKind::Warning);
        return;
    }
    std::string address = FromString(url);
    // A link to the maker's site that already has a query gets more fields appended; the '?' test
    // matters because they start with '&'. With language 2, "page?x=1" becomes
    // "page?x=1&p=name&v=version&l=g". An address containing "checkversion.pl" gets the language
    // only.
    if (address.find(MakerHost()) != std::string::npos && address.find('?') != std::string::npos) {
        if (address.find("checkversion.pl") == std::string::npos) {
            String name;
            String shortVersion;
            String fullVersion;
            GetProductDetails(name, shortVersion, fullVersion);
            address += std::string("&p=") + name.GetText() + "&v=" + fullVersion.GetText();
        }
        address += std::string("&l=") + LanguageLetters(CurrentLanguage);
    }
    const String shown(address.c_str());
    LaunchResult result;
    if (Settings.UseDde) {
        // The desktop's default browser first. It cannot hang as a DDE
        // conversation could, so the setting that watched for that stays "Yes".
        Settings.DdeWorking.Assign("Yes");
        RegWriteString(platform_.GetSettingsStore(), "/DDEWorking", Settings.DdeWorking);
        result = platform_.OpenWithDefaultApplication(address);
        if (result.started) {
            return;
        }
    }
    // Reached when the default application was not tried or did not start. With UseDde set and no
    // browser command neither branch runs, so result still holds the first attempt's error for the
    // report and the same launch is not repeated.
    if (browserCommand.GetLength() > 0) {
        result = platform_.StartProgram(FromString(browserCommand), address);
    } else if (!Settings.UseDde) {
        result = platform_.OpenWithDefaultApplication(address);
    }
    if (!result.started) {
        ReportLaunchFailure(browserCommand, shown, result.errorNumber);
    }
}

// A given viewer is started with the plain file name; without one the file is opened as a file URL
// by the default application.
void BaseDialog::ViewResult(const String& fileName, const String& viewerCommand) {
    if (fileName.GetLength() == 0) {
        platform_.ShowMessageBox(nullptr, std::string(GetProductName().GetText()), MessageUtf8(46),
                                 MessageBoxKind::Warning);
        return;
    }
    if (viewerCommand.GetLength() > 0) {
        const LaunchResult result =
            platform_.StartProgram(FromString(viewerCommand), FromString(fileName));
        if (!result.started) {
            ReportLaunchFailure(viewerCommand, fileName, result.errorNumber);
        }
        return;
    }
    String url;
    LocalFileUrl(fileName, url);
    const LaunchResult result = platform_.OpenWithDefaultApplication(FromString(url));
    if (!result.started) {
        String folder;
        String name;
        String extension;
        SplitPath(fileName, folder, name, extension);
        // Looked up only now, to name the program in the failure message; the launch itself did
        // not need it.
        const String program(platform_.FindDefaultApplication(extension.GetText()).c_str());
        ReportLaunchFailure(program, url, result.errorNumber);
    }
}

void BaseDialog::ViewPdfResult(const String& fileName, const String& viewerCommand) {
    ViewResult(fileName, viewerCommand);
}

void BaseDialog::ViewRtfResult(const String& fileName, const String& viewerCommand) {
    ViewResult(fileName, viewerCommand);
}

// Returns 0 and leaves path alone when the program's own location cannot be read. A result of 1
// does not promise that the file exists: the installed location is not checked, so the caller has
// to do it.
int BaseDialog::DefaultDocumentationPath(String& path) const {
    // Beside the program (as in the build folder), else where it is
    // installed: <prefix>/bin/velupage reads <prefix>/share/doc/velupage/.
    char program[PATH_MAX];
    // readlink writes no terminating zero, so the text is built from the returned length below.
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) {
        return 0;
    }
    String location;
    String fileName;
    GetDocumentationLocation(location, fileName);
    std::string folder(program, static_cast<std::size_t>(length));
    // For "/usr/bin/velupage" the folder is "/usr/bin" and the prefix below is "/usr".
    folder = folder.substr(0, folder.rfind('/'));
    std::string manual = folder + "/" + fileName.GetText();
    if (!IsRegularFile(manual)) {
        const std::string prefix = folder.substr(0, folder.rfind('/'));
        manual = prefix + "/share/doc/velupage/" + fileName.GetText();
    }
    path.Assign(manual.c_str());
    return 1;
}

void BaseDialog::ShowLocalDocumentation() {
    // Works on a copy, so the default location found below is not written into the settings.
    String path = Settings.HtmlDocumentation;
    if (path.GetLength() == 0) {
        DefaultDocumentationPath(path);
    }
    if (!IsRegularFile(FromString(path))) {
        platform_.ShowMessageBox(
            nullptr, MessageUtf8(16),
            FillPlaceholder(MessageUtf8(55), "hhhhhh", FileNameUtf8(FromString(path))),
            MessageBoxKind::Warning);
        OpenSettingsPage(kDocumentationPage);
        return;
    }
    String command;
    // The result can be ignored: with an empty command ShowUrl uses the default application.
    FindBrowserCommand(command);
    String url;
    LocalFileUrl(path, url);
    ShowUrl(url, command);
}

} // namespace vpg
