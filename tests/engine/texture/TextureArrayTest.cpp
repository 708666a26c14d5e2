// The texture cache: references and ageing, the folder search over a tree
// spelt in mixed case on disk, alpha kinds by file kind, damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "TextureFixture.h"
#include "engine/texture/CubeTexture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Device.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

using namespace test_support;

namespace {

std::vector<uint32_t> solid(uint32_t w, uint32_t h, uint32_t argb) {
    return std::vector<uint32_t>(size_t(w) * h, argb);
}

std::vector<uint8_t> dxt1_file(uint32_t edge) {
    std::vector<std::vector<uint8_t>> levels;
    uint32_t n = gfx::full_level_count(edge, edge);
    for (uint32_t l = 0; l < n; ++l) {
        uint32_t e = std::max(1u, edge >> l), blocks = std::max(1u, (e + 3) / 4);
        std::vector<uint8_t> level;
        for (uint32_t b = 0; b < blocks * blocks; ++b) {
            auto blk = plat::dxt1_block(0xF800, 0x001F, 0);
            level.insert(level.end(), blk.begin(), blk.end());
        }
        levels.push_back(level);
    }
    return plat::make_dds(edge, edge, n, plat::dds_four_cc("DXT1"), false, levels);
}

std::vector<uint8_t> rgb_dds(const plat::DdsPixelFormat& pf, uint32_t bytes_per_pixel, uint8_t fill) {
    return plat::make_dds(2, 2, 1, pf, false, {std::vector<uint8_t>(4 * bytes_per_pixel, fill)});
}

class TextureArrayTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        // Folders spelt in other cases than the search asks for.
        dir.write("int8x6/Panel.tga", plat::make_tga(4, 4, solid(4, 4, 0xFF102030), false));
        dir.write("Texture/dxt1/Wall.DDS", dxt1_file(8));
        dir.write("Texture/wall.tga", plat::make_tga(8, 8, solid(8, 8, 0xFF00FF00), false));
        dir.write("Texture/Brick.bmp", plat::make_bmp24(4, 2, solid(4, 2, 0xFFAA5500)));
        dir.write("UserData/Floor_T/Tiles.BMP", plat::make_bmp24(2, 2, solid(2, 2, 0xFF000000)));
        dir.write("Texture/Sky.tga", plat::make_tga(4, 4, solid(4, 4, 0xFF0000FF), false));
        dir.write("secret.tga", plat::make_tga(2, 2, solid(2, 2, 0), false));
    }
};

TEST_F(TextureArrayTest, SameNameInAnotherCaseIsTheSameObject) {
    uint32_t reads = texture_array.get_files_read();
    Texture* a = texture_array.get_texture("brick", 1);
    Texture* b = texture_array.get_texture("BRICK", 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->ref_count, 2);
    EXPECT_EQ(texture_array.get_files_read(), reads + 1);
    EXPECT_EQ(a->width, 4);
    EXPECT_EQ(a->height, 2);
    EXPECT_EQ(a->levels, 3);  // the full chain down to 1 x 1
    a->release();
    b->release();
}

TEST_F(TextureArrayTest, ReleasedTextureStaysTwoFramesAndGoesAtTheThird) {
    uint32_t reads = texture_array.get_files_read();
    Texture* t = texture_array.get_texture("BRICK", 1);
    t->release();
    EXPECT_EQ(t->ref_count, 1);  // the cache's own reference
    texture_array.purge_unused(2);
    EXPECT_EQ(t->age, 2);
    texture_array.purge_unused(2);
    EXPECT_EQ(t->age, 3);
    EXPECT_EQ(texture_array.find_texture("BRICK"), t);
    // Asked for again within two frames: the same object, no file read.
    Texture* again = texture_array.get_texture("Brick", 1);
    EXPECT_EQ(again, t);
    EXPECT_EQ(texture_array.get_files_read(), reads + 1);
    EXPECT_EQ(t->ref_count, 2);
    again->release();
    EXPECT_EQ(texture_array.get_kept().count, 1);
    for (int frame = 0; frame < 2; ++frame) {
        texture_array.purge_unused(2);
        EXPECT_NE(texture_array.find_texture("BRICK"), nullptr) << frame;
    }
    texture_array.purge_unused(2);
    EXPECT_EQ(texture_array.find_texture("BRICK"), nullptr);
    EXPECT_EQ(texture_array.get_kept().count, 0);
    EXPECT_EQ(texture_array.get_named().count, 0);
}

