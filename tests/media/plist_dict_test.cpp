/*
 * Parses property lists held in strings and checks which values come back and which texts are
 * refused. A text goes through PlistDict::parse, which gives either a dictionary for lookups or
 * nothing plus a message in the caller's error string. Values are then read by key as numbers or
 * text, and a lookup that finds nothing suitable gives no value or the caller's fallback.
 */
#include "engine/particles/plist_dict.h"

#include <gtest/gtest.h>

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist SYSTEM \"PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>";
}

TEST(PlistDict, ReadsEveryScalarKind) {
    std::string error;
    // Blanks around 42, an exponent and a leading plus must be accepted as numbers, and the two
    // boolean tags read as 1 and 0.
    const auto dict = ze::PlistDict::parse(plist("<key>count</key><integer> 42 </integer>"
                                                 "<key>speed</key><real>-1.5e2</real>"
                                                 "<key>plus</key><real>+0.25</real>"
                                                 "<key>on</key><true/>"
                                                 "<key>off</key><false/>"
                                                 "<key>name</key><string>spark.png</string>"
                                                 "<key>nested</key><dict><key>a</key><real>1</real></dict>"
                                                 "<key>list</key><array><real>1</real></array>"
                                                 "<key>after</key><integer>7</integer>"),
                                           error);
    ASSERT_TRUE(dict) << error;
    EXPECT_EQ(dict->number("count"), 42.0);
    EXPECT_EQ(dict->number("speed"), -150.0);
    EXPECT_EQ(dict->number("plus"), 0.25);
    EXPECT_EQ(dict->number("on"), 1.0);
    EXPECT_EQ(dict->number("off"), 0.0);
    ASSERT_NE(dict->text("name"), nullptr);
    EXPECT_EQ(*dict->text("name"), "spark.png");
    EXPECT_EQ(dict->number("name"), std::nullopt); // a text is no number
    // Nested containers are skipped without losing the keys after them.
    EXPECT_FALSE(dict->contains("nested"));
    EXPECT_FALSE(dict->contains("a"));
    EXPECT_EQ(dict->number("after"), 7.0);
    EXPECT_EQ(dict->number("missing", 3.0f), 3.0f);
}

TEST(PlistDict, HugeNumbersClampToFloatRange) {
    std::string error;
    // 1e300 is finite as a double but far above the largest float, about 3.4e38, so the lookup
    // gives that limit instead of infinity.
    const auto dict = ze::PlistDict::parse(plist("<key>big</key><real>1e300</real>"), error);
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->number("big", 0), FLT_MAX);
}

TEST(PlistDict, RejectsBrokenFilesWithAReason) {
    // The cut-off text keeps 120 characters, 113 up to the opened dict and 7 more, so it ends
    // inside the closing tag of its key. The nan case stands apart from 1.5x because standard
    // number readers accept nan as a value.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "this is not a plist"},
        {"cut off", plist("<key>a</key><real>1</real>").substr(0, 120)},
        {"no dict at the root", "<plist><array/></plist>"},
        {"key without value", plist("<key>a</key>")},
        {"bad number", plist("<key>a</key><real>1.5x</real>")},
        {"empty number", plist("<key>a</key><integer></integer>")},
        {"not a finite number", plist("<key>a</key><real>nan</real>")},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message from the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(ze::PlistDict::parse(c.text, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

} // namespace
