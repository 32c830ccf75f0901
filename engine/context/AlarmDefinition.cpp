/*
 * Turns the attribute text of an alarm definition into its fields during construction and leaves
 * the verdict in valid. Parse runs the stages in order, first the name and the comparison, then
 * the values, and stops at the first one that gives 0, so a refused alarm can be left partly
 * filled.
 */
#include "engine/context/AlarmDefinition.h"

#include "engine/context/DefinitionAttributes.h"

#include <iterator>

namespace vpg {
namespace {

// The comparison words by comparison code, from LessThan on.
constexpr const char* kComparisonWords[] = {"lt", "le", "eq", "ne", "ge", "gt", "eqs", "nes"};

} // namespace

AlarmDefinition::AlarmDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                                 const char* attributes)
    : TaggedDefinition(context, position) {
    DefinitionAttributes parsed(context, sink, attributes);
    valid = Parse(parsed);
}

int AlarmDefinition::Parse(DefinitionAttributes& attributes) {
    if (attributes.Read("name", name) == DefinitionAttributes::Empty ||
        !ParseComparison(attributes)) {
        return 0;
    }
    // Without a type attribute ParseComparison succeeds but sets no comparison; such an alarm
    // loses its name and becomes invalid here.
    if (comparison == NoComparison) {
        name.Clear();
        return 0;
    }
    return ParseValues(attributes) &&
           attributes.CheckNothingLeft("TAG ERROR: unknown alarm attributes - ");
}

int AlarmDefinition::ParseComparison(DefinitionAttributes& attributes) {
    String word;
    DefinitionAttributes::Result found = attributes.Read("type", word);
    if (found != DefinitionAttributes::Present) {
        // An absent type gives 1, an empty one 0.
        return found == DefinitionAttributes::Absent;
    }
    for (int i = 0; i < static_cast<int>(std::size(kComparisonWords)); ++i) {
        if (word.Equals(kComparisonWords[i], 0, 0)) {
            // The words stand in enum order: "ge" is at index 4 and gives 1 + 4 = 5,
            // GreaterOrEqual.
            comparison = LessThan + i;
            return 1;
        }
    }
    return attributes.Fail("TAG ERROR: Failed to parse \"TYPE\" value - \"", word);
}

int AlarmDefinition::ParseValues(DefinitionAttributes& attributes) {
    if (!attributes.ReadInteger("column_value", "TAG ERROR: Invalid value for \"COLUMN_VALUE\" - ",
                                column)) {
        return 0;
    }
    String text;
    DefinitionAttributes::Result found = attributes.Read("value", text);
    if (found == DefinitionAttributes::Empty) {
        return 0;
    }
    // A value that is no number is kept as text: "high" leaves 0.0 in valueNumber and "high" in
    // valueText.
    if (found == DefinitionAttributes::Present && !text.ParseReal(&valueNumber)) {
        valueNumber = 0.0;
        valueText = text;
    }
    return attributes.Read("alarm_color", alarmColour) != DefinitionAttributes::Empty &&
           attributes.Read("cellatts", cellAttributes) != DefinitionAttributes::Empty &&
           attributes.Read("CSS_ID", cssId) != DefinitionAttributes::Empty;
}

} // namespace vpg
