/*
 * Builds a bar-chart definition from the attribute text of a tag. The constructor hands the text
 * to DefinitionAttributes, and Parse reads the attributes group by group into the members. The
 * outcome lands in valid, which the owner must test before keeping the object, since a failed
 * parse can leave some members set.
 */
#include "engine/context/GraphDefinition.h"

#include "engine/context/DefinitionAttributes.h"

namespace vpg {
namespace {

// The first of two spellings of an attribute that is present.
int ReadEither(DefinitionAttributes& attributes, const char* first, const char* second,
               String& out) {
    DefinitionAttributes::Result found = attributes.Read(first, out);
    // The second spelling is looked up only when the first is absent. Both may be absent; only an
    // attribute given without a value fails.
    if (found == DefinitionAttributes::Absent) {
        found = attributes.Read(second, out);
    }
    return found != DefinitionAttributes::Empty;
}

struct LocationWord {
    const char* word;
    int location;
};

// Long and short spellings share a location, and ParseValueLocation compares them without regard
// to case.
constexpr LocationWord kLocationWords[] = {
    {"left", GraphDefinition::ValueLeft},     {"l", GraphDefinition::ValueLeft},
    {"right", GraphDefinition::ValueRight},   {"r", GraphDefinition::ValueRight},
    {"middle", GraphDefinition::ValueMiddle}, {"center", GraphDefinition::ValueMiddle},
    {"m", GraphDefinition::ValueMiddle},      {"c", GraphDefinition::ValueMiddle},
    {"none", GraphDefinition::NoValue},       {"n", GraphDefinition::NoValue}};

} // namespace

GraphDefinition::GraphDefinition(Context& context, MessageSink& sink, const LinePosition& position,
                                 const char* attributes)
    : TaggedDefinition(context, position) {
    DefinitionAttributes parsed(context, sink, attributes);
    valid = Parse(parsed);
}

int GraphDefinition::Parse(DefinitionAttributes& attributes) {
    // The chain stops at the first failure, so later attributes are then not read. The check for
    // leftovers has to stay last, after every known attribute has had its turn.
    return attributes.Read("name", name) != DefinitionAttributes::Empty && ParseRange(attributes) &&
           ParseLayout(attributes) && ParseValueLocation(attributes) &&
           attributes.Read("null_value", nullValue) != DefinitionAttributes::Empty &&
           attributes.Read("null_display", nullDisplay) != DefinitionAttributes::Empty &&
           attributes.CheckNothingLeft("TAG ERROR: unknown barchart attributes - ");
}

int GraphDefinition::ParseRange(DefinitionAttributes& attributes) {
    if (!attributes.ReadReal("min", "TAG ERROR: Failed to parse \"MIN\" value - \"", minimum,
                             minimumGiven) ||
        !attributes.ReadReal("max", "TAG ERROR: Failed to parse \"MAX\" value - \"", maximum,
                             maximumGiven)) {
        return 0;
    }
    // The limits are compared only when both were given, as one alone has nothing to contradict.
    // Equal limits, such as 5 and 5, are refused too.
    if (minimumGiven && maximumGiven && minimum >= maximum) {
        name.Clear();
        return attributes.Fail("TAG ERROR: MIN is not less than MAX");
    }
    return 1;
}

int GraphDefinition::ParseLayout(DefinitionAttributes& attributes) {
    return attributes.ReadInteger("width", "TAG ERROR: Failed to parse \"WIDTH\" value - \"",
                                  width) &&
           attributes.ReadReal("origin", "TAG ERROR: Failed to parse \"ORIGIN\" value - \"", origin,
                               originGiven) &&
           ReadEither(attributes, "bgcolour", "bgcolor", backgroundColour) &&
           ReadEither(attributes, "colour", "color", colour);
}

int GraphDefinition::ParseValueLocation(DefinitionAttributes& attributes) {
    String word;
    DefinitionAttributes::Result found = attributes.Read("value_location", word);
    // An absent attribute succeeds and leaves valueLocation as it was; one given without a value
    // fails.
    if (found != DefinitionAttributes::Present) {
        return found == DefinitionAttributes::Absent;
    }
    for (const LocationWord& entry : kLocationWords) {
        if (word.Equals(entry.word, 0, 0)) {
            valueLocation = entry.location;
            return 1;
        }
    }
    // An unknown word sets the left position and is reported together with the word.
    valueLocation = ValueLeft;
    return attributes.Fail("TAG ERROR: Failed to parse \"VALUE_LOCATION\" value - \"", word);
}

} // namespace vpg
