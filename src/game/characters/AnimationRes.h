// The animation table: the animation sets of table "ANIMATE". A set is a
// main definition of ANIM\ with up to 25 definitions linked to it and a
// last-use stamp per definition. Definitions not kept resident load as
// headers, load fully when first played and go back to their headers once
// unused for a while (the per-frame step).
#pragma once
#include <cstdint>

#include "game/tables/CachedModel.h"
#include "game/tables/ResTable.h"
#include "game/TickStep.h"

class AnimDef;

// One row of "ANIMATE" as read.
struct AnimationRow {
    int16_t kind;             // "GENERAL" 1, "ITEM" 2, "UNIT" 3, else 0
    char file_name[21];       // the main definition in ANIM\ (offset 8)
    uint8_t needs_head_body;  // 'Y' at 28: only with the player-made head and body file
    uint8_t resident;         // flag at 29
    char base_name[21];       // file name of the base set's row (offset 30)
    char linked[25][21];      // linked definitions (offsets 50 + 20 i)
};

struct AnimationSet {
    int16_t kind;
    int16_t number;
    int16_t base_set;  // the set whose definitions this one falls back on; 0 for none
    int16_t linked_count;
    uint8_t resident;
    AnimDef* definition;  // owns its linked definitions
    uint32_t* stamps;     // linked_count + 1 last-use stamps; 0 = not in use

    // Entry 0 is the main definition, entry j its linked definition j.
    AnimDef* get_animation(int entry) const;
    // Stamps the entry with the system object's frame time.
    void touch(int entry);
};

class AnimationRes : public ResTable, public TickStep {
  public:
    static constexpr int record_chars = 550;
    static constexpr int max_linked = 25;
    static constexpr int sets_per_step = 25;
    static constexpr uint32_t hold_time = 15000;

    AnimationRes() : sets("animation_res") {}
    ~AnimationRes() { deinit(); }

    int32_t count() const { return sets.count(); }
    AnimationSet* get_set(int32_t n) const { return sets.get(n); }
    // The first set whose main definition has the name (case ignored); 0 when none.
    int find_set(const char* name) const;
    // The first definition of the name (case ignored), sets in order and in
    // each the main definition before the linked ones; null when none, and
    // the outputs are then left alone.
    AnimDef* find_animation(const char* name, int* set, int* entry) const;

    // The release step: only in the city view without a current restaurant.
    void process();

    static void read_record(const TableRow& row, AnimationRow& out, int32_t n);

  protected:
    void load() override;
    void free_records() override;

  private:
    void add_set(const AnimationRow& row, int16_t number);
    void release_check(AnimationSet& set, uint32_t now);

    ResRecords<AnimationSet> sets;
    ReleaseCursor cursor;
};

extern AnimationRes animation_res;
