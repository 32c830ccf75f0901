#include "tests/foundation/TemporaryFolder.h"
#include "tests/ui/DocumentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vpg {
namespace {

// Every byte of the files that whole conversions write stays as recorded:
// the PDF and the two listing files of each end-to-end document and of the
// benchmark's generated document, converted with a fixed clock, against the
// SHA-256 sums in data/output-sums.txt (the format of sha256sum). Work on
// speed or memory changes none of them; a change that mends a fault in the
// output records the new sums, which a failure prints.

constexpr char kClock[] = "SOURCE_DATE_EPOCH=1700000000";
// The file names of the outputs, after the input's base name.
const char* const kOutputExtensions[] = {".pdf", ".lis1", ".lis"};
// The benchmark's first size, in megabytes.
constexpr char kGeneratedSize[] = "2";
constexpr char kGeneratedName[] = "mixed-1x";

std::string SourcePath(const std::string& path) {
    return std::string(VPG_SOURCE_DIR) + "/" + path;
}

// One document: its base name and the arguments of its conversion.
struct SamenessCase {
    std::string name;
    std::string arguments;
};

void PrintTo(const SamenessCase& c, std::ostream* out) {
    *out << c.arguments;
}

std::vector<SamenessCase> Cases() {
    std::vector<SamenessCase> cases;
    const std::filesystem::path documents = SourcePath("tests/ui/data/documents");
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
        if (entry.path().extension() == ".txt") {
            const std::string name = entry.path().stem().string();
            std::string arguments = "'" + entry.path().filename().string() + "'";
            if (std::filesystem::exists(documents / (name + ".pol"))) {
                arguments += " '" + name + ".pol'";
            }
            cases.push_back({name, arguments});
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const SamenessCase& a, const SamenessCase& b) { return a.name < b.name; });
    cases.push_back({kGeneratedName, std::string("'") + kGeneratedName + ".txt'"});
    return cases;
}

// The recorded sum of each output file by its name.
std::map<std::string, std::string> RecordedSums() {
    std::map<std::string, std::string> sums;
    std::istringstream lines(ReadFile(SourcePath("tests/ui/data/output-sums.txt")));
    std::string sum;
    std::string name;
    while (lines >> sum >> name) {
        sums[name] = sum;
    }
    return sums;
}

class OutputSamenessTest : public ::testing::TestWithParam<SamenessCase> {
protected:
    // Lays the input (and its policy file) into the folder and converts it.
    void Convert(const SamenessCase& c) {
        const std::string place = "cd '" + folder.GetPath().string() + "' && ";
        if (c.name == kGeneratedName) {
            ASSERT_EQ(0, std::system((place + "python3 '" + SourcePath("bench/make_document.py") +
                                      "' " + kGeneratedSize + " " + kGeneratedName + ".txt")
                                         .c_str()));
        } else {
            for (const char* extension : {".txt", ".pol"}) {
                const std::string file = "tests/ui/data/documents/" + c.name + extension;
                if (std::filesystem::exists(SourcePath(file))) {
                    folder.Write(c.name + extension, ReadFile(SourcePath(file)));
                }
            }
        }
        std::system((place + kClock + " '" VPG_BINARY_DIR "/vpgcons' /OVERWRITE /LIST /SILENT " +
                     c.arguments + " >/dev/null 2>&1")
                        .c_str());
    }

    std::string SumOf(const std::string& name) const {
        const std::string line =
            Capture("sha256sum '" + (folder.GetPath() / name).string() + "' 2>/dev/null");
        return line.substr(0, line.find(' '));
    }

    TemporaryFolder folder;
};

TEST_P(OutputSamenessTest, OutputBytesStayAsRecorded) {
    const SamenessCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Convert(c));
    const std::map<std::string, std::string> recorded = RecordedSums();
    for (const char* extension : kOutputExtensions) {
        const std::string name = c.name + extension;
        const bool written = std::filesystem::exists(folder.GetPath() / name);
        const auto record = recorded.find(name);
        if (record == recorded.end()) {
            EXPECT_FALSE(written) << "no sum recorded for the output: " << SumOf(name) << "  "
                                  << name;
            continue;
        }
        ASSERT_TRUE(written) << name << " was not written";
        EXPECT_EQ(SumOf(name), record->second)
            << "the bytes of " << name << " changed; their sum: " << SumOf(name) << "  " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, OutputSamenessTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SamenessCase>& info) {
                             return AsTestName(info.param.name);
                         });

} // namespace
} // namespace vpg
