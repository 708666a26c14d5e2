// zmsim, the game played without a window, run as a whole program on
// copies of the sample data: its digest repeats, a damaged saved game is
// refused with the loader's text, bad options get the usage line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/Lzw.h"
#include "save/GameFile.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ZmSimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
    // A fresh copy of the sample data for each run: nothing one run leaves
    // there (walker model copies, settings) reaches the next.
    std::string data_copy(const std::string& name) const {
        const std::string dir = scratch.path(name);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(sample, dir, std::filesystem::copy_options::recursive);
        return dir;
    }
    ProgramRun zmsim(const std::string& args) const {
        const std::string out = scratch.path("out.txt"), err = scratch.path("err.txt");
        const std::string command = std::string(ZMSIM_PROGRAM) + " " + args + " >" + out + " 2>" + err;
        const int raw = std::system(command.c_str());
        ProgramRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = read_text(out);
        r.err = read_text(err);
        return r;
    }

    const char* sample = nullptr;
    test_support::ScratchFolder scratch;
};

TEST_F(ZmSimTest, TwoRunsOfTheSameDaysGiveTheSameDigest) {
    const ProgramRun a = zmsim("--data " + data_copy("a") + " --days 2 --seed 7 --digest --every-day");
    ASSERT_EQ(a.status, 0) << a.err;
    const ProgramRun b = zmsim("--data " + data_copy("b") + " --days 2 --seed 7 --digest --every-day");
    ASSERT_EQ(b.status, 0) << b.err;
    // A line a day: the date and the hash.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 2) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.err.find("times real time"), std::string::npos) << a.err;
}

// A game saved and loaded again goes on as the unbroken one, day for day:
// the random streams, the timers the saved game does not hold and the
// program's clock all take it up where the save left it. At the bottom
// bar's first step and at fast forward.
TEST_F(ZmSimTest, TwoDaysEqualOneDaySavedLoadedAndOneMore) {
    for (const char* speed : {"1", "4"}) {
        SCOPED_TRACE(std::string("speed step ") + speed);
        const std::string common = std::string(" --seed 7 --digest --speed ") + speed;
        const std::string whole = scratch.path(std::string("whole") + speed + ".SAV");
        const std::string half = scratch.path(std::string("half") + speed + ".SAV");
        const std::string resumed = scratch.path(std::string("resumed") + speed + ".SAV");
        const ProgramRun a =
            zmsim("--data " + data_copy(std::string("a") + speed) + " --days 2 --save " + whole + common);
        ASSERT_EQ(a.status, 0) << a.err;
        const std::string data = data_copy(std::string("b") + speed);
        const ProgramRun b1 = zmsim("--data " + data + " --days 1 --save " + half + common);
        ASSERT_EQ(b1.status, 0) << b1.err;
        const ProgramRun b2 =
            zmsim("--data " + data + " --days 1 --load " + half + " --save " + resumed + common);
        ASSERT_EQ(b2.status, 0) << b2.err;
        EXPECT_NE(a.out, b1.out) << "a day passed between the two digests";
        EXPECT_EQ(a.out, b2.out);
        const ProgramRun diff = zmsim("--diff " + whole + " " + resumed);
        EXPECT_EQ(diff.status, 0) << diff.out;
        EXPECT_EQ(diff.out, "the game bodies are the same\n");
    }
}

TEST_F(ZmSimTest, ADamagedSavedGameIsRefusedAndLeftAsItWas) {
    const std::string save = scratch.path("day1.SAV");
    const ProgramRun first = zmsim("--data " + data_copy("a") + " --days 1 --save " + save);
    ASSERT_EQ(first.status, 0) << first.err;
    const test_support::Bytes whole = test_support::read_file(save);
    ASSERT_GT(whole.size(), 1000u);

    struct Case {
        const char* name;
        test_support::Bytes bytes;
    };
    test_support::Bytes truncated(whole.begin(), whole.begin() + long(whole.size() / 2));
    // The body expanded, with one byte of its first section's marker
    // flipped: an unpacked file the loader reads as it is.
    test_support::Bytes packed = whole;
    const int32_t packed_size = int32_t(packed.size());
    packed.resize(packed.size() + 5);
    Lzw lzw;
    const int32_t size = lzw.expand(packed.data(), packed_size);
    ASSERT_GT(size, GameFileHeader::file_size + 8);
    test_support::Bytes flipped(static_cast<size_t>(size));
    ASSERT_EQ(lzw.expand(packed.data(), packed_size, flipped.data(), size), size);
    flipped[GameFileHeader::file_size + 3] ^= 0x5a;
    test_support::Bytes empty;
    const Case cases[] = {{"truncated", truncated}, {"one byte flipped", flipped}, {"empty", empty}};
    for (const Case& c : cases) {
        const std::string path = scratch.path("bad.SAV");
        test_support::write_file(path, c.bytes);
        const ProgramRun r = zmsim("--data " + data_copy(std::string("b_") + std::to_string(&c - cases)) +
                                   " --days 1 --load " + path);
        EXPECT_EQ(r.status, 254) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("bad.SAV"), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(test_support::read_file(path), c.bytes) << c.name << ": the file was changed";
    }
}

TEST_F(ZmSimTest, ImpossibleOptionsGetTheUsageLine) {
    for (const char* args : {"--days", "--days -1", "--speed 5", "--speed 0", "--seed x", "--frobnicate",
                             "--diff onlyone", "--load", "--campaign --load x.SAV"}) {
        const ProgramRun r = zmsim(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: zmsim"), std::string::npos) << args << ": " << r.err;
    }
}

// The campaign as the title's New game starts it: the kit's first scenario
// is won on its first night, and the run ends at the end screen.
TEST_F(ZmSimTest, TheKitCampaignIsWonOnItsFirstNight) {
    const ProgramRun r = zmsim("--data " + data_copy("campaign") + " --campaign --days 5");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2002-02-01 00:00 the scenario ends: won\n");
    EXPECT_NE(r.err.find("zmsim: 1 game days"), std::string::npos) << r.err;
}

// The first scenario's visit to the intro hall, with a visit script that is
// missing or named outside SCRIPT\RPG\: the script is named in a warning
// and the game day goes on.
TEST_F(ZmSimTest, TheCampaignsFirstDayEndsWhenThePlaceScriptCannotBeUsed) {
    const struct {
        const char* name;
        const char* named;
    } cases[] = {{"missing", "SCRIPT\\RPG\\PLACE\\Visit.txt\" of place"},
                 {"outside", "\"..\\Visit.txt\" of place"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = data_copy(c.name);
        const std::filesystem::path rpg = std::filesystem::path(data) / "SCRIPT" / "RPG";
        if (std::string(c.name) == "missing") {
            ASSERT_TRUE(std::filesystem::remove(rpg / "PLACE" / "Visit.txt"));
        } else {
            std::string scene = read_text((rpg / "SCENE1.TXT").string());
            const size_t at = scene.find("\"PLACE\\Visit.txt\"");
            ASSERT_NE(at, std::string::npos);
            scene.replace(at, 17, "\"..\\Visit.txt\"");
            std::ofstream(rpg / "SCENE1.TXT", std::ios::binary) << scene;
        }
        const ProgramRun r = zmsim("--data " + data + " --campaign --days 1");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("does not end"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
}

TEST_F(ZmSimTest, AMissingDataFolderEndsWith254) {
    const ProgramRun r = zmsim("--data " + scratch.path("none") + " --days 1");
    EXPECT_EQ(r.status, 254);
    EXPECT_NE(r.err.find("none"), std::string::npos) << r.err;
}

}  // namespace
