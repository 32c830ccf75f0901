/*
 * Checks two yes-or-no rules by table: which address texts IsOpenableAddress accepts, and which
 * texts IsMailbox takes as one bare mail address.
 */
#include "ui/desktop/WebAddress.h"

#include <gtest/gtest.h>

namespace vpg {
namespace {

TEST(WebAddressTest, OnlyWebAndMailAddressesOpen) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://www.velupage.org/translations/", true},
        {"HTTP://a.org", true},
        {"mailto:someone@velupage.org?subject=x", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://a.org/ -e rm", false},
        {"https://a.org/\nx", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOpenableAddress(c.address), c.opens) << c.address;
    }
}

// A mailbox has one @ with text on both sides, and neither blanks nor a query.
TEST(WebAddressTest, AMailboxIsANameAndADomain) {
    const struct {
        const char* text;
        bool mailbox;
    } cases[] = {
        {"velupage@velupage.org", true},
        {"a.b+c@d-e.f", true},
        {"@velupage.org", false},
        {"velupage@", false},
        {"a@b@c", false},
        {"a@b.org?cc=x@y.org", false},
        {"a b@c.org", false},
        {"Email : velupage@velupage.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsMailbox(c.text), c.mailbox) << c.text;
    }
}

} // namespace
} // namespace vpg
