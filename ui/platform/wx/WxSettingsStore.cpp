/*
 * Keeps settings in a wxFileConfig held in memory and moves it to and from the file as whole byte
 * strings. Load replaces config_ from the checked text of the file, Read and Write touch config_
 * alone, and changes reach the disk with Save. config_ is set from construction on, so reading and
 * writing work before any Load.
 */
#include "ui/platform/wx/WxSettingsStore.h"

#include "ui/platform/SettingsFileText.h"
#include "ui/platform/WholeFile.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace vpg {

namespace {

// Every byte is one character both ways, so no byte of a value is lost.
wxMBConv& ByteConversion() {
    return wxConvISO8859_1;
}

wxString KeyOf(std::string_view key) {
    return wxString::FromUTF8(key.data(), key.size());
}

// Creates the folders of a path that are missing, private to the user.
int CreateFolderOf(const std::string& path) {
    // For /home/u/conf/app.ini this makes /home, /home/u and /home/u/conf; the part after the last
    // slash is the file. A folder that exists already is no failure.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

} // namespace

WxSettingsStore::WxSettingsStore(std::string path) : path_(std::move(path)) {
    StartEmpty();
}

WxSettingsStore::~WxSettingsStore() = default;

void WxSettingsStore::StartEmpty() {
    wxLogNull quiet;
    wxMemoryInputStream nothing("", 0);
    config_ = std::make_unique<wxFileConfig>(nothing, ByteConversion());
    config_->SetExpandEnvVars(false);
}

SettingsLoadReport WxSettingsStore::Load() {
    SettingsLoadReport report;
    std::string raw;
    const int error = ReadWholeFile(path_, raw);
    if (error != 0) {
        StartEmpty();
        // A missing file just means empty settings. After any other error a rename is tried, so
        // that a later Save does not write over the old file.
        if (error != ENOENT) {
            report.unreadable = true;
            report.errorNumber = error;
            const std::string aside = path_ + ".bad";
            if (std::rename(path_.c_str(), aside.c_str()) == 0) {
                report.renamedTo = aside;
            }
        }
        return report;
    }
    const CheckedSettingsText checked = CheckSettingsText(raw);
    report.skippedLines = checked.skippedLines;
    wxLogNull quiet;
    wxMemoryInputStream text(checked.text.data(), checked.text.size());
    config_ = std::make_unique<wxFileConfig>(text, ByteConversion());
    config_->SetExpandEnvVars(false);
    return report;
}

bool WxSettingsStore::Save(int& errorNumber) {
    wxLogNull quiet;
    wxMemoryOutputStream out;
    if (!config_->Save(out, ByteConversion())) {
        // The stream gives no error number, so EIO stands for the failure.
        errorNumber = EIO;
        return false;
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    errorNumber = CreateFolderOf(path_);
    if (errorNumber == 0) {
        errorNumber = WriteWholeFile(path_, bytes);
    }
    return errorNumber == 0;
}

bool WxSettingsStore::Read(std::string_view key, std::string& value) const {
    wxLogNull quiet;
    wxString text;
    if (!config_->Read(KeyOf(key), &text)) {
        return false;
    }
    const wxCharBuffer bytes = text.To8BitData();
    value.assign(bytes.data(), bytes.length());
    return true;
}

void WxSettingsStore::Write(std::string_view key, std::string_view value) {
    wxLogNull quiet;
    // A byte becomes the character of the same number, and Read turns it back: the UTF-8 letter é,
    // bytes C3 A9, is two characters in config_.
    config_->Write(KeyOf(key), wxString::From8BitData(value.data(), value.size()));
}

} // namespace vpg
