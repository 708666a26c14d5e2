// The 2D layer on the real GL device: exact pixel coverage of quads, images
// of a kit-written set at their nominal size and stretched, a nine-part
// frame and a gradient line, each against a reference worked out here.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/data/GameSet.h"
#include "engine/EngineGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

using enginegl::height;
using enginegl::width;

// A 4 x 4 picture, rows top to bottom, all opaque.
std::vector<uint32_t> picture() {
    std::vector<uint32_t> px(16);
    for (int i = 0; i < 16; ++i)
        px[size_t(i)] = 0xFF000000u | uint32_t(i * 16) << 16 | uint32_t(255 - i * 8) << 8 | 0x40;
    return px;
}

class View2DGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        vga.init(device_manager.get_device());
        target_buf.attach_surface(device_manager.get_back_buffer());
        depth_buf.attach_surface(device_manager.get_depth_surface());
        ASSERT_EQ(target_buf.get_width(), width);
        ASSERT_EQ(layer.init(), 1);
        ASSERT_TRUE(layer.can_render());
    }
    void TearDown() override {
        set.free();
        game_set.deinit();
        layer.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        EngineGlTest::TearDown();
    }
    void clear() {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                           1.0f, 0);
    }
    // Writes the set and the picture texture, loads both.
    void load_kit_set() {
        std::vector<writers::ImageRow> rows = {{"PIC", "PICTEX", -1, -1, -1, -1, 0, 4, 4}};
        // Nine parts, one texel each of a 3 x 3 area, corners 2 x 2 nominal.
        for (int i = 0; i < 9; ++i)
            rows.push_back({"BOX" + std::to_string(i), "PICTEX", i % 3, i / 3, i % 3, i / 3, 0, 2, 2});
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface", {{"TEST", writers::make_image_table(rows)}}));
        dir.write("TEXTUREL/PICTEX.TGA", plat::make_tga(4, 4, picture(), true));
        game_set.init();
        set.load("TEST");
        texture = texture_array.get_texture("PICTEX", Texture::kind_2d);
        ASSERT_NE(texture, nullptr);
        ASSERT_TRUE(texture->is_ready());
    }
    // Every pixel of the frame against the reference; counts the mismatches.
    static int mismatches(const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
        int bad = 0;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i]) {
                if (bad < 5)
                    ADD_FAILURE() << "pixel " << i % width << "," << i / width << std::hex << " got "
                                  << got[i] << " want " << want[i];
                ++bad;
            }
        return bad;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    View2D layer;
    ImageSet set;
    Texture* texture = nullptr;
};

TEST_F(View2DGlTest, QuadsCoverExactlyTheirPixels) {
    struct Case {
        int16_t x1, y1, x2, y2;
    } cases[] = {
        {10, 20, 10, 20}, {0, 0, 0, 0}, {799, 599, 799, 599}, {101, 50, 103, 51}, {400, 300, 400, 305}};
    for (const Case& c : cases) {
        clear();
        ASSERT_EQ(layer.draw_quad(c.x1, c.y1, c.x2, c.y2, Color().set(255, 255, 255, 255), nullptr, 0, 0, 0,
                                  -1, -1, -1, -1, 0),
                  1);
        layer.render();
        std::vector<uint32_t> want(size_t(width) * height, 0);
        for (int y = c.y1; y <= c.y2; ++y)
            for (int x = c.x1; x <= c.x2; ++x) want[size_t(y) * width + size_t(x)] = 0xFFFFFF;
        EXPECT_EQ(mismatches(frame(), want), 0) << c.x1 << "," << c.y1;
    }
}

TEST_F(View2DGlTest, ImageAtItsNominalSizeAndStretched) {
    load_kit_set();
    const std::vector<uint32_t> texels = picture();
    const Color white = Color().set(255, 255, 255, 255);
    for (int scale : {1, 2, 3}) {
        clear();
        int16_t x2 = scale == 1 ? -1 : int16_t(100 + 4 * scale - 1),
                y2 = scale == 1 ? -1 : int16_t(60 + 4 * scale - 1);
        ASSERT_EQ(layer.draw_image(100, 60, "pic", &set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, y2), 1);
        layer.render();
        // Point sampling at each pixel centre; the right and bottom texture
        // coordinates are pulled in by half a texel.
        auto texel_at = [&](int i) {
            double t = (i + 0.5) / (4.0 * scale), u = t * (1.0 - 0.5 / 4);
            return int(std::floor(u * 4));
        };
        std::vector<uint32_t> want(size_t(width) * height, 0);
        for (int y = 0; y < 4 * scale; ++y)
            for (int x = 0; x < 4 * scale; ++x)
                want[size_t(60 + y) * width + size_t(100 + x)] =
                    texels[size_t(texel_at(y)) * 4 + size_t(texel_at(x))] & 0xFFFFFF;
        EXPECT_EQ(mismatches(frame(), want), 0) << "scale " << scale;
    }
    texture->release();
}

TEST_F(View2DGlTest, NinePartFrameFillsCornersEdgesAndCentre) {
    load_kit_set();
    const std::vector<uint32_t> texels = picture();
    clear();
    const int x1 = 200, y1 = 150, x2 = 209, y2 = 156;
    ASSERT_EQ(layer.draw_nine_part_frame(x1, y1, x2, y2, "BOX", &set, Color().set(255, 255, 255, 255)), 9);
    layer.render();
    std::vector<uint32_t> want(size_t(width) * height, 0);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            int column = x < x1 + 2 ? 0 : x > x2 - 2 ? 2 : 1;
            int row = y < y1 + 2 ? 0 : y > y2 - 2 ? 2 : 1;
            want[size_t(y) * width + size_t(x)] = texels[size_t(row) * 4 + size_t(column)] & 0xFFFFFF;
        }
    EXPECT_EQ(mismatches(frame(), want), 0);
    texture->release();
}

TEST_F(View2DGlTest, GradientLineCoversItsPixelsWithTheBlend) {
    struct Case {
        int16_t x1, y1, x2, y2;
    } cases[] = {{300, 200, 310, 200}, {50, 40, 50, 60}};
    for (const Case& c : cases) {
        clear();
        ASSERT_EQ(
            layer.draw_line(c.x1, c.y1, c.x2, c.y2, Color().set(255, 0, 0, 255), Color().set(0, 0, 255, 255)),
            1);
        layer.render();
        std::vector<uint32_t> got = frame();
        int n = std::max(c.x2 - c.x1, c.y2 - c.y1);
        int bad = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint32_t p = got[size_t(y) * width + size_t(x)];
                bool on = (c.y1 == c.y2 && y == c.y1 && x >= c.x1 && x <= c.x2) ||
                          (c.x1 == c.x2 && x == c.x1 && y >= c.y1 && y <= c.y2);
                if (!on) {
                    bad += p != 0;
                    continue;
                }
                // Red fades into blue; the end pixel is the end colour.
                int i = c.y1 == c.y2 ? x - c.x1 : y - c.y1;
                int blue = int(255.0 * i / n + 0.5), red = 255 - blue;
                int got_red = int(p >> 16), got_blue = int(p & 0xFF);
                if (std::abs(got_red - red) > 2 || std::abs(got_blue - blue) > 2 || (p & 0xFF00)) {
                    if (bad < 5) ADD_FAILURE() << "pixel " << x << "," << y << std::hex << " got " << p;
                    ++bad;
                }
            }
        EXPECT_EQ(bad, 0) << c.x1 << "," << c.y1;
    }
}

}  // namespace
