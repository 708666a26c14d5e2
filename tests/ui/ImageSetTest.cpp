// Image sets read from the interface data set, and the layer's drawing of
// their pictures (by name, offsets, rotation, nine-part frames, fades).
#include <gtest/gtest.h>

#include "Layer2DFixture.h"
#include "core/data/GameSet.h"
#include "ui/ImageSet.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"

using namespace layertest;
using writers::ImageRow;

namespace {

const std::vector<ImageRow> menu_rows = {
    {"Button", "MENUTEX", 0, 0, 31, 15, 0, 32, 16}, {"WHOLE", "MENUTEX", -1, -1, -1, -1, 0, 64, 32},
    {"TURNED", "MENUTEX", 8, 4, 23, 11, 1, 8, 16},  {"MISSING", "NOTCACHED", 0, 0, 7, 7, 0, 8, 8},
    {"BOX0", "MENUTEX", 0, 0, 3, 3, 0, 4, 4},       {"BOX2", "MENUTEX", 0, 0, 3, 3, 0, 5, 4},
    {"BOX6", "MENUTEX", 0, 0, 3, 3, 0, 4, 6},       {"BOX8", "MENUTEX", 0, 0, 3, 3, 0, 5, 6},
};

writers::Bytes odd_table() {
    // Texts with inner and trailing blanks, blank numbers.
    writers::DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXTURE", 'C', 32);
    for (const char* f : {"X1", "Y1", "X2", "Y2"}) w.field(f, 'C', 4);
    w.field("ROTATION", 'C', 1).field("WIDTH", 'C', 4).field("HEIGHT", 'C', 4);
    w.row({"a  b", "TEX   NAME  ", "", "  12", "", "-1", "", "", "  7"});
    return w.bytes();
}

class ImageSetTest : public Layer2DTest {
  protected:
    void SetUp() override {
        Layer2DTest::SetUp();
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"MENU", writers::make_image_table(menu_rows)},
                                          {"SECOND", writers::make_image_table({menu_rows[0]})},
                                          {"ODD", odd_table()}}));
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "Standard", {{"OTHER", odd_table()}}));
        game_set.init();
    }
    void TearDown() override {
        set.free();
        game_set.deinit();
        Layer2DTest::TearDown();
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    ImageSet set;
};

TEST_F(ImageSetTest, LoadReadsEveryRecordAndFindsWithoutCase) {
    EXPECT_FALSE(set.is_loaded());
    EXPECT_EQ(set.find("Button"), nullptr);
    set.load("MENU");
    ASSERT_TRUE(set.is_loaded());
    ASSERT_EQ(set.get_count(), int(menu_rows.size()));
    const ImageEntry* e = set.find("bUTTON");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, set.get_entry(1));
    EXPECT_STREQ(e->texture_file, "MENUTEX");
    EXPECT_EQ(e->x2, 31);
    EXPECT_EQ(e->y2, 15);
    EXPECT_EQ(e->width, 32);
    EXPECT_EQ(set.get_entry(3)->rotation, 1);
    EXPECT_EQ(set.get_entry(2)->x1, -1);
    EXPECT_EQ(set.find("BUTTONS"), nullptr);
    EXPECT_EQ(set.find(nullptr), nullptr);

    // Loading again frees the first copy.
    set.load("SECOND");
    EXPECT_EQ(set.get_count(), 1);
    set.free();
    EXPECT_FALSE(set.is_loaded());
    EXPECT_EQ(set.get_count(), 0);
}

TEST_F(ImageSetTest, TextsAreTrimmedAndSqueezedBlankNumbersAreZero) {
    set.load("ODD");
    ASSERT_EQ(set.get_count(), 1);
    const ImageEntry* e = set.get_entry(1);
    EXPECT_STREQ(e->name, "a b");
    EXPECT_STREQ(e->texture_file, "TEX NAME");
    EXPECT_EQ(e->x1, 0);
    EXPECT_EQ(e->y1, 12);
    EXPECT_EQ(e->x2, 0);
    EXPECT_EQ(e->y2, -1);
    EXPECT_EQ(e->rotation, 0);
    EXPECT_EQ(e->width, 0);
    EXPECT_EQ(e->height, 7);
}

