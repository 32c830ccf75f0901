/*
 * Moves values between the members of a page and its controls, and checks what the user typed. A
 * page registers its controls once, and each Field keeps a pointer to the member, so the members
 * must outlive the exchange and stay at their address. Refresh writes members to the controls and
 * remembers the text and value shown; Take reads the controls in order of registration, and
 * PendingEdits finds texts that neither has seen. The parse functions change their output only on
 * success, and a refused text leaves its member as it was.
 */
#include "ui/desktop/sheets/PageExchange.h"

#include "ui/platform/View.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace vpg {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Built from the stored length and not up to a terminator, so a zero byte inside the text does not
// cut it short.
std::string BytesOf(const String& text) {
    return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

std::string NotANumberMessage(bool isSigned) {
    return isSigned ? "Please enter an integer." : "Please enter a positive integer.";
}

std::string RangeMessage(int minimum, int maximum) {
    return "Please enter an integer between " + std::to_string(minimum) + " and " +
           std::to_string(maximum) + ".";
}

std::string LengthMessage(int maxLength) {
    return "Please enter no more than " + std::to_string(maxLength) + " characters.";
}

std::string NotARealMessage() {
    return "Please enter a number.";
}

// Both limits go through FormatReal, so the message writes numbers the way the edits do: 0 and
// 2.54 give "between 0 and 2.54".
std::string RealRangeMessage(double minimum, double maximum) {
    return "Please enter a number between " + FormatReal(minimum) + " and " + FormatReal(maximum) +
           ".";
}

std::string FormatReal(double value) {
    char text[64];
    // With 15 digits the rounding noise of a double disappears: 0.1 + 0.2 shows as "0.3" and not
    // "0.30000000000000004". A sign, 15 digits and an exponent fit well within 64 characters, so
    // the call cannot run out of room.
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

bool ParseRealNumber(const std::string& text, double& value) {
    const char* start = text.data();
    const char* end = start + text.size();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    while (start < end && IsBlank(*start)) {
        ++start;
    }
    if (start < end && *start == '+') {
        ++start;
    }
    double number = 0;
    const auto result = std::from_chars(start, end, number, std::chars_format::general);
    // from_chars reads "inf" and "nan" as numbers, which isfinite turns away; "1e999" already
    // fails with a range error.
    if (result.ec != std::errc() || !std::isfinite(number)) {
        return false;
    }
    // Only blanks may follow: "2,5" is no 2.
    for (const char* rest = result.ptr; rest < end; ++rest) {
        if (!IsBlank(*rest)) {
            return false;
        }
    }
    value = number;
    return true;
}

bool ParseWholeNumber(const std::string& text, bool isSigned, int& value) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) {
        ++i;
    }
    while (end > i && IsBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    // A plus is accepted in both modes, a minus only when signed. In unsigned mode the minus of
    // "-5" stays in place and fails the digit test below.
    if (i < end && (text[i] == '+' || (isSigned && text[i] == '-'))) {
        negative = text[i] == '-';
        ++i;
    }
    // Catches an empty text, one of blanks only and a sign without digits.
    if (i == end) {
        return false;
    }
    long long number = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        number = number * 10 + (text[i] - '0');
        // Tested after each digit, so that a long row of digits cannot overflow number. The limit
        // is one above INT_MAX to let the digits of INT_MIN through: "-2147483648" is taken, while
        // "2147483648" passes here and fails the final test, once the sign is known.
        if (number > static_cast<long long>(INT_MAX) + 1) {
            return false;
        }
    }
    number = negative ? -number : number;
    if (number > INT_MAX || number < INT_MIN) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

void PageExchange::Check(int id, int& value) {
    Field field;
    field.kind = Kind::Check;
    field.id = id;
    field.number = &value;
    fields_.push_back(field);
}

void PageExchange::Number(int id, int& value, bool isSigned) {
    Field field;
    field.kind = Kind::Number;
    field.id = id;
    field.number = &value;
    field.isSigned = isSigned;
    fields_.push_back(field);
}

void PageExchange::Number(int id, int& value, bool isSigned, int minimum, int maximum) {
    // The plain overload adds the field, and back() is then that same field, so nothing may be
    // added in between.
    Number(id, value, isSigned);
    fields_.back().ranged = true;
    fields_.back().minimum = minimum;
    fields_.back().maximum = maximum;
}

void PageExchange::Number(int id, int& value, bool isSigned, NumberCheck check) {
    Number(id, value, isSigned);
    // An empty check is allowed; TakeNumber tests for one before calling it.
    fields_.back().numberCheck = std::move(check);
}

void PageExchange::Real(int id, double& value, RealCheck check) {
    Field field;
    field.kind = Kind::Real;
    field.id = id;
    field.real = &value;
    field.realCheck = std::move(check);
    fields_.push_back(field);
}

void PageExchange::FileName(int id, String& value) {
    // Uses the default length of 0, so file names have no limit. The flag makes Refresh show the
    // bytes without conversion.
    Text(id, value);
    fields_.back().fileName = true;
}

void PageExchange::Text(int id, String& value, int maxLength) {
    Field field;
    field.kind = Kind::Text;
    field.id = id;
    field.text = &value;
    field.maxLength = maxLength;
    fields_.push_back(field);
}

void PageExchange::Selection(int id, int& index) {
    Field field;
    field.kind = Kind::Selection;
    field.id = id;
    field.number = &index;
    fields_.push_back(field);
}

void PageExchange::RadioGroup(std::vector<int> ids, int& index) {
    Field field;
    field.kind = Kind::Radio;
    // The first button stands for the group in id, but showing and taking go through radioIds. An
    // empty list gives id 0 and an index that Take sets to -1.
    field.id = ids.empty() ? 0 : ids.front();
    field.radioIds = std::move(ids);
    field.number = &index;
    fields_.push_back(field);
}

// Has to follow any change that code makes to a member: Take would otherwise read the old control
// back over it.
void PageExchange::Refresh(View& view, CodePage eightBitCodePage) {
    for (Field& field : fields_) {
        switch (field.kind) {
        case Kind::Check:
            view.SetCheck(field.id, *field.number != 0);
            break;
        case Kind::Number:
            field.shownNumber = *field.number;
            field.shownText = std::to_string(*field.number);
            view.SetText(field.id, field.shownText);
            field.seenText = field.shownText;
            break;
        case Kind::Real:
            // The exact value is kept beside its text, because the text is cut to 15 digits and
            // parsing it again could give a slightly different number.
            field.shownReal = *field.real;
            field.shownText = FormatReal(*field.real);
            view.SetText(field.id, field.shownText);
            field.seenText = field.shownText;
            break;
        case Kind::Text:
            // The original bytes are kept, since the conversion to UTF-8 cannot be undone from the
            // text: a byte read in the code page looks the same as a character that was UTF-8 from
            // the start.
            field.shownBytes = *field.text;
            field.shownText = field.fileName
                                  ? BytesOf(*field.text)
                                  : MixedTextToUtf8(BytesOf(*field.text), eightBitCodePage);
            view.SetText(field.id, field.shownText);
            field.seenText = field.shownText;
            break;
        case Kind::Selection:
            view.SetSelection(field.id, *field.number);
            break;
        case Kind::Radio:
            for (std::size_t i = 0; i < field.radioIds.size(); ++i) {
                // An index of -1 matches no button, so the whole group is cleared.
                view.SetCheck(field.radioIds[i], static_cast<int>(i) == *field.number);
            }
            break;
        }
    }
}

std::vector<Refusal> PageExchange::Take(View& view) {
    std::vector<Refusal> refusals;
    // Each member is written before the next field is read. A page's check that looks at other
    // members therefore sees new values for fields registered earlier and old ones for those
    // registered later.
    for (Field& field : fields_) {
        switch (field.kind) {
        case Kind::Check:
            *field.number = view.GetCheck(field.id) ? 1 : 0;
            break;
        case Kind::Number:
            TakeNumber(view, field, refusals);
            break;
        case Kind::Real:
            TakeReal(view, field, refusals);
            break;
        case Kind::Text:
            TakeText(view, field, refusals);
            break;
        case Kind::Selection:
            *field.number = view.GetSelection(field.id);
            break;
        // Starts from -1, so a group with no checked button reports none and does not keep its
        // earlier index.
        case Kind::Radio:
            *field.number = -1;
            for (std::size_t i = 0; i < field.radioIds.size(); ++i) {
                if (view.GetCheck(field.radioIds[i])) {
                    *field.number = static_cast<int>(i);
                    break;
                }
            }
            break;
        }
    }
    return refusals;
}

void PageExchange::TakeNumber(View& view, Field& field, std::vector<Refusal>& refusals) {
    const std::string text = view.GetText(field.id);
    field.seenText = text;
    // An unchanged text puts back the shown value and skips the checks. It also covers a return to
    // the start: with 8 shown, typing 12 makes the member 12, and typing 8 again brings back the 8
    // of Refresh.
    if (text == field.shownText) {
        *field.number = field.shownNumber;
        return;
    }
    int value = 0;
    // The tests go from syntax to range to the page's own check, and the first that fails gives
    // the only refusal for the field.
    if (!ParseWholeNumber(text, field.isSigned, value)) {
        refusals.push_back({field.id, text, NotANumberMessage(field.isSigned)});
    } else if (field.ranged && (value < field.minimum || value > field.maximum)) {
        refusals.push_back({field.id, text, RangeMessage(field.minimum, field.maximum)});
    } else if (std::string message = field.numberCheck ? field.numberCheck(value) : "";
               !message.empty()) {
        refusals.push_back({field.id, text, message});
    } else {
        *field.number = value;
    }
}

void PageExchange::TakeReal(View& view, Field& field, std::vector<Refusal>& refusals) {
    const std::string text = view.GetText(field.id);
    field.seenText = text;
    // Compares texts, not numbers: "2.50" typed over a shown "2.5" counts as new and goes through
    // the page's check.
    if (text == field.shownText) {
        *field.real = field.shownReal;
        return;
    }
    double value = 0;
    if (!ParseRealNumber(text, value)) {
        refusals.push_back({field.id, text, NotARealMessage()});
    } else if (std::string message = field.realCheck ? field.realCheck(value) : "";
               !message.empty()) {
        refusals.push_back({field.id, text, message});
    } else {
        *field.real = value;
    }
}

// The limit counts bytes of UTF-8: with a maxLength of 5, three letters of two bytes each make 6
// and are refused. An unchanged text gets its original bytes back, even if it is longer than the
// limit.
void PageExchange::TakeText(View& view, Field& field, std::vector<Refusal>& refusals) {
    const std::string text = view.GetText(field.id);
    field.seenText = text;
    if (text == field.shownText) {
        *field.text = field.shownBytes;
    } else if (field.maxLength > 0 && static_cast<int>(text.size()) > field.maxLength) {
        refusals.push_back({field.id, text, LengthMessage(field.maxLength)});
    } else {
        // Typed text is stored as the UTF-8 bytes of the control, also in a field whose old bytes
        // were in the 8-bit code page.
        field.text->AssignBytes(text.data(), static_cast<int>(text.size()));
    }
}

std::vector<int> PageExchange::PendingEdits(const View& view) const {
    std::vector<int> pending;
    for (const Field& field : fields_) {
        // Compared with seenText, not shownText, so a text that Take has already accepted or
        // refused is not pending again until it changes once more. Boxes, lists and radio groups
        // have no text to compare and are left out.
        if ((field.kind == Kind::Number || field.kind == Kind::Real || field.kind == Kind::Text) &&
            view.GetText(field.id) != field.seenText) {
            pending.push_back(field.id);
        }
    }
    return pending;
}

} // namespace vpg
