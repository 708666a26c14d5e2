// The food lifts between storeys by record number (from 1); it owns them.
// Empty after `init_game`; `delete_all` deletes every lift.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "interior/goods/FoodLift.h"

class FoodLiftArray {
  public:
    FoodLiftArray() = default;
    ~FoodLiftArray() { delete_all(); }
    FoodLiftArray(const FoodLiftArray&) = delete;
    FoodLiftArray& operator=(const FoodLiftArray&) = delete;

    // Null when empty or out of range.
    FoodLift* get(int id) const { return static_cast<FoodLift*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    // A new empty lift of the restaurant; its id.
    int16_t create_lift(int16_t occupier) {
        auto* lift = new FoodLift();
        store.add(&lift);
        lift->id = int16_t(store.get_cur_pos());
        lift->firm_id = occupier;
        return lift->id;
    }
    void delete_lift(int id) {
        if (FoodLift* lift = get(id)) {
            delete lift;
            store.remove(id);
        }
    }
    // A loaded lift at the next record number (the number).
    int add_loaded(FoodLift* lift) {
        store.add(&lift);
        return store.get_cur_pos();
    }
    // The records by number, for the saved-game sections: an empty number
    // holds a null pointer.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    void init_game() {}
    void delete_all() {
        for (int n = 1; n <= store.size(); ++n) delete get(n);
        store.clear();
    }

  private:
    DynArrayB store{int(sizeof(FoodLift*)), 10, 0};
};

inline FoodLiftArray food_lift_array;
