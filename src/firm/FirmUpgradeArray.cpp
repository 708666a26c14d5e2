#include "firm/FirmUpgradeArray.h"

#include <new>

#include "city/buildings/Building.h"
#include "city/OccupierArray.h"
#include "core/memory/Mem.h"

namespace {

constexpr const char* source_name = "FirmUpgA";

Building* building_of(int16_t building_id) {
    Occupier* o = occupier_array.get(building_id);
    return o ? o->as_building() : nullptr;
}

}  // namespace

int16_t FirmUpgradeArray::add_upgrade(int16_t record, int16_t building_id) {
    Building* b = building_of(building_id);
    if (!b || b->has_upgrade_record(record)) return 0;
    b->remove_replaced_upgrade(record);
    auto* u = new (mem.add(sizeof(FirmUpgrade), source_name, __LINE__)) FirmUpgrade();
    store.add(&u);
    u->id = int16_t(store.get_cur_pos());
    u->record = record;
    u->building_id = building_id;
    b->add_upgrade(u->id);
    return u->id;
}

void FirmUpgradeArray::remove_upgrade(int16_t id) {
    const FirmUpgrade* u = get(id);
    if (!u) return;
    if (Building* b = building_of(u->building_id))
        for (int n = b->get_upgrade_count(); n >= 1; --n)
            if (b->get_upgrade_id(n) == id) {
                b->remove_upgrade(n);
                break;
            }
    delete_record(id);
}

void FirmUpgradeArray::delete_record(int16_t id) {
    FirmUpgrade* u = get(id);
    if (!u) return;
    u->~FirmUpgrade();
    mem.del(u, source_name, __LINE__);
    store.remove(id);
}

void FirmUpgradeArray::delete_all() {
    for (int id = store.size(); id >= 1; --id) delete_record(int16_t(id));
    store.clear();
}
