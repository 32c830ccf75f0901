#pragma once

#include "foundation/String.h"
#include "texts/CodePage.h"

#include <string>
#include <vector>

namespace vpg {

class View;

// A control whose text was not taken, and why, in the toolkit's words.
struct Refusal {
    int controlId = 0;
    std::string text;
    std::string message;
};

// The data exchange of a property page or dialog: its value controls in
// exchange order, each tied to the member that holds its value. Refresh shows
// the members; Take reads every control back.
//
// A number or text that Take finds unchanged since Refresh showed it is
// taken as shown, without its checks: a value loaded from a policy set (a
// page width of -1 shown as 0, a TAB size of 1) never traps the user. A
// control whose new text fails its check keeps its member and is refused;
// the other controls are taken all the same.
class PageExchange {
public:
    // A check box: 0 or 1.
    void Check(int id, int& value);
    // A whole number, signed or not, with an optional range.
    void Number(int id, int& value, bool isSigned);
    void Number(int id, int& value, bool isSigned, int minimum, int maximum);
    // A text; maxLength (bytes) 0 for no limit. Texts are shown in UTF-8:
    // their well-formed UTF-8 kept, other bytes read in the code page of
    // Refresh; a text the user typed is taken in UTF-8.
    void Text(int id, String& value, int maxLength = 0);
    // The chosen item of a drop-down list; -1 for none.
    void Selection(int id, int& index);
    // A radio group: the index of the checked button of the ids, -1 for none.
    void RadioGroup(std::vector<int> ids, int& index);

    void Refresh(View& view, CodePage eightBitCodePage);
    // The refused controls, in exchange order; empty when all were taken.
    std::vector<Refusal> Take(View& view);
    // The edits whose text changed since the last Refresh or Take: a value
    // being typed that no focus change has taken yet.
    std::vector<int> PendingEdits(const View& view) const;

private:
    enum class Kind { Check, Number, Text, Selection, Radio };
    struct Field {
        Kind kind = Kind::Check;
        int id = 0;
        int* number = nullptr;
        String* text = nullptr;
        bool isSigned = false;
        bool ranged = false;
        int minimum = 0;
        int maximum = 0;
        int maxLength = 0;
        std::vector<int> radioIds{};
        // What Refresh showed: the text and the value behind it.
        std::string shownText{};
        int shownNumber = 0;
        String shownBytes{};
        // The text the last Refresh or Take saw.
        std::string seenText{};
    };

    void TakeNumber(View& view, Field& field, std::vector<Refusal>& refusals);
    void TakeText(View& view, Field& field, std::vector<Refusal>& refusals);

    std::vector<Field> fields_;
};

// The toolkit's own words for a refused value.
std::string NotANumberMessage(bool isSigned);
std::string RangeMessage(int minimum, int maximum);
std::string LengthMessage(int maxLength);

// A whole number of the text: blanks around it allowed, a sign only when
// signed; false for anything else and for a number out of int's range.
bool ParseWholeNumber(const std::string& text, bool isSigned, int& value);

} // namespace vpg
