/*
 * Feeds host texts to DomainNameChecker and compares three answers for each: accepted or not,
 * changed or not, and the text handed back. The table runs through one parameterized test with a
 * new checker per row, while two plain tests cover a null changed pointer and repeated calls on
 * one checker. Result and changed are independent, since a text can be rewritten and still be
 * refused.
 */
#include "engine/context/DomainNameChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace vpg {
namespace {

// One row of the table. The out member is the whole text expected back, not just the host, and it
// equals candidate in the rows where changed is 0.
struct DomainCase {
    const char* candidate;
    int kind;
    int result;
    int changed;
    const char* out;
};

class DomainNameCheckerTest : public ::testing::TestWithParam<DomainCase> {};

TEST_P(DomainNameCheckerTest, AcceptsRefusesAndRepairs) {
    const DomainCase& c = GetParam();
    DomainNameChecker checker;
    // Both outputs start with values no row expects, so a Check that leaves either of them unset
    // fails the comparison, also for refused texts.
    String out("left over");
    int changed = -1;
    EXPECT_EQ(checker.Check(String(c.candidate), c.kind, out, &changed), c.result);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(std::string(out.GetText()), c.out);
}

using K = DomainNameChecker::Kind;

INSTANTIATE_TEST_SUITE_P(
    Cases, DomainNameCheckerTest,
    ::testing::Values(
        // Too short, whatever it holds.
        DomainCase{"a.uk", K::Http, 0, 0, "a.uk"},
        // Generic and country domains, case-insensitive.
        DomainCase{"http://www.example.com/index.html", K::Http, 1, 0,
                   "http://www.example.com/index.html"},
        DomainCase{"www.EXAMPLE.COM", K::Http, 1, 0, "www.EXAMPLE.COM"},
        DomainCase{"www.example.org", K::Http, 1, 0, "www.example.org"},
        DomainCase{"www.science.museum", K::Http, 1, 0, "www.science.museum"},
        DomainCase{"ftp.host.ac", K::Ftp, 1, 0, "ftp.host.ac"},
        DomainCase{"www.host.zw", K::Http, 1, 0, "www.host.zw"},
        DomainCase{"www.host.De", K::Http, 1, 0, "www.host.De"},
        DomainCase{"www.example.xyz", K::Http, 0, 0, "www.example.xyz"},
        DomainCase{"www.example.com.x", K::Http, 0, 0, "www.example.com.x"},
        // The label before the last must not be empty.
        DomainCase{"http://.com/", K::Http, 0, 0, "http://.com/"},
        // Port, query and user name are cut off.
        DomainCase{"host.com:8080", K::Http, 1, 0, "host.com:8080"},
        DomainCase{"http://host.net:8080/a?b=c", K::Http, 1, 0, "http://host.net:8080/a?b=c"},
        DomainCase{"www.host.com?x=1", K::Http, 1, 0, "www.host.com?x=1"},
        DomainCase{"http://joe@host.edu/", K::Http, 1, 0, "http://joe@host.edu/"},
        DomainCase{"mailto:joe.example.com", K::Http, 1, 0, "mailto:joe.example.com"},
        // Characters that a host cannot hold.
        DomainCase{"www.ho st.com", K::Http, 0, 0, "www.ho st.com"},
        DomainCase{"www.ho,st.com", K::Http, 0, 0, "www.ho,st.com"},
        DomainCase{"a@b@host.com", K::Http, 0, 0, "a@b@host.com"},
        DomainCase{"joe@host.com", K::EmailDomain, 0, 0, "joe@host.com"},
        // Dotted addresses, octal parts rewritten in decimal.
        DomainCase{"http://1.2.3.4/", K::Http, 1, 0, "http://1.2.3.4/"},
        DomainCase{"http://192.168.010.001/x", K::Http, 1, 1, "http://192.168.8.1/x"},
        DomainCase{"http://1.2.3.256/", K::Http, 0, 0, "http://1.2.3.256/"},
        DomainCase{"http://1.2.3/", K::Http, 0, 0, "http://1.2.3/"},
        DomainCase{"http://1.2.3.x4/", K::Http, 0, 0, "http://1.2.3.x4/"},
        DomainCase{"http://1.2.3.08/", K::Http, 0, 0, "http://1.2.3.08/"},
        // A host of one number stands for its four-part address.
        DomainCase{"http://3232235777/", K::Http, 1, 1, "http://192.168.1.1/"},
        DomainCase{"http://1000/", K::Http, 0, 0, "http://1000/"},
        DomainCase{"http://localhost/", K::Http, 0, 0, "http://localhost/"},
        // Escaped characters in the host are decoded and the text repaired.
        DomainCase{"http://www.ex%61mple.com/", K::Http, 1, 1, "http://www.example.com/"},
        DomainCase{"http://www.ex%20mple.com/", K::Http, 0, 1, "http://www.ex mple.com/"},
        // Characters of 128 and above at the end of the host are dropped.
        DomainCase{"www.host.com\xA0", K::Http, 1, 0, "www.host.com\xA0"}));

TEST(DomainNameCheckerChangedTest, ChangedPointerMayBeNull) {
    DomainNameChecker checker;
    String out;
    // With a null pointer the changed flag is simply not reported; the repaired text still arrives
    // in out.
    EXPECT_EQ(checker.Check(String("http://3232235777/"), DomainNameChecker::Http, out, nullptr),
              1);
    EXPECT_EQ(std::string(out.GetText()), "http://192.168.1.1/");
}

TEST(DomainNameCheckerChangedTest, AnswersStayTheSameOnRepeatedCalls) {
    DomainNameChecker checker;
    String out;
    int changed = 0;
    // An accepted and a refused host alternate on the same checker, so anything one call leaves
    // behind that sways the next shows up by the second round.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(checker.Check(String("www.host.com"), DomainNameChecker::Http, out, &changed), 1);
        EXPECT_EQ(checker.Check(String("www.host.qq"), DomainNameChecker::Http, out, &changed), 0);
    }
}

} // namespace
} // namespace vpg
