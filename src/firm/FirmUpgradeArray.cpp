#include "firm/FirmUpgradeArray.h"

#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "firm/Firm.h"

namespace {

Building* building_of(int16_t building_id) {
    Occupier* o = occupier_array.get(building_id);
    return o ? o->as_building() : nullptr;
}

}  // namespace

int16_t FirmUpgradeArray::add_upgrade(int16_t record, int16_t building_id) {
    Building* b = building_of(building_id);
    if (!b || b->has_upgrade_record(record)) return 0;
    b->remove_replaced_upgrade(record);
    int32_t id = 0;
    FirmUpgrade* u = store.create(&id);
    u->id = int16_t(id);
    u->record = record;
    u->building_id = building_id;
    b->add_upgrade(u->id);
    // The view rating weighs the upgrades a restaurant owns.
    if (Firm* f = b->as_firm()) f->update_environment_rating();
    return u->id;
}

void FirmUpgradeArray::remove_upgrade(int16_t id) {
    const FirmUpgrade* u = get(id);
    if (!u) return;
    Building* b = building_of(u->building_id);
    if (b)
        for (int n = b->get_upgrade_count(); n >= 1; --n)
            if (b->get_upgrade_id(n) == id) {
                b->remove_upgrade(n);
                break;
            }
    delete_record(id);
    if (Firm* f = b ? b->as_firm() : nullptr) f->update_environment_rating();
}

void FirmUpgradeArray::delete_record(int16_t id) {
    store.destroy(id);
}

void FirmUpgradeArray::delete_all() {
    store.clear();
}
