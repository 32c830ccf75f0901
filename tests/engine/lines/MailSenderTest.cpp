/*
 * Splits the sender field of a mail into name, address and date with time. The quoted, bracketed
 * and reversed forms of a name must all lead to the same result, and the option for mailto links
 * decides whether an address is delivered.
 */
#include "engine/lines/MailSender.h"

#include "LineTestSupport.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

class MailSenderTest : public ::testing::Test, public LineTestBase {};

TEST_F(MailSenderTest, NamesDatesAndTimes) {
    const struct {
        const char* sender;
        const char* name;
        const char* dateTime;
    } cases[] = {
        {"\"Ann Smith\" <ann@example.org>", "Ann Smith", ""},
        {"ann@example.org (Ann Smith)", "Ann Smith", ""},
        {"Smith, Ann", "Ann Smith", ""},
        {"Ann Smith 12:30 01/05/2001", "Ann Smith", "12:30 01/05/2001"},
        {"  Bob  ", "Bob", ""},
    };
    for (const auto& c : cases) {
        // New strings for each row keep a value left from the row before from passing as a result.
        String name, address, dateTime;
        ExtractMailSender(fc, String(c.sender), name, address, dateTime);
        EXPECT_STREQ(name.GetText(), c.name) << c.sender;
        EXPECT_STREQ(dateTime.GetText(), c.dateTime) << c.sender;
    }
}

TEST_F(MailSenderTest, AddressesAndNamesMadeFromThem) {
    // With the option on, a bare address also supplies the name: a single dot or underscore before
    // the at sign becomes a blank. With two dots, as in "a.b.smith", the whole address stays as
    // the name.
    fc.createMailtoLinks.SetValue(1);
    const struct {
        const char* sender;
        const char* name;
        const char* address;
    } cases[] = {
        {"\"Ann Smith\" <ann@example.org>", "Ann Smith", "ann@example.org"},
        {"ann@example.org (Ann Smith)", "Ann Smith", "ann@example.org"},
        {"ann.smith@example.org", "ann smith", "ann.smith@example.org"},
        {"ann_smith@example.org", "ann smith", "ann_smith@example.org"},
        {"a.b.smith@example.org", "a.b.smith@example.org", "a.b.smith@example.org"},
    };
    for (const auto& c : cases) {
        String name, address, dateTime;
        ExtractMailSender(fc, String(c.sender), name, address, dateTime);
        EXPECT_STREQ(name.GetText(), c.name) << c.sender;
        EXPECT_STREQ(address.GetText(), c.address) << c.sender;
    }
    // With the option off, the address comes back empty and the name keeps the address unchanged,
    // dot included.
    fc.createMailtoLinks.SetValue(0);
    String name, address, dateTime;
    ExtractMailSender(fc, String("ann.smith@example.org"), name, address, dateTime);
    EXPECT_EQ(address.GetLength(), 0);
    EXPECT_STREQ(name.GetText(), "ann.smith@example.org");
}

} // namespace
} // namespace vpg
