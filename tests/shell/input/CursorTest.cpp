#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/Mem.h"
#include "platform/input/Cursor.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "support/TempFolder.h"
#include "writers/DataWriters.h"
#include "writers/MouseCursorData.h"

namespace {

using cursor_data::Shape;

// Records what the cursor asks of the device.
class RecordingDevice : public CursorDevice {
  public:
    bool has_color_cursor() const override { return color; }
    void set_cursor_properties(int32_t hx, int32_t hy, const uint32_t* argb) override {
        ++properties;
        hot_x = hx;
        hot_y = hy;
        std::memcpy(image, argb, sizeof image);
    }
    void set_cursor_position(int32_t px, int32_t py) override {
        x = px;
        y = py;
    }
    void show_device_cursor(bool show) override { shown = show; }

    bool color = false;
    int properties = 0;
    int32_t hot_x = -1, hot_y = -1, x = -1, y = -1;
    bool shown = false;
    uint32_t image[32 * 32] = {};
};

Shape solid(int w, int h, int hot_x, int hot_y, uint8_t index) {
    return cursor_data::paint(w, h, hot_x, hot_y, [index](int, int) { return index; });
}

// Index 200 at the rightmost column and bottom row marks where a large shape is clipped.
Shape large_shape() {
    return cursor_data::paint(40, 36, 2, 2,
                              [](int x, int y) -> uint8_t { return x == 31 || y == 31 ? 200 : 3; });
}

class Cursor : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        mouse_cursor.set_device(&device);
    }
    void TearDown() override {
        mouse_cursor.deinit();
        mouse_cursor.hidden = 0;
        mouse_cursor.set_device(nullptr);
        TempFolder::TearDown();
    }
    void write(const std::vector<Shape>& shapes) {
        cursor_data::Files f = cursor_data::make_files(shapes, {}, cursor_data::sample_palette());
        put("RESOURCE/CURSOR.RES", f.table);
        put("RESOURCE/I_CURSOR.RES", f.items);
        put("RESOURCE/PAL_STD.RES", f.palette);
    }
    void start(const std::vector<Shape>& shapes) {
        write(shapes);
        mouse_cursor.init(1);
    }
    RecordingDevice device;
};

TEST_F(Cursor, SampleShapesLoadWithTheirHotSpots) {
    cursor_data::Files f = cursor_data::sample_files();
    EXPECT_EQ(f.palette.size(), 776u);
    put("RESOURCE/CURSOR.RES", f.table);
    put("RESOURCE/I_CURSOR.RES", f.items);
    put("RESOURCE/PAL_STD.RES", f.palette);
    mouse_cursor.init(1);
    ASSERT_EQ(mouse_cursor.shape_count, 8);
    for (int i = 0; i < 8; ++i) {
        const CursorShape& s = mouse_cursor.shapes[i];
        ASSERT_NE(s.bitmap, nullptr) << i;
        EXPECT_LE(s.bitmap->get_width(), 32);
        EXPECT_LE(s.bitmap->get_height(), 32);
    }
    EXPECT_EQ(mouse_cursor.shapes[0].hot_x, 0);
    EXPECT_EQ(mouse_cursor.shapes[7].hot_x, 8);
    EXPECT_EQ(mouse_cursor.shapes[7].hot_y, 12);
    EXPECT_EQ(mouse_cursor.get_palette()[15], 0xFFFFFFFFu);
    EXPECT_EQ(mouse_cursor.get_palette()[0], 0xFF000000u);
}

TEST_F(Cursor, ShapeIsDrawnAtTheOriginOfAClearedSurface) {
    Shape keyed =
        cursor_data::paint(3, 2, 0, 0, [](int x, int y) { return uint8_t(x == 1 && y == 0 ? 0xFF : 12); });
    start({keyed, solid(32, 32, 0, 0, 14)});
    mouse_cursor.set_shape(2);
    mouse_cursor.set_shape(1);
    EXPECT_EQ(device.image[0], 0xFFFF5555u);
    EXPECT_EQ(device.image[1], 0u) << "index 0xFF stays clear";
    EXPECT_EQ(device.image[32 + 2], 0xFFFF5555u);
    EXPECT_EQ(device.image[3], 0u) << "the previous shape was cleared";
    EXPECT_EQ(device.image[2 * 32], 0u);
    EXPECT_EQ(mouse_cursor.width, 3);
    EXPECT_EQ(mouse_cursor.height, 2);
    EXPECT_EQ(mouse_cursor.current_shape, 1);
    EXPECT_TRUE(device.shown);
}

