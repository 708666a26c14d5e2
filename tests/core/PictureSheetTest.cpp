// The kit's flat-colour picture sheets: shelf packing and painting.
#include <gtest/gtest.h>

#include <stdexcept>

#include "writers/PictureSheet.h"

using writers::SheetPicture;

TEST(PictureSheet, PicturesWrapToTheNextShelfBelowTheTallestOfTheLast) {
    const std::vector<SheetPicture> pics = {{"A", 10, 4}, {"B", 10, 7}, {"C", 12, 3}, {"D", 2, 2}};
    const auto rows = writers::pack_sheet(pics, "T", 24, 32, 2);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].x1, 12);  // A's width and the gap
    EXPECT_EQ(rows[2].x1, 0);   // 24 + 12 > 24: a new shelf
    EXPECT_EQ(rows[2].y1, 9);   // under B, the shelf's tallest, and the gap
    EXPECT_EQ(rows[3].x1, 14);
    EXPECT_EQ(rows[3].y2, 10);
    EXPECT_EQ(rows[0].texture, "T");
    EXPECT_EQ(rows[2].width, 12);
}

TEST(PictureSheet, APictureThatDoesNotFitIsRefused) {
    EXPECT_THROW(writers::pack_sheet({{"WIDE", 33, 4}}, "T", 32, 32), std::runtime_error);
    EXPECT_THROW(writers::pack_sheet({{"A", 32, 20}, {"B", 8, 13}}, "T", 32, 32), std::runtime_error);
    EXPECT_THROW(writers::pack_sheet({{"EMPTY", 0, 4}}, "T", 32, 32), std::runtime_error);
    EXPECT_NO_THROW(writers::pack_sheet({{"A", 32, 20}, {"B", 8, 11}}, "T", 32, 32));
}

TEST(PictureSheet, PaintingFillsEachPictureAndRimsOnlyLargeOnesWhenAsked) {
    const std::vector<SheetPicture> pics = {{"BIG", 8, 8, 0xFF204080}, {"SMALL", 4, 4, 0xFFFFFFFF}};
    const auto rows = writers::pack_sheet(pics, "T", 16, 8);
    auto colour = [&](const std::string& n) { return writers::sheet_colour(pics, n); };
    const auto flat = writers::paint_sheet(rows, 16, 8, colour);
    const auto rimmed = writers::paint_sheet(rows, 16, 8, colour, writers::SheetStyle::rimmed);
    EXPECT_EQ(flat[0], 0xFF204080u);
    EXPECT_EQ(rimmed[0], 0xFF102040u);           // the rim: half the colour
    EXPECT_EQ(rimmed[3 * 16 + 3], 0xFF204080u);  // inside
    EXPECT_EQ(rimmed[9], 0xFFFFFFFFu);           // under 8 × 8: no rim
    EXPECT_EQ(flat[7 * 16 + 15], 0u);            // no picture: clear
    EXPECT_THROW(writers::paint_sheet(rows, 12, 8, colour), std::runtime_error);
}
