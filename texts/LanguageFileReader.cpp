#include "texts/LanguageFileReader.h"

#include "foundation/StackedFile.h"

#include <utility>

namespace vpg {

int LanguageFileReader::Open(const char* path) {
    return file_.OpenRead(path);
}

int LanguageFileReader::ReadLine(std::string& line) {
    while (ready_.empty()) {
        if (!TakePiece()) {
            return 0;
        }
    }
    line = std::move(ready_.front());
    ready_.pop_front();
    return 1;
}

bool LanguageFileReader::HasUnicodeMark() const {
    return file_.IsUtf8() || file_.IsUtf16LittleEndian() || file_.IsUtf16BigEndian();
}

// The file gives pieces of at most the limit: a whole line up to its LF (or
// CR LF), or the first part of a longer one. A lone CR inside a piece ends a
// line as well, so the last line of a cut piece may be short and continue in
// the next piece.
bool LanguageFileReader::TakePiece() {
    int cut = 0;
    if (!file_.ReadLineInto(piece_, &cut)) {
        if (!current_.empty() || tooLong_) {
            EndLine();
        }
        return false;
    }
    std::string_view rest(piece_.GetText(), static_cast<std::size_t>(piece_.GetLength()));
    for (std::size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
        Gather(rest.substr(0, cr));
        EndLine();
        rest.remove_prefix(cr + 1);
    }
    Gather(rest);
    if (!cut) {
        EndLine();
    }
    return true;
}

void LanguageFileReader::Gather(std::string_view bytes) {
    if (tooLong_) {
        return;
    }
    if (current_.size() + bytes.size() > static_cast<std::size_t>(StackedFile::kLineLimit)) {
        tooLong_ = true;
        current_.clear();
        return;
    }
    current_.append(bytes);
}

void LanguageFileReader::EndLine() {
    if (tooLong_) {
        ++longLines_;
    } else {
        ready_.push_back(std::move(current_));
    }
    current_.clear();
    tooLong_ = false;
}

} // namespace vpg
