/*
 * Reads a command or steering-file line, moves its qualifiers into the context's options and file
 * lists, and takes the rest as file names. ParseCommandQualifiers leads: it tries the known
 * qualifiers one after another and cuts each accepted one out of the line, then reports and
 * removes the unrecognised ones, and only then reads the names. The order matters, since these
 * steps share one line and a leftover qualifier would be taken for a name. The qualifier table is
 * shared too, and its enabled flags are set anew before they are read. Problems are logged as
 * session messages and do not stop the parse.
 */
#include "engine/context/CommandQualifiers.h"

#include "engine/context/Context.h"
#include "engine/context/ProductConstants.h"
#include "engine/context/Qualifier.h"
#include "foundation/PathHelpers.h"

#include <vector>

namespace vpg {
namespace {

// Positions of the line that lie between double quotes or between '<' and
// '>' (the delimiters included): a qualifier is never looked for there.
std::vector<bool> QuotedPositions(const String& line) {
    std::vector<bool> quoted(static_cast<std::size_t>(line.GetLength()), false);
    // Holds the delimiter that ends the open part, or 0 outside of one. Until it comes, other
    // delimiters are plain text, so a '<' between double quotes opens nothing. A part that is
    // never closed runs to the end of the line.
    char closing = '\0';
    for (int i = 0; i < line.GetLength(); ++i) {
        char c = line.GetText()[i];
        if (closing != '\0') {
            quoted[i] = true;
            if (c == closing) {
                closing = '\0';
            }
        } else if (c == '"' || c == '<') {
            quoted[i] = true;
            closing = c == '"' ? '"' : '>';
        }
    }
    return quoted;
}

// The first occurrence of text outside quoted parts, without regard to case.
int FindUnquoted(const String& line, const char* text, int& position) {
    std::vector<bool> quoted = QuotedPositions(line);
    int start = 0;
    while (line.Find(start, text, position, 0, 0)) {
        // Only the first character of the match is tested, which for a qualifier is its prefix.
        if (!quoted[position]) {
            return 1;
        }
        start = position + 1;
    }
    // ParseQualifier relies on this -1 to tell that no spelling was found.
    position = -1;
    return 0;
}

int CountUnquotedPrefixes(const String& line) {
    std::vector<bool> quoted = QuotedPositions(line);
    int count = 0;
    for (int i = 0; i < line.GetLength(); ++i) {
        count += line.GetText()[i] == kQualifierPrefix && !quoted[i] ? 1 : 0;
    }
    return count;
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

void LogQualifierMessage(Context& context, const char* text, const String& detail) {
    String message(text);
    message += detail;
    context.LogSessionMessage(message);
}

// The enabled flags of this product.
void EnableQualifiers() {
    // The id is also the index into kQualifierRows, so the rows must stand in the order of
    // QualifierId.
    for (int id = 0; id < kQualifierCount; ++id) {
        GetQualifier(static_cast<QualifierId>(id)).enabled = kQualifierRows[id].enabled;
    }
}

// Qualifiers that the parser tries even when they are not enabled.
bool IsTriedWhenDisabled(QualifierId id) {
    return id == kQuestionQualifier || id == kHtmlQualifier || id == kLogQualifier;
}

// Where the written value ends (one past it) and what it is.
int TakeQualifierValue(const String& line, int equals, Context& context, const Qualifier& qualifier,
                       String& value) {
    const char* text = line.GetText();
    int length = line.GetLength();
    int start = equals + 1;
    // A blank right behind the "=" means that there is no value: in "= x" the x stays in the line
    // and is later read as a file name. An "=" at the very end of the line gives an empty value
    // without a message.
    if (start < length && IsBlankOrTab(text[start])) {
        String detail("\"=\" for qualifier ");
        detail += qualifier.fullText;
        LogQualifierMessage(context, "Missing value after ", detail);
        return start;
    }
    if (start < length && (text[start] == '<' || text[start] == '"')) {
        char closing = text[start] == '<' ? '>' : '"';
        int end = -1;
        if (line.FindChar(start + 1, closing, end, 1)) {
            // In /log="a b" the quotes are at 5 and 9, so the value has 9 - 5 - 1 = 3 characters,
            // and 10 is returned so that the closing quote is cut out as well.
            value.AssignSubstring(text, start + 1, end - start - 1);
            return end + 1;
        }
        LogQualifierMessage(context, "Missing end-quote in qualifier value ", qualifier.fullText);
        // Without the closing delimiter the whole rest of the line becomes the value, file names
        // included.
        value.AssignSubstring(text, start + 1, -1);
        return length;
    }
    int end = start;
    // The prefix character ends an unquoted value too, so a value that contains it has to be
    // quoted.
    while (end < length && text[end] != '\t' && text[end] != kQualifierPrefix && text[end] != ' ') {
        ++end;
    }
    value.AssignSubstring(text, start, end - start);
    return end;
}

void SetSpecification(FileSpecification& specification, const String& text) {
    specification.text = text;
    SplitPath(text, specification.folder, specification.name, specification.extension);
}

// The name with a refused extension replaced (and the refusal logged).
void ReplaceRefusedExtension(Context& context, const String& value,
                             std::initializer_list<const char*> refused, const char* fileKind,
                             const char* replacement, String& out) {
    String folder;
    String name;
    String extension;
    SplitPath(value, folder, name, extension);
    // Extensions are compared with their dot. As an index name, "out.pol" becomes "out.html"; a
    // name that matches no refused extension passes unchanged.
    for (const char* refusedExtension : refused) {
        if (extension.Equals(refusedExtension, 0, 0)) {
            String message("Can't use \"");
            message += extension;
            message.Append("\" for ");
            message.Append(fileKind);
            message.Append(" file.  Changing to \"");
            message.Append(replacement);
            message.AppendChar('"');
            context.LogSessionMessage(message);
            out = folder;
            out += name;
            out.Append(replacement);
            return;
        }
    }
    out = value;
}

void RecordOutput(Context& context, const String& value) {
    // An output qualifier without a value keeps the output that was set before.
    if (value.GetLength() == 0) {
        return;
    }
    String extension;
    GetOutputExtension(value, context.outputType, extension);
    String specification;
    ReplaceRefusedExtension(context, value, {".pol"}, "an output", extension.GetText(),
                            specification);
    SetSpecification(context.options.output, specification);
}

void RecordValueQualifier(QualifierId id, const String& value, Context& context) {
    ConversionOptions& options = context.options;
    switch (id) {
    case kCtxInQualifier:
        options.contextIn = 1;
        if (value.GetLength() == 0) {
            String message("Value missing for ");
            message += GetQualifier(id).fullText;
            message.Append(" qualifier");
            context.LogSessionMessage(message);
            // The request is withdrawn, since there is no name to read from.
            options.contextIn = 0;
        } else {
            options.contextInputName = value;
        }
        break;
    case kCtxOutQualifier:
        if (value.GetLength() > 0) {
            SetSpecification(options.contextFile, value);
        }
        break;
    case kTocOutQualifier:
        if (value.GetLength() > 0) {
            SetSpecification(options.contentsFile, value);
        }
        break;
    case kIndexQualifier:
        context.fileLists.indexFlag = 1;
        // Cleared first, so that an index qualifier without a value also drops the name given by
        // an earlier one.
        options.indexName.Clear();
        if (value.GetLength() > 0) {
            ReplaceRefusedExtension(context, value, {".pol", ".txt", ".dat"}, "an index", ".html",
                                    options.indexName);
        }
        break;
    case kLinksQualifier:
        options.links = 1;
        options.linksFileName = value.GetLength() > 0 ? value : String("FoundLinks.txt");
        break;
    case kLogQualifier:
        options.log = 1;
        if (value.GetLength() > 0) {
            ReplaceRefusedExtension(context, value, {".pol", ".txt", ".dat"}, "a log", ".log",
                                    options.logName);
        } else {
            options.logName.Assign("Velupage.log");
        }
        break;
    case kOutputQualifier:
        RecordOutput(context, value);
        break;
    case kRulesetQualifier:
        options.ruleSetName = value;
        break;
    case kSamplePolicyQualifier:
        options.samplePolicy = 1;
        options.samplePolicyName = value;
        break;
    default:
        break;
    }
}

// The flag of a qualifier without a value of its own.
int* pGetFlag(QualifierId id, Context& context) {
    ConversionOptions& options = context.options;
    switch (id) {
    case kCommaQualifier:
        return &options.commaTable;
    case kConcatQualifier:
        return &options.concatenate;
    case kConsoleQualifier:
        return &options.console;
    case kContentsQualifier:
        return &options.contents;
    case kCuQualifier:
        return &options.compositionUnit;
    case kDebugQualifier:
        return &options.debug;
    case kSkimmQualifier:
        return &options.markupRemoval;
    case kDosQualifier:
        return &options.dosNames;
    case kFramesQualifier:
        return &options.frames;
    case kHelpQualifier:
        return &options.help;
    case kQuestionQualifier:
        // Shares the flag of kHelpQualifier, so ParseCommandQualifiers has only one flag to test
        // before it prints the usage.
        return &options.help;
    case kHtmlQualifier:
        return &options.htmlSource;
    case kListQualifier:
        return &options.list;
    case kRtfQualifier:
        return &options.rtf;
    case kSimpleQualifier:
        return &options.simple;
    case kSubfoldersQualifier:
        return &context.fileLists.subFolders;
    case kTabbedQualifier:
        return &options.tabTable;
    case kTableQualifier:
        return &options.textTable;
    case kTagsQualifier:
        return &options.tags;
    case kTreeQualifier:
        return &options.tree;
    default:
        // Null tells RecordQualifier that this id needs its own treatment.
        return nullptr;
    }
}

void RecordQualifier(QualifierId id, const String& value, Context& context) {
    if (int* flag = pGetFlag(id, context)) {
        *flag = 1;
    } else if (id == kOverwriteQualifier) {
        // The setting is kept in two places, which have to agree.
        context.options.overwrite = 1;
        context.fileLists.overwrite = 1;
    } else if (id == kSilentQualifier) {
        // This qualifier clears a flag, so it cannot go through pGetFlag, whose flags are set to
        // 1.
        context.options.echo = 0;
    } else {
        RecordValueQualifier(id, value, context);
    }
}

// Tries one qualifier while prefixes remain; a refused qualifier records
// nothing.
void TryQualifier(QualifierId id, String& line, Context& context, int& remaining) {
    Qualifier& qualifier = GetQualifier(id);
    // remaining is the number of prefixes not yet accounted for; at 0 the search is skipped.
    if (remaining <= 0 || (!qualifier.enabled && !IsTriedWhenDisabled(id))) {
        return;
    }
    const String& sought = id == kQuestionQualifier ? qualifier.fullText : qualifier.abbreviation;
    int position = -1;
    // A first look for the shortest form; ParseQualifier then settles which spelling was written.
    if (!FindUnquoted(line, sought.GetText(), position)) {
        return;
    }
    String value;
    int accepted = ParseQualifier(line, context, qualifier, value);
    // Counted down for a refused qualifier too. Its text stays in the line, where a later
    // qualifier may still match it; otherwise ReportStrayQualifiers removes it.
    --remaining;
    if (accepted) {
        RecordQualifier(id, value, context);
    }
}

// The first blank-separated word with a prefix character outside quotes:
// its start and length.
int FindStrayQualifierWord(const String& line, int& start, int& length) {
    std::vector<bool> quoted = QuotedPositions(line);
    const char* text = line.GetText();
    for (int i = 0; i < line.GetLength();) {
        if (IsBlankOrTab(text[i])) {
            ++i;
            continue;
        }
        int end = i;
        int hasPrefix = 0;
        while (end < line.GetLength() && !IsBlankOrTab(text[end])) {
            // Blanks split words even between quotes, but a quoted prefix does not make a word
            // stray, so a quoted path is left for TakeFileNames.
            hasPrefix |= text[end] == kQualifierPrefix && !quoted[end];
            ++end;
        }
        if (hasPrefix) {
            start = i;
            length = end - i;
            return 1;
        }
        i = end;
    }
    return 0;
}

// Removes what is left of qualifiers from the line and reports it.
void ReportStrayQualifiers(String& line, Context& context) {
    String list;
    int start = 0;
    int length = 0;
    // Each pass removes at least one prefix character, so the loop ends. The search starts afresh,
    // because the removal shifts the positions.
    while (FindStrayQualifierWord(line, start, length)) {
        String word;
        word.AssignSubstring(line.GetText(), start, length);
        int first = -1;
        word.FindChar(0, kQualifierPrefix, first, 1);
        if (first > 0) {
            // Only the part from the first prefix to the second one goes.
            int second = -1;
            // With '/' as the prefix, "a/b/c" has its prefixes at 1 and 3: "/b" goes in this pass,
            // "/c" in the next, and "a" stays as a file name.
            int end = word.FindChar(first + 1, kQualifierPrefix, second, 1) ? second : length;
            start += first;
            length = end - first;
            word.AssignSubstring(line.GetText(), start, length);
        }
        line.ReplaceRange(start, length, "");
        list += word;
        list.AppendChar(' ');
    }
    if (list.GetLength() > 0) {
        LogQualifierMessage(context, "*** Unrecognised, ambiguous or repeated qualifiers : ", list);
    }
}

void TakeFileSpecification(ConversionOptions& options, const String& text, int angleBrackets,
                           int& counter) {
    String folder;
    String name;
    String extension;
    SplitPath(text, folder, name, extension);
    // A policy file is known by its extension wherever it stands. The last one wins, and it does
    // not raise the counter.
    if (extension.Equals(".pol", 0, 0)) {
        options.policyFileName = text;
        return;
    }
    // The counter is 1 for the first input name of a line, which replaces the specification of an
    // earlier line; later names are appended behind a blank. A line without input names leaves the
    // earlier specification in place.
    if (counter > 1) {
        options.inputSpecification.AppendChar(' ');
    } else {
        options.inputSpecification.Clear();
    }
    // The brackets are put back, so that a name with blanks can still be told from two names in
    // the joined text.
    if (angleBrackets) {
        options.inputSpecification.AppendChar('<');
    }
    options.inputSpecification += text;
    if (angleBrackets) {
        options.inputSpecification.AppendChar('>');
    }
    ++counter;
}

// The policy file and the input file specification from the rest of the line.
void TakeFileNames(String& line, ConversionOptions& options) {
    int counter = 1;
    int open = -1;
    // Bracketed names are taken first and so come before the plain ones: "b.txt <a c.txt>" gives
    // "<a c.txt> b.txt".
    while (line.FindChar(0, '<', open, 1)) {
        int close = -1;
        int end = line.FindChar(open + 1, '>', close, 1) ? close : line.GetLength();
        String text;
        text.AssignSubstring(line.GetText(), open + 1, end - open - 1);
        TakeFileSpecification(options, text, 1, counter);
        // The + 1 takes the closing bracket along; when it is missing, end is already the length
        // of the line.
        line.ReplaceRange(open, end < line.GetLength() ? end - open + 1 : end - open, "");
    }
    String word;
    for (int n = 1; line.GetField(n, ' ', word); ++n) {
        // Several blanks in a row give empty fields, which are no names.
        if (word.GetLength() > 0) {
            TakeFileSpecification(options, word, 0, counter);
        }
    }
}

} // namespace

// Cuts the qualifier with its value out of the line and gives 1. When it is not there or is
// misspelt, the result is 0, the value is empty and the line is unchanged.
int ParseQualifier(String& line, Context& context, Qualifier& qualifier, String& value) {
    value.Clear();
    String sought = qualifier.fullText;
    int found = -1;
    // Tries the full text first and then drops one letter at a time, down to the abbreviation
    // length. With a length of 3, "/log" is not found in the line "/lo", but its shortened form
    // "/lo" is.
    while (sought.GetLength() >= qualifier.abbreviationLength &&
           !FindUnquoted(line, sought.GetText(), found)) {
        sought.Truncate(sought.GetLength() - 1);
    }
    if (found < 0) {
        return 0;
    }
    const char* text = line.GetText();
    int length = line.GetLength();
    // Starts behind the qualifier's own prefix, because the next prefix ends the name.
    int end = found + 1;
    while (end < length && !IsBlankOrTab(text[end]) && text[end] != '=' &&
           text[end] != kQualifierPrefix) {
        ++end;
    }
    int afterBlanks = end;
    while (afterBlanks < length && IsBlankOrTab(text[afterBlanks])) {
        ++afterBlanks;
    }
    // Moves over blanks to whatever is not another qualifier, so "/log =x" is read like "/log=x".
    // If a file name follows instead, only the blanks are taken along, and Trim removes them from
    // the name.
    if (afterBlanks < length && text[afterBlanks] != kQualifierPrefix) {
        end = afterBlanks;
    }
    String name;
    name.AssignSubstring(text, found, end - found);
    name.Trim(0, nullptr);
    if (end < length && text[end] == '=') {
        end = TakeQualifierValue(line, end, context, qualifier, value);
        value.Trim(0, nullptr);
    }
    // The search above may have matched just the beginning of a longer word. The whole written
    // word must occur in the full text, so "/logs" is refused for "/log".
    if (qualifier.fullText.FindNoCase(name.GetText()) == nullptr) {
        value.Clear();
        LogQualifierMessage(context, "Illegal Qualifier : ", name);
        return 0;
    }
    // The blank keeps the neighbouring words apart. text points into the line, so the line may
    // change only after its last use.
    line.ReplaceRange(found, end - found, " ");
    return 1;
}

int ParseCommandQualifiers(String& line, Context& context) {
    EnableQualifiers();
    // A comment line gives 0 before anything is recorded; other lines give 1, even when they hold
    // stray qualifiers.
    if (line.StartsWith("!", 1) || line.StartsWith("#", 1)) {
        String detail("\"");
        detail += line;
        detail.AppendChar('"');
        LogQualifierMessage(context, "INFO: Steering file: Ignoring comment line ", detail);
        return 0;
    }
    ConversionOptions& options = context.options;
    // Has to be counted before TryQualifier begins to cut qualifiers out of the line.
    int remaining = CountUnquotedPrefixes(line);
    const int helpAskedBefore = options.help;
    // These go ahead of the parse order, so that the help flag is settled before the usage is
    // considered.
    for (QualifierId id : {kQuestionQualifier, kHelpQualifier, kHtmlQualifier}) {
        TryQualifier(id, line, context, remaining);
    }
    // The usage is printed once, by the line that asks for it: a command
    // line handed over one argument at a time keeps the help flag for the
    // arguments that follow.
    if (options.help && !helpAskedBefore) {
        PrintUsage(stdout);
    }
    for (int i = 0; i < kParseOrderCount; ++i) {
        TryQualifier(kParseOrder[i], line, context, remaining);
    }
    line.Trim(0, nullptr);
    // Whatever still has a prefix now was accepted by no qualifier; it must go before
    // TakeFileNames reads the line.
    ReportStrayQualifiers(line, context);
    // Tested after all qualifiers, so index and output names are dropped wherever the console
    // qualifier stood in the line.
    if (options.console) {
        // The converted file goes to the standard output; the messages stay
        // on (the run-level ones go to the standard error).
        context.fileLists.indexFlag = 0;
        options.indexName.Clear();
        options.output.Clear();
    }
    // Tested this late so that the two qualifiers may come in either order; a subFolders flag set
    // by an earlier call counts as well.
    if (options.tree && !context.fileLists.subFolders) {
        context.LogSessionMessage(String("/tree has no effect unless /subfolders is set"));
        options.tree = 0;
    }
    TakeFileNames(line, options);
    return 1;
}

int IsAcceptedQualifier(const String& written) {
    // The flags are set here too, since the caller may ask before a line was parsed.
    EnableQualifiers();
    for (int id = 0; id < kQualifierCount; ++id) {
        QualifierId qualifier = static_cast<QualifierId>(id);
        if ((GetQualifier(qualifier).enabled || IsTriedWhenDisabled(qualifier)) &&
            IsQualifierForm(qualifier, written)) {
            return 1;
        }
    }
    return 0;
}

// Accepts a beginning of the full text that is no shorter than the abbreviation. A value may not
// follow here: "/log=x" is longer than "/log" and is refused.
int IsQualifierForm(QualifierId id, const String& written) {
    const Qualifier& qualifier = GetQualifier(id);
    return written.GetLength() >= qualifier.abbreviationLength &&
                   written.GetLength() <= qualifier.fullText.GetLength() &&
                   qualifier.fullText.StartsWith(written.GetText(), 0)
               ? 1
               : 0;
}

void PrintUsage(std::FILE* stream) {
    EnableQualifiers();
    String product;
    String shortVersion;
    String fullVersion;
    GetProductDetails(product, shortVersion, fullVersion);
    String program;
    GetConsoleProgramName(program);
    // The prefix as a text of one character, which can be joined to the strings below.
    const char prefix[] = {kQualifierPrefix, '\0'};
    std::vector<String> lines;
    lines.emplace_back(String("This is the console vesion of ") + product + " " + fullVersion);
    lines.emplace_back("");
    lines.emplace_back(String("Usage : ") + program + " filespec1 filespec2 [policy_file.pol] [" +
                       prefix + "qualifiers]");
    lines.emplace_back("");
    lines.emplace_back("Recognised qualifiers include");
    lines.emplace_back("");
    for (int i = 0; i < kUsageOrderCount; ++i) {
        const Qualifier& qualifier = GetQualifier(kUsageOrder[i]);
        // A disabled qualifier is not listed, even one that TryQualifier would still accept.
        if (qualifier.enabled) {
            lines.emplace_back(String("   ") + qualifier.fullText +
                               kQualifierRows[kUsageOrder[i]].usage);
        }
    }
    lines.emplace_back("");
    lines.emplace_back("Qualifiers are case insensitive and may be reduced to shortest unique");
    lines.emplace_back(String("name (e.g \"") + prefix + "lo\" for \"" + prefix + "log\")");
    for (const String& text : lines) {
        // Written by length and not as a format, so a percent sign in a usage text has no effect.
        std::fwrite(text.GetText(), 1, static_cast<std::size_t>(text.GetLength()), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
}

} // namespace vpg
