// The tips offered in the current game, each with the real time it was
// offered and whether it was read. At a real-time interval the next eligible
// tip is offered; the tips window shows the latest unread one.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "game/TickStep.h"

struct OfferedTip {
    int16_t id = 0;   // its record number in the list
    int16_t tip = 0;  // tip record
    uint8_t read = 0;
    uint32_t time_offered = 0;  // real milliseconds
};

class TipsArray {
  public:
    static constexpr int growth_step = 100;

    TipsArray();
    ~TipsArray();
    TipsArray(const TipsArray&) = delete;
    TipsArray& operator=(const TipsArray&) = delete;

    // The interval from "TIPS" "TIPRANGE"; the next check may come at once.
    void init_game();
    void deinit();
    // Every processed frame: nothing while paused or in a lesson; else, once
    // the interval has passed, offers at most one tip.
    void check_tips();

    // The unread tip offered last (the later position on equal times); 0
    // when none.
    int get_next_tip() const;
    // The position of the offered tip of that tip record; 0 when none.
    int find(int tip) const;
    OfferedTip* get_tip(int n) const;
    bool is_deleted(int n) const { return get_tip(n) == nullptr; }
    int size() const { return list.size(); }
    // A saved tip appended as it stands; its record number.
    int add_loaded(const OfferedTip& tip);
    // The list itself, for the saved game's record form.
    const DynArrayB& records() const { return list; }
    DynArrayB& records() { return list; }

    // The real time of the last check; the saved game does not keep it.
    uint32_t get_last_check() const { return last_check; }
    void set_last_check(uint32_t ms) { last_check = ms; }

    TickStep check_step;

  private:
    bool is_eligible(int tip) const;
    void offer(int tip, uint32_t now);

    DynArrayB list;
    int32_t interval = 0;
    uint32_t last_check = 0;
};

extern TipsArray tips_array;