TEST_F(ImageSetTest, TheCallersOpenDataSetStaysOpen) {
    int standard = game_set.find_set("STD");
    game_set.open_set(standard);
    set.load("MENU");
    EXPECT_TRUE(game_set.is_set_open());
    EXPECT_EQ(game_set.get_current_set(), standard);
    EXPECT_EQ(game_set.open_table("OTHER")->get_rec_count(), 1);
    // With the interface set open it stays open.
    game_set.close_set();
    game_set.open_set(game_set.find_set("INTERFAC"));
    set.load("SECOND");
    EXPECT_EQ(game_set.get_current_set(), game_set.find_set("INTERFAC"));
}

TEST_F(ImageSetTest, ShortRecordsLoadNoPictures) {
    dir.write(
        "RESOURCE/INTERFAC.SET",
        writers::make_data_set("INTERFAC", "Interface",
                               {{"SHORT", writers::DbfWriter().field("NAME", 'C', 8).row({"X"}).bytes()}}));
    game_set.init();
    set.load("SHORT");
    EXPECT_TRUE(set.is_loaded());
    EXPECT_EQ(set.get_count(), 0);
    EXPECT_EQ(set.find("X"), nullptr);
}

TEST_F(ImageSetTest, ImagesDrawOnlyWhenNamedAndCached) {
    Texture2D* t = make_texture("MENUTEX", 64, 32);
    set.load("MENU");
    Color white = Color().set(255, 255, 255, 255);
    EXPECT_EQ(layer.draw_image(0, 0, "NOSUCH", &set, white), 0);
    EXPECT_EQ(layer.draw_image(0, 0, "MISSING", &set, white), 0);
    EXPECT_EQ(layer.draw_image(0, 0, nullptr, &set, white), 0);
    ImageSet empty;
    EXPECT_EQ(layer.draw_image(0, 0, "BUTTON", &empty, white), 0);
    EXPECT_EQ(mesh().get_vertex_count(), 0);

    struct Case {
        const char* name;
        int16_t offsets[4];
        int added_rotation;
        int16_t x2, y2;
        float want_right, want_bottom;  // pixel edges
        float lu, tv, ru, bv;
    } cases[] = {
        {"button",
         {-1, -1, -1, -1},
         0,
         -1,
         -1,
         31.5f,
         15.5f,
         0,
         0,
         32 / 64.f - .5f / 64,
         16 / 32.f - .5f / 32},
        // -1 edges cover the texture to its right and bottom.
        {"WHOLE", {-1, -1, -1, -1}, 0, -1, -1, 63.5f, 31.5f, 0, 0, 1 - .5f / 64, 1 - .5f / 32},
        // Offsets pick a part: x1 + 4, x2 = x1 + 9.
        {"BUTTON",
         {4, 2, 9, -1},
         0,
         -1,
         -1,
         5.5f,
         13.5f,
         4 / 64.f,
         2 / 32.f,
         10 / 64.f - .5f / 64,
         16 / 32.f - .5f / 32},
        // Stretched to an explicit edge.
        {"BUTTON",
         {-1, -1, -1, -1},
         0,
         99,
         49,
         99.5f,
         49.5f,
         0,
         0,
         32 / 64.f - .5f / 64,
         16 / 32.f - .5f / 32},
    };
    for (const Case& c : cases) {
        layer.reset_quads();
        ASSERT_EQ(layer.draw_image(0, 0, c.name, &set, white, 0, 0, 0, c.offsets[0], c.offsets[1],
                                   c.offsets[2], c.offsets[3], c.added_rotation, c.x2, c.y2),
                  1)
            << c.name;
        EXPECT_FLOAT_EQ(vertex(2)->x, c.want_right - 320) << c.name;
        EXPECT_FLOAT_EQ(vertex(2)->y, c.want_bottom - 240) << c.name;
        EXPECT_FLOAT_EQ(vertex(0)->u, c.lu) << c.name;
        EXPECT_FLOAT_EQ(vertex(0)->v, c.tv) << c.name;
        EXPECT_FLOAT_EQ(vertex(2)->u, c.ru) << c.name;
        EXPECT_FLOAT_EQ(vertex(2)->v, c.bv) << c.name;
    }
    // The entry's rotation plus the added one: 1 + 1 keeps 16 x 8 upright,
    // and the corners start two places on.
    layer.reset_quads();
    ASSERT_EQ(layer.draw_image(0, 0, "TURNED", &set, white, 0, 0, 0, -1, -1, -1, -1, 0), 1);
    EXPECT_FLOAT_EQ(vertex(2)->x, 7.5f - 320);
    EXPECT_FLOAT_EQ(vertex(2)->y, 15.5f - 240);
    layer.reset_quads();
    ASSERT_EQ(layer.draw_image(0, 0, "TURNED", &set, white, 0, 0, 0, -1, -1, -1, -1, 1), 1);
    EXPECT_FLOAT_EQ(vertex(2)->x, 15.5f - 320);
    EXPECT_FLOAT_EQ(vertex(0)->u, 24 / 64.f - .5f / 64);
    EXPECT_FLOAT_EQ(vertex(0)->v, 12 / 32.f - .5f / 32);
    layer.reset_quads();
    t->release();
}

