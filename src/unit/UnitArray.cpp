#include "unit/UnitArray.h"

#include <algorithm>

#include "game/tables/UnitConstants.h"
#include "system/Sys.h"
#include "unit/people/UnitCaptain.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitPlayer.h"
#include "unit/people/UnitReceptionist.h"
#include "unit/people/UnitServer.h"

UnitArray unit_array;

namespace {

constexpr int start_capacity = 300, growth = 10;

}  // namespace

UnitArray::UnitArray() : DynArrayB(int(sizeof(Unit*)), growth, 0, start_capacity) {}

UnitArray::~UnitArray() {
    clear();
}

Unit* UnitArray::create_unit_by_type(int16_t unit_type) {
    switch (unit_type) {
        case Unit::type_customer:
            return new UnitCustomer;
        case Unit::type_chef:
            return new UnitChef;
        case Unit::type_captain:
            return new UnitCaptain;
        case Unit::type_server:
            return new UnitServer;
        case Unit::type_kitchen_porter:
            return new UnitKitchenPorter;
        case Unit::type_receptionist:
            return new UnitReceptionist;
        case Unit::type_avatar:
        case Unit::type_unique_avatar:
            return new UnitPlayer;
        default:
            return nullptr;
    }
}

bool UnitArray::is_class_type(int16_t unit_type) {
    switch (unit_type) {
        case Unit::type_customer:
        case Unit::type_chef:
        case Unit::type_captain:
        case Unit::type_server:
        case Unit::type_kitchen_porter:
        case Unit::type_receptionist:
        case Unit::type_avatar:
        case Unit::type_unique_avatar:
            return true;
        default:
            return false;
    }
}

int16_t UnitArray::add_unit(int16_t unit_type) {
    if (get_live_count() >= max_live) return 0;
    Unit* u = create_unit_by_type(unit_type);
    if (!u) return 0;
    u->type = unit_type;
    u->kind = unit_type == Unit::type_chef ? Unit::kind_chef : Unit::kind_none;
    return int16_t(enter(u)->unit_number);
}

Unit* UnitArray::enter(Unit* unit) {
    DynArrayB::add(&unit);
    unit->unit_number = get_cur_pos();
    return unit;
}

void UnitArray::delete_unit(int16_t id) {
    Unit* u = get(id);
    if (!u) return;
    // Destroyed first: its destructor may still look itself up.
    delete u;
    DynArrayB::remove(id);
}

void UnitArray::clear() {
    scratch_units_a.clear();
    scratch_units_b.clear();
    scratch_ids.clear();
    scratch_ids_b.clear();
    for (int id = size(); id >= 1; --id)
        if (!is_deleted(id)) delete_unit(int16_t(id));
    DynArrayB::clear();
}

float UnitArray::get_frame_move_scale() const {
    const float k = sys.view_mode == view_modes::city ? walk_mult : walk_run_mult;
    return float(sys.frame_ms) * k / 1000 * float(sys.speed);
}

void UnitArray::set_walk_sub_step(float length) {
    walk_sub_step = std::clamp(length, 0.0f, max_walk_sub_step);
}

int UnitArray::find_special_chef() const {
    for (int n = 1; n <= size(); ++n)
        if (UnitChef* chef = get(n) ? get(n)->as_chef() : nullptr; chef && chef->get_special_flag()) return n;
    return 0;
}

Unit* UnitArray::add(int8_t kind, bool special_chef) {
    Unit* u = kind == Unit::kind_chef ? get(add_unit(Unit::type_chef)) : enter(new Unit);
    if (UnitChef* chef = u->as_chef()) chef->set_special_flag(special_chef ? 1 : 0);
    return u;
}

Unit* UnitArray::add(std::unique_ptr<Unit> unit) {
    return enter(unit.release());
}
