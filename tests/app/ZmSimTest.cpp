// zmsim, the game played without a window, run as a whole program on
// copies of the sample data: its digest repeats, a damaged saved game is
// refused with the loader's text, bad options get the usage line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "SimDate.h"
#include "core/data/Lzw.h"
#include "core/values/Date.h"
#include "save/GameFile.h"
#include "save/RunState.h"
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

// The unpacked bytes of a saved game zmsim wrote (packed).
test_support::Bytes expanded(test_support::Bytes packed) {
    const int32_t length = int32_t(packed.size());
    packed.resize(packed.size() + 5);
    Lzw lzw;
    const int32_t size = lzw.expand(packed.data(), length);
    if (size <= GameFileHeader::file_size) return {};
    test_support::Bytes plain(static_cast<size_t>(size));
    if (lzw.expand(packed.data(), length, plain.data(), size) != size) return {};
    return plain;
}

// A tmpfs of its own at a folder, unmounted when it goes.
struct SmallDisk {
    std::string dir;
    bool mounted = false;
    SmallDisk(const std::string& at, const char* options) : dir(at) {
        std::filesystem::create_directories(dir);
        mounted = ::mount("zm_small_disk", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
    }
    ~SmallDisk() {
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
    }
    bool make_read_only() {
        return ::mount("zm_small_disk", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }
    // Fills the disk, then frees `spare` bytes of the filler again.
    void fill_leaving(off_t spare) const {
        const std::string filler = dir + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        off_t size = 0;
        while (::write(fd, block.data(), block.size()) == ssize_t(block.size())) size += off_t(block.size());
        ASSERT_GT(size, spare);
        ASSERT_EQ(::ftruncate(fd, size - spare), 0);
        ::close(fd);
    }
};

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
        const ProgramRun diff = zmsim("--data " + data + " --diff " + whole + " " + resumed);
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

// A save that cannot be completed keeps the old file, says why and ends
// with 254: a full disk (a 200 kB tmpfs holding the old save and a filler
// that leaves 8 kB), the same disk read-only, a missing folder and a folder
// where the file should go.
TEST_F(ZmSimTest, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    const std::string data = data_copy("a");
    const std::string good = scratch.path("good.SAV");
    const ProgramRun first = zmsim("--data " + data + " --days 0 --save " + good);
    ASSERT_EQ(first.status, 0) << first.err;
    const test_support::Bytes old = test_support::read_file(good);
    ASSERT_GT(old.size(), 8192u);

    std::filesystem::create_directories(scratch.path("folder.SAV"));
    struct Case {
        const char* what;
        std::string target;
        const char* reason;
    };
    std::vector<Case> cases = {{"a missing folder", scratch.path("none/x.SAV"), "No such file or directory"},
                               {"a folder as the target", scratch.path("folder.SAV"), "Is a directory"}};
    SmallDisk disk(scratch.path("small"), "size=200k");
    if (disk.mounted) {
        test_support::write_file(disk.dir + "/full.SAV", old);
        disk.fill_leaving(8192);
        cases.push_back({"a full disk", disk.dir + "/full.SAV", "No space left on device"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun r = zmsim("--data " + data + " --days 1 --save " + c.target);
        EXPECT_EQ(r.status, 254) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        if (std::filesystem::is_regular_file(c.target)) {
            EXPECT_EQ(test_support::read_file(c.target), old);
        }
        EXPECT_FALSE(std::filesystem::exists(c.target + ".NEW")) << "no temporary file left";
    }
    EXPECT_TRUE(std::filesystem::is_directory(scratch.path("folder.SAV")));
    if (!disk.mounted)
        GTEST_SKIP() << "no tmpfs could be mounted: the full and read-only disks were not tried";
    ASSERT_TRUE(disk.make_read_only());
    const ProgramRun r = zmsim("--data " + data + " --days 1 --save " + disk.dir + "/full.SAV");
    EXPECT_EQ(r.status, 254) << r.err;
    EXPECT_NE(r.err.find("Read-only file system"), std::string::npos) << r.err;
    EXPECT_EQ(test_support::read_file(disk.dir + "/full.SAV"), old);
}

// --diff reads both games through the loader: a game --load refuses is
// refused, not called the same as the good one it came from.
TEST_F(ZmSimTest, DiffRefusesWhatTheLoaderRefuses) {
    const std::string data = data_copy("a");
    const std::string good = scratch.path("good.SAV");
    const ProgramRun first = zmsim("--data " + data + " --days 0 --save " + good);
    ASSERT_EQ(first.status, 0) << first.err;
    const test_support::Bytes plain = expanded(test_support::read_file(good));
    ASSERT_FALSE(plain.empty());
    test_support::write_file(scratch.path("plain.SAV"), plain);
    const ProgramRun same = zmsim("--data " + data + " --diff " + good + " " + scratch.path("plain.SAV"));
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "the game bodies are the same\n");

    struct Case {
        const char* what;
        test_support::Bytes bytes;
    };
    // The closing marker stands before the program's state at the end.
    test_support::Bytes no_closing(plain.begin(), plain.end() - RunState::block_bytes - 6);
    test_support::Bytes first_length = plain;
    first_length[0] = first_length[1] = 0xFF;
    test_support::Bytes newer = plain;
    newer[GameFileHeader::file_size - 1] = 1;  // the high byte of the last header field
    for (const Case& c :
         {Case{"no closing marker", no_closing}, Case{"a first chunk of 0xFFFF bytes", first_length},
          Case{"a newer version byte", newer}}) {
        SCOPED_TRACE(c.what);
        const std::string bad = scratch.path("bad.SAV");
        test_support::write_file(bad, c.bytes);
        const ProgramRun r = zmsim("--data " + data + " --diff " + good + " " + bad);
        EXPECT_EQ(r.status, 254) << r.out << r.err;
        EXPECT_NE(r.err.find("bad.SAV"), std::string::npos) << r.err;
        EXPECT_EQ(test_support::read_file(bad), c.bytes) << "the file was changed";
    }
}

TEST_F(ZmSimTest, HelpPrintsTheUsageAndEndsWithZero) {
    const ProgramRun r = zmsim("--help");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("usage: zmsim", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(ZmSimDate, ATimeTheClockCannotHoldIsUnknown) {
    const int32_t day = Date::julian_date(2002, 3, 4);
    struct Case {
        int32_t day;
        float minute;
        const char* text;
    } const cases[] = {
        {day, 0.0f, "2002-03-04 00:00"},
        {day, 1439.5f, "2002-03-04 23:59"},
        {day, 1440.0f, "2002-03-04 24:00"},
        {day, -90.0f, "unknown date"},
        {day, 1440.5f, "unknown date"},
        {day, 1e30f, "unknown date"},
        {day, std::numeric_limits<float>::quiet_NaN(), "unknown date"},
        {day, std::numeric_limits<float>::infinity(), "unknown date"},
        {Date::first_day - 1, 600.0f, "unknown date"},
        {Date::last_day + 1, 600.0f, "unknown date"},
        {INT32_MIN, 600.0f, "unknown date"},
    };
    for (const Case& c : cases) EXPECT_EQ(date_text(c.day, c.minute), c.text) << c.day << " " << c.minute;
}

TEST_F(ZmSimTest, ImpossibleOptionsGetTheUsageLine) {
    for (const char* args :
         {"--days", "--days -1", "--speed 5", "--speed 0", "--seed x", "--frobnicate", "--diff onlyone",
          "--load", "--campaign --load x.SAV", "--diff a.SAV b.SAV --digest"}) {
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

// After 30 headless days --report lists every restaurant of the kit's city
// once, in order, each line with every field; the computer's restaurants
// have served guests by then.
TEST_F(ZmSimTest, AReportAfterThirtyDaysListsEveryRestaurant) {
    const std::string data = data_copy("month");
    const std::string save = scratch.path("month.SAV");
    const ProgramRun run = zmsim("--data " + data + " --days 30 --save " + save);
    ASSERT_EQ(run.status, 0) << run.err;
    const ProgramRun r = zmsim("--data " + data + " --report " + save);
    ASSERT_EQ(r.status, 0) << r.err;
    const char* const keys[] = {"restaurant=",
                                " city=",
                                " company=",
                                " name=",
                                " player=",
                                " open=",
                                " staff=",
                                " chefs=",
                                " captains=",
                                " servers=",
                                " porters=",
                                " receptionists=",
                                " dishes=",
                                " drinks=",
                                " guests_served=",
                                " dishes_sold=",
                                " drinks_sold=",
                                " last_guests_served=",
                                " last_dishes_sold=",
                                " last_drinks_sold=",
                                " cash="};
    std::istringstream lines(r.out);
    int count = 0, players = 0, guests = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
        EXPECT_EQ(line.rfind("restaurant=" + std::to_string(count) + " city=1 ", 0), 0u) << line;
        size_t at = 0;
        for (const char* key : keys) {
            const size_t found = line.find(key, at);
            EXPECT_NE(found, std::string::npos) << key << " in " << line;
            if (found != std::string::npos) at = found;
        }
        players += line.find(" player=1 ") != std::string::npos ? 1 : 0;
        const size_t g = line.find(" guests_served=");
        if (g != std::string::npos) guests += std::atoi(line.c_str() + g + 15);
    }
    EXPECT_EQ(count, 4) << r.out;
    EXPECT_EQ(players, 1) << r.out;
    EXPECT_GT(guests, 0) << r.out;
}

TEST_F(ZmSimTest, TheReportTakesNoOtherOption) {
    for (const char* args : {"--report", "--report x.SAV --save y.SAV", "--report x.SAV --load y.SAV",
                             "--diff a.SAV b.SAV --report x.SAV"}) {
        const ProgramRun r = zmsim(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: zmsim"), std::string::npos) << args << ": " << r.err;
    }
    const ProgramRun help = zmsim("--help");
    EXPECT_NE(help.out.find("--report FILE"), std::string::npos) << help.out;
}

TEST_F(ZmSimTest, AMissingDataFolderEndsWith254) {
    const ProgramRun r = zmsim("--data " + scratch.path("none") + " --days 1");
    EXPECT_EQ(r.status, 254);
    EXPECT_NE(r.err.find("none"), std::string::npos) << r.err;
}

}  // namespace
