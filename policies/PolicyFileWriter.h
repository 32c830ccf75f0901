#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class PolicyValue;
class TextFile;
struct WrittenPolicy;
struct WrittenSection;

// Writes the policies of one set as a policy file, section by section: the
// numbered family sections, then the member sections with the keyed lines of
// the values that are not policies (rule set, indent and hanging positions,
// definition characters, heading styles, newsgroups, document sections),
// the table policies and the link definitions. With writeAll every policy
// gets its line; otherwise only the set ones (and the groups whose set flag
// is on).
class PolicyFileWriter {
public:
    PolicyFileWriter(FC& policies, TextFile& writer, int writeAll);

    void Write();

private:
    void WriteFamilySections();
    void WriteRuleSet();
    void WriteQuistel();
    void WriteGeneralAnalysis();
    void WriteIndentPositions();
    void WriteHangingPositions();
    void WriteDefinitionChars();
    void WriteHeadings();
    void WriteHeadingStatistics();
    void WriteHyperlinks();
    void WritePreprocessor();
    void WriteTableGeneration();
    void WriteLinkDictionary();

    // A section of member policies: its header when writing all (unless it
    // is a set-only section), when extraCondition is on or when one of its
    // policies is set; then its lines.
    void WriteSection(const WrittenSection& section, int extraCondition, int setOnly);
    void WriteLines(const WrittenSection& section, int writeAll);
    void WriteLine(const WrittenPolicy& entry, int writeAll);
    // Whether one of the first count policies of the section is set.
    int IsAnySet(const WrittenSection& section, int count) const;
    // Whether a policy of the group that starts at index is set.
    int IsGroupSet(const WrittenSection& section, int index) const;
    void WriteHeader(const char* header, int emptyLinesBefore);
    void WriteEmptyLine();
    // "<key padded to 33 columns>: <value>".
    void WriteKeyedLine(const char* key, const char* value);
    PolicyValue& Policy(const WrittenPolicy& entry) const;

    FC& policies_;
    TextFile& writer_;
    int writeAll_;
};

} // namespace vpg
