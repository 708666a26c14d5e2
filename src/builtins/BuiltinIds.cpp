#include "builtins/BuiltinIds.h"

#include <strings.h>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/PlaceBui.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/AwardArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"

namespace builtin_ids {

namespace {

bool owner_is_unit(uint8_t owner_kind, void* owner) {
    return owner && (owner_kind == 1 || owner_kind == 2);
}

}  // namespace

int32_t resolve_unit_number(int32_t id, uint8_t owner_kind, void* owner, uint8_t marks) {
    if (id == 0 && (marks & marks_owner))
        return owner_is_unit(owner_kind, owner) ? static_cast<Unit*>(owner)->unit_number : 0;
    if (id == -1 && (marks & marks_player)) {
        const Place* place = place_view.get_place();
        return place ? place->player_unit : 0;
    }
    return id;
}

Unit* find_unit(int32_t id, uint8_t owner_kind, void* owner, uint8_t marks) {
    return unit_array.get(resolve_unit_number(id, owner_kind, owner, marks));
}

Unit* find_staff(const std::string& first_name, const std::string& last_name, bool chef) {
    const int first = unit_name_res.find_name(first_name.c_str());
    const int last = unit_name_res.find_name(last_name.c_str());
    if (!first || !last) return nullptr;
    const int record = staff_res.find_by_names(first, last);
    if (!record) return nullptr;
    for (int n = unit_array.size(); n >= 1; --n) {
        Unit* u = unit_array.get(n);
        if (u && u->staff_record == record && (!chef || u->kind == Unit::kind_chef)) return u;
    }
    return nullptr;
}

Unit* find_customer_by_name(const std::string& name) {
    for (int n = unit_array.size(); n >= 1; --n) {
        Unit* u = unit_array.get(n);
        if (!u) continue;
        const UnitCustomer* customer = u->as_customer();
        if (strcasecmp(customer ? customer->get_name() : u->name.c_str(), name.c_str()) == 0) return u;
    }
    return nullptr;
}

int32_t find_visitor_by_name(const std::string& name) {
    for (int n = visitor_array.size(); n >= 1; --n)
        if (const Visitor* v = visitor_array.get(n);
            v && !v->name.empty() && strcasecmp(v->name.c_str(), name.c_str()) == 0)
            return n;
    return 0;
}

Firm* find_firm(const std::string& name, uint8_t owner_kind, void* owner) {
    if (name.empty()) return owner_kind == 2 && owner ? static_cast<Unit*>(owner)->get_firm() : nullptr;
    return find_firm_by_name_record(int16_t(restaurant_name_res.find_name(name.c_str())));
}

Firm* find_firm_by_name_record(int16_t record) {
    if (record == 0) return nullptr;
    for (int n = firm_array.size(); n >= 1; --n) {
        Firm* f = firm_array.get(n);
        if (f && f->get_name_record() == record) return f;
    }
    return nullptr;
}

Group* get_player_group() {
    Group* g = group_array.get(1);
    return g ? g->as_player_group() : nullptr;
}

int32_t find_city_by_record(int16_t record) {
    if (record == 0) return 0;
    for (int n = city_array.size(); n >= 1; --n) {
        const City* c = city_array.get(n);
        if (c && c->city_res_id == record) return n;
    }
    return 0;
}

int32_t find_city(const std::string& name) {
    return find_city_by_record(int16_t(city_res.find_city(name.c_str())));
}

Place* find_place_by_name_record(int16_t record) {
    return Place::find_by_name_record(record);
}

Place* find_place(const std::string& name) {
    return find_place_by_name_record(int16_t(place_name_res.find_name(name.c_str())));
}

int32_t find_recipe_code(const std::string& code) {
    return recipe_res.find_recipe(code.c_str());
}

int32_t find_ingredient_code(const std::string& code) {
    return ingred_res.find_ingredient(code.c_str());
}

int32_t find_item(const std::string& name) {
    return item_res.find_item(name.c_str());
}

int32_t find_item_type(const std::string& name) {
    return item_res.find_item_type(name.c_str());
}

int32_t find_award(const std::string& name) {
    return award_array.find_award(name.c_str());
}

AnimDef* find_animation(const std::string& name, int* set, int* entry) {
    return animation_res.find_animation(name.c_str(), set, entry);
}

int32_t find_building(const std::string& name) {
    return building_res.find_building(name.c_str());
}

int32_t find_place_kind(const std::string& name) {
    return place_res.find_place(name.c_str());
}

int32_t find_firm_name(const std::string& name) {
    return firm_name_res.find_name(name.c_str());
}

}  // namespace builtin_ids
