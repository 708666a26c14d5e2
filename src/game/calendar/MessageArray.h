// Every message posted in the current game, by id (1-based). A removed
// message's id goes to the next message added, so ids stay valid while a
// message lives.
#pragma once
#include <cstdint>
#include <memory>

#include "core/memory/DynArrayB.h"

struct GameMessage {
    static constexpr int32_t state_unread = 0;
    static constexpr int32_t state_read = 1;
    static constexpr int32_t state_removed = 2;

    const char* get_text() const { return text.get(); }

    int16_t id = 0;
    int32_t state = state_unread;
    int16_t message = 0;           // definition id
    int16_t occupier = 0;          // the restaurant it is about
    uint32_t game_time = 0;        // the system object's game clock when posted
    int32_t date = 0;              // day number when posted
    int32_t minute = 0;            // minute of the day when posted
    std::unique_ptr<char[]> text;  // null when none
};

class MessageArray {
  public:
    static constexpr int growth_step = 200;

    MessageArray();
    ~MessageArray();
    MessageArray(const MessageArray&) = delete;
    MessageArray& operator=(const MessageArray&) = delete;

    // The new message's id.
    int add_message(int definition, const char* text, int occupier);
    void remove_message(int id);
    void init_game() {}
    void deinit();

    GameMessage* get(int id) const;
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return list.size(); }
    int get_used_count() const { return list.get_used_count(); }
    // The list itself, for the saved game's record form.
    const DynArrayB& records() const { return list; }
    DynArrayB& records() { return list; }

    // Over the messages about the player's restaurants: the earliest date
    // (0 when none), and the number that match the occupier and the date
    // (each when not 0), adding the unread ones among them to unread.
    int32_t get_earliest_date() const;
    int count_for(int occupier, int* unread, int32_t date) const;

  private:
    DynArrayB list;
};

extern MessageArray message_array;
