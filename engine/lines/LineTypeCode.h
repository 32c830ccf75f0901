#pragma once

namespace vpg {

class MessageSink;

// 1 for the tagged-line types 241 and 1001-1045, 0 for any other code up to
// 1000; a code above 1045 counts as tagged and is reported through the sink,
// when there is one.
int IsTaggedType(MessageSink* sink, int code);

// 1 for the heading types 101-106, 111-116, 120, 121 and 131-136; contents
// headers (151-156) are not headings here.
int IsHeadingType(int code);

} // namespace vpg
