#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "core/memory/Dir.h"
#include "core/memory/Mem.h"
#include "support/ScratchFolder.h"

namespace {

class DirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir(scratch.path("Saves").c_str(), 0755), 0);
        write("Saves/b.sav", 3);
        write("Saves/A.sav", 10);
        write("Saves/c.SAV", 0);
        write("Saves/notes.txt", 1);
    }
    void write(const char* name, int bytes) {
        FILE* f = std::fopen(scratch.path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < bytes; ++i) std::fputc('x', f);
        std::fclose(f);
    }
    // The game path of the scratch folder's Saves, in another case.
    std::string pattern(const char* mask) const { return scratch.path("SAVES\\") + mask; }

    static std::vector<std::string> names(const Dir& d) {
        std::vector<std::string> out;
        for (int n = 1; n <= d.size(); ++n) out.push_back(d.get(n)->name);
        return out;
    }

    test_support::ScratchFolder scratch;
};

}  // namespace

TEST_F(DirTest, SortedByNameWithoutCase) {
    Dir d;
    EXPECT_EQ(d.read(pattern("*.sav").c_str(), true), 3);
    EXPECT_EQ(names(d), (std::vector<std::string>{"A.sav", "b.sav", "c.SAV"}));
    EXPECT_EQ(uint32_t{d.get(1)->size}, 10u);  // copied out of the packed record
    EXPECT_EQ(uint32_t{d.get(2)->size}, 3u);
    EXPECT_EQ(d.get(0), nullptr);
    EXPECT_EQ(d.get(4), nullptr);

    // The write time as a file time: 100 ns steps since 1601.
    uint64_t t = d.get(1)->get_write_time();
    int64_t unix_seconds = int64_t(t / 10000000u) - 11644473600LL;
    EXPECT_LE(std::llabs(unix_seconds - int64_t(std::time(nullptr))), 60);
}

TEST_F(DirTest, AppendsAndKeepsWhatItHad) {
    Dir d;
    EXPECT_EQ(d.read(pattern("*.MAP").c_str(), false), 0);
    EXPECT_EQ(d.read(pattern("*.sav").c_str(), false), 3);
    EXPECT_EQ(d.read(pattern("*.map").c_str(), true), 3);  // nothing new
    EXPECT_EQ(d.read(pattern("?.sav").c_str(), true), 6);
    EXPECT_EQ(names(d), (std::vector<std::string>{"A.sav", "A.sav", "b.sav", "b.sav", "c.SAV", "c.SAV"}));
    EXPECT_EQ(d.read(pattern("*.*").c_str(), false), 10);
    std::vector<std::string> listed = names(d);
    std::multiset<std::string> all(listed.begin() + 6, listed.end());
    EXPECT_EQ(all, (std::multiset<std::string>{"A.sav", "b.sav", "c.SAV", "notes.txt"}));
}

TEST_F(DirTest, MissingFolderGivesNothing) {
    Dir d;
    EXPECT_EQ(d.read(scratch.path("NOWHERE\\*.*").c_str(), true), 0);
    EXPECT_EQ(d.read("", false), 0);
}

TEST(DirCompare, NamesIgnoreAsciiCase) {
    DirEntry a{}, b{};
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {{"abc", "ABC", 0}, {"abc", "ABD", -1}, {"b", "A", 1}, {"ab", "abc", -1}, {"_x", "ax", -1}};
    for (const auto& c : cases) {
        std::snprintf(a.name, sizeof a.name, "%s", c.a);
        std::snprintf(b.name, sizeof b.name, "%s", c.b);
        int r = Dir::compare_names(&a, &b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    }
}
