#include "platform/system/Path.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class PathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "Resource" / "Sub");
        std::ofstream(root / "Resource" / "T_Basic.txr") << "x";
        std::ofstream(root / "Resource" / "Sub" / "README") << "x";
        plat::forget_path_cache();
    }
    test_support::ScratchFolder folder;
    const fs::path root = folder.root();
};

}  // namespace

TEST_F(PathTest, ResolvesEachComponentWithoutCase) {
    std::string base = root.string();
    EXPECT_EQ(plat::resolve_path(base + "\\RESOURCE\\T_BASIC.TXR"), base + "/Resource/T_Basic.txr");
    EXPECT_EQ(plat::resolve_path(base + "/resource/sub/readme"), base + "/Resource/Sub/README");
}

TEST_F(PathTest, KeepsMissingComponentsAsGiven) {
    std::string base = root.string();
    EXPECT_EQ(plat::resolve_path(base + "\\RESOURCE\\NEW.DAT"), base + "/Resource/NEW.DAT");
    EXPECT_EQ(plat::resolve_path(base + "\\NOPE\\NEW.DAT"), base + "/NOPE/NEW.DAT");
}

TEST_F(PathTest, FindsFilesCreatedAfterAListingWasCached) {
    std::string base = root.string();
    plat::resolve_path(base + "\\RESOURCE\\T_BASIC.TXR");
    std::ofstream(root / "Resource" / "Late.Dat") << "x";
    EXPECT_EQ(plat::resolve_path(base + "\\resource\\LATE.DAT"), base + "/Resource/Late.Dat");
}

TEST_F(PathTest, ReadsASettledFolderAgainOnlyWhenItChanges) {
    std::string base = root.string();
    const fs::path folder = root / "Resource";
    const auto long_ago = fs::last_write_time(folder) - std::chrono::hours(1);
    fs::last_write_time(folder, long_ago);
    plat::resolve_path(base + "\\RESOURCE\\T_BASIC.TXR");

    // Unchanged as far as its time stamp tells: the listing stands.
    std::ofstream(folder / "Quiet.Dat") << "x";
    fs::last_write_time(folder, long_ago);
    EXPECT_EQ(plat::resolve_path(base + "\\resource\\QUIET.DAT"), base + "/Resource/QUIET.DAT");

    // A new file moves the time stamp, and the next miss reads the folder.
    std::ofstream(folder / "Late.Dat") << "x";
    EXPECT_EQ(plat::resolve_path(base + "\\resource\\LATE.DAT"), base + "/Resource/Late.Dat");
    EXPECT_EQ(plat::resolve_path(base + "\\resource\\QUIET.DAT"), base + "/Resource/Quiet.Dat");
}

TEST(Wildcard, WindowsRules) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},
        {"*.*", "a.sav", true},
        {"*.sav", "A.SAV", true},
        {"*.sav", "a.savx", false},
        {"?.sav", "ab.sav", false},
        {"a?c", "abc", true},
        {"*", "", true},
        {"*x*", "abc", false},
        {"*.txt", "x.txt.bak", false},
        {"T_*.TXR", "t_basic.txr", true},
        {"*a*b", "xaxxb", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(PathTest, ListsMatchingNamesInOnDiskSpelling) {
    std::string base = root.string();
    auto names = plat::list_matching(base + "\\RESOURCE\\*.TXR");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "T_Basic.txr");
    auto with_dirs = plat::list_matching(base + "\\RESOURCE\\*.*", true);
    std::sort(with_dirs.begin(), with_dirs.end());
    EXPECT_EQ(with_dirs, (std::vector<std::string>{"Sub", "T_Basic.txr"}));
}

TEST(ConfinedPath, RefusesEscapes) {
    EXPECT_TRUE(plat::is_confined_path("RESOURCE\\T_BASIC.TXR"));
    EXPECT_TRUE(plat::is_confined_path("a/b..c"));
    EXPECT_FALSE(plat::is_confined_path(""));
    EXPECT_FALSE(plat::is_confined_path("..\\x"));
    EXPECT_FALSE(plat::is_confined_path("a\\..\\..\\x"));
    EXPECT_FALSE(plat::is_confined_path("C:\\x"));
    EXPECT_FALSE(plat::is_confined_path("/etc/passwd"));
    EXPECT_FALSE(plat::is_confined_path("\\x"));
}
