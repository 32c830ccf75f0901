/*
 * Checks the definitions that are read from the attribute text of a tag: alarms, column formats,
 * bar charts and table cells. The constructor does all the work: it takes the attributes apart,
 * fills the fields, keeps defaults for what is not given, and on an error reports to the log sink
 * and leaves valid at 0. The tests compare valid, the fields and the messages, which pile up in
 * the fixture until they are cleared.
 */
#include "engine/context/AlarmDefinition.h"
#include "engine/context/ColumnFormatDefinition.h"
#include "engine/context/GraphDefinition.h"
#include "engine/context/TableDataDefinition.h"

#include "ContextFixture.h"

namespace vpg {
namespace {

using TaggedDefinitionTest = ContextFixture;

TEST_F(TaggedDefinitionTest, AValidAlarm) {
    AlarmDefinition alarm(context, context.logSink, LinePosition(0, 3),
                          "name=hot type=gt column_value=3 value=100 alarm_color=red");
    EXPECT_EQ(alarm.valid, 1);
    EXPECT_STREQ(alarm.name.GetText(), "hot");
    EXPECT_EQ(alarm.comparison, AlarmDefinition::GreaterThan);
    EXPECT_EQ(alarm.column, 3);
    // The value attribute is checked as a number for gt here, and as a text for EQS in the next
    // test.
    EXPECT_DOUBLE_EQ(alarm.valueNumber, 100.0);
    EXPECT_STREQ(alarm.alarmColour.GetText(), "red");
    EXPECT_EQ(alarm.position, LinePosition(0, 3));
    EXPECT_TRUE(messages().empty());
}

TEST_F(TaggedDefinitionTest, AlarmValuesAndDefaults) {
    // Quotes of either kind are taken off, and double ones let a name hold a blank. Capitals and
    // small letters both work, as EQS and CSS_ID show beside gt and name.
    AlarmDefinition alarm(context, context.logSink, LinePosition(0, 3),
                          "name=\"low stock\" type=EQS value=none CSS_ID='warn' cellatts=bold");
    EXPECT_EQ(alarm.valid, 1);
    EXPECT_STREQ(alarm.name.GetText(), "low stock");
    EXPECT_EQ(alarm.comparison, AlarmDefinition::EqualText);
    EXPECT_STREQ(alarm.valueText.GetText(), "none");
    // No colour was given, so this is the default.
    EXPECT_STREQ(alarm.alarmColour.GetText(), "red");
    EXPECT_STREQ(alarm.cssId.GetText(), "warn");
    EXPECT_STREQ(alarm.cellAttributes.GetText(), "bold");
}

TEST_F(TaggedDefinitionTest, AlarmErrors) {
    const struct {
        // Where name2=y follows a bare name, the y must not be taken as the value of name:
        // attribute names are matched as whole words.
        const char* attributes;
        // Null marks a text that makes the alarm invalid without any message.
        const char* message;
    } cases[] = {
        {"name=x type=between", "TAG ERROR: Failed to parse \"TYPE\" value - \"between\""},
        {"name=x type=lt column_value=3x", "TAG ERROR: Invalid value for \"COLUMN_VALUE\" - 3x\""},
        {"name=x type=lt colour=red", "TAG ERROR: unknown alarm attributes - colour=red"},
        {"type=lt name ", "TAG ERROR: no value given for \"NAME\""},
        // An attribute written without a value is present and empty.
        {"type=lt name", "TAG ERROR: no value given for \"NAME\""},
        {"type=lt name name2=y", "TAG ERROR: no value given for \"NAME\""},
        {"name=x", nullptr},
    };
    for (const auto& c : cases) {
        // Clears the message of the round before, as each case expects exactly one or none.
        messages().clear();
        AlarmDefinition alarm(context, context.logSink, LinePosition(0, 1), c.attributes);
        EXPECT_EQ(alarm.valid, 0) << c.attributes;
        if (c.message == nullptr) {
            EXPECT_TRUE(messages().empty()) << c.attributes;
            // The alarm is given up quietly, and even the name that was written is not kept.
            EXPECT_EQ(alarm.name.GetLength(), 0);
        } else {
            ASSERT_EQ(messages().size(), 1u) << c.attributes;
            EXPECT_EQ(messages()[0], c.message);
        }
    }
}

TEST_F(TaggedDefinitionTest, ColumnFormats) {
    ColumnFormatDefinition format(context, context.logSink, LinePosition(0, 1),
                                  "name=c CSS_ID=money barchart=bars alarms=hot");
    EXPECT_EQ(format.valid, 1);
    EXPECT_STREQ(format.barChartName.GetText(), "bars");
    EXPECT_STREQ(format.alarms.GetText(), "hot");

    // One unknown attribute spoils the whole definition, although its name is fine.
    ColumnFormatDefinition unknown(context, context.logSink, LinePosition(0, 1), "name=c foo=1");
    EXPECT_EQ(unknown.valid, 0);
    // A count of one also shows that the valid format above reported nothing.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "TAG ERROR: unknown column format attributes - foo=1");
}

TEST_F(TaggedDefinitionTest, BarChartDefaultsAndValueLocations) {
    // Width and colour are not given, so 200 and blue are the defaults; center is accepted as a
    // word for ValueMiddle.
    GraphDefinition graph(context, context.logSink, LinePosition(0, 1),
                          "name=b value_location=center");
    EXPECT_EQ(graph.valid, 1);
    EXPECT_EQ(graph.valueLocation, GraphDefinition::ValueMiddle);
    EXPECT_EQ(graph.width, 200);
    EXPECT_STREQ(graph.colour.GetText(), "blue");

    GraphDefinition full(context, context.logSink, LinePosition(0, 1),
                         "name=g min=-5 max=20.5 width=150 origin=0 bgcolor=white color=green "
                         "value_location=n null_value=- null_display=n/a");
    EXPECT_EQ(full.valid, 1);
    EXPECT_DOUBLE_EQ(full.minimum, -5.0);
    EXPECT_DOUBLE_EQ(full.maximum, 20.5);
    // The sum is 3 when each of the three flags is 1, so origin=0 counts as given and is not
    // mistaken for a missing value.
    EXPECT_EQ(full.minimumGiven + full.maximumGiven + full.originGiven, 3);
    EXPECT_EQ(full.width, 150);
    EXPECT_STREQ(full.backgroundColour.GetText(), "white");
    EXPECT_STREQ(full.colour.GetText(), "green");
    EXPECT_EQ(full.valueLocation, GraphDefinition::NoValue);
    // The slash is part of the value and needs no quotes.
    EXPECT_STREQ(full.nullDisplay.GetText(), "n/a");
    EXPECT_TRUE(messages().empty());
}

TEST_F(TaggedDefinitionTest, BarChartErrors) {
    const struct {
        // Each text breaks one rule. In the first, 10 and 5 are both good numbers and fail when
        // compared with each other; low and wide fail as numbers, and top is not a known location.
        const char* attributes;
        const char* message;
    } cases[] = {
        {"name=b min=10 max=5", "TAG ERROR: MIN is not less than MAX"},
        {"name=b min=low", "TAG ERROR: Failed to parse \"MIN\" value - \"low\""},
        {"name=b width=wide", "TAG ERROR: Failed to parse \"WIDTH\" value - \"wide\""},
        {"name=b value_location=top",
         "TAG ERROR: Failed to parse \"VALUE_LOCATION\" value - \"top\""},
        {"name=b colour ", "TAG ERROR: no name given for \"COLOUR\""},
    };
    for (const auto& c : cases) {
        messages().clear();
        GraphDefinition graph(context, context.logSink, LinePosition(0, 1), c.attributes);
        EXPECT_EQ(graph.valid, 0) << c.attributes;
        ASSERT_EQ(messages().size(), 1u) << c.attributes;
        EXPECT_EQ(messages()[0], c.message);
    }
}

TEST_F(TaggedDefinitionTest, TableData) {
    TableDataDefinition cell(context, context.logSink, LinePosition(0, 8),
                             "name=total row=4 col=2");
    EXPECT_EQ(cell.valid, 1);
    EXPECT_EQ(cell.row, 4);
    EXPECT_EQ(cell.column, 2);
    // The copy takes over the position and valid along with the attributes, without reading the
    // text or reporting again.
    TableDataDefinition copy(cell);
    EXPECT_STREQ(copy.name.GetText(), "total");
    EXPECT_EQ(copy.row, 4);
    EXPECT_EQ(copy.position, LinePosition(0, 8));
    EXPECT_EQ(copy.valid, 1);

    TableDataDefinition unnamed(context, context.logSink, LinePosition(0, 8), "row=1");
    // A row that is not a number makes the cell invalid even though it has a name.
    TableDataDefinition badRow(context, context.logSink, LinePosition(0, 8), "name=t row=x");
    EXPECT_EQ(unnamed.valid, 0);
    EXPECT_EQ(badRow.valid, 0);
    // One message for each of the two bad cells, in the order they were made; the good cell and
    // its copy added none.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0], "TAG ERROR: Definition has no NAME value - ignored");
    EXPECT_EQ(messages()[1], "TAG ERROR: invalid value for \"ROW\"x\"");
}

} // namespace
} // namespace vpg
