// The message panel on a small world: the lists' order, a restaurant
// without messages or with one, stepping with wrap, a message read more
// than 10 ms after it is shown (and its event gone), the month steps, a
// message posted while the panel is open, a change of restaurant and the
// new-message flag.
#include <gtest/gtest.h>

#include "SidePanelWorld.h"
#include "core/values/Date.h"
#include "firm/Firm.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "screens/ingame/MessagIn.h"

namespace {

class MessagInTest : public side_panels::SidePanelWorld {
  protected:
    void SetUp() override {
        SidePanelWorld::SetUp();
        ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        shop_id = add_firm(1, player);
        shop = firm(shop_id);
        city_view.enter_firm_floor(int16_t(shop_id), 1);
        ASSERT_EQ(city_view.get_firm(), shop);
    }
    // A message of the restaurant on that day and minute; its id.
    static int post(Firm* f, int32_t day, int32_t minute) {
        const int id = f->add_message(1, "Text");
        GameMessage* m = message_array.get(id);
        m->date = day;
        m->minute = minute;
        return id;
    }
    int current_id() const {
        const MessagIn::MessageEntry* e = panel.message_entry(panel.current_index);
        return e ? e->id : 0;
    }
    // The detail button: the message view.
    void to_message_view() {
        ASSERT_EQ(click(panel, w - 350, h - 270), 1);
        ASSERT_EQ(panel.mode, MessagIn::mode_message);
        draw(panel);
    }
    int w = 800, h = 600;
    int shop_id = 0;
    Firm* shop = nullptr;
    MessagIn& panel = message_panel;
};

TEST(MessagInOrder, NewestFirstByDateMinuteStampAndId) {
    auto msg = [](int16_t id, int32_t date, int32_t minute, uint32_t stamp) {
        GameMessage m;
        m.id = id;
        m.date = date;
        m.minute = minute;
        m.game_time = stamp;
        return m;
    };
    const struct {
        GameMessage a, b;
        bool a_first;
    } cases[] = {
        {msg(1, 101, 0, 0), msg(2, 100, 900, 9), true},              // a later date first
        {msg(1, 100, 600, 0), msg(2, 100, 500, 9), true},            // then a later minute
        {msg(1, 100, 600, 0x80000000u), msg(2, 100, 600, 5), true},  // then a larger stamp, unsigned
        {msg(1, 100, 600, 7), msg(2, 100, 600, 7), false},           // then the larger id
        {msg(3, 100, 600, 7), msg(2, 100, 600, 7), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessagIn::compare_messages(c.a, c.b), c.a_first) << c.a.id << " " << c.b.id;
        EXPECT_EQ(MessagIn::compare_messages(c.b, c.a), !c.a_first) << c.a.id << " " << c.b.id;
    }
}

TEST(MessagInTexts, TimesOfDayInTwelveHours) {
    const struct {
        int32_t minute;
        const char* shown;
    } cases[] = {
        {15, "00:15"}, {9 * 60 + 5, "09:05"}, {12 * 60, "12:00"}, {13 * 60 + 30, "01:30"}, {1439, "11:59"}};
    for (const auto& c : cases) {
        char out[32];
        MessagIn::format_time(out, sizeof out, c.minute);
        EXPECT_EQ(std::string(out).substr(0, 5), c.shown) << c.minute;
    }
}

TEST_F(MessagInTest, NoMessagesShowTheFrameACountOfNoneAndNoArrows) {
    panel.show();
    draw(panel);
    EXPECT_EQ(panel.get_message_count(), 0);
    EXPECT_EQ(panel.get_day_count(), 0);
    EXPECT_EQ(panel.get_unread_count(), 0);
    to_message_view();
    EXPECT_FALSE(panel.next_message_button.is_drawn());
    EXPECT_FALSE(panel.previous_message_button.is_drawn());
    EXPECT_TRUE(panel.close_button.is_drawn());
}

TEST_F(MessagInTest, OneMessageHasNoNextOrPrevious) {
    post(shop, game_clock.today, 600);
    panel.show();
    to_message_view();
    EXPECT_EQ(panel.get_message_count(), 1);
    EXPECT_FALSE(panel.next_message_button.is_drawn());
    EXPECT_FALSE(panel.previous_message_button.is_drawn());
}

TEST_F(MessagInTest, NextFromTheNewestShowsTheOldestAndPreviousComesBack) {
    const int today = game_clock.today;
    const int middle = post(shop, today - 1, 600);
    const int oldest = post(shop, today - 2, 600);
    const int newest = post(shop, today, 600);
    post(firm(add_firm(1, player)), today, 700);  // another restaurant's
    panel.show();
    to_message_view();
    ASSERT_EQ(panel.get_message_count(), 3);
    EXPECT_EQ(current_id(), newest);
    ASSERT_TRUE(panel.next_message_button.is_drawn());
    EXPECT_EQ(click(panel, w - 35, h - 268), 1) << "next";
    EXPECT_EQ(current_id(), oldest) << "next goes to newer ones: from the newest it wraps to the oldest";
    EXPECT_EQ(click(panel, w - 215, h - 268), 1) << "previous";
    EXPECT_EQ(current_id(), newest) << "previous from the oldest wraps to the newest";
    EXPECT_EQ(click(panel, w - 215, h - 268), 1);
    EXPECT_EQ(current_id(), middle);
}

TEST_F(MessagInTest, AShownMessageIsReadAtTheFirstDrawMoreThanTenMillisecondsLater) {
    const int id = post(shop, game_clock.today, 600);
    game_event_sys.add_event(id, GameEvent::kind_message);
    panel.show();
    to_message_view();  // the list built at this draw: shown since now
    const uint32_t shown = sys.now;
    sys.now = shown + 10;
    draw(panel);
    EXPECT_EQ(message_array.get(id)->state, GameMessage::state_unread) << "10 ms is not more than 10";
    EXPECT_NE(game_event_sys.find_event(id, GameEvent::kind_message), 0);
    sys.now = shown + 11;
    draw(panel);
    EXPECT_EQ(message_array.get(id)->state, GameMessage::state_read);
    EXPECT_EQ(game_event_sys.find_event(id, GameEvent::kind_message), 0) << "its event is gone";
}

TEST_F(MessagInTest, MonthStepsKeepTheDayClampedToTheMonth) {
    // The calendar's month step clamps to the common-year length: 28
    // February in a leap year too.
    const struct { int year, february_last; } cases[] = {{2004, 28}, {2003, 28}};
    for (const auto& c : cases) {
        game_clock.init(c.year, 6, 1);
        const int first = post(shop, Date::julian_date(c.year, 1, 10), 600);
        panel.show();
        draw(panel);
        panel.shown_day = Date::julian_date(c.year, 3, 31);
        panel.invalidate();
        EXPECT_EQ(click(panel, w - 235, h - 248), 1) << "previous month";
        EXPECT_EQ(panel.shown_day, Date::julian_date(c.year, 2, c.february_last));
        EXPECT_EQ(click(panel, w - 195, h - 248), 1) << "next month";
        EXPECT_EQ(panel.shown_day, Date::julian_date(c.year, 3, c.february_last));
        shop->remove_message(1);
        EXPECT_EQ(message_array.get(first), nullptr);
        panel.hide();
    }
}

TEST_F(MessagInTest, AMessagePostedWhileOpenIsListedAtTheNextDraw) {
    post(shop, game_clock.today, 600);
    panel.show();
    to_message_view();
    ASSERT_EQ(panel.get_message_count(), 1);
    // One gone and another come: the count stays, the restaurant tells.
    shop->remove_message(1);
    const int later = post(shop, game_clock.today, 700);
    draw(panel);
    ASSERT_EQ(panel.get_message_count(), 1);
    EXPECT_EQ(current_id(), later);
    post(shop, game_clock.today, 800);
    draw(panel);
    EXPECT_EQ(panel.get_message_count(), 2);
}

TEST_F(MessagInTest, AnotherRestaurantRebuildsBothLists) {
    post(shop, game_clock.today, 600);
    Firm* other = firm(add_firm(1, player));
    const int a = post(other, game_clock.today, 600);
    const int b = post(other, game_clock.today, 601);
    panel.show();
    draw(panel);
    EXPECT_EQ(panel.get_day_count(), 1);
    city_view.enter_firm_floor(int16_t(other->id), 1);
    draw(panel);
    ASSERT_EQ(panel.get_day_count(), 2);
    EXPECT_EQ(panel.day_entry(0)->id, b) << "newest first";
    EXPECT_EQ(panel.day_entry(1)->id, a);
    ASSERT_EQ(panel.get_message_count(), 2);
    EXPECT_EQ(panel.message_entry(0)->id, b);
}

TEST_F(MessagInTest, ShowClearsTheNewMessageFlag) {
    post(shop, game_clock.today, 600);
    ASSERT_TRUE(shop->has_new_message());
    panel.show();
    EXPECT_FALSE(shop->has_new_message());
    EXPECT_EQ(panel.mode, MessagIn::mode_day_list);
    EXPECT_EQ(panel.shown_day, game_clock.today);
}

}  // namespace
