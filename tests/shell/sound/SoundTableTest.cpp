#include <gtest/gtest.h>

#include <cstdio>

#include "SoundFixture.h"

using sound_test::row;
using sound_test::SoundRow;
using sound_test::wav;

namespace {

class SoundTableTest : public sound_test::SoundFixture {
  protected:
    void load_sample() {
        SoundRow step = row("Step", "STEP%1d_%2d");
        step.variants = "2";
        step.kind = "U";
        step.action = "WALK1";
        SoundRow blank = row("blank", "CLICK");
        blank.variants = "";
        SoundRow door = row("door", "CLICK");
        door.kind = "I";
        door.action = "Push";
        SoundRow lost = row("lost", "CLICK");
        lost.kind = "U";
        lost.action = "NoSuchClip";
        SoundRow walker = row("walker", "CLICK");
        walker.kind = "W";
        walker.action = "walk1";
        load({row("AMB_CAR", "AMB_CAR", true), step, blank, door, lost, walker, row("broken", "BROKEN"),
              row("missing", "NOT_THERE")},
             {{"AMB_CAR", wav()},
              {"CLICK", wav()},
              {"STEP1_0", wav()},
              {"STEP2_0", wav()},
              {"STEP1_1", wav()},
              {"STEP2_1", wav(20)},
              {"BROKEN", {'R', 'I', 'F', 'F', 1, 2, 3}}});
    }
};

TEST_F(SoundTableTest, FindsNamesWithoutCaseInSortedOrder) {
    load_sample();
    ASSERT_EQ(sound_res.get_count(), 8);
    SoundRecord* car = sound_res.find("amb_car");
    ASSERT_NE(car, nullptr);
    EXPECT_STREQ(car->name, "AMB_CAR");
    EXPECT_TRUE(car->loops());
    EXPECT_EQ(sound_res.find("STEP"), sound_res.find("step"));
    EXPECT_EQ(sound_res.find("nothing"), nullptr);
    for (int n = 1; n <= sound_res.get_count(); ++n) EXPECT_EQ(sound_res.get(n)->number, n);
    EXPECT_STREQ(sound_res.get(1)->name, "AMB_CAR");
    EXPECT_STREQ(sound_res.get(8)->name, "walker");
}

TEST_F(SoundTableTest, FieldsOfARecord) {
    load_sample();
    SoundRecord* blank = sound_res.find("blank");
    EXPECT_EQ(blank->variant_count, 1);
    EXPECT_EQ(blank->has_sets, 0);
    SoundRecord* step = sound_res.find("step");
    EXPECT_EQ(step->variant_count, 2);
    EXPECT_EQ(step->has_sets, 1);
    char entry[64];
    step->format_entry_name(entry, sizeof entry, 2, 1);
    EXPECT_STREQ(entry, "STEP2_1") << step->pattern;
    // The pattern is a formatter template: its letters are conversions, not text.
    struct Pattern {
        const char* pattern;
        int variant, set;
        const char* entry;
    } patterns[] = {{"CASH%1d", 2, 0, "CASH2"},
                    {"W%2d_%1,4d", 1234, 1, "W1_1234"},
                    {"CLICK", 3, 1, "CLICK"},
                    {"P%1z%2?{F|M}", 0, 1, "PF"}};
    for (const auto& p : patterns) {
        std::snprintf(step->pattern, sizeof step->pattern, "%s", p.pattern);
        step->format_entry_name(entry, sizeof entry, p.variant, p.set);
        EXPECT_STREQ(entry, p.entry) << p.pattern;
    }
    // Actions resolve in the kind's table, without case; unknown names are 0.
    struct Case {
        const char* name;
        int action;
    } cases[] = {{"step", 10}, {"door", 5}, {"walker", 1}, {"lost", 0}, {"blank", 0}};
    for (const auto& c : cases) EXPECT_EQ(sound_res.find(c.name)->action, c.action) << c.name;
}

TEST_F(SoundTableTest, BuffersBySlot) {
    load_sample();
    SoundRecord* blank = sound_res.find("blank");
    // Without sets, set 1 is set 0.
    SoundBuffer* b = blank->get_buffer(1, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(blank->get_buffer(1, 0), b);
    EXPECT_EQ(blank->get_buffer(2, 0), nullptr);
    SoundRecord* step = sound_res.find("step");
    SoundBuffer* s21 = step->get_buffer(2, 1);
    ASSERT_NE(s21, nullptr);
    EXPECT_NE(step->get_buffer(2, 0), s21);
    EXPECT_EQ(s21->size, 2 * 220);
    for (int i = 0; i < 20; ++i) {
        SoundBuffer* r = step->random_buffer_for_unit(1);
        EXPECT_TRUE(r == step->get_buffer(1, 1) || r == s21);
    }
}

TEST_F(SoundTableTest, DamagedOrMissingWavesGiveNoBuffer) {
    load_sample();
    EXPECT_EQ(sound_res.find("broken")->get_buffer(1, 0), nullptr);
    EXPECT_EQ(sound_res.find("missing")->get_buffer(1, 0), nullptr);
    // The refused wave is kept, unloaded, so it is not read again every call.
    EXPECT_EQ(sound_res.find("broken")->slots[0]->loaded, 0);
}

TEST_F(SoundTableTest, SweepFreesIdleBuffersEvery401Calls) {
    load_sample();
    SoundRecord* click = sound_res.find("blank");
    SoundRecord* car = sound_res.find("AMB_CAR");
    click->get_buffer(1, 0);
    SoundSource* s = sound3d.new_source();
    s->queue_buffer(car->get_buffer(1, 0));
    for (int i = 0; i < 400; ++i) sound_res.release_idle();
    EXPECT_NE(click->slots[0], nullptr);
    sound_res.release_idle();
    EXPECT_EQ(click->slots[0], nullptr);
    // A queued buffer survives any number of sweeps.
    for (int i = 0; i < 2000; ++i) sound_res.release_idle();
    EXPECT_NE(car->slots[0], nullptr);
    s->release();
    for (int i = 0; i < 401; ++i) sound_res.release_idle();
    EXPECT_EQ(car->slots[0], nullptr);
}

TEST_F(SoundTableTest, RecordsTooShortAreRefused) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 10).row({"SHORT"});
    put("RESOURCE/STD.SET", writers::make_data_set("STD", "", {{"SOUND", w.bytes()}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    sound_res.init();
    EXPECT_EQ(sound_res.get_count(), 0);
    EXPECT_EQ(sound_res.find("SHORT"), nullptr);
}

// The count is 16-bit: the records past it are not loaded, and it is said.
TEST_F(SoundTableTest, RecordsPastTheLastNumberAreNamedAndDropped) {
    std::vector<SoundRow> rows(32768, row("", "S"));
    for (size_t i = 0; i < rows.size(); ++i) rows[i].name = "S" + std::to_string(i + 1);
    testing::internal::CaptureStderr();
    load(rows, {});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The sound table holds 32768 records; the first 32767 are loaded."), std::string::npos)
        << said;
    EXPECT_EQ(sound_res.get_count(), 32767);
    EXPECT_NE(sound_res.find("S32767"), nullptr);
    EXPECT_EQ(sound_res.find("S32768"), nullptr);
}

}  // namespace
