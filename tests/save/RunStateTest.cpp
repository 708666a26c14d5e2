// The program's state beside the model: captured from the running game,
// carried as a saved game's description and put back to the bit.
#include <gtest/gtest.h>

#include <cstring>

#include "firm/FirmArray.h"
#include "game/calendar/TipsArray.h"
#include "save/GameFile.h"
#include "save/RunState.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

namespace {

TEST(RunState, ComesBackFromItsTextToTheBitAndFitsTheDescription) {
    RunState s;
    s.clock = 4294967295u;
    s.tip_check = 123456789u;
    s.firm_cursor = 17;
    s.population_stamp = 1439.98765f;
    s.visit_stamp = -1;
    const std::string text = s.to_text();
    EXPECT_LT(text.size(), size_t(GameFileHeader::description_size)) << text;
    RunState back;
    ASSERT_TRUE(RunState::from_text(text.c_str(), back)) << text;
    EXPECT_EQ(back.clock, s.clock);
    EXPECT_EQ(back.tip_check, s.tip_check);
    EXPECT_EQ(back.firm_cursor, s.firm_cursor);
    EXPECT_EQ(std::memcmp(&back.population_stamp, &s.population_stamp, sizeof(float)), 0);
    EXPECT_EQ(back.visit_stamp, -1.0f);
}

TEST(RunState, AnyOtherDescriptionIsNotOne) {
    RunState back;
    for (const char* text : {"", "zmsim", "My restaurant in spring", "run clock 12 tips 3"})
        EXPECT_FALSE(RunState::from_text(text, back)) << text;
}

TEST(RunState, IsTakenFromTheGameAndPutBack) {
    const uint32_t now = sys.now;
    sys.now = 5000;
    tips_array.set_last_check(4000);
    firm_array.set_cursor(3);
    visitor_array.population_stamp = 600.5f;
    visitor_array.visit_stamp = 601.25f;
    const RunState s = RunState::capture();

    sys.now = 1000;
    tips_array.set_last_check(0);
    firm_array.reset_cursor();
    visitor_array.clear();
    s.put_back_clock();
    EXPECT_EQ(sys.now, 5000u);
    EXPECT_EQ(tips_array.get_last_check(), 0u) << "only the clock goes back before the load";
    s.put_back();
    EXPECT_EQ(tips_array.get_last_check(), 4000u);
    EXPECT_EQ(firm_array.get_cursor(), 3);
    EXPECT_EQ(visitor_array.population_stamp, 600.5f);
    EXPECT_EQ(visitor_array.visit_stamp, 601.25f);
    sys.now = now;
    tips_array.set_last_check(0);
    firm_array.reset_cursor();
    visitor_array.clear();
}

}  // namespace
