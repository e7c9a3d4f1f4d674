// The application icon: every size the install ships is there, square, of its size, a filled
// tile with the fruit in the middle and, from 48 pixels up, the desktop's margin left clear.

#include "content/common/png.h"
#include "content/icon/app_icon.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kContent = ZANTHOREL_CONTENT_DIR;

TEST(IconTest, EverySizeIsASquareTileWithTheFruitInTheMiddle) {
    for (int size : content::icon::kIconSizes) {
        SCOPED_TRACE(size);
        const auto icon = content::readPng(kContent / content::icon::iconFileName(size));
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        // The middle is the red apple, fully opaque.
        const uint8_t* middle = icon->at(size * 2 / 5, size / 2);
        EXPECT_EQ(middle[3], 255);
        EXPECT_GT(middle[0], middle[1] + 60);
        // The corner lies outside the rounded tile.
        EXPECT_EQ(icon->at(0, 0)[3], 0);
        // Large icons keep a clear margin on every side; small ones fill the square.
        const int edge = size / 2;
        const bool margin = size >= 48;
        for (auto [x, y] : {std::pair{edge, 0}, {edge, size - 1}, {0, edge}, {size - 1, edge}})
            EXPECT_EQ(icon->at(x, y)[3] == 0, margin) << x << "," << y;
    }
}

} // namespace