TEST_F(ImageSetTest, NinePartFrameOfFourCornersDrawsFourParts) {
    Texture2D* t = make_texture("MENUTEX", 64, 32);
    set.load("MENU");
    Color white = Color().set(255, 255, 255, 255);
    EXPECT_EQ(layer.draw_nine_part_frame(10, 10, 59, 39, "NONE", &set, white), 0);
    EXPECT_EQ(layer.draw_nine_part_frame(10, 10, 59, 39, nullptr, &set, white), 0);
    ASSERT_EQ(layer.draw_nine_part_frame(10, 10, 59, 39, "box", &set, white), 4);
    // Corners by nominal size: 4 x 4 at the top left, 5 x 6 at the bottom right.
    const float want[4][4] = {{10, 10, 13, 13}, {55, 10, 59, 13}, {10, 34, 13, 39}, {55, 34, 59, 39}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_FLOAT_EQ(vertex(4 * q)->x, want[q][0] - 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q)->y, want[q][1] - 0.5f - 240) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q + 2)->x, want[q][2] + 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q + 2)->y, want[q][3] + 0.5f - 240) << q;
    }
    layer.reset_quads();
    t->release();
}

TEST_F(ImageSetTest, FadesAndSlidesFollowTheClock) {
    Texture2D* t = make_texture("MENUTEX", 64, 32);
    set.load("MENU");
    Color white = Color().set(255, 255, 255, 200);
    // Each value is truncated once, after the step is added to its start:
    // fade-out 255 - 63.75 gives 191, a slide from 100 by -25.5 gives 74.
    struct Case {
        uint32_t now;
        uint32_t alpha_in, alpha_out;
        float slide_x, slide_y, stretch_x2;
    } cases[] = {
        {1000, 0x00, 0xFF, 100, -100, 131}, {1250, 63, 191, 74, -74, 105},
        {1500, 127, 127, 49, -49, 80},      {2000, 0xFF, 0x00, -2, 2, 29},
        {9000, 0xFF, 0x00, -2, 2, 29},      {999, 0xFF, 0x00, -2, 2, 29},  // wrapped: long ago
    };
    for (const Case& c : cases) {
        fake_now = c.now;
        layer.reset_quads();
        layer.draw_image_fade_in(1000, 1000, 0, 0, "BUTTON", &set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, -1,
                                 0);
        layer.draw_image_fade_out(1000, 1000, 0, 0, "BUTTON", &set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, -1,
                                  0);
        layer.draw_image_slide(1000, 1000, 100, -100, -2, 2, "BUTTON", &set, white, 0, 0, 0, -1, -1, -1, -1,
                               0, -1, -1);
        layer.draw_image_stretch(1000, 1000, 131, 29, 0, 0, "BUTTON", &set, white, 0, 0, 0, -1, -1, -1, -1,
                                 0);
        ASSERT_EQ(mesh().get_vertex_count(), 16) << c.now;
        EXPECT_EQ(vertex(0)->colour >> 24, c.alpha_in) << c.now;
        EXPECT_EQ(vertex(4)->colour >> 24, c.alpha_out) << c.now;
        EXPECT_FLOAT_EQ(vertex(8)->x, c.slide_x - 0.5f - 320) << c.now;
        EXPECT_FLOAT_EQ(vertex(8)->y, c.slide_y - 0.5f - 240) << c.now;
        EXPECT_FLOAT_EQ(vertex(14)->x, c.stretch_x2 + 0.5f - 320) << c.now;
    }
    // A nine-part fade draws the frame.
    layer.reset_quads();
    fake_now = 5000;
    EXPECT_EQ(
        layer.draw_image_fade_in(0, 10, 10, 10, "BOX", &set, white, 0, 0, 0, -1, -1, -1, -1, 0, 59, 39, 1),
        4);
    layer.reset_quads();
    t->release();
}

}  // namespace
