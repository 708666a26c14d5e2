// The tips window on the real tips model: the newest unread tip at show and
// its read light after a second, the arrows' wrapping over tips and
// categories, the drop-down list, a tip of no known type, and the texture
// released ten seconds after a hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "game/GameInterface.h"
#include "game/GameTables.h"
#include "game/calendar/TipsArray.h"
#include "game/calendar/TipsRes.h"
#include "screens/ingame/TipsIn.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "writers/DataWriters.h"
#include "writers/TipsAdventureImages.h"

namespace {

// Nine types, the last of them "T9"; a tip's type is given by its code.
writers::Bytes type_table() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 64);
    for (int n = 1; n <= 9; ++n) w.row({"T" + std::to_string(n), "Type " + std::to_string(n)});
    return w.bytes();
}

writers::Bytes tip_table(const std::vector<std::string>& codes) {
    writers::DbfWriter w;
    w.field("TYPE", 'C', 8).field("SCENARIO", 'N', 2).field("TEXT", 'C', 200);
    for (size_t i = 0; i < codes.size(); ++i) w.row({codes[i], "0", "Tip " + std::to_string(i + 1)});
    return w.bytes();
}

class TipsInTest : public game_test::GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 500000;
    }
    void TearDown() override {
        tips_panel.Panel::hide();
        tips_panel.close();
        tips_array.deinit();
        tips_panel_res.free();
        screen_input::reset_input();
        sys.now = 0;
        set_display_mode(0);
        GameTables::TearDown();
    }
    // The tip records of these codes ("T1" .. "T9", or a code of no type),
    // each offered once in this order, a second apart, none read.
    void offer(const std::vector<std::string>& codes) {
        folder->write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"TIPSIN", writers::make_image_table(writers::tips_adventure_rows(0))}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        tips_panel_res.load("TIPSIN");
        ASSERT_TRUE(tips_panel_res.is_loaded());
        write_set({{"TIPSTYPE", type_table()}, {"TIPS", tip_table(codes)}});
        tips_res.init();
        for (size_t i = 0; i < codes.size(); ++i)
            tips_array.add_loaded({0, int16_t(i + 1), 0, uint32_t(1000 * (i + 1))});
        ASSERT_EQ(tips_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    static void frame() {
        tips_panel.draw(1);
        tips_panel.draw(2);
        tips_panel.draw(4);
        tips_panel.draw_top(1);
        tips_panel.process();
    }
    // A click at (x, y): the press and the release, each in a frame.
    static int click(int16_t x, int16_t y) {
        frame();
        screen_input::left_press(x, y);
        int taken = tips_panel.detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= tips_panel.detect(0);
        screen_input::reset_input();
        return taken;
    }
    static int click(TipsIn::ButtonId id) {
        const Button& b = tips_panel.buttons[size_t(id)];
        return click(int16_t(b.x1 + 2), int16_t(b.y1 + 2));
    }
    static int16_t index() {
        const TipsIn::Category* c = tips_panel.category(tips_panel.current_category);
        return c ? c->current : -1;
    }
    static int16_t tip_record() {
        const OfferedTip* t = tips_array.get_tip(tips_panel.shown_tip());
        return t ? t->tip : 0;
    }
    static int16_t box_x() { return int16_t(tips_panel.origin_x() + 200); }
    static int16_t box_y() { return int16_t(tips_panel.origin_y() + 28); }
};

TEST_F(TipsInTest, TheWindowIsCentredAndOpensOnTheNewestUnreadTipWhichIsReadAfterASecond) {
    offer({"T1", "T3", "T1"});
    EXPECT_EQ(tips_panel.x1, (display_mode.width - 312) / 2);
    EXPECT_EQ(tips_panel.y2 - tips_panel.y1 + 1, 200);
    tips_panel.show();
    EXPECT_EQ(tips_panel.current_category, 1);
    EXPECT_EQ(index(), 2) << "the third tip is the second of type 1";
    EXPECT_EQ(tip_record(), 3);
    sys.now += 1000;
    frame();
    EXPECT_EQ(tips_array.get_tip(3)->read, 0) << "lit for the first second";
    sys.now += 1;
    frame();
    EXPECT_EQ(tips_array.get_tip(3)->read, 1) << "unlit after more than a second";
    EXPECT_EQ(tips_panel.shown_stamp, 0u);

    // The next show goes to the newest tip still unread.
    tips_panel.hide();
    tips_panel.show();
    EXPECT_EQ(tips_panel.current_category, 3);
    EXPECT_EQ(tip_record(), 2);
    // Stepping restarts the second.
    sys.now += 900;
    frame();
    EXPECT_EQ(click(TipsIn::bt_next_category), 1);
    sys.now += 900;
    frame();
    EXPECT_EQ(tips_array.get_tip(1)->read, 0);
    EXPECT_EQ(tips_array.get_tip(2)->read, 0) << "put away before its second";
}

TEST_F(TipsInTest, TipArrowsWrapWithinTheCategory) {
    offer({"T4", "T4", "T4"});
    tips_panel.show();
    ASSERT_EQ(index(), 3);
    const struct {
        TipsIn::ButtonId arrow;
        int16_t index;
    } steps[] = {{TipsIn::bt_next_tip, 1},     {TipsIn::bt_next_tip, 2},     {TipsIn::bt_previous_tip, 1},
                 {TipsIn::bt_previous_tip, 3}, {TipsIn::bt_previous_tip, 2}, {TipsIn::bt_next_tip, 3}};
    for (const auto& s : steps) {
        EXPECT_EQ(click(s.arrow), 1);
        EXPECT_EQ(index(), s.index) << "arrow " << s.arrow;
    }
}

