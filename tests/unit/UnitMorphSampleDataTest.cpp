// The kit's unit morph scripts: each loads as entries, the looping intro
// plays on a body actor through the morph of its name, and ZM INTRO merges
// the two.
#include <gtest/gtest.h>

#include "engine/model/Actor.h"
#include "engine/model/Morph.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "unit/IntroTool.h"
#include "unit/Unit.h"

namespace {

class UnitMorphSampleData : public test_support::SampleDataTest {};

TEST_F(UnitMorphSampleData, TheKitsScriptsPlayOnTheFaceMorph) {
    Unit u;
    ASSERT_TRUE(u.load_morph_script("Intro"));
    EXPECT_EQ(u.get_morph_entry_count(), 4);
    ASSERT_TRUE(u.load_morph_script("Wink"));
    EXPECT_EQ(u.get_morph_entry_count(), 7);
    EXPECT_STREQ(u.get_morph_entry(5)->morph_name, "Wink");
    u.free_morphs();
    ASSERT_TRUE(u.load_morph_script("intro"));
    sys.game_time = 1000;
    u.restart_morphs(true);
    Actor body;
    for (int frame = 0; frame < 400; ++frame) {
        sys.game_time += 20;
        u.process_morphs();
        u.apply_morphs(body);
    }
    const Morph* face = body.find_morph("intro");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->get_target_count(), 2);
    // The script lasts 6 s; at 8 s it runs again from its restart.
    EXPECT_GT(u.get_morph_entry(4)->started_at, 7000u);
    sys.game_time = 0;
}

}  // namespace
