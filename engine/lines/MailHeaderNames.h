#pragma once

namespace vpg {

class NameDictionary;

// The 229 header names of mail and USENET header lines, in insertion order.
extern const char* const kMailHeaderNames[];
extern const int kMailHeaderNameCount;

// Fills the dictionary ("Mail headers") with the header names while it holds
// none.
void FillMailHeaderDictionary(NameDictionary& dictionary);

} // namespace vpg