TEST_F(TipsInTest, CategoryArrowsAndTheListGoOverTheFilledCategoriesOnly) {
    offer({"T2", "T5", "T7"});
    tips_panel.show();
    ASSERT_EQ(tips_panel.current_category, 7);
    EXPECT_EQ(tips_panel.listed_categories(), (std::vector<int>{2, 5}));
    EXPECT_EQ(click(TipsIn::bt_next_category), 1);
    EXPECT_EQ(tips_panel.current_category, 2) << "next wraps from 7 to 2";
    tips_panel.current_category = 7;
    EXPECT_EQ(click(TipsIn::bt_previous_category), 1);
    EXPECT_EQ(tips_panel.current_category, 5);
    tips_panel.step_category(false);
    EXPECT_EQ(tips_panel.current_category, 2);
    tips_panel.step_category(false);
    EXPECT_EQ(tips_panel.current_category, 7) << "previous wraps from 2 to 7";

    // The box opens the list of 2 and 5; the second entry makes 5 current.
    frame();
    EXPECT_EQ(click(box_x(), box_y()), 1);
    ASSERT_EQ(tips_panel.list_open, 1);
    frame();
    const Button& second = tips_panel.category(5)->entry;
    EXPECT_EQ(second.y1, tips_panel.origin_y() + 41 + 16);
    EXPECT_EQ(tips_panel.category(2)->entry.y1, tips_panel.origin_y() + 41);
    EXPECT_EQ(tips_panel.category(7)->entry.is_active(), 0) << "the current category is not listed";
    EXPECT_EQ(click(int16_t(second.x1 + 4), int16_t(second.y1 + 4)), 1);
    EXPECT_EQ(tips_panel.current_category, 5);
    EXPECT_EQ(tips_panel.list_open, 0);

    // A press outside the list closes it and changes nothing.
    EXPECT_EQ(click(box_x(), box_y()), 1);
    ASSERT_EQ(tips_panel.list_open, 1);
    EXPECT_EQ(click(int16_t(tips_panel.origin_x() + 20), int16_t(tips_panel.origin_y() + 180)), 1);
    EXPECT_EQ(tips_panel.list_open, 0);
    EXPECT_EQ(tips_panel.current_category, 5);
    // Every hide closes it too.
    EXPECT_EQ(click(box_x(), box_y()), 1);
    tips_panel.hide();
    EXPECT_EQ(tips_panel.list_open, 0);
}

TEST_F(TipsInTest, OneFilledCategoryKeepsTheArrowsAndTheBoxIdle) {
    offer({"T9", "T9"});
    tips_panel.show();
    frame();
    EXPECT_EQ(tips_panel.other_categories, 0);
    for (TipsIn::ButtonId arrow : {TipsIn::bt_next_category, TipsIn::bt_previous_category}) {
        EXPECT_EQ(click(arrow), 1);
        EXPECT_EQ(tips_panel.current_category, 9);
        EXPECT_EQ(index(), 2);
    }
    click(box_x(), box_y());
    EXPECT_EQ(tips_panel.list_open, 0);
}

TEST_F(TipsInTest, ATipOfNoKnownTypeIsNeverListedAndCountsAsRead) {
    offer({"T2", "NOSUCH"});
    ASSERT_EQ(tips_res.get_tip(2)->type, 0);
    ASSERT_EQ(tips_array.get_next_tip(), 2);
    tips_panel.show();
    EXPECT_EQ(tips_panel.current_category, 2) << "the unknown tip is not made current";
    EXPECT_EQ(tip_record(), 1);
    for (int n = 1; n <= TipsIn::category_count; ++n)
        for (int16_t id : tips_panel.category(n)->tips) EXPECT_NE(id, 2) << "listed in category " << n;
    EXPECT_EQ(tips_array.get_tip(2)->read, 1) << "no longer news for the tips button";

    // Offered again later, it is put away at the next show as well.
    tips_panel.hide();
    tips_array.get_tip(1)->read = 1;
    tips_array.add_loaded({0, 2, 0, 9000});
    tips_panel.show();
    EXPECT_EQ(tips_array.get_next_tip(), 0);
    EXPECT_EQ(tips_panel.current_category, 2);
    frame();
}

TEST_F(TipsInTest, WithoutTipsNoCategoryIsCurrentAndTheArrowsChangeNothing) {
    offer({});
    tips_panel.show();
    EXPECT_EQ(tips_panel.current_category, -1);
    for (TipsIn::ButtonId arrow : {TipsIn::bt_next_category, TipsIn::bt_previous_category,
                                   TipsIn::bt_next_tip, TipsIn::bt_previous_tip})
        EXPECT_EQ(click(arrow), 1);
    EXPECT_EQ(tips_panel.current_category, -1);
    click(box_x(), box_y());
    EXPECT_EQ(tips_panel.list_open, 0);
}

TEST_F(TipsInTest, TheTextureIsHeldForTenSecondsAfterAHide) {
    offer({"T1"});
    tips_panel.show();
    frame();
    const uint32_t hidden = sys.now;
    EXPECT_EQ(click(TipsIn::bt_ok), 1);
    EXPECT_FALSE(tips_panel.is_shown()) << "OK closes the window";
    EXPECT_EQ(tips_panel.hide_stamp, hidden);
    sys.now = hidden + 10000;
    tips_panel.process();
    EXPECT_EQ(tips_panel.hide_stamp, hidden) << "held at 10000 ms";
    sys.now = hidden + 10001;
    tips_panel.process();
    EXPECT_EQ(tips_panel.hide_stamp, 0u);
    EXPECT_EQ(tips_panel.texture, nullptr);
}

}  // namespace
