#pragma once

#include "engine/context/FileSpecification.h"
#include "foundation/String.h"

namespace vpg {

// The options of a conversion run, set by the console qualifiers named beside
// each field and by the names on the command line.
class ConversionOptions {
public:
    ConversionOptions() { Reset(); }

    // Every field back to its start value: flags 0 except echo 1, texts empty.
    void Reset();

    int contents;      // CONTENTS: make a contents list
    int dosNames;      // DOS: 8.3 output names
    int debug;         // DEBUG: write the ".lis" and ".stats" diagnostic files
    int list;          // LIST: write the ".lis" and ".lis1" diagnostic files
    int simple;        // SIMPLE: treat the file as structure-free
    int samplePolicy;  // SAMPLE_POLICY: write the policies used to a sample policy file
    int log;           // LOG: write a log file
    int links;         // LINKS: write every URL and e-mail address to a file
    int echo;          // run-level messages go to the standard output; SILENT and CONSOLE clear it
    int tags;          // TAGS: debug tags in the output
    int commaTable;    // COMMA: input is a comma-delimited table
    int textTable;     // TABLE: input is a plain-text table
    int tabTable;      // TABBED: input is a tab-delimited table
    int rtf;           // RTF: RTF output instead of HTML
    int contextIn;     // CTX_IN: load a context file
    int frames;        // FRAMES: HTML output in frames
    int markupRemoval; // SKIMM: selectively remove HTML markup
    int overwrite;     // OVERWRITE: existing output files may be overwritten
    int concatenate;   // CONCAT: concatenate the results into one file
    int console;       // CONSOLE: output to the console
    int compositionUnit; // CU: the file is a composition unit
    int help;            // HELP or "?"
    int htmlSource;      // HTML: the source file is HTML
    // The input names of the command line, each between "<" and ">",
    // separated by blanks.
    String inputSpecification;
    String policyFileName;
    String contextInputName;        // CTX_IN value
    String logName;                 // LOG value
    String linksFileName;           // LINKS value
    String indexName;               // INDEX value: a directory index of the files converted
    FileSpecification output;       // OUTPUT
    FileSpecification contentsFile; // TOC_OUT
    FileSpecification contextFile;  // CTX_OUT
    String samplePolicyName;        // SAMPLE_POLICY value
    String ruleSetName;             // RULESET value
    int tree;                       // TREE: the output folders follow the input folder tree
    // The folder of the policy file last loaded; include files not found
    // elsewhere are looked for there.
    String policyFolder;
};

} // namespace vpg
