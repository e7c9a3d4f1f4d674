/*
 * Feeds atlas texts to parseAtlas and checks the pages, regions and errors that come back. A
 * result carries a value or an error text, so ok is checked before the value is used. The format
 * goes line by line: a bare name opens a page or a region, fields with a colon describe whichever
 * is open, and a blank line ends the page. The cases cover two spellings of the same fields, the
 * defaults for absent ones and the texts that must be refused.
 */
#include "skeleton/atlas.h"

#include <gtest/gtest.h>

namespace skel {
namespace {

// These checks do not stop at the first mismatch, so one run shows each group of fields that
// differs.
void expectSameRegion(const AtlasRegion& a, const AtlasRegion& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height));
    EXPECT_EQ(std::tie(a.offsetX, a.offsetY, a.originalWidth, a.originalHeight),
              std::tie(b.offsetX, b.offsetY, b.originalWidth, b.originalHeight));
    EXPECT_EQ(a.degrees, b.degrees);
}

TEST(Atlas, CurrentAndOlderSpellingsReadAlike) {
    const auto current = parseAtlas(R"(
hero.png
size: 512, 256
format: RGBA8888
filter: Nearest, Nearest
repeat: none
pma: true
head
bounds: 2, 4, 30, 40
offsets: 1, 3, 34, 46
rotate: 90
index: 2
)");
    // Here xy and size stand for bounds, offset and orig for offsets, and true for 90 degrees. The
    // field size occurs twice: before head it is the page's, after head the region's.
    const auto older = parseAtlas(R"(hero.png
size: 512,256
format: RGBA8888
filter: Nearest,Nearest
repeat: none
pma: true
head
  rotate: true
  xy: 2, 4
  size: 30, 40
  orig: 34, 46
  offset: 1, 3
  index: 2
)");
    ASSERT_TRUE(current.ok()) << current.error;
    ASSERT_TRUE(older.ok()) << older.error;
    for (const auto* atlas : {&current.value, &older.value}) {
        ASSERT_EQ(atlas->pages.size(), 1u);
        const auto& page = atlas->pages[0];
        EXPECT_EQ(page.image, "hero.png");
        EXPECT_EQ(page.width, 512);
        EXPECT_EQ(page.height, 256);
        EXPECT_FALSE(page.smooth);
        ASSERT_EQ(atlas->regions.size(), 1u);
    }
    // In order: name, page index, position 2, 4, size 30 x 40, offset 1, 3, original size 34 x 46
    // and degrees.
    const AtlasRegion expected{"head", 0, 2, 4, 30, 40, 1, 3, 34, 46, 90};
    expectSameRegion(current.value.regions[0], expected);
    expectSameRegion(older.value.regions[0], expected);
}

TEST(Atlas, BlankLinesSeparatePages) {
    // The leading line breaks open no page. The blank line after the first region makes b.png a
    // page, whereas two and three follow without one and become regions of it.
    const auto atlas = parseAtlas("\n\na.png\nsize: 64, 64\none\nbounds: 0, 0, 8, 8\n\n"
                                  "b.png\ntwo\nbounds: 1, 1, 4, 4\nthree\nxy: 5, 5\nsize: 2, 2\n");
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    ASSERT_EQ(atlas.value.pages.size(), 2u);
    EXPECT_EQ(atlas.value.pages[1].image, "b.png");
    EXPECT_EQ(atlas.value.pages[1].width, 0) << "size stays open until the image is loaded";
    EXPECT_TRUE(atlas.value.pages[0].smooth);
    ASSERT_EQ(atlas.value.regions.size(), 3u);
    EXPECT_EQ(atlas.value.findRegion("one")->page, 0);
    EXPECT_EQ(atlas.value.findRegion("three")->page, 1);
    EXPECT_EQ(atlas.value.findRegion("four"), nullptr);
    // An untrimmed region is its own original.
    const auto* two = atlas.value.findRegion("two");
    // With neither offsets nor orig given, the original size falls back to 4 x 4 and the offset to
    // 0.
    EXPECT_EQ(std::make_tuple(two->originalWidth, two->originalHeight, two->offsetX),
              std::make_tuple(two->width, two->height, 0));
}

TEST(Atlas, RotateAcceptsFlagsAndDegrees) {
    const std::pair<const char*, int> cases[] = {{"false", 0}, {"true", 90}, {"0", 0},
                                                 {"90", 90},   {"180", 180}, {"270", 270}};
    for (const auto& [value, degrees] : cases) {
        const auto atlas = parseAtlas(std::string("p.png\nr\nbounds: 0, 0, 2, 2\nrotate: ") + value + "\n");
        ASSERT_TRUE(atlas.ok()) << value << ": " << atlas.error;
        EXPECT_EQ(atlas.value.regions[0].degrees, degrees) << value;
    }
}

TEST(Atlas, RejectsWhatCannotBeDrawn) {
    // Each text is paired with a part of the message it must cause. 99999999999 is all digits but
    // does not fit a 32-bit integer, so it is refused like x3. The x of -1 is refused although the
    // page gives no size, since no page reaches below 0.
    const std::pair<const char*, const char*> cases[] = {
        {"", "no page"},
        {"size: 4, 4\np.png\n", "field before any page"},
        {"p.png\nr\nxy: 0, 0\n", "has no size"},
        {"p.png\nr\nbounds: 0, 0, 0, 3\n", "size must be positive"},
        {"p.png\nr\nbounds: -1, 0, 2, 3\n", "outside its page"},
        {"p.png\nr\nbounds: 0, 0, 2\n", "needs more values"},
        {"p.png\nr\nbounds: 0, 0, 2, x3\n", "not a whole number"},
        {"p.png\nr\nbounds: 0, 0, 2, 99999999999\n", "not a whole number"},
        {"p.png\nr\nbounds: 0, 0, 2, 2\nrotate: 45\n", "rotate must be"},
        {"p.png\nr\nbounds: 0, 0, 2, 2\noffsets: 0, 0, 0, 5\n", "original size must be positive"},
        {"p.png\nsize: 0, 10\n", "page size must be positive"},
    };
    for (const auto& [text, cause] : cases) {
        const auto atlas = parseAtlas(text);
        EXPECT_FALSE(atlas.ok()) << text;
        // The cause may stand anywhere in the message, which leaves room for details such as the
        // line number.
        EXPECT_NE(atlas.error.find(cause), std::string::npos) << text << " gave: " << atlas.error;
    }
}

TEST(Atlas, ErrorsNameTheLine) {
    // Lines count from 1: page name, page size, region name, then the indented bounds with the bad
    // number.
    const auto atlas = parseAtlas("p.png\nsize: 8, 8\nr\n  bounds: 0, 0, 2, two\n");
    EXPECT_NE(atlas.error.find("line 4"), std::string::npos) << atlas.error;
}

TEST(Atlas, IgnoresUnknownFields) {
    // scale stands under the page, split and pad under the region. None of them may be taken for a
    // region name, so one region remains.
    const auto atlas =
        parseAtlas("p.png\nscale: 0.5\nr\nbounds: 0, 0, 2, 2\nsplit: 1, 1, 1, 1\npad: 1, 1, 1, 1\n");
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    EXPECT_EQ(atlas.value.regions.size(), 1u);
}

} // namespace
} // namespace skel
