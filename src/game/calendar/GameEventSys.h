// The pending game events: things that wait for the player's attention, each
// pointing at a game message or at a unit. Kept sorted by city, then by
// occupier, then by the pointed-at value.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class Occupier;

struct GameEvent {
    static constexpr int kind_message = 1;
    static constexpr int kind_unit = 2;

    // The message's occupier, or that of the restaurant the unit is in.
    Occupier* get_occupier() const;
    int get_city() const;
    int get_occupier_id() const;

    int16_t message = 0;
    int16_t unit = 0;
};

class GameEventSys {
  public:
    void enable() { enabled = 1; }
    bool is_enabled() const { return enabled != 0; }
    // Only when enabled: frees every event and clears enabled.
    void clear();

    // Kind 1 stores value as the message, kind 2 as the unit; the new event.
    GameEvent* add_event(int value, int kind);
    // The 1-based position of the last event whose field of that kind is
    // value (never 0); 0 when none.
    int find_event(int value, int kind) const;
    void remove_event(int value, int kind);
    void remove_event_at(int n);

    GameEvent* get_event(int n) const;
    int get_count() const { return int(events.size()); }
    // Replaces the list with saved events, kept in their order (the order
    // they were sorted in when saved).
    void restore(uint8_t enabled_flag, const std::vector<GameEvent>& list);

  private:
    void sort();

    uint8_t enabled = 0;
    std::vector<std::unique_ptr<GameEvent>> events;
};

extern GameEventSys game_event_sys;