TEST_F(TextureArrayTest, TakenAgainWhileKeptAgesOutOnlyAfterTheNextRelease) {
    Texture* t = texture_array.get_texture("BRICK", 1);
    t->release();
    Texture* held = texture_array.get_texture("BRICK", 1);
    for (int frame = 0; frame < 5; ++frame) texture_array.purge_unused(2);
    // The cache's reference went; the user's keeps it alive.
    EXPECT_EQ(texture_array.find_texture("BRICK"), held);
    EXPECT_EQ(held->ref_count, 1);
    EXPECT_EQ(texture_array.get_kept().count, 0);
    held->release();
    EXPECT_EQ(texture_array.get_kept().count, 1);
}

struct SearchCase {
    int screen_mode, quality, format;
    const char* name;
    const char* path;  // "" when nothing is found
};

TEST_F(TextureArrayTest, FolderSearchOrder) {
    const SearchCase cases[] = {
        {0, 1, 2, "PANEL", ""},  // at 640 x 480 only INT6X4 is searched
        {1, 1, 2, "PANEL", "INT8X6\\PANEL.TGA"},
        {2, 1, 2, "PANEL", "INT8X6\\PANEL.TGA"},
        {0, 1, 2, "TILES", "USERDATA\\FLOOR_T\\TILES.BMP"},
        {1, 1, 2, "WALL", "TEXTURE\\DXT1\\WALL.DDS"},  // DXT3 lacks it
        {1, 1, 1, "WALL", "TEXTURE\\DXT1\\WALL.DDS"},
        {1, 1, 0, "WALL", "TEXTURE\\WALL.TGA"},        // XCOM lacks it
        {1, 2, 2, "WALL", "TEXTURE\\DXT1\\WALL.DDS"},  // no TEXTUREH
        {1, 0, 2, "WALL", ""},                         // TEXTUREL only
        {1, 3, 3, "WALL", "TEXTURE\\DXT1\\WALL.DDS"},  // counters above 2 find no folder
        {1, 1, 2, "NONE", ""},
    };
    for (const SearchCase& c : cases) {
        set_display_mode(c.screen_mode);
        settings.texture_level = uint8_t(c.quality);
        settings.texture_format_level = uint8_t(c.format);
        char path[300];
        bool found = TextureArray::find_file(c.name, path, sizeof path);
        EXPECT_EQ(found, c.path[0] != 0) << c.name << " mode " << c.screen_mode;
        EXPECT_STREQ(path, c.path) << c.name << " mode " << c.screen_mode << " format " << c.format;
    }
    set_display_mode(0);
    EXPECT_EQ(texture_array.get_texture("PANEL", 1), nullptr);
}

