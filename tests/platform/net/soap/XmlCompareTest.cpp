// The test comparer of XML documents: prefixes and indentation do not count,
// namespaces, names, order, attributes and texts do.
#include "support/FakeSoapServer.h"

#include <gtest/gtest.h>

// Compares one base document with a table of variants, each differing in one respect.
// XmlDifference answers with a text that is empty when the documents match, so the expected result
// is stated as whether that text is empty. Malformed input has to count as a difference.
TEST(XmlDifference, NamespacesCountPrefixesDoNot) {
    // The value of i:type is itself a prefixed name, so it must be resolved through the
    // declarations in scope: "a:T" here equals "q:T" where q is bound to urn:a, and differs from
    // "b:T" bound to urn:b.
    const QByteArray base = "<a:R xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                            "<a:X>1</a:X><a:Y i:type=\"a:T\"/></a:R>";
    const struct {
        const char *name;
        const char *other;
        bool same;
    } cases[] = {
        {"other prefixes and indentation",
         "<R xmlns=\"urn:a\">\n  <X>1</X>\n  <q:Y xmlns:q=\"urn:a\" "
         "xmlns:j=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "j:type=\"q:T\"/>\n</R>",
         true},
        {"other namespace",
         "<a:R xmlns:a=\"urn:a\" xmlns:b=\"urn:b\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<b:X>1</b:X><a:Y i:type=\"a:T\"/></a:R>",
         false},
        {"other order",
         "<a:R xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<a:Y i:type=\"a:T\"/><a:X>1</a:X></a:R>",
         false},
        {"other text",
         "<a:R xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<a:X>2</a:X><a:Y i:type=\"a:T\"/></a:R>",
         false},
        {"xsi:type in another namespace",
         "<a:R xmlns:a=\"urn:a\" xmlns:b=\"urn:b\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<a:X>1</a:X><a:Y i:type=\"b:T\"/></a:R>",
         false},
        {"one element more",
         "<a:R xmlns:a=\"urn:a\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<a:X>1</a:X><a:Y i:type=\"a:T\"/><a:Z/></a:R>",
         false},
        {"not well-formed", "<a:R xmlns:a=\"urn:a\"><a:X>", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second call, in the message, runs just on failure and shows what differed.
        EXPECT_EQ(fake::XmlDifference(base, c.other).isEmpty(), c.same)
            << fake::XmlDifference(base, c.other).toStdString();
    }
}
