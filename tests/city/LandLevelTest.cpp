// The land-level bitmap of a city (CITY\<city>_LV.BMP) under plots: the
// average level of the footprint, the bitmap mirrored in x, and files the
// city cannot use (1.0 and one warning naming the file).
#include "city/buildings/LandLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/BuildingCost.h"
#include "city/mapfile/CityFile.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "game/characters/CityRes.h"
#include "platform/system/ByteOrder.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

namespace {

constexpr uint32_t lv_2_0 = 0xFF003300, lv_1_5 = 0xFF336633, lv_1_25 = 0xFF669966, lv_0_8 = 0xFFCCFFCC,
                   white = 0xFFFFFFFF;

// Pixels (top row first) of a bitmap for cells given by map position:
// cell (x, y) is image column width - 1 - x.
std::vector<uint32_t> image_of_cells(int width, int height, const std::vector<uint32_t>& cells) {
    std::vector<uint32_t> px(cells.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px[size_t(y * width + (width - 1 - x))] = cells[size_t(y * width + x)];
    return px;
}

// The kit's city table (its first city is renamed per test), a scratch
// folder as the current folder for the bitmaps.
class LandLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        folder->write("RESOURCE/STD.SET",
                      test_support::read_file(std::filesystem::path(sample) / "RESOURCE" / "STD.SET"));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        city_res.init();
        ASSERT_GE(city_res.count(), 1);
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        city_res.deinit();
        game_set.deinit();
        folder.reset();
    }
    // A city of that size whose record is named `name`, with its bitmap.
    City* city_with_bitmap(const char* name, int16_t width, int16_t height, const test_support::Bytes& bmp) {
        std::snprintf(city_res.get(1)->name, sizeof city_res.get(1)->name, "%s", name);
        if (!bmp.empty()) folder->write(std::string("CITY/") + name + "_LV.BMP", bmp);
        return city_array.get(city_array.add_city(width, height, 1));
    }
    float plot_factor(const City* c, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y,
                      uint8_t facing = 0) {
        const int16_t id = occupier_array.add_empty_space(c->id, x, y, size_x, size_y, facing, 0);
        const float f = occupier_array.get(id)->as_empty_space()->level_factor;
        occupier_array.remove(id);
        return f;
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
};

TEST_F(LandLevelTest, TwoByTwoPlotAveragesItsFourCells) {
    const std::vector<uint32_t> cells = {lv_2_0, lv_2_0, lv_0_8, white};
    const City* c = city_with_bitmap("QUAD", 2, 2, plat::make_bmp24(2, 2, image_of_cells(2, 2, cells)));
    EXPECT_FLOAT_EQ(plot_factor(c, 0, 0, 2, 2), 1.45f);
    EXPECT_FLOAT_EQ(plot_factor(c, 0, 0, 2, 1), 2.0f);
    EXPECT_FLOAT_EQ(plot_factor(c, 0, 1, 2, 1), 0.9f);
    EXPECT_FLOAT_EQ(plot_factor(c, 1, 0, 1, 2, 0), 1.5f);
}

TEST_F(LandLevelTest, EachCellReadsItsMirroredPixelWithTheColoursLevel) {
    // A 3 x 2 city; one marked cell at a time, the others white.
    const struct {
        uint32_t colour;
        float level;
    } colours[] = {{lv_2_0, 2.0f}, {lv_1_5, 1.5f}, {lv_1_25, 1.25f}, {lv_0_8, 0.8f}, {0xFF003301, 1.0f}};
    int n = 0;
    for (int16_t y = 0; y < 2; ++y)
        for (int16_t x = 0; x < 3; ++x)
            for (const auto& colour : colours) {
                std::vector<uint32_t> cells(6, white);
                cells[size_t(y * 3 + x)] = colour.colour;
                const std::string name = "MIRROR" + std::to_string(n++);
                for (const bool bits32 : {false, true}) {
                    const std::vector<uint32_t> px = image_of_cells(3, 2, cells);
                    const City* c = city_with_bitmap(
                        name.c_str(), 3, 2, bits32 ? plat::make_bmp32(3, 2, px) : plat::make_bmp24(3, 2, px));
                    SCOPED_TRACE(testing::Message() << "cell " << x << "," << y << std::hex << " colour "
                                                    << colour.colour << (bits32 ? " 32-bit" : " 24-bit"));
                    for (int16_t cy = 0; cy < 2; ++cy)
                        for (int16_t cx = 0; cx < 3; ++cx)
                            EXPECT_FLOAT_EQ(plot_factor(c, cx, cy, 1, 1),
                                            cx == x && cy == y ? colour.level : 1.0f)
                                << cx << "," << cy;
                    city_array.deinit();
                }
            }
}

TEST_F(LandLevelTest, LandPriceTakesTheLevelAndTheCitysLandMultiplier) {
    const char params[] = "{LANDCOST}\r\n[perUnit]1000\r\n{BUILCOST}\r\n[VIEWMULT]100\r\n";
    game_play_res.parse_text(params, sizeof params - 1);
    building_cost::forget_params();
    const std::vector<uint32_t> cells = {lv_2_0, lv_2_0, lv_0_8, white};
    const City* c = city_with_bitmap("PRICED", 2, 2, plat::make_bmp24(2, 2, image_of_cells(2, 2, cells)));
    city_res.get(1)->rent_index = 1.25f;
    const EmptySpace* plot =
        occupier_array.get(occupier_array.add_empty_space(c->id, 0, 0, 2, 2, 0, 10))->as_empty_space();
    // (2 x 2 x 1.45 x 1000 + 10 x 100) x 1.25
    EXPECT_FLOAT_EQ(plot->get_land_price(), (2 * 2 * 1.45f * 1000 + 1000) * 1.25f);
    game_play_res.deinit();
    building_cost::forget_params();
}

TEST_F(LandLevelTest, WithoutABitmapEveryPlotIsLevelOne) {
    const City* c = city_with_bitmap("NOFILE", 4, 4, {});
    EXPECT_FLOAT_EQ(plot_factor(c, 1, 1, 2, 3), 1.0f);
}

// A 24-bit header for a 3 x 2 image with its fields replaced.
test_support::Bytes bitmap_with(uint16_t bits, uint32_t compression, int32_t width, int32_t height,
                                uint32_t offset = 54, size_t pixel_bytes = 24) {
    test_support::Bytes b = plat::make_bmp24(3, 2, std::vector<uint32_t>(6, lv_2_0));
    le::put_u32(b.data() + 10, offset);
    le::put_u32(b.data() + 18, uint32_t(width));
    le::put_u32(b.data() + 22, uint32_t(height));
    le::put_u16(b.data() + 28, bits);
    le::put_u32(b.data() + 30, compression);
    b.resize(54 + pixel_bytes);
    return b;
}

TEST_F(LandLevelTest, FilesTheCityCannotUseGiveLevelOneAndOneWarning) {
    const std::string text = "not a picture at all, just some words of text";
    const struct {
        const char* name;
        test_support::Bytes bytes;
        const char* why;
    } cases[] = {
        {"TEXT", test_support::Bytes(text.begin(), text.end()), "not a bitmap"},
        {"EMPTY", test_support::Bytes{}, "not a bitmap"},
        {"SHORTHEAD", test_support::Bytes{'B', 'M', 0, 0, 0, 0}, "not a bitmap"},
        {"HEADONLY", bitmap_with(24, 0, 3, 2, 54, 0), "pixels do not fit"},
        {"CUT", bitmap_with(24, 0, 3, 2, 54, 23), "pixels do not fit"},
        {"FAROFFSET", bitmap_with(24, 0, 3, 2, 0x7FFFFFF0), "pixels do not fit"},
        {"BITS8", bitmap_with(8, 0, 3, 2), "24- or 32-bit"},
        {"BITS16", bitmap_with(16, 0, 3, 2), "24- or 32-bit"},
        {"BITS0", bitmap_with(0, 0, 3, 2), "24- or 32-bit"},
        {"RLE", bitmap_with(24, 1, 3, 2), "24- or 32-bit"},
        {"WIDE", bitmap_with(24, 0, 4, 2, 54, 32), "one pixel per cell"},
        {"SMALL", bitmap_with(24, 0, 2, 2), "one pixel per cell"},
        {"TOPDOWN", bitmap_with(24, 0, 3, -2), "one pixel per cell"},
        {"HUGE", bitmap_with(24, 0, 0x40000000, 0x40000000), "one pixel per cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string("CITY\\") + c.name + "_LV.BMP";
        testing::internal::CaptureStderr();
        std::snprintf(city_res.get(1)->name, sizeof city_res.get(1)->name, "%s", c.name);
        folder->write(std::string("CITY/") + c.name + "_LV.BMP", c.bytes);
        const City* city = city_array.get(city_array.add_city(3, 2, 1));
        EXPECT_FLOAT_EQ(plot_factor(city, 0, 0, 3, 2), 1.0f);
        EXPECT_FLOAT_EQ(plot_factor(city, 1, 0, 1, 1), 1.0f);
        const std::string err = testing::internal::GetCapturedStderr();
        const size_t at = err.find(file);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(file, at + 1), std::string::npos) << "one warning a file: " << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        city_array.deinit();
    }
}

TEST_F(LandLevelTest, ReadsBitmapsThatImageMagickWrote) {
    if (std::system("convert -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick convert";
    // Image pixels top row first: (0,51,0) (0,51,0) / (204,255,204) white,
    // so cells (1,0) and (0,0) are 2.0, cell (1,1) 0.8 and (0,1) 1.0.
    folder->write("in.ppm", {'P', '6', '\n', '2', ' ', '2', '\n', '2', '5', '5', '\n', 0,
                             51,  0,   0,    51,  0,   204, 255,  204, 255, 255, 255});
    const struct {
        const char* name;
        const char* options;
    } writers[] = {
        {"IM24", "BMP3:"},                                              // 40-byte header
        {"IMV5", ""},                                                   // 124-byte header
        {"IM32", "-alpha on -channel A -evaluate set 100% +channel "},  // bit masks
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        std::filesystem::create_directories(folder->root() / "CITY");
        const std::string out = folder->path(std::string("CITY/") + w.name + "_LV.BMP");
        const std::string prefix = w.options[0] == '-' ? "" : w.options;
        const std::string options = w.options[0] == '-' ? w.options : "";
        const std::string cmd =
            "convert " + folder->path("in.ppm") + " " + options + prefix + out + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const City* c = city_with_bitmap(w.name, 2, 2, {});
        EXPECT_FLOAT_EQ(plot_factor(c, 0, 0, 2, 2), 1.45f);
        EXPECT_FLOAT_EQ(plot_factor(c, 0, 1, 1, 1), 1.0f);
        EXPECT_FLOAT_EQ(plot_factor(c, 1, 1, 1, 1), 0.8f);
        city_array.deinit();
    }
}

// Every land-level bitmap the kit writes beside a city map has a pixel for
// each cell of that map, so the kit's cities price their land by it.
TEST(LandLevelKit, EachBitmapBesideAKitMapHasAPixelForEachOfItsCells) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    const std::string suffix = "_LV.BMP";
    std::vector<std::string> checked;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(sample) / "CITY")) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= suffix.size() ||
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string city = file.substr(0, file.size() - suffix.size());
        const std::filesystem::path map = entry.path().parent_path() / (city + ".MAP");
        if (!std::filesystem::exists(map)) continue;
        const test_support::Bytes map_bytes = test_support::read_file(map);
        CityFile header;
        header.read_header(map_bytes.data(), map_bytes.size());
        ASSERT_EQ(header.kind, 1) << map;
        const test_support::Bytes bmp = test_support::read_file(entry.path());
        LandLevelMap level;
        EXPECT_EQ(level.parse(bmp.data(), bmp.size(), header.width, header.height), LandLevelMap::ok)
            << file << " beside a map of " << header.width << " x " << header.height << " cells";
        checked.push_back(city);
    }
    EXPECT_NE(std::find(checked.begin(), checked.end(), "PARIS"), checked.end()) << "the kit's PARIS.MAP";
}

}  // namespace
