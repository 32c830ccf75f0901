#pragma once

namespace vpg {

class String;

// The core of a URL, e-mail address or newsgroup candidate (kind: a
// LinkCandidateKind): the word without the markup, brackets, prefixes,
// punctuation and quotes around it. With markupPresent, a word holding a tag
// keeps only the text between the tags. 1 with the core in out; 0 (out
// empty) when what is left cannot be a link. An empty word gives 1 and leaves
// out as it was.
int ExtractLinkCandidate(int kind, const String& word, String& out, int markupPresent);

} // namespace vpg
