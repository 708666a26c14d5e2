// The kit's eight font textures, loaded as the game loads them: every code
// that code page 1252 shows has ink, every letter and digit ends in a clear
// column and row, and the help file holds the pop-up window's keys and an
// area entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/display/Vga.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Resource.h"
#include "platform/system/Path.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "ui/Font.h"
#include "ui/FontCover.h"
#include "ui/Help.h"
#include "writers/FontWriters.h"

namespace {

bool has_ink(Font& font, const FontGlyph& g) {
    gfx::Texture* t = static_cast<Texture2D*>(font.texture)->texture;
    gfx::LockedRect lr;
    if (t->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY) != gfx::OK) return false;
    bool ink = false;
    for (int y = g.y1; y <= g.y2; ++y)
        for (int x = g.x1; x <= g.x2; ++x) {
            const uint8_t* p = static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 2;
            ink = ink || p[0] || p[1];
        }
    t->unlock_rect(0);
    return ink;
}

class KitFontsTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample || !std::filesystem::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
        texture_array.init();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(sample);
        plat::forget_path_cache();
    }
    void TearDown() override {
        if (previous.empty()) return;
        texture_array.deinit();
        vga.deinit();
        std::filesystem::current_path(previous);
        plat::forget_path_cache();
        ManagerTest::TearDown();
    }
    std::filesystem::path previous;
};

// Bytes of code page 1252 that show nothing: delete, the unassigned ones and
// the no-break space.
bool shows_nothing(int code) {
    return code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D ||
           code == 0xA0;
}

TEST_F(KitFontsTest, EveryShownCodeHasInk) {
    for (const writers::FontGrid& grid : writers::game_font_grids()) {
        Font font;
        ASSERT_EQ(font.init(grid.name.c_str(), grid.cell_width, grid.cell_height, grid.cells_per_row, 33, 255,
                            1, 1, 0),
                  1);
        int missing = 0;
        for (int code = 33; code <= 255; ++code) {
            const FontGlyph* g = font.find_glyph(uint32_t(code));
            ASSERT_NE(g, nullptr);
            const bool empty = !has_ink(font, *g);
            if (empty != shows_nothing(code)) {
                ADD_FAILURE() << grid.name << ": code " << code << (empty ? " has no ink" : " has ink");
                if (++missing > 5) break;
            }
        }
        EXPECT_LE(font.max_width, grid.cell_width) << grid.name;
        EXPECT_GT(font.space_width, 1) << grid.name;
        // Room below the grid for cached glyphs.
        EXPECT_LT(font.cache_y, grid.height) << grid.name;
        font.deinit();
    }
}

// A quad samples its last column and row a quarter texel short of their far
// edge, so every inked texel of a letter or digit must lie inside the glyph's
// box with a clear column right of it and a clear row below.
TEST_F(KitFontsTest, EveryLetterAndDigitEndsInAClearColumnAndRow) {
    const std::string codes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (const writers::FontGrid& grid : writers::game_font_grids()) {
        Font font;
        ASSERT_EQ(font.init(grid.name.c_str(), grid.cell_width, grid.cell_height, grid.cells_per_row, 33, 255,
                            1, 1, 0),
                  1);
        const std::vector<bool> cover = fonttest::texel_cover(font);
        ASSERT_EQ(cover.size(), size_t(grid.width) * size_t(grid.height));
        auto cover_at = [&](int x, int y) { return bool(cover[size_t(y) * size_t(grid.width) + size_t(x)]); };
        int bad = 0;
        for (char c : codes) {
            const FontGlyph* g = font.find_glyph(uint8_t(c));
            ASSERT_NE(g, nullptr);
            bool edge_clear = true, inside_ink = false;
            for (int y = g->y1; y <= g->y2; ++y) edge_clear = edge_clear && !cover_at(g->x2, y);
            for (int x = g->x1; x <= g->x2; ++x) edge_clear = edge_clear && !cover_at(x, g->y2);
            for (int y = g->y1; y < g->y2; ++y)
                for (int x = g->x1; x < g->x2; ++x) inside_ink = inside_ink || cover_at(x, y);
            if ((!edge_clear || !inside_ink) && ++bad <= 3)
                ADD_FAILURE() << grid.name << ": '" << c << "'"
                              << (edge_clear ? " has no ink" : " is inked to its edge");
        }
        font.deinit();
    }
}

TEST_F(KitFontsTest, HelpFileHoldsThePopUpAndOptionsWindowKeysAndAnArea) {
    Help h;
    h.load("HELP.RES");
    for (const char* key : {"okD", "cancelD", "PopUpOk", "PopUpCan",
                            // the game options window's
                            "CloseInt", "DrawDist", "Brightne", "Filter", "flycam", "MinExtRe", "SoundVol",
                            "MusicVol", "ScrollSp", "ContextH", "deleteDN", "LoadFile", "SaveNew", "SaveFile",
                            "CompCol", "CampChap", "GameDate", "SaveDate", "GAMEFNAM"}) {
        const HelpEntry* e = h.find(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_NE(e->title[0], 0) << key;
    }
    int areas = 0;
    for (int i = 0; i < h.get_entry_count(); ++i) areas += h.get_entry(i)->key[0] == 0;
    EXPECT_EQ(areas, 1);
}

}  // namespace
