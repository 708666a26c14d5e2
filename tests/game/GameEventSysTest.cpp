#include "game/calendar/GameEventSys.h"

#include <gtest/gtest.h>

#include "GameWorld.h"

namespace {

using game_test::GameWorld;

class GameEventSysTest : public GameWorld {
  protected:
    // A message about the restaurant; its id.
    int message_about(int occupier) { return firm(occupier)->add_message(1, "news"); }
};

TEST_F(GameEventSysTest, SortsByCityThenOccupierThenValue) {
    const int far = add_firm(2, player);
    const int near_b = add_firm(1, player);
    const int near_a = add_firm(1, player);
    const int m_far = message_about(far);
    const int m_b = message_about(near_b);
    const int m_a2 = message_about(near_a);
    const int m_a1 = message_about(near_a);
    Unit* u = unit_array.add(Unit::kind_chef, false);
    u->firm_occupier = int16_t(near_b);
    game_event_sys.enable();
    game_event_sys.add_event(m_far, GameEvent::kind_message);
    game_event_sys.add_event(m_a1, GameEvent::kind_message);
    game_event_sys.add_event(u->unit_number, GameEvent::kind_unit);
    game_event_sys.add_event(m_b, GameEvent::kind_message);
    game_event_sys.add_event(m_a2, GameEvent::kind_message);
    ASSERT_EQ(game_event_sys.get_count(), 5);
    // City 1 before city 2; in city 1 occupier near_b (added first) before
    // near_a; the unit event (message 0) before the message of near_b.
    const int16_t expected_messages[] = {0, int16_t(m_b), int16_t(std::min(m_a1, m_a2)),
                                         int16_t(std::max(m_a1, m_a2)), int16_t(m_far)};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(game_event_sys.get_event(n)->message, expected_messages[n - 1]) << n;
    EXPECT_EQ(game_event_sys.get_event(1)->unit, u->unit_number);
    EXPECT_EQ(game_event_sys.get_event(1)->get_city(), 1);
    EXPECT_EQ(game_event_sys.get_event(5)->get_city(), 2);
}

TEST_F(GameEventSysTest, FindsFromTheLastAndNeverValueZero) {
    const int f = add_firm(1, player);
    const int m = message_about(f);
    game_event_sys.add_event(m, GameEvent::kind_message);
    game_event_sys.add_event(m, GameEvent::kind_message);
    game_event_sys.add_event(0, GameEvent::kind_message);
    game_event_sys.add_event(5, 3);  // a kind that stores nothing
    EXPECT_EQ(game_event_sys.get_count(), 4);
    EXPECT_EQ(game_event_sys.find_event(0, GameEvent::kind_message), 0);
    EXPECT_EQ(game_event_sys.find_event(0, GameEvent::kind_unit), 0);
    EXPECT_EQ(game_event_sys.find_event(m, GameEvent::kind_unit), 0);
    // The two empty events sort first (no occupier, city 0).
    EXPECT_EQ(game_event_sys.find_event(m, GameEvent::kind_message), 4);
    game_event_sys.remove_event(m, GameEvent::kind_message);
    game_event_sys.remove_event(m, GameEvent::kind_message);
    EXPECT_EQ(game_event_sys.find_event(m, GameEvent::kind_message), 0);
    EXPECT_EQ(game_event_sys.get_count(), 2);
}

TEST_F(GameEventSysTest, ClearActsOnlyOnAnEnabledList) {
    game_event_sys.clear();  // left disabled by the fixture's last clear
    game_event_sys.add_event(3, GameEvent::kind_unit);
    game_event_sys.clear();
    EXPECT_EQ(game_event_sys.get_count(), 1) << "never enabled: the events stay";
    game_event_sys.enable();
    game_event_sys.clear();
    EXPECT_EQ(game_event_sys.get_count(), 0);
    EXPECT_FALSE(game_event_sys.is_enabled());
}

TEST_F(GameEventSysTest, RemovingARestaurantsMessageRemovesItsEvent) {
    const int f = add_firm(1, player);
    const int m = message_about(f);
    game_event_sys.add_event(m, GameEvent::kind_message);
    firm(f)->remove_message(1);
    EXPECT_EQ(game_event_sys.get_count(), 0);
    EXPECT_TRUE(message_array.is_deleted(m));
}

}  // namespace
