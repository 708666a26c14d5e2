// Morph scripts: the line parser's rules, the timed entries of a unit and
// their looping, the weights set on the body actor's morph, the saved form,
// and the INTRO tool's merge with its key limit and its messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/memory/File.h"
#include "engine/model/Actor.h"
#include "engine/model/Morph.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/IntroTool.h"
#include "unit/MorphKey.h"
#include "unit/Unit.h"
#include "writers/MorphWriter.h"

namespace {

struct Expected {
    const char* name;
    int16_t kind;
    float weight;
};

TEST(MorphKeyParse, TheScriptLineRules) {
    const struct {
        const char* line;
        bool used;
        float time;
        std::vector<Expected> targets;
    } cases[] = {
        {"0.5s,SMILE|EXBLINK[40]", true, 0.5f, {{"SMILE", 1, 100}, {"EXBLINK", 2, 40}}},
        {"1s,A[150]", true, 1, {{"A", 1, 100}}},
        {"1s,A[0]", false, 0, {}},
        {"1s,A|A[30]", true, 1, {{"A", 1, 100}}},
        {"1s,A[20]|a[30]\r\n", true, 1, {{"A", 1, 50}}},
        {"2S,ex[-5]|B", false, 0, {}},
        {"3s,exWink[12.7]", true, 3, {{"exWink", 2, 12.7f}}},
        {"4s,E", true, 4, {{"E", 1, 100}}},
        {"", false, 0, {}},
        {"/0s,A", false, 0, {}},
        {"2,A", false, 0, {}},
        {"1s,", false, 0, {}},
        {"1s,A||B", false, 0, {}},
        {"1s,[50]", false, 0, {}},
        {"nans,A", false, 0, {}},
        {"1s,ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, 1, {{"ABCDEFGHIJKLMNOPQRST", 1, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MorphKey k;
        ASSERT_EQ(k.parse(c.line), c.used);
        if (!c.used) continue;
        EXPECT_FLOAT_EQ(k.time, c.time);
        ASSERT_EQ(k.target_count, int16_t(c.targets.size()));
        for (size_t i = 0; i < c.targets.size(); ++i) {
            EXPECT_STREQ(k.targets[i].name, c.targets[i].name);
            EXPECT_EQ(k.targets[i].kind, c.targets[i].kind);
            EXPECT_FLOAT_EQ(k.targets[i].weight, c.targets[i].weight);
        }
    }
}

TEST(MorphKeyParse, AtMost25TargetsAnd1000Characters) {
    std::string line = "0s";
    for (int i = 0; i < 30; ++i) line += (i ? "|T" : ",T") + std::to_string(i);
    MorphKey k;
    ASSERT_TRUE(k.parse(line.c_str()));
    EXPECT_EQ(k.target_count, 25);
    EXPECT_STREQ(k.targets[24].name, "T24");
    // Past the 1000th character nothing is read.
    std::string longer = "0s,A|" + std::string(995, 'B') + "|C";
    ASSERT_TRUE(k.parse(longer.c_str()));
    EXPECT_EQ(k.target_count, 2);
    EXPECT_EQ(k.find_target("C"), 0);
}

TEST(MorphKeyParse, TheStoredFormRoundTrips) {
    UnitMorphEntry e;
    std::strcpy(e.morph_name, "Intro");
    ASSERT_TRUE(e.key.parse("2.5s,SMILE[30]|EXWINK"));
    e.duration_ms = 1500;
    e.offset_ms = 2500;
    e.started_at = 77;
    uint8_t block[UnitMorphEntry::block_size];
    e.pack(block);
    EXPECT_EQ(std::memcmp(block, "Intro", 6), 0);
    EXPECT_EQ(block[21 + 4], MorphKey::kind_plain);  // first target's kind
    EXPECT_EQ(std::memcmp(block + 21 + 6, "SMILE", 6), 0);
    EXPECT_EQ(block[21 + 679], 2);  // target count
    EXPECT_EQ(block[710], 77);
    UnitMorphEntry back;
    back.unpack(block);
    EXPECT_STREQ(back.morph_name, "Intro");
    EXPECT_EQ(back.key.target_count, 2);
    EXPECT_FLOAT_EQ(back.key.targets[0].weight, 30);
    EXPECT_EQ(back.key.targets[1].kind, MorphKey::kind_ex);
    EXPECT_EQ(back.duration_ms, 1500u);
    EXPECT_EQ(back.offset_ms, 2500u);
    EXPECT_EQ(back.started_at, 77u);
    // A damaged count is held to the slots.
    block[21 + 679] = 0xFF;
    back.unpack(block);
    EXPECT_EQ(back.key.target_count, 25);
    block[21 + 680] = 0xFF;
    back.unpack(block);
    EXPECT_EQ(back.key.target_count, 0);
}

TEST(MorphKeyParse, TimesBecomeMillisecondsWithinThirtyTwoBits) {
    const std::pair<float, uint32_t> cases[] = {
        {0, 0}, {1.5f, 1500}, {-3, 0}, {1e30f, 4294967295u}, {4294967.0f, 4294967000u}};
    for (const auto& [seconds, ms] : cases) EXPECT_EQ(morph_ms(seconds), ms) << seconds;
    // A later key earlier than the one before lasts 0 ms.
    Unit u;
    MorphKey k;
    ASSERT_TRUE(k.parse("5s,A"));
    u.add_morph_entry("X", k);
    ASSERT_TRUE(k.parse("-2s,B"));
    u.add_morph_entry("X", k);
    EXPECT_EQ(u.get_morph_entry(2)->duration_ms, 0u);
    EXPECT_EQ(u.get_morph_entry(2)->offset_ms, 0u);
}

class UnitMorphs : public ::testing::Test {
  protected:
    void SetUp() override {
        sys.game_time = 5000;
        dir.write_text("SCRIPT/UNIT/Face.txt",
                       "/ the face\r\n0s,smile\r\n1s,frown[50]\r\nbad line\r\n3s,smile|frown\r\n");
        dir.write("ANIM/FACE.MDA", writers::character_mda());
    }
    void TearDown() override { sys.game_time = 0; }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Unit u;
};

TEST_F(UnitMorphs, KeysAt0And1And3SecondsGiveTheirEntries) {
    ASSERT_TRUE(u.load_morph_script("Face"));
    ASSERT_EQ(u.get_morph_entry_count(), 3);
    EXPECT_EQ(u.morph_count, 3);
    const uint32_t durations[] = {0, 1000, 2000}, offsets[] = {0, 1000, 3000};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_STREQ(u.get_morph_entry(n)->morph_name, "Face");
        EXPECT_EQ(u.get_morph_entry(n)->duration_ms, durations[n - 1]);
        EXPECT_EQ(u.get_morph_entry(n)->offset_ms, offsets[n - 1]);
        EXPECT_EQ(u.get_morph_entry(n)->started_at, 0u);
    }
    u.free_morphs();
    EXPECT_EQ(u.get_morph_entry_count(), 0);
    EXPECT_EQ(u.morph_count, 0);
}

TEST_F(UnitMorphs, AMissingOrOutsideScriptGivesNoMorphs) {
    for (const char* name :
         {"None", "..\\..\\Face", "UNIT\\Face", "C:Face", "", "AVeryLongScriptNameOfMore"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(u.load_morph_script(name));
        EXPECT_EQ(u.get_morph_entry_count(), 0);
    }
}

TEST_F(UnitMorphs, ALoopingScriptRestartsTheFrameAfterAllHaveEnded) {
    ASSERT_TRUE(u.load_morph_script("Face"));
    u.restart_morphs(true);
    EXPECT_TRUE(u.control_flags & Unit::flag_morph_loop);
    // Each entry runs from its key's time for its duration: the last one
    // from 3 s to 5 s.
    const uint32_t start = sys.game_time;
    sys.game_time = start + 4999;
    u.process_morphs();
    EXPECT_EQ(u.get_morph_entry(1)->started_at, 0u);  // ended at once
    EXPECT_EQ(u.get_morph_entry(2)->started_at, 0u);
    EXPECT_EQ(u.get_morph_entry(3)->started_at, start);
    sys.game_time = start + 5000;
    u.process_morphs();
    EXPECT_EQ(u.get_morph_entry(3)->started_at, 0u);
    sys.game_time = start + 5020;
    u.process_morphs();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(u.get_morph_entry(n)->started_at, start + 5020);
    // Without looping they stay idle.
    u.stop_morphs();
    EXPECT_FALSE(u.control_flags & Unit::flag_morph_loop);
    u.restart_morphs(false);
    sys.game_time += 6000;
    u.process_morphs();
    u.process_morphs();
    EXPECT_EQ(u.get_morph_entry(3)->started_at, 0u);
}

TEST_F(UnitMorphs, TheActiveKeyBlendsAndTheLastIdleKeyHolds) {
    ASSERT_TRUE(u.load_morph_script("Face"));
    Actor body;
    u.restart_morphs(false);
    const uint32_t start = sys.game_time;
    sys.game_time = start + 4000;  // inside the third key's interval
    u.apply_morphs(body);
    const Morph* m = body.find_morph("Face");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->get_target_count(), 2);  // smile, frown
    ASSERT_EQ(u.get_morph_weights().size(), 2u);
    EXPECT_FLOAT_EQ(u.get_morph_weights()[0], 1.0f);
    EXPECT_FLOAT_EQ(u.get_morph_weights()[1], 1.0f);
    // All over and not looping: the last idle entry's key is held.
    sys.game_time = start + 9000;
    u.process_morphs();
    u.apply_morphs(body);
    EXPECT_FLOAT_EQ(u.get_morph_weights()[0], 1.0f);
    u.stop_morphs();
    u.free_morphs();
    ASSERT_TRUE(u.load_morph_script("Face"));
    u.apply_morphs(body);  // not running: the last entry
    EXPECT_FLOAT_EQ(u.get_morph_weights()[1], 1.0f);
}

TEST_F(UnitMorphs, AMorphFileThatIsMissingIsSkipped) {
    dir.write_text("SCRIPT/UNIT/NoFile.txt", "0s,smile\r\n1s,frown\r\n");
    ASSERT_TRUE(u.load_morph_script("NoFile"));
    Actor body;
    u.restart_morphs(true);
    sys.game_time += 500;
    u.apply_morphs(body);
    EXPECT_EQ(body.get_morph_count(), 0);
}

TEST_F(UnitMorphs, EntriesFollowTheBlockInASavedGame) {
    ASSERT_TRUE(u.load_morph_script("Face"));
    u.restart_morphs(true);
    {
        File f;
        f.create("UNIT.BIN", 1, 1);
        ASSERT_TRUE(u.write_file(f));
    }
    Unit back;
    File f;
    f.open("UNIT.BIN", 1, 1);
    ASSERT_TRUE(back.read_file(f));
    EXPECT_EQ(back.morph_count, 3);
    ASSERT_EQ(back.get_morph_entry_count(), 3);
    EXPECT_EQ(back.get_morph_entry(3)->offset_ms, 3000u);
    EXPECT_EQ(back.get_morph_entry(2)->started_at, u.get_morph_entry(2)->started_at);
    // A count the file cannot hold is refused before reading.
    f.seek(0, -1);
    back.morph_count = 30000;
    EXPECT_FALSE(back.read_morphs(f));
    EXPECT_EQ(back.get_morph_entry_count(), 0);
}

// The merge of the Part's example: a kind-2 key between two kind-1 keys.
TEST(IntroMerge, AKeyBetweenTwoOfTheOtherKindGetsTheirTargetsInterpolated) {
    const std::string first = "2s,EXSMILE\r\n", second = "1s,A\r\n3s,C\r\n";
    const IntroKeyList a = read_intro_keys(reinterpret_cast<const uint8_t*>(first.data()), first.size(), "a");
    const IntroKeyList b =
        read_intro_keys(reinterpret_cast<const uint8_t*>(second.data()), second.size(), "b");
    const IntroKeyList out = merge_intro_keys(a, b);
    ASSERT_EQ(out.get_keys().size(), 3u);
    const MorphKey& middle = out.get_keys()[1];
    EXPECT_FLOAT_EQ(middle.time, 2);
    EXPECT_EQ(middle.target_count, 3);
    EXPECT_FLOAT_EQ(middle.weight_of("EXSMILE"), 100);
    EXPECT_FLOAT_EQ(middle.weight_of("A"), 50);
    EXPECT_FLOAT_EQ(middle.weight_of("C"), 50);
    EXPECT_EQ(out.get_keys()[0].format_line(), "1.00s,A\r\n");
    EXPECT_EQ(middle.format_line(), "2.00s,A[50]|C[50]|EXSMILE\r\n");
    EXPECT_EQ(out.get_keys()[2].format_line(), "3.00s,C\r\n");
}

TEST(IntroMerge, KeysOfTheSameKindOrTimeAreNotInterpolated) {
    const std::string first = "1s,B\r\n2s,D[40]\r\n", second = "0s,A\r\n2s,EXE\r\n4s,C\r\n";
    const IntroKeyList a = read_intro_keys(reinterpret_cast<const uint8_t*>(first.data()), first.size(), "a");
    const IntroKeyList b =
        read_intro_keys(reinterpret_cast<const uint8_t*>(second.data()), second.size(), "b");
    const IntroKeyList out = merge_intro_keys(a, b);
    // 0 s A; 1 s: B alone (no other-kind key before it in b... only EXE,
    // after); 2 s: D and EXE merged at one time; 4 s C.
    ASSERT_EQ(out.get_keys().size(), 4u);
    EXPECT_EQ(out.get_keys()[1].format_line(), "1.00s,B\r\n");
    EXPECT_EQ(out.get_keys()[2].format_line(), "2.00s,D[40]|EXE\r\n");
}

TEST(IntroMerge, AListHoldsAtMost200Keys) {
    std::string text;
    for (int i = 0; i < 250; ++i) text += std::to_string(i) + "s,A\r\n";
    text += "5s,B\r\n";  // an equal time still merges
    const IntroKeyList list =
        read_intro_keys(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "many");
    EXPECT_EQ(list.get_keys().size(), 200u);
    EXPECT_TRUE(list.was_cut());
    EXPECT_FLOAT_EQ(list.get_keys()[199].time, 199);
    EXPECT_FLOAT_EQ(list.get_keys()[5].weight_of("B"), 100);
}

TEST(IntroTool, MergesTwoScriptsIntoIntroTxt) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write_text("first.txt", "2s,EXSMILE\r\n");
    dir.write_text("SECOND.TXT", "1s,A\r\n3s,C\r\n");
    dir.write_text("INTRO.TXT", "old");
    char a[] = "first.txt", b[] = "second";
    char* args[] = {a, b};
    run_intro_tool(2, args);
    const test_support::Bytes out = dir.read("INTRO.TXT");
    EXPECT_EQ(std::string(out.begin(), out.end()), "1.00s,A\r\n2.00s,A[50]|C[50]|EXSMILE\r\n3.00s,C\r\n");
    EXPECT_FALSE(dir.exists("INTRO.TMP"));
}

TEST(IntroTool, AWrongCountOrAMissingFileWritesNothing) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write_text("first.txt", "2s,EXSMILE\r\n");
    dir.write_text("INTRO.TXT", "old");
    char a[] = "first", b[] = "missing";
    char* args[] = {a, b};
    run_intro_tool(1, args);
    run_intro_tool(2, args);
    const test_support::Bytes out = dir.read("INTRO.TXT");
    EXPECT_EQ(std::string(out.begin(), out.end()), "old");
}

}  // namespace
