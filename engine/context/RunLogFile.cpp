/*
 * Opens the run's log file, first under the requested name and then under a fixed name in the
 * output folder. Both attempts go through OpenLogFileNamed, which attaches the file to the log
 * sink only after it has opened.
 */
#include "engine/context/RunLogFile.h"

#include "engine/context/Context.h"
#include "engine/context/OutputSafety.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFile.h"
#include "policies/FC.h"

#include <cstdio>

namespace vpg {
namespace {

String WithName(const char* text, const String& name) {
    String message(text);
    message.Replace(0, "ffffff", name.GetText(), 1, 1, nullptr, nullptr);
    return message;
}

// The sink is given the address of the caller's file, so that object must outlive the sink's use
// of it.
int OpenLogFileNamed(TextFile& file, FC& batch, Context& context, const String& name) {
    // Must come before the removal below, which would otherwise delete the run's own input.
    if (RefusesToReplaceSource(batch, context, name)) {
        return 0;
    }
    // A pipe, device or folder of that name is refused by the opening,
    // never removed.
    if (IsRegularFile(name)) {
        // The file is opened for appending, so old content would stay in front of the new log.
        std::remove(name.GetText());
    }
    if (!file.OpenAppend(name.GetText(), 1)) {
        return 0;
    }
    context.logSink.SetLogFileName(name.GetText());
    context.logSink.SetLogFile(&file);
    return 1;
}

} // namespace

void OpenRunLogFile(TextFile& file, FC& batch, Context& context, const String& outputDirectory,
                    const char* failedText, const char* insteadText) {
    String name;
    GetFolderPartOf(context.options.logName, name);
    // The folder is joined without a separator: "out/" and "run.log" give "out/run.log".
    name =
        name.GetLength() > 0 ? context.options.logName : outputDirectory + context.options.logName;
    if (OpenLogFileNamed(file, batch, context, name)) {
        batch.InfoMessage((String("Generating log file ") + name).GetText());
        if (context.pendingLogText.GetLength() > 0) {
            file.WriteLine(context.pendingLogText.GetText());
            context.pendingLogText.Clear();
        }
        return;
    }
    context.LogSessionMessage(WithName(failedText, name));
    const String fallback = outputDirectory + "velupage.log";
    context.LogSessionMessage(WithName(insteadText, fallback));
    if (!OpenLogFileNamed(file, batch, context, fallback)) {
        context.LogSessionMessage(WithName(failedText, fallback));
    }
}

} // namespace vpg
