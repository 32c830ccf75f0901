/*
 * Writes the text tables out as a language file, section by section and group by group, in the
 * order the layout data gives. A failed write travels up as false through WriteGroup and
 * WriteSections to ExportLanguageFile, which then abandons the output.
 */
#include "texts/LanguageFileExport.h"

#include "foundation/TextFile.h"
#include "texts/LanguageFileLayoutData.h"
#include "texts/LanguageFileLine.h"

#include <string_view>

namespace vpg {
namespace {

constexpr const char* kExtension = ".lng";
constexpr std::string_view kLineEnd = "\r\n";
constexpr const char* kSpacer = "!";

bool WriteLine(TextFile& file, std::string line) {
    line += kLineEnd;
    // The line always holds at least its CR LF, so a result of 0 means a failed write and not an
    // empty line.
    return file.WriteChars(line.data(), static_cast<int>(line.size())) != 0;
}

bool WriteGroup(TextFile& file, const TextTable& table, const LanguageFileGroup& group) {
    const int idBase = LanguageFileIdBase(table.GetKind());
    bool written = WriteLine(file, kSpacer);
    std::string_view heading = group.heading;
    while (written) {
        const std::size_t end = heading.find('\n');
        // Writes one line per part of the heading: "A\nB" gives "A" and "B". For the last part end
        // is npos, and substr then takes all that is left.
        written = WriteLine(file, std::string(heading.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        heading.remove_prefix(end + 1);
    }
    written = written && WriteLine(file, kSpacer);
    for (int r = 0; r < group.rangeCount && written; ++r) {
        for (int index = group.entries[r].first; index <= group.entries[r].last && written;
             ++index) {
            // The file numbers entries from the base of their table, while the table itself is
            // read by plain index.
            written = WriteLine(
                file, FormatEntryLine(idBase + index, table.GetText(index), table.GetKind()));
        }
    }
    return written;
}

bool WriteSections(TextFile& file, const TextTableSet& tables) {
    for (const LanguageFileSection& section : kLanguageFileSections) {
        const TextTable& table = tables.Get(section.kind);
        for (int g = 0; g < section.groupCount; ++g) {
            if (!WriteGroup(file, table, section.groups[g])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::string LanguageFileName(std::string path) {
    // The search starts after the last slash, so "/a.b/french" becomes "/a.b/french.lng" despite
    // the dot in its folder.
    const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    if (!path.empty() && path.find('.', nameStart) == std::string::npos) {
        path += kExtension;
    }
    return path;
}

int ExportLanguageFile(const TextTableSet& tables, const char* path) {
    TextFile file;
    if (!file.OpenWrite(path, 0, 1)) {
        return 0;
    }
    if (!WriteSections(file, tables)) {
        // Must come before CloseAll, which would otherwise put the incomplete file in place.
        file.AbandonOutput();
        file.CloseAll();
        return 0;
    }
    return file.CloseAll();
}

} // namespace vpg
