// A waiter; tasks 12 (the serving cycle) and 13 (changing storey). It
// carries cooked orders from the kitchen's pick-up counter or a food lift to
// the tables, clears used pieces off tables and pours water.
#pragma once
#include <cstdint>
#include <vector>

#include "unit/people/UnitStaff.h"

class FoodOrder;
class ItemTable;
struct BeverageRecord;

// One order the waiter has taken on. The stamp is the order's creation
// stamp: a slot given to a new order no longer matches it.
struct CarriedOrder {
    enum : int32_t { waiting = 1, picking_up = 2, carried = 3, serving = 4 };
    static constexpr int block_size = 10;
    float stamp = 0;
    int16_t order_id = 0;
    int32_t state = 0;
};

class UnitServer : public UnitStaff {
  public:
    // The waiter's block, stored after the staff block: the list's pointer
    // slot (0 none, else the entries follow), count, capacity, storey.
    static constexpr int block_at = UnitStaff::block_at + UnitStaff::block_size, block_size = 10;
    static_assert(block_at == 686);

    ~UnitServer() override;

    UnitServer* as_server() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    int get_task_count() const override { return 2; }
    int can_work() const override { return 1; }
    void select_default_task() override;
    void set_default_task() override;
    // The carrying pose while a tray or a dish is held, else the staff's.
    void process() override;

    // The block and its entries; read fails (nothing changed) on a short
    // or inconsistent record.
    void pack_server(std::vector<uint8_t>& out) const;
    bool unpack_server(const uint8_t* data, size_t size, size_t& at);

    // --- Carried orders, positions from 1 ---
    int16_t get_order_capacity() const { return capacity; }
    void set_order_capacity(int16_t n);
    int16_t get_carried_count() const { return count; }
    // Appends it waiting to be picked up and names the waiter in the order;
    // nothing when the list is full or already holds that order.
    void add_carried_order(int16_t order_id, float stamp);
    void remove_carried_order(int16_t n);
    // Null when the order is gone or its slot was reused (the entry's id is
    // then cleared), or with check when the order reports a problem.
    CarriedOrder* get_carried_order(int16_t n, bool check);
    static FoodOrder* entry_food_order(CarriedOrder& entry);
    // Its position, 0 none.
    int16_t find_order_in_state(int32_t state, bool check);
    void drop_orders(bool only_invalid);
    static int16_t dish_item_of_order(const FoodOrder& order);
    void hold_order_dish(const FoodOrder* order);
    void sort_carried_orders();
    // The truncated skill ^ DDCP x DDCF + DDCT, in double.
    int16_t compute_capacity() const;
    void collect_deliverable_orders(std::vector<FoodOrder*>& out);
    ItemTable* find_table_to_clear();
    ItemTable* find_table_to_pour_water();

    // --- Table bookkeeping ---
    void serve_dish(const FoodOrder& order);
    void serve_drink(const FoodOrder& order);
    static void serve_dish_to_table(const FoodOrder& order);
    static void serve_drink_to_table(const FoodOrder& order);
    void clear_table(int32_t table_id);

    int16_t assigned_storey = 0;  // 0 any storey
    float cycle_start = 0;        // minute of the day, run time

  protected:
    const TaskTable* task_table() const override;

  private:
    ItemTable* find_table(bool water);

    std::vector<CarriedOrder> orders;  // capacity entries, count used
    int16_t count = 0;
    int16_t capacity = 0;
};

// Record n of `beverage_res`, null outside the table.
const BeverageRecord* find_beverage_record(int16_t n);
// The serving cycle's "USERVER" "DelivDel" (minutes), read on first use.
float server_delivery_delay();
// The order's dish and a tray in the right hand (nothing when the dish is
// already there); a null order puts down what the right hand holds. The
// waiter's and the kitchen porter's take.
void hold_dish_on_tray(Unit& u, const FoodOrder* order);
// A tray or a dish in the right hand: the walking and standing actions
// shown as their carrying forms; false (nothing changed) when none is held.
bool process_carrying_pose(Unit& u);
// Task 13 and the porter's and receptionist's like it: to the storey of
// the task parameter by the stairs.
void go_floor_enter(Unit& u, int32_t first_step);
void go_floor_process(Unit& u, int32_t first_step);
void go_floor_notify(Unit& u, int16_t result, int32_t first_step);
