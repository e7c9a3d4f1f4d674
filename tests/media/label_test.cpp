/*
 * Covers how a label finds its font and when it renders its text again. A font name is looked up
 * in the content folder, with the fallback font used when nothing suitable is found, and the
 * resulting path, size, texture and log lines show which way was taken. Texture identity stands in
 * for a render count: the same texture means that nothing was drawn anew.
 */
#include "engine/text/label.h"

#include "engine/render/texture.h"
#include "engine/text/font_lookup.h"
#include "media_fixture.h"
#include "tests/support/file_faults.h"

namespace {

using media_test::MediaTest;

class LabelTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The fallback font is copied under another name, so the glyphs are identical and only
        // getFontPath can tell a successful lookup from a fallback.
        std::filesystem::copy_file(ze::kFallbackFontPath, path("Marker Felt.ttf"));
    }
};

TEST_F(LabelTest, FontNamesFindTheFileInTheContentDir) {
    for (const char* name : {"Marker Felt", "Marker Felt.ttf"}) {
        const auto label = ze::Label::create("Pear", name, 80);
        EXPECT_EQ(label->getFontPath(), path("Marker Felt.ttf")) << name;
        EXPECT_GT(label->getContentSize().width, 0) << name;
    }
    EXPECT_TRUE(logs_.empty());
}

TEST_F(LabelTest, AMissingFontLogsAndFallsBack) {
    const auto label = ze::Label::create("Pear", "No Such Font", 40);
    EXPECT_EQ(label->getFontPath(), ze::kFallbackFontPath);
    EXPECT_EQ(logsAbout("No Such Font"), 1u);
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTest, RendersOnlyWhenTheTextChanges) {
    const auto label = ze::Label::create("Pear", "Marker Felt", 80);
    const auto first = label->getTexture();
    ASSERT_NE(first, nullptr);
    const float height = label->getContentSize().height;
    // At least 72 for a font size of 80, which leaves room for fonts whose line height falls a
    // little short of their nominal size.
    EXPECT_GE(height, 80 * 0.9f);

    label->setString("Pear");
    label->setColor({255, 0, 0}); // a tint, no rendering
    EXPECT_EQ(label->getTexture(), first);

    label->setString("Watermelon");
    EXPECT_NE(label->getTexture(), first);
    EXPECT_GT(label->getContentSize().width, static_cast<float>(first->getWidth()));

    label->setString("");
    // Empty text is a valid state: it takes no width and, as the next check shows, logs nothing.
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_TRUE(logs_.empty());
}

// A font that is no file is passed over for the fallback font; a huge one is refused unread and
// the label stays empty, as with a broken font. One log line each.
TEST_F(LabelTest, AFontThatIsNoFileFallsBackOrIsRefused) {
    for (const auto& special : kSpecialFiles) {
        makeSpecialFile(path("Odd.ttf"), special.kind);
        // Dropped on each pass, so the single expected line comes from this kind of file.
        logs_.clear();
        const auto label = ze::Label::create("Pear", "Odd.ttf", 40);
        if (special.kind != SpecialFile::HugeSparseFile) {
            EXPECT_GT(label->getContentSize().width, 0) << special.label;
        }
        EXPECT_EQ(logsAbout("Odd"), 1u) << special.label;
    }
}

} // namespace
