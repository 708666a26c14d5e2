#include "shell/window/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "platform/system/Path.h"
#include "shell/input/Mouse.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"

namespace {

namespace fs = std::filesystem;

const char* const parameters =
    "{SOUND}\n[musVol10]90\n"
    "{DRAWDIST}\n[minFrame]20\n[maxFrame]40\n[decRatio]10\n[incRatio]5\n[maxDec]50\n[maxInc]30\n"
    "[incDelay]1000\n[decDelay]500\n";

// Each test runs in an empty folder of its own with the parameter table loaded.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_play_res.deinit();
        game_play_res.parse_text(parameters, uint32_t(std::strlen(parameters)));
        display_options.set_defaults();
    }
    void TearDown() override { game_play_res.deinit(); }

    static void write_file(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream f(name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static std::vector<uint8_t> read_file(const char* name) {
        std::ifstream f(name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }
    static void put32(std::vector<uint8_t>& b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
    }
    static std::vector<uint8_t> option_file(int32_t w, int32_t h, int32_t depth, int32_t refresh) {
        std::vector<uint8_t> b(18, 0);
        put32(b, 0, w);
        put32(b, 4, h);
        put32(b, 8, depth);
        put32(b, 12, refresh);
        b[16] = 1;
        b[17] = 2;
        return b;
    }
    static std::vector<uint8_t> default_image() {
        Settings s;
        s.set_defaults();
        std::vector<uint8_t> b(128);
        s.encode(b.data());
        return b;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
};

TEST_F(SettingsTest, DefaultsLayTheRecordOutByteForByte) {
    // The 128-byte image as the file holds it, built from the offsets.
    std::vector<uint8_t> expected(128, 0);
    put32(expected, 0x00, 640);
    put32(expected, 0x04, 480);
    put32(expected, 0x08, 16);
    const std::pair<int, uint8_t> bytes[] = {
        {0x10, 1},   {0x11, 2}, {0x12, 3},   {0x13, 653 & 0xFF}, {0x14, 653 >> 8}, {0x16, 5}, {0x17, 1},
        {0x18, 1},   {0x19, 1}, {0x1A, 1},   {0x1B, 1},          {0x1C, 15},       {0x1D, 1}, {0x1E, 1},
        {0x22, 1},   {0x23, 1}, {0x24, 45},  {0x26, 1},          {0x27, 2},        {0x28, 1}, {0x2E, 20},
        {0x4B, 1},   {0x4C, 5}, {0x4D, 5},   {0x4E, 3},          {0x50, 2},        {0x52, 1}, {0x53, 90},
        {0x55, 100}, {0x57, 1}, {0x58, 100}, {0x5A, 1},          {0x5B, 1},        {0x5C, 1}, {0x5D, 1},
        {0x5E, 1},   {0x5F, 1}, {0x60, 20},  {0x68, 100},        {0x6C, 100},      {0x70, 1}, {0x78, 1},
        {0x7C, 100},
    };
    for (auto [at, v] : bytes) expected[size_t(at)] = v;
    std::memcpy(expected.data() + 0x35, "Player", 6);
    EXPECT_EQ(default_image(), expected);
    EXPECT_NEAR(detail_scale, 0.944444f, 1e-5f);
}

TEST_F(SettingsTest, DefaultsLoadAndFreeTheParameterTableWhenNotLoaded) {
    game_play_res.deinit();
    fs::create_directories("RESOURCE");
    const std::string text = "{SOUND}\n[musVol10]70\n";
    writers::save("RESOURCE/GAMEPLAY.RES",
                  writers::make_resx({{"SOUND", writers::Bytes(text.begin(), text.end())}}));
    plat::forget_path_cache();
    Settings s;
    s.set_defaults();
    EXPECT_EQ(s.music_volume, 70);
    EXPECT_FALSE(game_play_res.is_loaded());
}

TEST_F(SettingsTest, ConfigOfWrongSizeIsIgnoredAndRewrittenWhole) {
    for (size_t size : {size_t(0), size_t(127), size_t(129)}) {
        std::vector<uint8_t> bytes(size, 0x07);
        write_file("CONFIG.DAT", bytes);
        Settings s;
        s.set_defaults();
        EXPECT_EQ(s.read(), 0) << size;
        s.set_defaults();  // what the entry point does on 0
        EXPECT_EQ(s.write(), 1);
        EXPECT_EQ(read_file("CONFIG.DAT"), default_image()) << size;
    }
}

TEST_F(SettingsTest, MissingConfigReadsNothing) {
    Settings s;
    s.set_defaults();
    s.draw_distance = 400;
    EXPECT_EQ(s.read(), 0);
    EXPECT_EQ(s.draw_distance, 400);
}

TEST_F(SettingsTest, RoundTripAndScratchBytesReadAsZero) {
    Settings s;
    s.set_defaults();
    s.draw_distance = 999;
    s.wins = 7;
    s.brightness = 9;
    s.minigame_help = 5;
    s.keep_clock = 0;
    s.byte_32 = s.byte_33 = s.byte_34 = 0xAB;
    ASSERT_EQ(s.write(), 1);
    EXPECT_FALSE(fs::exists("CONFIG.DAT.tmp"));
    std::vector<uint8_t> image = read_file("CONFIG.DAT");
    ASSERT_EQ(image.size(), 128u);
    EXPECT_EQ(image[0x32], 0xAB);

    Settings r;
    r.set_defaults();
    EXPECT_EQ(r.read(), 1);
    EXPECT_EQ(r.draw_distance, 999);
    EXPECT_EQ(r.wins, 7);
    EXPECT_EQ(r.brightness, 9);
    EXPECT_EQ(r.minigame_help, 5);
    EXPECT_EQ(r.keep_clock, 0);
    EXPECT_EQ(r.byte_32, 0);
    EXPECT_EQ(r.byte_33, 0);
    EXPECT_EQ(r.byte_34, 0);
    EXPECT_STREQ(r.player_name, "Player");
}

TEST_F(SettingsTest, ValuesReadAreClampedToTheirRange) {
    std::vector<uint8_t> image = default_image();
    image[0x10] = 7;     // texture_level: a table of 3
    image[0x11] = 200;   // texture_format_level
    image[0x13] = 0x88;  // draw_distance 5000
    image[0x14] = 0x13;
    image[0x16] = 99;    // brightness
    image[0x4C] = 0;     // detail_level
    image[0x4D] = 50;    // scroll_speed
    image[0x50] = 9;     // help_mode
    image[0x53] = 0xFF;  // music_volume -1
    image[0x54] = 0xFF;
    image[0x55] = 0xE8;  // effects_volume 1000
    image[0x56] = 0x03;
    image[0x7E] = 0xFF;  // wins -1
    image[0x7F] = 0xFF;
    put32(image, 0x74, 5);  // calendar_period
    write_file("CONFIG.DAT", image);
    Settings s;
    s.set_defaults();
    ASSERT_EQ(s.read(), 1);
    EXPECT_EQ(s.texture_level, 2);
    EXPECT_EQ(s.texture_format_level, 2);
    EXPECT_EQ(s.draw_distance, 1000);
    EXPECT_EQ(s.brightness, 10);
    EXPECT_EQ(s.detail_level, 1);
    EXPECT_FLOAT_EQ(detail_scale, 0.5f);
    EXPECT_EQ(s.scroll_speed, 10);
    EXPECT_EQ(s.help_mode, 2);
    EXPECT_EQ(s.music_volume, 0);
    EXPECT_EQ(s.effects_volume, 100);
    EXPECT_EQ(s.wins, 0);
    EXPECT_EQ(s.calendar_period, 1);
}

TEST_F(SettingsTest, OptionFileOverridesTheDisplayFields) {
    std::vector<uint8_t> image = default_image();
    put32(image, 0x00, 1024);
    put32(image, 0x04, 768);
    put32(image, 0x08, 16);
    put32(image, 0x0C, 75);
    write_file("CONFIG.DAT", image);
    write_file("OPTION.DAT", option_file(800, 600, 32, 60));
    ASSERT_EQ(display_options.read(), 1);
    Settings s;
    ASSERT_EQ(s.read(), 1);
    EXPECT_EQ(s.screen_width, 800);
    EXPECT_EQ(s.screen_height, 600);
    EXPECT_EQ(s.color_depth, 32);
    EXPECT_EQ(s.refresh_rate, 60);
    s.set_defaults();
    EXPECT_EQ(s.screen_width, 800);
    EXPECT_EQ(s.refresh_rate, 60);
}

TEST_F(SettingsTest, OptionFileSizeIsHeldToADisplayMode) {
    const struct {
        int32_t width, height, want_width, want_height;
    } cases[] = {
        {1024, 768, 1024, 768}, {640, 480, 640, 480},   {800, 768, 640, 480},
        {0, 0, 640, 480},       {-800, -600, 640, 480}, {INT32_MAX, 600, 640, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<uint8_t> image = default_image();
        put32(image, 0x00, 800);
        put32(image, 0x04, 600);
        write_file("CONFIG.DAT", image);
        write_file("OPTION.DAT", option_file(c.width, c.height, 32, 60));
        ASSERT_EQ(display_options.read(), 1);
        Settings s;
        ASSERT_EQ(s.read(), 1);
        EXPECT_EQ(s.screen_width, c.want_width);
        EXPECT_EQ(s.screen_height, c.want_height);
        EXPECT_EQ(s.color_depth, 32);
        EXPECT_EQ(s.refresh_rate, 60);
        s.set_defaults();
        EXPECT_EQ(s.screen_width, c.want_width);
        EXPECT_EQ(s.screen_height, c.want_height);
    }
}

TEST_F(SettingsTest, OptionFileOfWrongSizeStillOverridesWithItsDefaults) {
    std::vector<uint8_t> image = default_image();
    put32(image, 0x00, 1024);
    write_file("CONFIG.DAT", image);
    std::vector<uint8_t> option = option_file(800, 600, 32, 60);
    option.pop_back();
    write_file("OPTION.DAT", option);
    EXPECT_EQ(display_options.read(), 0);
    EXPECT_EQ(display_options.width, 640);
    Settings s;
    ASSERT_EQ(s.read(), 1);
    EXPECT_EQ(s.screen_width, 640);
    EXPECT_EQ(s.screen_height, 480);
    EXPECT_EQ(s.color_depth, 16);
}

TEST_F(SettingsTest, OptionFileOfWrongSizeIsReported) {
    const struct {
        size_t size;  // of the file; 0 with no file
        bool exists;
        const char* said;
    } cases[] = {
        {18, true, ""},
        {0, false, ""},
        {3, true, "[Zelmora] OPTION.DAT is 3 bytes long, not 18; its display settings are not used.\n"},
        {0, true, "[Zelmora] OPTION.DAT is 0 bytes long, not 18; its display settings are not used.\n"},
        {19, true, "[Zelmora] OPTION.DAT is 19 bytes long, not 18; its display settings are not used.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        fs::remove("OPTION.DAT");
        std::vector<uint8_t> option = option_file(800, 600, 32, 60);
        option.resize(c.size);
        if (c.exists) write_file("OPTION.DAT", option);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(display_options.read(), c.size == 18 ? 1 : 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
    }
}

TEST_F(SettingsTest, DetailScale) {
    Settings s;
    const std::pair<int, float> rows[] = {{1, 0.5f}, {10, 1.5f}, {5, 0.9444444f}};
    for (auto [level, scale] : rows) {
        s.set_detail_level(level);
        EXPECT_EQ(s.detail_level, level);
        EXPECT_NEAR(detail_scale, scale, 1e-5f) << level;
        EXPECT_NEAR(mouse.speed, scale, 1e-5f) << level;
    }
}

TEST_F(SettingsTest, UnwritableFileIsReportedOnceAndTheGameGoesOn) {
    Settings s;
    s.set_defaults();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(s.write("NO_FOLDER\\CONFIG.DAT"), 0);
    EXPECT_EQ(s.write("NO_FOLDER\\CONFIG.DAT"), 0);
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "[Zelmora] Error creating file NO_FOLDER\\CONFIG.DAT\n");
    EXPECT_EQ(s.write(), 1);
}

TEST_F(SettingsTest, WriteReplacesTheOldFile) {
    write_file("CONFIG.DAT", std::vector<uint8_t>(300, 0x55));
    Settings s;
    s.set_defaults();
    ASSERT_EQ(s.write(), 1);
    EXPECT_EQ(read_file("CONFIG.DAT"), default_image());
}

class AdaptTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        s.set_defaults();
        s.adapt_draw_distance = 1;
    }
    Settings s;
};

TEST_F(AdaptTest, DrawDistanceFollowsTheFrameRate) {
    // Parameters: minFrame 20, maxFrame 40, decRatio 10, incRatio 5, maxDec 50,
    // maxInc 30, incDelay 1000, decDelay 500.
    struct Row {
        int start;
        float rate;
        uint32_t now;
        int expected;
    };
    const Row rows[] = {
        {653, 19.5f, 1000, 648},    // (20 - 19.5) x 10 = 5
        {653, 19.99f, 1000, 652},   // 0.1 rounds up to the least step 1
        {653, 0.0f, 1000, 603},     // 200 capped at maxDec 50
        {240, 10.0f, 1000, 220},    // never below 220
        {653, 30.0f, 1000, 653},    // inside the band
        {653, 42.5f, 1500, 665},    // (42.5 - 40) x 5 = 12.5 truncated
        {653, 100.0f, 1500, 683},   // capped at maxInc 30
        {990, 100.0f, 1500, 1000},  // never above 1000
        {653, 0.0f, 400, 653},      // decDelay not passed since time 0
        {653, 100.0f, 900, 653},    // incDelay not passed since time 0
    };
    for (const Row& r : rows) {
        Settings t;
        t.set_defaults();
        t.adapt_draw_distance = 1;
        t.draw_distance = int16_t(r.start);
        t.adapt_draw_distance_to(r.rate, r.now);
        EXPECT_EQ(t.draw_distance, r.expected) << r.start << " at " << r.rate;
    }
}

TEST_F(AdaptTest, StepsWaitForTheirDelay) {
    s.adapt_draw_distance_to(0.0f, 1000);
    EXPECT_EQ(s.draw_distance, 603);
    s.adapt_draw_distance_to(0.0f, 1500);  // exactly 500 ms: not more
    EXPECT_EQ(s.draw_distance, 603);
    s.adapt_draw_distance_to(0.0f, 1501);
    EXPECT_EQ(s.draw_distance, 553);
    // The increase has its own stamp.
    s.adapt_draw_distance_to(100.0f, 1502);
    EXPECT_EQ(s.draw_distance, 583);
}

TEST_F(AdaptTest, OffMeansNoChange) {
    s.adapt_draw_distance = 0;
    s.adapt_draw_distance_to(0.0f, 5000);
    EXPECT_EQ(s.draw_distance, 653);
}

TEST_F(AdaptTest, DecreaseIsTriedFirst) {
    game_play_res.deinit();
    const char* crossed =
        "{DRAWDIST}\n[minFrame]40\n[maxFrame]20\n[decRatio]1\n[incRatio]1\n[maxDec]5\n[maxInc]5\n"
        "[incDelay]0\n[decDelay]0\n";
    game_play_res.parse_text(crossed, uint32_t(std::strlen(crossed)));
    s.adapt_draw_distance_to(30.0f, 10);
    EXPECT_EQ(s.draw_distance, 648);
    // Same time stamp: the decrease is not due, so the increase runs.
    s.adapt_draw_distance_to(30.0f, 10);
    EXPECT_EQ(s.draw_distance, 653);
}

TEST_F(AdaptTest, MissingParameterIsFatal) {
    game_play_res.deinit();
    const char* partial = "{DRAWDIST}\n[minFrame]20\n";
    game_play_res.parse_text(partial, uint32_t(std::strlen(partial)));
    EXPECT_EXIT(s.adapt_draw_distance_to(10.0f, 1000), ::testing::ExitedWithCode(254), "maxFrame.*DRAWDIST");
}

}  // namespace
