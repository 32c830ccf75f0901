#pragma once

namespace vpg {

class String;

// The next field of a delimited line from position: outside double quotes
// the delimiter ends it; inside them a doubled double quote stays and a
// single one closes them. The position moves past the delimiter; the field
// is trimmed and, when it was quoted, loses its outer quotes and has every
// doubled double quote halved. 0 with an empty field at the end of the text.
int NextDelimitedField(int& position, const String& text, char delimiter, String& field);

} // namespace vpg
