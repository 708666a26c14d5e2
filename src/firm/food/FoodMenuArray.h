// The restaurants' food menus, by record number (from 1; a freed number is
// the next one given out), with their month step. Empty after `init_game`;
// `delete_all` deletes every element.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "firm/food/FoodMenu.h"
#include "game/TickStep.h"

class FoodMenuArray {
  public:
    FoodMenuArray() = default;
    ~FoodMenuArray() { delete_all(); }
    FoodMenuArray(const FoodMenuArray&) = delete;
    FoodMenuArray& operator=(const FoodMenuArray&) = delete;

    // An empty menu of the restaurant; its id.
    int16_t add_menu(int16_t firm_id);
    // Deletes the menu; the orders that named its dishes and drinks lose
    // those links. Nothing for an empty record.
    void delete_menu(int id);
    FoodMenu* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return store.is_deleted(id); }
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    int size() const { return store.size(); }

    // Every history of every menu moves one month on: the counts start the
    // new month at 0, the prices at the current price; the ranks follow.
    void process_new_month();
    void init_game() {}
    void delete_all() { store.clear(); }
    TickStep month_step;

  private:
    OwnedStore<FoodMenu> store{"FoodMenA", 20};
};

extern FoodMenuArray food_menu_array;
