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
        String name, address, dateTime;
        ExtractMailSender(fc, String(c.sender), name, address, dateTime);
        EXPECT_STREQ(name.GetText(), c.name) << c.sender;
        EXPECT_STREQ(dateTime.GetText(), c.dateTime) << c.sender;
    }
}

} // namespace
} // namespace vpg
