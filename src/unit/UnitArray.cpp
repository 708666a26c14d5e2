#include "unit/UnitArray.h"

#include "unit/UnitChef.h"
#include "unit/UnitCustomer.h"
#include "unit/UnitPlayer.h"
#include "unit/UnitStaff.h"

UnitArray unit_array;

Unit* UnitArray::add(int8_t kind, bool special_chef) {
    constexpr int16_t chef_type = 2;
    Unit* u = get(add_unit(kind == Unit::kind_chef ? chef_type : 0));
    u->special_chef = special_chef ? 1 : 0;
    return u;
}

int16_t UnitArray::add_unit(int16_t type) {
    constexpr int16_t customer = 1, chef = 2, last_staff = 11, avatar = 12, unique_avatar = 13;
    std::unique_ptr<Unit> u;
    if (type == customer)
        u = std::make_unique<UnitCustomer>();
    else if (type == chef)
        u = std::make_unique<UnitChef>();
    else if (type > chef && type <= last_staff)
        u = std::make_unique<UnitStaff>();
    else if (type == avatar || type == unique_avatar)
        u = std::make_unique<UnitPlayer>();
    else
        u = std::make_unique<Unit>();
    u->kind = type == chef ? Unit::kind_chef : Unit::kind_none;
    u->type = type;
    add(std::move(u));
    return int16_t(size());
}

Unit* UnitArray::add(std::unique_ptr<Unit> unit) {
    unit->unit_number = size() + 1;
    units.push_back(std::move(unit));
    return units.back().get();
}

void UnitArray::remove(int n) {
    if (get(n)) units[size_t(n) - 1].reset();
}

int UnitArray::find_special_chef() const {
    for (int n = 1; n <= size(); ++n) {
        if (is_deleted(n)) continue;
        const Unit* u = get(n);
        if (u->kind == Unit::kind_chef && u->special_chef) return n;
    }
    return 0;
}