TEST_F(Cursor, ChangingTheHotSpotKeepsItsScreenPoint) {
    start({solid(32, 32, 0, 0, 15), solid(32, 32, 16, 16, 15)});
    mouse_cursor.set_shape(1);
    mouse_cursor.move(100, 80);
    EXPECT_EQ(mouse_cursor.left, 100);
    mouse_cursor.set_shape(2);
    EXPECT_EQ(mouse_cursor.left, 84);
    EXPECT_EQ(mouse_cursor.top, 64);
    EXPECT_EQ(mouse_cursor.right, 115);
    EXPECT_EQ(mouse_cursor.bottom, 95);
    EXPECT_EQ(device.hot_x, 16);
    EXPECT_EQ(device.x, 100);
    EXPECT_EQ(device.y, 80);
    mouse_cursor.move(200, 150);
    EXPECT_EQ(mouse_cursor.left, 184);
    EXPECT_EQ(mouse_cursor.top, 134);
}

TEST_F(Cursor, ShapeNumbersOutsideTheTableAreRefused) {
    start({solid(4, 4, 1, 1, 15), solid(4, 4, 2, 2, 15)});
    mouse_cursor.set_shape(2);
    int drawn = device.properties;
    for (int n : {0, 3, 1000, -1, -2}) {
        mouse_cursor.set_shape(n);
        EXPECT_EQ(mouse_cursor.current_shape, 2) << n;
    }
    EXPECT_EQ(device.properties, drawn);
    // The custom shape, once there is one.
    auto* custom = Bitmap::alloc(2, 2);
    std::memset(custom->get_pixel_ptr(0, 0), 9, 4);
    mouse_cursor.set_custom(custom, 1, 1);
    mouse_cursor.set_shape(-1);
    EXPECT_EQ(mouse_cursor.current_shape, -1);
    EXPECT_EQ(device.image[33], 0xFF5555FFu);
    mouse_cursor.set_custom(nullptr, 0, 0);  // no custom shape: shown one stays, nothing drawn
    mem_del(custom);
}

TEST_F(Cursor, LargeBitmapsAreClippedToTheSurface) {
    start({large_shape()});
    mouse_cursor.set_shape(1);
    EXPECT_EQ(mouse_cursor.width, 40);
    EXPECT_EQ(mouse_cursor.right - mouse_cursor.left, 39);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(device.image[i * 32 + 31], mouse_cursor.get_palette()[200]) << i;
        EXPECT_EQ(device.image[31 * 32 + i], mouse_cursor.get_palette()[200]) << i;
    }
    EXPECT_EQ(device.image[0], mouse_cursor.get_palette()[3]);
    EXPECT_EQ(mouse_cursor.get_palette()[1], 0xFF000000u) << "the palette behind the surface is intact";
}

TEST_F(Cursor, DamagedBitmapsAreRefusedAndTheRestLoads) {
    Shape short_pixels = solid(10, 10, 0, 0, 15);
    short_pixels.pixels.resize(50);  // the item ends half way
    Shape negative = solid(0, 0, 0, 0, 15);
    negative.width = -3;
    ::testing::internal::CaptureStderr();
    start({short_pixels, solid(5, 5, 0, 0, 15), negative});
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Cursor shape 1 in RESOURCE\\I_CURSOR.RES has a damaged bitmap"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Cursor shape 3"), std::string::npos) << out;
    EXPECT_EQ(mouse_cursor.shapes[0].bitmap, nullptr);
    EXPECT_NE(mouse_cursor.shapes[1].bitmap, nullptr);
    mouse_cursor.set_shape(1);
    EXPECT_EQ(mouse_cursor.current_shape, 0);
    mouse_cursor.set_shape(2);
    EXPECT_EQ(mouse_cursor.current_shape, 2);
}

TEST_F(Cursor, ShortPaletteIsFatal) {
    write({solid(4, 4, 0, 0, 15)});
    put("RESOURCE/PAL_STD.RES", writers::Bytes(300, 1));
    EXPECT_EXIT(mouse_cursor.init(1), ::testing::ExitedWithCode(254), "Damaged palette file");
}

TEST_F(Cursor, SelectShapeOfTheCurrentNumberDrawsNothing) {
    start({solid(4, 4, 0, 0, 15), solid(4, 4, 0, 0, 12)});
    mouse_cursor.select_shape(1);
    EXPECT_EQ(device.properties, 1);
    mouse_cursor.select_shape(1);
    EXPECT_EQ(device.properties, 1);
    mouse_cursor.select_shape(2);
    EXPECT_EQ(device.properties, 2);
    mouse_cursor.select_shape(0);
    EXPECT_EQ(mouse_cursor.current_shape, 0);
    EXPECT_EQ(device.properties, 2) << "clearing leaves the device alone";
    mouse_cursor.move(10, 10);  // no bitmap: nothing moves
    EXPECT_NE(device.x, 10);
}

