/*
 * Puts definition lines into the pendingLines of the reader, so that they are handled like lines
 * of the input. LoadDefaultFragments decides by output type what is queued: first built-in lines,
 * then the fragment file. ReadFragmentFile filters that file, letting through the commands that
 * start or end a definition and the lines between them. An include command opens another file on
 * the same TextFile, and the reading loop simply goes on.
 */
#include "engine/context/Context.h"
#include "engine/context/LineFile.h"
#include "engine/directives/BlockTags.h"
#include "engine/directives/IncludeFiles.h"
#include "foundation/MessageSink.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

namespace vpg {
namespace {

// The folio blocks of HTML-like output under rule sets 1 and 2; their texts
// are fixed, whatever the prefix and tag delimiters are.
const char* const kFolioDefinitions[] = {
    "$_$_DEFINE_BLOCK DEFAULT_FOLIO_FOOTER",
    "[_[VARIABLE FOLIO_FOOTER_PAGE_NUMBER]_][_[QUAD C]_]",
    "$_$_END_BLOCK",
    "$_$_DEFINE_BLOCK DEFAULT_FOLIO_HR",
    "[_[LINERULE]_]",
    "$_$_END_BLOCK",
    "$_$_DEFINE_VARIABLE FOLIO_FORMAT_CODE,0",
    "$_$_DEFINE_VARIABLE FOLIO_TEMPLATE,\"[Folio]\"",
    "$_$_RESET_BLOCK PAGE_HEAD",
    "$_$_RESET_BLOCK PAGHD",
    "[_[PAGE_MARKER]_]",
};

// What a command line of a fragment file does to the definition being read.
enum FragmentCommand { StartsDefinition, EndsDefinition, IncludesFile, UnknownCommand };

struct FragmentCommandText {
    const char* text;
    FragmentCommand command;
};

// Compared as line beginnings, so names and arguments may follow. The reset commands count as ends
// because no body follows them.
const FragmentCommandText kFragmentCommands[] = {
    {"$_$_DEFINE_HTML_FRAGMENT", StartsDefinition},
    {"$_$_DEFINE_TEXT_FRAGMENT", StartsDefinition},
    {"$_$_END_BLOCK", EndsDefinition},
    {"$_$_RESET_HTML_FRAGMENT", EndsDefinition},
    {"$_$_RESET_TEXT_FRAGMENT", EndsDefinition},
    {"$_$_INCLUDE", IncludesFile},
};

FragmentCommand CommandOf(const String& line) {
    for (const FragmentCommandText& entry : kFragmentCommands) {
        if (line.StartsWith(entry.text, 0)) {
            return entry.command;
        }
    }
    return UnknownCommand;
}

// The next line of the file with the pieces of an overlong line joined.
int ReadWholeLine(TextFile& file, String& line) {
    // The flag tells whether the last read stopped before the end of the line. A line delivered in
    // three pieces sets it twice and clears it on the third, which ends the loop. If the file ends
    // first, the pieces gathered so far still count as a line.
    int truncated = 0;
    if (!file.ReadLineInto(line, &truncated)) {
        return 0;
    }
    String piece;
    while (truncated && file.ReadLineInto(piece, &truncated)) {
        line += piece;
    }
    return 1;
}

void IncludeFragmentFile(FC& fc, TextFile& file, const String& line) {
    String name;
    // Fields are split at blanks, and the file name is the one after the command.
    line.GetField(2, ' ', name);
    const int found = OpenIncludeFile(fc, file, name);
    Context* context = fc.pGetContext();
    // The file is opened in every pass, but success or failure is told only in the output pass, so
    // the message does not repeat.
    if (context == nullptr || !context->fileState.outputPass) {
        return;
    }
    if (found) {
        fc.InfoMessage((String("INFO: Opened include file \"") + name + "\"").GetText());
    } else {
        fc.Message((String("ERROR: Failed to open include file \"") + name + "\"").GetText(),
                   kErrorLevel);
    }
}

} // namespace

void ReadFragmentFile(FC& fc, LineFile& reader) {
    TextFile file;
    // A fragment file that cannot be opened is reported, and nothing is queued from it.
    if (!OpenIncludeFile(fc, file, fc.fragmentsFile.GetText())) {
        fc.Message((String("ERROR: Can't find file ") + fc.fragmentsFile.GetText()).GetText(),
                   kErrorLevel);
        return;
    }
    const String& prefix = fc.directiveDelimiter.GetText();
    bool inside = false;
    String line;
    while (ReadWholeLine(file, line)) {
        // With an empty prefix no line counts as a command, so inside never becomes true and the
        // whole file is dropped.
        if (prefix.GetLength() == 0 || !line.StartsWith(prefix.GetText(), 0)) {
            if (inside) {
                reader.pendingLines.Add(line.GetText());
            }
            continue;
        }
        const FragmentCommand command = CommandOf(line);
        if (command == StartsDefinition || command == EndsDefinition) {
            // The start and end commands are queued along with the body. A remark, a start, one
            // body line, an end and another remark queue three lines.
            inside = command == StartsDefinition;
            reader.pendingLines.Add(line.GetText());
            continue;
        }
        if (command == IncludesFile) {
            IncludeFragmentFile(fc, file, line);
        } else {
            fc.Message((String("TAG ERROR: fragment file contains : ") + line).GetText(),
                       kErrorLevel);
        }
        // Inside a definition, an include or unknown command line is also queued as part of the
        // body; outside one it is dropped.
        if (inside) {
            reader.pendingLines.Add(line.GetText());
        }
    }
    file.CloseAll();
}

void LoadDefaultFragments(FC& fc, LineFile& reader) {
    switch (fc.GetOutputType()) {
    case 0:
        // The order of queuing matters: the folio blocks come first, then the line that begins
        // preformatted text, then the fragment file.
        if (fc.ruleSet == kQuistelRuleSet || fc.ruleSet == kZuzRuleSet) {
            for (const char* line : kFolioDefinitions) {
                reader.pendingLines.Add(line);
            }
        }
        if (fc.preserveFileStructureUsingPre.GetValue()) {
            reader.pendingLines.Add("$_$_BEGIN_PRE");
        }
        // Output type 0 reads the fragment file as well, after its own built-in lines.
        [[fallthrough]];
    case 2:
        if (fc.fragmentsFile.GetText().GetLength() > 0) {
            ReadFragmentFile(fc, reader);
        }
        break;
    // These two types take no definitions at all, not even from a fragment file that is set.
    case 1:
    case 3:
        break;
    default:
        fc.Message("UNSUPPORTED CASE: Output Format in LoadDefaultFragments", kErrorLevel);
        break;
    }
}

} // namespace vpg
