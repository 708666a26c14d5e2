// Kit fonts on the real GL device: a line drawn with draw_text shows the
// glyphs' covered texels pixel for pixel, a cut line ends in "...", and every
// letter and digit of each kit font shows all of its ink.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture2D.h"
#include "platform/gfx/Resource.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "ui/Font.h"
#include "ui/FontCover.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "writers/FontWriters.h"

namespace {

using enginegl::height;
using enginegl::width;

class FontGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        start_2d_layer();
        if (HasFatalFailure()) return;
        const writers::FontGrid& grid = writers::game_font_grids()[0];
        writers::FontTexels texels;
        ASSERT_TRUE(
            writers::render_font_grid(grid, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &texels));
        dir.write("INT6X4/" + grid.name + ".dds", writers::make_font_dds(texels));
        ASSERT_EQ(font.init(grid.name.c_str(), grid.cell_width, grid.cell_height, grid.cells_per_row, 33, 255,
                            1, 1, 0),
                  1);
        ink = fonttest::texel_cover(font);
        ASSERT_EQ(ink.size(), size_t(grid.width) * size_t(grid.height));
        texture_width = grid.width;
    }
    void TearDown() override {
        font.deinit();
        stop_2d_layer();
        EngineGlTest::TearDown();
    }
    void clear() {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                           1.0f, 0);
    }
    // Paints a text as the glyph table says: each glyph's texels at the pen,
    // blanks the space width, every character followed by the spacing.
    int paint(std::vector<uint32_t>& px, int x, int y, const std::string& text) {
        for (char c : text) {
            const uint32_t code = uint8_t(c);
            const FontGlyph* g = code == ' ' ? nullptr : font.find_glyph(code);
            if (!g) {
                x += font.space_width + font.letter_spacing;
                continue;
            }
            for (int j = 0; j < g->height; ++j)
                for (int i = 0; i < g->width; ++i)
                    if (ink[size_t(g->y1 + j) * texture_width + size_t(g->x1 + i)])
                        px[size_t(y + g->top + j) * width + size_t(x + i)] = 0xFFFFFF;
            x += g->width + font.letter_spacing;
        }
        return x;
    }
    int advance(char c) {
        const FontGlyph* g = c == ' ' ? nullptr : font.find_glyph(uint8_t(c));
        return g ? g->width : font.space_width;
    }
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
    Font font;
    std::vector<bool> ink;
    int texture_width = 0;
};

TEST_F(FontGlTest, DrawnLineMatchesTheGlyphTexels) {
    const Color white = Color().set(255, 255, 255, 255);
    const std::string text = "Zelmora: 12 tables, caf\xE9 & g\xE2teaux!";
    clear();
    font.draw_text(10, 20, text.c_str(), white, -1, 0, 1, 2, 0);
    view_2d.render();
    std::vector<uint32_t> want(size_t(width) * height, 0);
    paint(want, 10, 20, text);
    EXPECT_EQ(mismatches(frame(), want), 0);
}

TEST_F(FontGlTest, CutLineEndsInDots) {
    const Color white = Color().set(255, 255, 255, 255);
    const std::string text = "A line far too long for its clip";
    const int x = 30, y = 40, clip = 130;
    clear();
    font.draw_text(x, y, text.c_str(), white, clip, 0, 1, 2, 0);
    view_2d.render();
    // The characters that end before the limit, then the dots.
    const int limit = clip - 3 * (advance('.') + font.letter_spacing);
    std::string shown;
    int pen = x;
    for (char c : text) {
        if (pen + advance(c) - 1 > limit) break;
        shown += c;
        pen += advance(c) + font.letter_spacing;
    }
    ASSERT_LT(shown.size(), text.size());
    std::vector<uint32_t> want(size_t(width) * height, 0);
    const int end = paint(want, x, y, shown + "...");
    EXPECT_GT(end, limit);
    EXPECT_EQ(mismatches(frame(), want), 0);
}

TEST_F(FontGlTest, EveryLetterAndDigitOfEachKitFontShowsAllItsInk) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !std::filesystem::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    const Color white = Color().set(255, 255, 255, 255);
    const std::string codes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (const writers::FontGrid& grid : writers::game_font_grids()) {
        const std::string file = "INT6X4/" + grid.name + ".dds";
        std::filesystem::copy_file(std::filesystem::path(sample) / file, file,
                                   std::filesystem::copy_options::overwrite_existing);
        Font kit;
        ASSERT_EQ(kit.init(grid.name.c_str(), grid.cell_width, grid.cell_height, grid.cells_per_row, 33, 255,
                           1, 1, 0),
                  1);
        const std::vector<bool> cover = fonttest::texel_cover(kit);
        ASSERT_EQ(cover.size(), size_t(grid.width) * size_t(grid.height));
        auto covered = [&](int x, int y) { return bool(cover[size_t(y) * size_t(grid.width) + size_t(x)]); };
        // The left and the right half of the screen.
        int bad = 0;
        for (const int x : {40, 613}) {
            clear();
            int pen = x, row = 20;
            for (char c : codes) {
                const FontGlyph* g = kit.find_glyph(uint8_t(c));
                ASSERT_NE(g, nullptr);
                if (pen + g->width > x + 160) pen = x, row += grid.cell_height + 4;
                kit.draw_text(pen, row, std::string(1, c).c_str(), white, -1, 0, 1, 2, 0);
                pen += g->width + 3;
            }
            view_2d.render();
            const std::vector<uint32_t> got = frame();
            pen = x, row = 20;
            for (char c : codes) {
                const FontGlyph* g = kit.find_glyph(uint8_t(c));
                if (pen + g->width > x + 160) pen = x, row += grid.cell_height + 4;
                int wrong = 0;
                for (int j = 0; j < g->height; ++j)
                    for (int i = 0; i < g->width; ++i) {
                        const bool lit = got[size_t(row + g->top + j) * width + size_t(pen + i)] != 0;
                        wrong += lit != covered(g->x1 + i, g->y1 + j);
                    }
                if (wrong && ++bad <= 5)
                    ADD_FAILURE() << grid.name << ": '" << c << "' at x " << pen << ": " << wrong
                                  << " pixels";
                pen += g->width + 3;
            }
        }
        kit.deinit();
    }
}

}  // namespace
