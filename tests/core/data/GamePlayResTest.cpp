#include "core/data/GamePlayRes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/memory/Err.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"

namespace {

void parse(GamePlayRes& t, const std::string& text) {
    t.parse_text(text.data(), uint32_t(text.size()));
}

const char* value(const GamePlayRes& t, const char* category, const char* key) {
    GamePlayEntry* e = t.find_key(category, key);
    return e ? e->value : nullptr;
}

TEST(GamePlayRes, ParsesCategoriesAndKeys) {
    GamePlayRes t;
    EXPECT_FALSE(t.is_loaded());
    parse(t, "{SOUND}\n[hornRand]200\n[ambiMinZ]100.5\n{DRAWDIST}\n[minFrame]20\n");
    EXPECT_TRUE(t.is_loaded());
    EXPECT_STREQ(value(t, "SOUND", "hornRand"), "200");
    EXPECT_FLOAT_EQ(t.get_float("SOUND", "ambiMinZ"), 100.5f);
    EXPECT_EQ(t.get_int("DRAWDIST", "minFrame"), 20);
    EXPECT_EQ(value(t, "SOUND", "minFrame"), nullptr);
    EXPECT_EQ(t.find_category("NOSUCH"), nullptr);
}

TEST(GamePlayRes, LineRules) {
    struct Case {
        const char* name;
        std::string text;
        const char* category;
        const char* key;
        const char* expected;  // null: not found
    };
    const Case cases[] = {
        {"blank-led line skipped", "{A}\n [k]1\n", "A", "k", nullptr},
        {"tab-led line skipped", "{A}\n\t[k]1\n", "A", "k", nullptr},
        {"comment skipped", "{A}\n/[k]1\n[j]2\n", "A", "k", nullptr},
        {"line after comment read", "{A}\n/[k]1\n[j]2\n", "A", "j", "2"},
        {"CR LF like LF", "{A}\r\n[k]1\r\n[j]two words\r\n", "A", "j", "two words"},
        {"empty value", "{A}\n[k]\n", "A", "k", ""},
        {"tilde ends the text", "{A}\n[k]1\n~\n[j]2\n", "A", "j", nullptr},
        {"before tilde kept", "{A}\n[k]1\n~\n[j]2\n", "A", "k", "1"},
        {"tilde inside a key", "{SOUND}\n[cbm~Dela]3000\n", "SOUND", "cbm~Dela", "3000"},
        {"unknown first character stops", "{A}\n[k]1\n#x\n[j]2\n", "A", "j", nullptr},
        {"byte above 126 stops", "{A}\n\xE9\n[j]2\n", "A", "j", nullptr},
        {"category up to last brace", "{A}B}\n[k]1\n", "A}B", "k", "1"},
        {"key up to first bracket", "{A}\n[k]]v\n", "A", "k", "]v"},
        {"case counts", "{A}\n[Key]1\n", "A", "key", nullptr},
        {"no NUL needed at the end", "{A}\n[k]7", "A", "k", "7"},
        {"key before any category dropped", "[k]1\n{A}\n[j]2\n", "A", "k", nullptr},
        {"long key cut to 8", "{A}\n[ABCDEFGHIJ]1\n", "A", "ABCDEFGH", "1"},
    };
    for (const Case& c : cases) {
        GamePlayRes t;
        parse(t, c.text);
        const char* got = value(t, c.category, c.key);
        if (c.expected)
            EXPECT_STREQ(got, c.expected) << c.name;
        else
            EXPECT_EQ(got, nullptr) << c.name;
    }
}

TEST(GamePlayRes, EmptyValueConvertsToZero) {
    GamePlayRes t;
    parse(t, "{A}\n[k]\n");
    EXPECT_EQ(t.get_int("A", "k"), 0);
    EXPECT_EQ(t.get_float("A", "k"), 0.0f);
}

TEST(GamePlayRes, ValueIsCutAt255Characters) {
    GamePlayRes t;
    parse(t, "{A}\n[k]" + std::string(300, 'v') + "\n");
    EXPECT_EQ(std::string(value(t, "A", "k")), std::string(255, 'v'));
}

TEST(GamePlayRes, CategoryMergesAcrossTextsAndOccurrences) {
    GamePlayRes t;
    parse(t, "{A}\n[one]1\n{B}\n[x]0\n{A}\n[two]2\n");
    parse(t, "{A}\n[three]3\n");
    ASSERT_EQ(t.category_count, 2);
    GamePlayCategory* a = t.find_category("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->entry_count, 3);
    EXPECT_STREQ(value(t, "A", "one"), "1");
    EXPECT_STREQ(value(t, "A", "two"), "2");
    EXPECT_STREQ(value(t, "A", "three"), "3");
}

TEST(GamePlayRes, DuplicateKeysAreStoredTwiceAndFound) {
    GamePlayRes t;
    parse(t, "{A}\n[k]1\n[k]2\n");
    EXPECT_EQ(t.find_category("A")->entry_count, 2);
    const char* v = value(t, "A", "k");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(std::string(v) == "1" || std::string(v) == "2");
}

TEST(GamePlayRes, SortedInByteOrderForTheBinarySearch) {
    GamePlayRes t;
    // Enough keys that a search over an unsorted or case-folded order misses.
    parse(
        t,
        "{Z}\n{m}\n{P}\n{A}\n[musVol10]10\n[PreCount]5\n[alpha]a\n[Zeta]z\n[beta]b\n[Beta]B\n[mapName1]x\n");
    ASSERT_EQ(t.category_count, 4);
    EXPECT_STREQ(t.get_category(1)->name, "A");
    EXPECT_STREQ(t.get_category(2)->name, "P");  // upper case before lower case
    EXPECT_STREQ(t.get_category(3)->name, "Z");
    EXPECT_STREQ(t.get_category(4)->name, "m");
    EXPECT_EQ(t.get_category(5), nullptr);
    GamePlayCategory* a = t.find_category("A");
    EXPECT_STREQ(a->get_key(1)->key, "Beta");
    EXPECT_STREQ(a->get_key(2)->key, "PreCount");
    EXPECT_STREQ(a->get_key(3)->key, "Zeta");
    for (const char* k : {"musVol10", "PreCount", "alpha", "Zeta", "beta", "Beta", "mapName1"})
        EXPECT_NE(a->find_key(k), nullptr) << k;
    EXPECT_STREQ(value(t, "A", "beta"), "b");
    EXPECT_STREQ(value(t, "A", "Beta"), "B");
}

TEST(GamePlayRes, DeinitFreesEverything) {
    GamePlayRes t;
    parse(t, "{A}\n[k]1\n{B}\n");
    t.deinit();
    EXPECT_FALSE(t.is_loaded());
    EXPECT_EQ(t.category_count, 0);
    parse(t, "{C}\n[k]3\n");
    EXPECT_STREQ(value(t, "C", "k"), "3");
    EXPECT_EQ(value(t, "A", "k"), nullptr);
}

std::vector<writers::ArchiveEntry> texts(const std::vector<std::pair<std::string, std::string>>& list) {
    std::vector<writers::ArchiveEntry> out;
    for (const auto& [name, text] : list) out.push_back({name, writers::Bytes(text.begin(), text.end())});
    return out;
}

TEST(GamePlayRes, LoadsEveryArchiveEntryEachParsedOnItsOwn) {
    test_support::ScratchFolder scratch;
    const std::filesystem::path& dir = scratch.root();
    // A "~" ends only its own entry; the category goes on in the next one.
    const auto entries = texts({{"FIRST", "{SYS}\n[FRIDURA]20\n~\n[lost]1\n"},
                                {"SECOND", "{SYS}\r\n[SKIPFRDU]250\r\n"},
                                {"THIRD", "{SOUND}\n[hornRand]200\n"}});
    for (int kind : {0, 1}) {
        const std::string path = (dir / ("GAMEPLAY" + std::to_string(kind) + ".RES")).string();
        writers::save(path, kind == 0 ? writers::make_resx(entries) : writers::make_reslx(entries));
        GamePlayRes t;
        t.load(path.c_str(), kind);
        EXPECT_EQ(t.category_count, 2) << kind;
        EXPECT_EQ(t.get_int("SYS", "FRIDURA"), 20) << kind;
        EXPECT_EQ(t.get_int("SYS", "SKIPFRDU"), 250) << kind;
        EXPECT_EQ(t.get_int("SOUND", "hornRand"), 200) << kind;
        EXPECT_EQ(value(t, "SYS", "lost"), nullptr) << kind;
        t.load(path.c_str(), kind);  // loading again adds to the table
        EXPECT_EQ(t.find_category("SYS")->entry_count, 4) << kind;
    }
}

TEST(GamePlayResDeath, MissingKeyIsFatalAndNamesIt) {
    GamePlayRes& t = game_play_res;  // freed on the way out, as in the game
    parse(t, "{DRAWDIST}\n[minFrame]20\n");
    EXPECT_EXIT(t.get_float("DRAWDIST", "maxFrame"), ::testing::ExitedWithCode(254), "maxFrame.*DRAWDIST");
    EXPECT_EXIT(t.get_int("NOSUCH", "minFrame"), ::testing::ExitedWithCode(254), "minFrame.*NOSUCH");
    t.deinit();
}

}  // namespace
