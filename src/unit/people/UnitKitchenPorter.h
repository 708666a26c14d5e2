// A kitchen porter; tasks 14 to 17: washing the restaurant's dirty dishes
// at the kitchens' wash spots and carrying cooked dishes from a pick-up
// counter to the food lift when the tables lie on another storey.
#pragma once
#include "unit/people/UnitStaff.h"

class FoodOrder;

class UnitKitchenPorter : public UnitStaff {
  public:
    // The porter's block, stored right after the staff block; offsets are
    // those of the whole unit.
    static constexpr int block_at = 686, block_size = 25;
    static constexpr int order_stamp_at = 686, order_id_at = 690, dishes_taken_at = 692,
                         last_wash_spot_at = 694, last_counter_at = 698, last_lift_item_at = 702,
                         work_mode_at = 706, work_mode_time_at = 707;
    static_assert(work_mode_time_at + 4 == block_at + block_size);
    // Work modes.
    static constexpr uint8_t mode_any = 0, mode_wash = 1, mode_deliver = 2;

    UnitKitchenPorter* as_kitchen_porter() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    int can_work() const override { return 1; }
    void select_default_task() override;

    void pack_porter(uint8_t out[block_size]) const;
    void unpack_porter(const uint8_t in[block_size]);

    // A change of mode is stored with the game clock (ms) of the change.
    void set_work_mode(uint8_t mode);
    uint8_t get_work_mode() const { return work_mode; }
    uint32_t get_work_mode_time() const { return work_mode_time; }

    // The first of the restaurant's orders still to go down or up the food
    // lift: ready or picked up, not served, at most once counted, no waiter,
    // no other porter, no lift yet, its kitchen there, sound, and its table
    // on another storey than its kitchen. Null when none.
    FoodOrder* find_delivery_order() const;
    // The remembered order while it exists with its stamp (and with `check`
    // while it is sound); null otherwise.
    FoodOrder* get_current_order(bool check) const;
    // The order's dish on a tray in the right hand, as a waiter takes it;
    // null puts down what the right hand holds.
    void take_order_dish(const FoodOrder* order);
    // Wash loops and dishes of one wash by skill, for a dish machine (type
    // 8) or a sink (type 16).
    int16_t wash_loop_count(bool machine) const;
    int16_t wash_dish_count(bool machine) const;

    float order_stamp = 0;       // creation stamp of the order delivered
    int16_t order_id = 0;        // food order delivered, 0 none
    int16_t dishes_taken = 0;    // off the dirty-dish count for this wash
    int32_t last_wash_spot = 0;  // item ids, 0 none
    int32_t last_counter = 0;
    int32_t last_lift_item = 0;

  protected:
    const TaskTable* task_table() const override;

  private:
    uint8_t work_mode = mode_any;
    uint32_t work_mode_time = 0;  // game clock, ms
};
