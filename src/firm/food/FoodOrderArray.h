// The food orders of the game, by record number (from 1; a freed number is
// the next one given out). Empty after `init_game`; `delete_all` deletes
// every element.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "firm/food/FoodOrder.h"

class FoodOrderArray {
  public:
    FoodOrderArray() = default;
    ~FoodOrderArray() { delete_all(); }
    FoodOrderArray(const FoodOrderArray&) = delete;
    FoodOrderArray& operator=(const FoodOrderArray&) = delete;

    void init_game() {}
    void delete_all() { store.clear(); }

    // The order of one dish or one drink, waiting for a cook, unrated,
    // stamped with the game clock and listed as active by its restaurant;
    // 0 when it names neither or both or the restaurant does not exist.
    int16_t create_order(int16_t firm_id, int16_t customer, int32_t table, FoodMenuDish* dish,
                         FoodMenuDrink* drink, uint8_t course, float price, uint8_t customer_mode);
    // A copy of the order under a new record number, which it also stores
    // in the copy; the number. Nothing is registered with the restaurant.
    int16_t add_order(const FoodOrder& order);
    // The restaurant's lists are its own to update.
    void delete_order(int n) { store.destroy(n); }
    FoodOrder* get(int n) const { return store.get(n); }
    bool is_deleted(int n) const { return store.is_deleted(n); }
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    int size() const { return store.size(); }

  private:
    OwnedStore<FoodOrder> store{"FoodOrdA", 40};
};

inline FoodOrderArray food_order_array;
