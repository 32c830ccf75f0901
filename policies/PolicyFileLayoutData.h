#pragma once

namespace vpg {

// How the line of a member policy is written in a policy file.
enum WrittenLineForm {
    kKindLine,       // the writer of the policy's kind: when writing all or set
    kIntOrNoneLine,  // an integer, "(none)" for none: when writing all or set
    kSetOnlyLine,    // only when the policy is set, whatever writeAll says
    kPageMarkerLine, // as kKindLine, and only while "Input file has page markers" is on
    // Never written: a policy that describes one run (a folder of its input
    // or output), which only opens the section when it is set.
    kConditionOnlyLine,
};

// Where a line stands among the groups of its section. A group may open with
// an empty line, written when writing all or when a policy of the group is set.
enum WrittenGroupStart {
    kSameGroup,
    kGroupWithEmptyLine,
    kGroupWithoutEmptyLine,
};

struct WrittenPolicy {
    const char* name;
    WrittenLineForm form;
    WrittenGroupStart groupStart;
};

// A section of member policies: its header with the empty lines before it,
// whether it ignores writeAll (header only when one of its policies is set,
// lines only for the set ones), its lines, and how many of the first lines
// decide whether the header is written.
struct WrittenSection {
    const char* header;
    int emptyLinesBefore;
    int setOnly;
    const WrittenPolicy* lines;
    int count;
    int conditionCount;
};

// The member sections of a policy file whose lines are all policies, and the
// policy lists of the sections that also hold keyed lines, in file order.
// The policies that describe one run are never written, so that a later run
// that reads the file does not repeat it: those the console qualifiers set
// (among them "Keep it simple", "Add contents list", "Use DOS filenames",
// "Concatenate results into one file", "Place document in frames", "Make
// Directory" and "Input file is a composition unit", whose
// "[Composition Units]" section is therefore gone), the log, message display,
// diagnostics and policy-file outputs, the input and output folders and "Show
// Tags in output".
extern const WrittenSection kMessagesSection;
extern const WrittenSection kQuistelSection;
extern const WrittenSection kTaggingSection;
// [General Analysis]: "Search for definitions", then the lines after the
// definition characters.
extern const WrittenSection kDefinitionSearchLines;
extern const WrittenSection kGeneralAnalysisSection;
extern const WrittenSection kBulletsSection;
// [Headings]: the lines before "Expect Second Word Headings".
extern const WrittenSection kHeadingsSection;
extern const WrittenSection kPreformattedTextSection;
extern const WrittenSection kConfigFilesSection;
extern const WrittenSection kAddedHtmlSection;
extern const WrittenSection kAddedRtfSection;
extern const WrittenSection kFramesSection;
extern const WrittenSection kHyperlinksSection;
extern const WrittenSection kFileGenerationSection;
extern const WrittenSection kContentsSection;
extern const WrittenSection kDirectoryPageSection;
extern const WrittenSection kPreprocessorSection;
extern const WrittenSection kStyleSection;
extern const WrittenSection kPageFormattingSection;

} // namespace vpg
