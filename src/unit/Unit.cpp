#include "unit/Unit.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InventoryArray.h"
#include "unit/UnitStaff.h"

Firm* Unit::get_firm() const {
    Occupier* o = occupier_array.get(firm_occupier);
    return o ? o->as_firm() : nullptr;
}

void Unit::setup(int16_t unit_type, int16_t floor, int16_t x, int16_t y, int16_t look_record,
                 int32_t record_n, int32_t) {
    type = unit_type;
    floor_id = floor;
    cell_x = x;
    cell_y = y;
    look = look_record;
    record = record_n;
    const Floor* f = floor_array.get(floor);
    const Firm* firm = f ? f->get_firm() : nullptr;
    firm_occupier = firm ? firm->id : 0;
    UnitStaff* staff = as_staff();
    if (staff && record_n > 0 && record_n <= INT16_MAX) staff->setup_from_record(int16_t(record_n));
}

InventoryItem* Unit::get_inventory_item(int n) const {
    return n >= 1 && n <= get_inventory_count() ? inventory_array.get(inventory_ids[size_t(n) - 1]) : nullptr;
}

void Unit::remove_inventory_item(int n) {
    if (n < 1 || n > get_inventory_count()) return;
    inventory_array.remove(inventory_ids[size_t(n) - 1]);
    inventory_ids.erase(inventory_ids.begin() + (n - 1));
}
