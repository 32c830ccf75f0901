#pragma once

#include "foundation/String.h"

namespace vpg {

class Context;
class EntityTable;
class FC;
class TextOutputOptions;

// Scratch texts of DecodeEntities, lent by the context's tag work area so
// that decoding a line creates no new strings.
struct EntityWorkArea {
    String text;        // the text being decoded
    String entity;      // the current entity as written
    String lowerEntity; // its lower-case form
    String replacement; // what replaces it
};

// The entity name of a code ("&eacute;"), or "&#" + the code + ";" when the
// table has none. 1 when out is not empty.
int EntityNameForCode(const EntityTable& table, int code, String& out);

// Reads a decimal character reference ("&#233;"). *code is -1 first. 0 for a
// text that does not begin with "&#", for a number that does not read, and
// for a code below 1 (no entity may stand for a NUL byte).
int ParseNumericEntity(const String& text, int* code);

// The code of a named entity or a decimal character reference; *code is -1
// first. 0 when the text is neither.
int EntityCodeFromName(const EntityTable& table, const String& text, int* code);

// The code of the entity and its UTF-8 bytes. A code from 128 to 159 is taken
// as a Windows-1252 byte and becomes the Unicode character that Windows-1252
// gives it. Codes below 128 give one byte, codes below 2048 two, the rest of
// the basic multilingual plane three; unused bytes are 0. 0 for a text that
// is no entity, for codes above 65535 and for the UTF-16 surrogate codes.
int DecodeEntityAt(const EntityTable& table, const String& text, int* code, int* byte1, int* byte2,
                   int* byte3);

// Replaces the entities of the text as the options ask: by their characters,
// by 8-bit bytes, by ANSI alternatives ("-TM-" for the trade mark) or by
// UTF-8. Unknown entities stay as they are. The number of replacements.
// *needsUnicode (may be null) is set to 1 when a character needs Unicode.
int DecodeEntities(EntityWorkArea& work, const EntityTable& table, const String& in, String& out,
                   const TextOutputOptions& options, int* needsUnicode);

// Escapes a text for HTML-like output, in place: '&', '<' and '>' outside
// in-line tags (between the "Start tag delimiter" and the "End tag
// delimiter") become entities, and unless keepEightBit is set every byte from
// 128 on becomes an entity too ("&#150;", "&eacute;"). Nothing happens for
// plain-text output.
void EscapeHtmlText(FC& policies, Context& context, String& text, int keepEightBit);

// A link name made from a text (a heading): its entities decoded to single
// bytes ("#" for characters beyond them), then made safe as a file name.
void MakeLinkNameFromText(FC& policies, EntityWorkArea& work, const EntityTable& table,
                          const String& text, String& out);

// A file name made from a text: its entities decoded as for a link name,
// accented vowels folded to plain ones, blanks, punctuation and other 8-bit
// bytes turned into '_', no trailing '_'. Letters keep their case.
void MakeFileNameFromText(FC& policies, EntityWorkArea& work, const EntityTable& table,
                          const String& text, String& out);

} // namespace vpg
