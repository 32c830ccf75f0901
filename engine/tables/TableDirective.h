#pragma once

#include "foundation/String.h"

namespace vpg {

class FC;
class SourceLine;

// A table directive text (TABLE_COLUMN_HEADERS, TABLE_LAYOUT, a BEGIN_..._TABLE
// line and the like) taken apart by the tag parser, with readers of its
// arguments. Without a context nothing can be parsed.
class TableDirective {
public:
    explicit TableDirective(FC& policies);

    // Parses the text with the directive name in front of it when it does
    // not hold the name; 0 when it does not parse, reported as "TAG ERROR:
    // Failed to parse " and the directive name.
    int ParseNamed(const String& text, const char* directive);
    // Parses the text as it stands; 1 when its tag name is a known one. The
    // arguments are read even when it is not.
    int Parse(const String& text);

    int GetArgumentCount() const;
    // Argument n (1-based) as text without its quotes; 0 when it is empty.
    int GetText(int n, String& out);
    int GetNumber(int n, int& out);
    // Argument n as an alignment code; a bad one is reported; 0 when it is
    // empty or bad.
    int GetAlignment(int n, int& out);

private:
    FC& policies_;
    String name_;
    String arguments_;
};

// BEGIN_DELIMITED_TABLE, BEGIN_COMMA_DELIMITED_TABLE or BEGIN_USER_TABLE,
// exactly so written: the tags whose arguments set up a table's definition.
int IsTableBeginTag(const String& name);

// "TAG ERROR: Setting table config from tag <name>\n\t<text>" at level 10,
// through the line when one is given.
void ReportTableTagNotUsed(FC& policies, SourceLine* line, const String& tagName,
                           const String& directiveText);

} // namespace vpg
