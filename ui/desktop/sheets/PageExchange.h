#pragma once

#include "foundation/String.h"
#include "texts/CodePage.h"

#include <functional>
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
    // A whole number whose check the page makes: the message that refuses
    // the value, empty when the value is taken.
    using NumberCheck = std::function<std::string(int)>;
    void Number(int id, int& value, bool isSigned, NumberCheck check);
    // A real number, shown in its shortest form of up to 15 digits, taken
    // from a text that holds one, then checked by the page.
    using RealCheck = std::function<std::string(double)>;
    void Real(int id, double& value, RealCheck check);
    // A text; maxLength (bytes) 0 for no limit. Texts are shown in UTF-8:
    // their well-formed UTF-8 kept, other bytes read in the code page of
    // Refresh; a text the user typed is taken in UTF-8.
    void Text(int id, String& value, int maxLength = 0);
    // A file name (or a command) in a control of file names: its bytes shown
    // and taken as they are.
    void FileName(int id, String& value);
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
    enum class Kind { Check, Number, Real, Text, Selection, Radio };
    struct Field {
        Kind kind = Kind::Check;
        int id = 0;
        int* number = nullptr;
        double* real = nullptr;
        String* text = nullptr;
        bool fileName = false;
        NumberCheck numberCheck{};
        RealCheck realCheck{};
        bool isSigned = false;
        bool ranged = false;
        int minimum = 0;
        int maximum = 0;
        int maxLength = 0;
        std::vector<int> radioIds{};
        // What Refresh showed: the text and the value behind it.
        std::string shownText{};
        int shownNumber = 0;
        double shownReal = 0;
        String shownBytes{};
        // The text the last Refresh or Take saw.
        std::string seenText{};
    };

    void TakeNumber(View& view, Field& field, std::vector<Refusal>& refusals);
    void TakeReal(View& view, Field& field, std::vector<Refusal>& refusals);
    void TakeText(View& view, Field& field, std::vector<Refusal>& refusals);

    std::vector<Field> fields_;
};

// The toolkit's own words for a refused value.
std::string NotANumberMessage(bool isSigned);
std::string RangeMessage(int minimum, int maximum);
std::string LengthMessage(int maxLength);
std::string NotARealMessage();
std::string RealRangeMessage(double minimum, double maximum);

// A whole number of the text: blanks around it allowed, a sign only when
// signed; false for anything else and for a number out of int's range.
bool ParseWholeNumber(const std::string& text, bool isSigned, int& value);

// A real number as a page shows it: the shortest form of up to 15
// significant digits ("2.54", "-1"), in the C locale.
std::string FormatReal(double value);
// The finite real number of the text, blanks around it allowed; false for
// anything else ("2,5", "2 cm").
bool ParseRealNumber(const std::string& text, double& value);

} // namespace vpg
