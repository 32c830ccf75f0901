#pragma once

#include "foundation/String.h"

#include <initializer_list>

namespace vpg {

// Escapes a text in place for use inside a PDF literal string: every
// backslash is doubled and every parenthesis gets a backslash. With
// eightBitAsOctal each byte of 128 and above is written as a backslash and
// three octal digits, so that the string holds only 7-bit bytes.
int EscapePdfString(String& text, int eightBitAsOctal = 0);

// An operator line of a content stream: each number in decimal followed by
// a blank, then the operator ("12 TL", "90 769 Td").
String OperatorLine(std::initializer_list<int> numbers, const char* op);

// The font operator line: the resource name, a blank, the size, a blank
// and "Tf" ("/F1 12 Tf").
String FontLine(const char* fontName, int size);

// The operator line that shows a text: "(" + the escaped text + ") Tj".
String ShowTextLine(const String& escapedText);

} // namespace vpg
