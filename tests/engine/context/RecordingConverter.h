#pragma once

#include "engine/context/OutputConverter.h"
#include "engine/lines/SourceLine.h"
#include "foundation/PathHelpers.h"

#include <functional>
#include <string>
#include <vector>

namespace vpg {

// An output converter that writes each statement's type and text as a line
// of its output file and remembers them; it can be told to fail a statement
// or to do something (as another program would) before one.
class RecordingConverter : public OutputConverter {
public:
    struct Statement {
        int type;
        std::string text;
        int lineNumber;
    };

    int MakeOutputFileName(const String& baseName, FC& fc, String& out) override {
        String folder;
        String name;
        String extension;
        SplitPath(baseName, folder, name, extension);
        out = fc.outputDirectory.GetText();
        out += name;
        out.Append(".out");
        return 1;
    }

    int OpenOutputFile(const String& name, FC& fc, int, int, int toStandardOutput) override {
        String made;
        MakeOutputFileName(name, fc, made);
        outputFileName = made;
        ++openCount;
        return OpenWrite(made.GetText(), toStandardOutput, 1);
    }

    int WriteOutStatement(SourceLine& line, FC&, Context&) override {
        if (beforeStatement) {
            beforeStatement(static_cast<int>(statements.size()));
        }
        if (failAt >= 0 && static_cast<int>(statements.size()) == failAt) {
            return 0;
        }
        statements.push_back({line.Type, line.GetText(), line.StartPosition.line});
        String text;
        text.AppendNumber('1', line.Type, 0);
        text.Append(" ");
        text += line;
        return WriteLine(text.GetText());
    }

    int ResetDocument() override {
        statements.clear();
        return 1;
    }

    int FinishPdf(FC&) override {
        ++finishCount;
        return WriteLine("finished");
    }

    std::vector<Statement> statements;
    int failAt = -1;
    std::function<void(int)> beforeStatement; // given the statement's 0-based index
    int openCount = 0;
    int finishCount = 0;
};

} // namespace vpg