bool busy = false;
bool game_busy() {
    return busy;
}

TEST_F(Cursor, HideAndShowThroughTheInputObject) {
    start({solid(8, 8, 2, 3, 15)});
    mouse_cursor.set_shape(1);
    Mouse m;
    m.reset_bounds();
    m.set_position(50, 60, 0);
    m.hide_cursor();
    EXPECT_EQ(mouse_cursor.hidden, 1);
    EXPECT_FALSE(device.shown);
    mouse_cursor.move(70, 70);
    EXPECT_FALSE(device.shown) << "a hidden cursor stays off while it moves";

    m.set_busy_test(game_busy);
    busy = true;
    m.show_cursor();
    EXPECT_FALSE(device.shown) << "the game is busy";
    busy = false;
    m.show_cursor();
    EXPECT_TRUE(device.shown);
    EXPECT_EQ(device.x, 50);
    EXPECT_EQ(device.y, 60);
    MouseOrigin saved;
    m.set_origin(10, 20, &saved);
    m.set_position(0, 0, 0);
    EXPECT_EQ(device.x, 10) << "the cursor is drawn at the position plus the origin";
    EXPECT_EQ(device.y, 20);
}

TEST_F(Cursor, SystemCursorBalanceIsUndoneAtDeinit) {
    int before = plat::show_cursor(true) - 1;
    plat::show_cursor(false);
    start({solid(4, 4, 0, 0, 15)});
    EXPECT_LT(plat::show_cursor(true) - 1, 0) << "the overlay hides the system cursor";
    plat::show_cursor(false);
    mouse_cursor.deinit();
    EXPECT_EQ(plat::show_cursor(true) - 1, before);
    plat::show_cursor(false);

    device.color = true;
    mouse_cursor.init(1);
    EXPECT_GE(plat::show_cursor(true) - 1, 0) << "a colour device cursor shows it";
    plat::show_cursor(false);
    mouse_cursor.deinit();
    EXPECT_EQ(plat::show_cursor(true) - 1, before);
    plat::show_cursor(false);
}

TEST_F(Cursor, OverlapsCountsTouchingEdges) {
    start({solid(10, 10, 0, 0, 15)});
    mouse_cursor.set_shape(1);
    mouse_cursor.move(100, 100);  // 100..109
    struct Case {
        int l, t, r, b;
        bool overlaps;
    } cases[] = {{109, 109, 120, 120, true},
                 {110, 100, 120, 120, false},
                 {0, 0, 100, 100, true},
                 {0, 0, 99, 200, false},
                 {102, 0, 104, 300, true}};
    for (const Case& c : cases) EXPECT_EQ(mouse_cursor.overlaps(c.l, c.t, c.r, c.b), c.overlaps) << c.l;
}

TEST_F(Cursor, ClipLimitsPositionsAndTracksTheirExtent) {
    start({solid(4, 4, 0, 0, 15)});
    mouse_cursor.set_shape(1);
    mouse_cursor.set_clip_rect(10, 10, 50, 50);
    mouse_cursor.enable_clip(true);
    mouse_cursor.move(5, 70);
    EXPECT_EQ(device.x, 10);
    EXPECT_EQ(device.y, 50);
    mouse_cursor.enable_clip(false);
    mouse_cursor.move(5, 70);
    EXPECT_EQ(device.x, 5);
}

TEST(CursorOverlay, DrawsOpaquePixelsAroundTheHotSpotWithinTheFrame) {
    CursorOverlay o;
    uint32_t image[32 * 32] = {};
    image[0] = 0xFF112233u;
    image[1] = 0x00FFFFFFu;  // transparent
    image[31 * 32 + 31] = 0xFF445566u;
    o.set_cursor_properties(1, 1, image);
    o.set_cursor_position(1, 1);
    uint32_t frame[20 * 10];
    std::fill(std::begin(frame), std::end(frame), 7u);
    o.draw(frame, 20, 10, 20);
    EXPECT_EQ(frame[0], 7u) << "not shown yet";
    o.show_device_cursor(true);
    o.draw(frame, 20, 10, 20);
    EXPECT_EQ(frame[0], 0xFF112233u);
    EXPECT_EQ(frame[1], 7u);
    o.set_cursor_position(-10, -20);  // off the frame: nothing is written outside it
    o.draw(frame, 20, 10, 20);
}

}  // namespace
