#pragma once

#include "foundation/String.h"

namespace vpg {

// Copies text into to (up to its first NUL, as an assignment does). A buffer
// that a long line left far larger than the text is given up for one of the
// text's size, so that a reused line does not hold on to it.
void CopyFitting(String& to, const String& text);
// Gives up the buffer of a work string that a long line grew far beyond
// what the strings of ordinary lines take; the string is then empty.
void ReleaseLongBuffer(String& work);

// One of the texts that a source line keeps beside its current text: the
// text with its in-line tags, without them, or prepared for output. Most
// lines read the same in all of them as they were read, so a variant is the
// same as the line's text as read until it is given a text of its own, and
// the line holds one copy of its text rather than four. The line owns both;
// whoever changes the text as read while a variant is the same as it first
// gives the variant its own copy (SourceLine::EditRawText).
class LineTextVariant {
public:
    // asRead is the line's text as read; it outlives the variant.
    explicit LineTextVariant(const String& asRead) : asRead_(&asRead), text_(&own_) {}
    LineTextVariant(const LineTextVariant&) = delete;
    LineTextVariant& operator=(const LineTextVariant&) = delete;

    const String& Get() const { return *text_; }
    operator const String&() const { return Get(); }
    const char* GetText() const { return Get().GetText(); }
    int GetLength() const { return Get().GetLength(); }
    const char* FindNoCase(const char* text) const { return Get().FindNoCase(text); }
    int Find(int start, const char* text, int& position, int caseSensitive, int maxLength) const {
        return Get().Find(start, text, position, caseSensitive, maxLength);
    }

    bool IsSameAsRead() const { return text_ == asRead_; }
    // The variant's own text, made from the text as read when it had none,
    // for a change that this variant alone takes.
    String& Edit() {
        if (IsSameAsRead()) {
            own_ = *asRead_;
            text_ = &own_;
        }
        return own_;
    }
    LineTextVariant& operator=(const String& text) {
        Edit() = text;
        return *this;
    }
    LineTextVariant& operator=(const char* text) {
        Edit() = text;
        return *this;
    }
    int Assign(const char* text) { return Edit().Assign(text); }
    // Whether text reads exactly as the text as read, with no NUL in it.
    bool ReadsAsRead(const String& text) const {
        const int length = text.GetLength();
        const String& asRead = *asRead_;
        return length == asRead.GetLength() && text.GetLengthBeforeNul() == length &&
               std::memcmp(text.GetText(), asRead.GetText(), length) == 0;
    }
    // Takes text up to its first NUL; readsAsRead is ReadsAsRead(text), and
    // no copy is made when it is set.
    void Take(const String& text, bool readsAsRead) {
        if (readsAsRead) {
            FollowRead();
        } else {
            text_ = &own_;
            own_ = text;
        }
    }
    void Take(const String& text) { Take(text, ReadsAsRead(text)); }
    // Becomes the same as the text as read.
    void FollowRead() {
        text_ = asRead_;
        own_.ClearExisting();
    }
    // An empty text of its own.
    void Clear() {
        text_ = &own_;
        own_.Clear();
    }
    // Copies other, a variant of a line whose text as read this line's
    // text as read has copied: the same as the text as read when other is.
    void CopyFrom(const LineTextVariant& other) {
        if (other.IsSameAsRead()) {
            FollowRead();
        } else {
            text_ = &own_;
            CopyFitting(own_, other.own_);
        }
    }

private:
    const String* asRead_;
    String own_;
    // The text the variant reads as: own_ or the text as read.
    const String* text_;
};

} // namespace vpg