TEST_F(TextureArrayTest, AlphaKindFromTheFile) {
    dir.write("a/dxt1.dds", dxt1_file(4));
    dir.write("a/dxt3.dds",
              plat::make_dds(4, 4, 1, plat::dds_four_cc("DXT3"), false, {std::vector<uint8_t>(16)}));
    dir.write("a/dxt5.dds",
              plat::make_dds(4, 4, 1, plat::dds_four_cc("DXT5"), false, {std::vector<uint8_t>(16)}));
    dir.write("a/argb.dds", rgb_dds(plat::dds_rgb(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), 4, 0xFF));
    dir.write("a/a1.dds", rgb_dds(plat::dds_rgb(0x41, 16, 0x7C00, 0x3E0, 0x1F, 0x8000), 2, 0xFF));
    dir.write("a/a4.dds", rgb_dds(plat::dds_rgb(0x41, 16, 0xF00, 0xF0, 0xF, 0xF000), 2, 0xFF));
    dir.write("a/rgb.dds", rgb_dds(plat::dds_rgb(0x40, 24, 0xFF0000, 0xFF00, 0xFF, 0), 3, 0));
    dir.write("a/565.dds", rgb_dds(plat::dds_rgb(0x40, 16, 0xF800, 0x7E0, 0x1F, 0), 2, 0));
    dir.write("a/xrgb.dds", rgb_dds(plat::dds_rgb(0x40, 32, 0xFF0000, 0xFF00, 0xFF, 0), 4, 0));
    dir.write("a/short.dds", {'D', 'D', 'S', ' ', 124, 0});
    const struct {
        const char* path;
        int kind;
    } cases[] = {
        {"A\\NOFILE.TGA", 1},  // by the name alone
        {"texture\\brick.bmp", 0}, {"A\\DXT1.DDS", 0},   {"A\\DXT3.DDS", 1},    {"A\\DXT5.DDS", 1},
        {"A\\ARGB.DDS", 1},        {"A\\A1.DDS", 0},     {"A\\A4.DDS", 1},      {"A\\RGB.DDS", 0},
        {"A\\565.DDS", 0},         {"A\\XRGB.DDS", 255}, {"a\\short.dds", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(TextureArray::read_file_alpha_kind(c.path), c.kind) << c.path;
}

TEST_F(TextureArrayTest, AlphaKindPerLoadedFileKind) {
    dir.write("Texture/Plain.dds", rgb_dds(plat::dds_rgb(0x40, 32, 0xFF0000, 0xFF00, 0xFF, 0), 4, 0x80));
    Texture* tga = texture_array.get_texture("SKY", 1);  // no alpha channel in the file
    Texture* bmp = texture_array.get_texture("BRICK", 1);
    Texture* dds = texture_array.get_texture("PLAIN", 1);
    EXPECT_EQ(tga->get_alpha_kind(), 1);
    EXPECT_EQ(bmp->get_alpha_kind(), 0);
    EXPECT_EQ(dds->alpha_kind, -1);  // unlisted layout: told by a scan
    EXPECT_EQ(dds->get_alpha_kind(), 0);
    for (Texture* t : {tga, bmp, dds}) t->release();
}

TEST_F(TextureArrayTest, PixelScanOfTheTopLevel) {
    struct Case {
        int pixel_kind;
        uint32_t texel;
        int expected;
    } cases[] = {
        {11, 0xFFFFFFFF, 0}, {11, 0xFCFFFFFF, 0}, {11, 0xFB000000, 1}, {7, 0x00000000, 0}, {3, 0, 0},
    };
    for (const Case& c : cases) {
        Texture2D* t = texture_array.new_texture_2d();
        t->create(4, 4, 1, c.pixel_kind);
        gfx::LockedRect lr;
        ASSERT_EQ(t->texture->lock_rect(0, &lr, nullptr, 0), gfx::OK);
        int bytes = gfx::format_bytes(t->texture->get_format());
        for (int i = 0; i < 16; ++i)
            std::memcpy(static_cast<uint8_t*>(lr.bits) + i * bytes, &c.texel, size_t(bytes));
        t->texture->unlock_rect(0);
        EXPECT_EQ(t->get_alpha_kind(), c.expected) << c.pixel_kind << " " << std::hex << c.texel;
        t->release();
    }
    Texture* wall = texture_array.get_texture("WALL", 1);  // DXT1: compressed
    wall->alpha_kind = -1;
    EXPECT_EQ(wall->get_alpha_kind(), -2);
    wall->release();
    Texture2D* empty = texture_array.new_texture_2d();
    EXPECT_EQ(empty->get_alpha_kind(), -2);  // not ready
    empty->release();
}

TEST_F(TextureArrayTest, TwoTexturesOfOneNameAreRemovedOneByOne) {
    Texture2D* c = texture_array.new_texture_2d();
    c->set_name("ZZZ");
    Texture2D* a = texture_array.new_texture_2d();
    Texture2D* b = texture_array.new_texture_2d();
    a->set_name("TWIN");
    b->set_name("twin");
    ASSERT_EQ(texture_array.get_named().count, 3);
    b->release();                   // kept by the cache
    texture_array.purge_unused(0);  // and gone
    ASSERT_EQ(texture_array.get_named().count, 2);
    EXPECT_EQ(texture_array.find_texture("twin"), a);
    a->release();
    texture_array.purge_unused(0);
    EXPECT_EQ(texture_array.find_texture("twin"), nullptr);
    EXPECT_EQ(texture_array.find_texture("zzz"), c);
    c->release();
}

TEST_F(TextureArrayTest, RenamingMovesBetweenTheLists) {
    Texture2D* t = texture_array.new_texture_2d();
    EXPECT_EQ(texture_array.get_unnamed().count, 1);
    t->set_name("ONE");
    EXPECT_EQ(texture_array.get_unnamed().count, 0);
    t->set_name("A name longer than thirty-two characters");
    EXPECT_EQ(std::strlen(t->name), 32u);
    EXPECT_EQ(texture_array.find_texture(t->name), t);
    EXPECT_EQ(texture_array.find_texture("ONE"), nullptr);
    t->set_name("");
    EXPECT_EQ(texture_array.get_named().count, 0);
    EXPECT_EQ(texture_array.get_unnamed().count, 1);
    t->release();
}

TEST_F(TextureArrayTest, DeinitDropsOneReferenceOfEach) {
    Texture* held = texture_array.get_texture("BRICK", 1);
    texture_array.add_ref(held);
    Texture* kept = texture_array.get_texture("SKY", 1);
    kept->release();
    texture_array.deinit();
    EXPECT_EQ(held->ref_count, 1);
    EXPECT_EQ(texture_array.get_named().count, 0);
    EXPECT_EQ(texture_array.add_ref(nullptr), 0);
    texture_array.release_texture(nullptr);
    held->release();  // destroyed now, outside any list
    texture_array.init();
}

TEST_F(TextureArrayTest, CubeTexturesFromSquarePictures) {
    Texture* sky = texture_array.get_texture("SKY", 2);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->kind, 2);
    EXPECT_EQ(sky->get_alpha_kind(), 0);
    EXPECT_EQ(static_cast<CubeTexture*>(sky)->cube->get_level_count(), 3u);
    // Found in the cache, whatever kind is asked for.
    EXPECT_EQ(texture_array.get_texture("SKY", 1), sky);
    sky->release();
    sky->release();
    EXPECT_EQ(texture_array.get_texture("BRICK", 3), nullptr);
}

TEST_F(TextureArrayTest, NamesLeavingTheDataFoldersFindNothing) {
    dir.write("Texture/x/a.tga", plat::make_tga(2, 2, solid(2, 2, 0), false));
    EXPECT_EQ(texture_array.get_texture("..\\..\\secret", 1), nullptr);
    EXPECT_EQ(texture_array.get_texture("/tmp/secret", 1), nullptr);
    EXPECT_NE(texture_array.get_texture("X\\A", 1), nullptr);  // a sub-folder is fine
}

using TextureArrayDeathTest = TextureArrayTest;

TEST_F(TextureArrayDeathTest, DamagedOrTruncatedPicturesStopWithTheirName) {
    std::vector<uint8_t> dds = dxt1_file(8);
    dds.resize(dds.size() - 1);
    dir.write("Texture/Cut.dds", dds);
    std::vector<uint8_t> bmp = plat::make_bmp24(4, 4, solid(4, 4, 0));
    bmp.resize(20);
    dir.write("Texture/Broken.bmp", bmp);
    dir.write("Texture/Noise.tga", {1, 2, 3});
    EXPECT_EXIT(texture_array.get_texture("CUT", 1), ::testing::ExitedWithCode(254),
                "Cannot read texture TEXTURE.CUT.DDS");
    EXPECT_EXIT(texture_array.get_texture("BROKEN", 1), ::testing::ExitedWithCode(254),
                "Cannot read texture TEXTURE.BROKEN.BMP");
    EXPECT_EXIT(texture_array.get_texture("NOISE", 2), ::testing::ExitedWithCode(254), "Cannot read texture");
}

}  // namespace
