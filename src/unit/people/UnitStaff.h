// A restaurant's employee: the link to the person's staff record and the
// personnel state the game simulates (salary, morale drifting towards a
// target, skill growing while morale is high, reputation, age when hired,
// wages accrued while working). Hiring, the periodic update, the month's
// bonus and working hours, salary changes and the kitchen pick live here.
#pragma once
#include <cstdint>

#include "unit/Unit.h"

class Floor;
class Item;
class ItemTable;
struct StaffRecord;

class UnitStaff : public Unit {
  public:
    // The staff block, stored right after the unit's own bytes; offsets are
    // those of the whole unit (`block_at` is the block's first byte).
    static constexpr int block_at = 647, block_size = 39;
    static constexpr int staff_record_at = 647, record_date_at = 649, age_at = 653, salary_at = 654,
                         morale_factor_at = 658, skill_at = 662, record_value_at = 666, unused_at = 668,
                         last_mood_update_at = 669, morale_at = 673, target_morale_at = 677,
                         reputation_at = 681, accrued_wage_at = 682;
    static_assert(accrued_wage_at + 4 == block_at + block_size);

    UnitStaff() = default;
    // Frees the staff record for hiring again when it still names this unit.
    ~UnitStaff() override;
    UnitStaff(const UnitStaff&) = delete;
    UnitStaff& operator=(const UnitStaff&) = delete;

    UnitStaff* as_staff() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    // 1 for a member of staff who can be given work: each concrete staff
    // class, never the base.
    virtual int can_work() const { return 0; }

    // Hiring from staff record r (1-based): the unit and the record name
    // each other; age, salary, skill, reputation and the copied value come
    // from the record, morale and its target from the start parameters.
    // Record 0 or one the table lacks does nothing.
    void setup_from_record(int32_t record, int32_t arg) override;

    // The 39 bytes, field by field; the unused byte is written 0.
    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);

    // The staff record's name text and gender letter ('M' male); "" and 0
    // while the unit has no record.
    const char* get_staff_name() const;
    char get_staff_gender() const;

    // Age when hired; `current` adds the years since, up to 99.
    int8_t get_age(bool current) const;
    // Morale; `bounded` raises it to salary / 100 (at most 100) and caps it
    // at 100.
    float get_current_morale(bool bounded) const;
    void set_current_morale(float v) { morale = v; }
    float get_target_morale() const { return target_morale; }
    void set_target_morale(float v) { target_morale = v; }
    // Clamped to 0..100; a chef of the popularity ranking has it sort again.
    void set_reputation(int v);
    uint8_t get_reputation() const { return reputation; }
    float get_skill() const { return skill; }
    void set_skill(float v) { skill = v; }
    float get_morale_factor() const { return morale_factor; }
    float get_accrued_wage() const { return accrued_wage; }
    int32_t get_record_date() const { return record_date; }
    int16_t get_record_value() const { return record_value; }

    // The morale effect of a new salary; the caller stores it afterwards.
    void apply_salary_change(int32_t new_salary);
    // The month's bonus, v times the bonus rate and at most the largest bonus
    // either way.
    void add_morale_bonus(float v);
    // The month's effect of opening hours beyond the long-day limit.
    void apply_working_hours();
    // The part of a target change that keeps the target within 0..100 (a
    // target already beyond a bound is moved no further out).
    float limit_target_change(float delta) const;
    // (bounded morale / TMSTAFS2 + TMSTAFS1) percent of value, 0..100.
    int16_t get_efficiency(int16_t value) const;
    // The kitchen a chef, assistant chef or kitchen porter works in: its
    // current room when that is a kitchen, else a random kitchen of its
    // restaurant; 0 for other staff or without one.
    int16_t get_work_room() const;

    // The periodic update of wages, morale and skill, once every USPRMOIN
    // game minutes while the restaurant is open.
    void update_mood() override;
    // The idle animation shown this frame in place of the shown action: 1,
    // 2 or 3 by the idle style for the standing actions 0 and 16; -1 keeps
    // the shown one.
    int16_t get_idle_variant(int16_t shown_action) const;
    // That idle animation in place of the shown one for this frame; staff
    // get no unique-model variants.
    void process() override;


    // The small look-ups of the staff's tasks: the storey of a floor (0 for
    // none), the table of an item id (null for another item) and a floor's
    // last-listed staircase (null without one).
    static int16_t storey_of_floor(int16_t floor_id);
    static ItemTable* table_of(int32_t item_id);
    static const Item* staircase_of(const Floor& floor);

    int32_t salary = 0;  // set by the staff screen and the scripts

  private:
    // The staff record, null without one in the table.
    StaffRecord* get_record() const;
    void drift_morale(float step);

    int32_t record_date = 0;  // game day on which age was taken
    int8_t age = 0;
    float morale_factor = 0;  // sensitivity to morale changes
    float skill = 0;          // 0..100
    int16_t record_value = 0;
    uint32_t last_mood_update = 0;  // minute of the day
    float morale = 0;
    float target_morale = 0;
    uint8_t reputation = 0;  // 0..100
    float accrued_wage = 0;
};
