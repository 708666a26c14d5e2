// The exterior upgrades bought in the game, by id (record number from 1,
// freed numbers reused latest first). Each belongs to a building, which
// keeps the ids of its upgrades. Empty after `init_game`; `delete_all`
// deletes every element.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"

class FirmUpgrade {
  public:
    int16_t id = 0;           // own record number
    int16_t record = 0;       // firm-upgrade table record (firm_upgrade_item_res)
    int16_t building_id = 0;  // occupier id of its building
};

class FirmUpgradeArray {
  public:
    FirmUpgradeArray() = default;
    ~FirmUpgradeArray() { delete_all(); }
    FirmUpgradeArray(const FirmUpgradeArray&) = delete;
    FirmUpgradeArray& operator=(const FirmUpgradeArray&) = delete;

    void init_game() {}
    void delete_all();

    // Gives the building an upgrade of the record: nothing (0) when the
    // occupier is no building or already has one of that record; else the
    // upgrade it replaces goes first (its number is free again), then the
    // new one is entered with the building and a restaurant recomputes its
    // environment rating. Its id.
    int16_t add_upgrade(int16_t record, int16_t building_id);
    // Takes the upgrade off its building and deletes it (a restaurant
    // recomputes its environment rating); nothing for an id that names no
    // upgrade.
    void remove_upgrade(int16_t id);
    // Deletes the upgrade without telling its building (the building's own
    // clean-up).
    void delete_record(int16_t id);
    FirmUpgrade* get(int id) const { return store.get(id); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    int get_used_count() const { return store.get_used_count(); }
    // A zeroed upgrade at the next record number, for a load to fill.
    FirmUpgrade* add_loaded(int32_t* number) { return store.create(number); }
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }

  private:
    OwnedStore<FirmUpgrade> store{"FirmUpgA", 30};
};

inline FirmUpgradeArray firm_upgrade_array;
