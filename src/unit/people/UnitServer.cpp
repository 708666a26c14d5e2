// The waiter: its list of carried orders, the table bookkeeping of serving
// and clearing, the searches for work and its two tasks.
#include "unit/people/UnitServer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/GamePlayValue.h"
#include "game/tables/StaffConstants.h"
#include "game/world/BeverageRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/opinions/OpinionArray.h"

namespace {

constexpr int16_t type_tray = 73, type_setting = 117, class_staircase = 14;

int16_t floor_of_item(int32_t item_id) {
    const Item* i = item_array.get(item_id);
    return i ? i->floor_id : 0;
}

int16_t floor_of_room(int16_t room_id) {
    const Room* r = room_array.get(room_id);
    return r ? r->floor_id : 0;
}

bool any_filled(const ItemTable& t, std::initializer_list<int> slots) {
    for (int s : slots)
        if (t.get_attached_item(s)) return true;
    return false;
}

int filled_count(const ItemTable& t, std::initializer_list<int> slots) {
    int n = 0;
    for (int s : slots) n += t.get_attached_item(s) != nullptr;
    return n;
}

bool is_seated_unit(int16_t unit_id) {
    const Unit* u = unit_array.get(unit_id);
    return u && (u->control_flags & Unit::flag_seated);
}

void change_dirty(Firm* firm, int delta) {
    if (firm && delta) firm->change_dirty_dish_count(int16_t(delta));
}

Firm* firm_of_floor(int16_t floor_id) {
    const Floor* f = floor_array.get(floor_id);
    return f ? f->get_firm() : nullptr;
}

}  // namespace

const BeverageRecord* find_beverage_record(int16_t n) {
    return n >= 1 && n <= beverage_res.count() ? beverage_res.get(n) : nullptr;
}

float server_delivery_delay() {
    static const float delay = game_play_value::real("USERVER", "DelivDel");
    return delay;
}

UnitServer::~UnitServer() {
    drop_orders(false);
    set_order_capacity(0);
}

// --- The stored block ---

void UnitServer::pack_server(std::vector<uint8_t>& out) const {
    uint8_t b[block_size];
    le::put_u32(b, orders.empty() ? 0u : 1u);
    le::put_u16(b + 4, uint16_t(count));
    le::put_u16(b + 6, uint16_t(capacity));
    le::put_u16(b + 8, uint16_t(assigned_storey));
    out.insert(out.end(), b, b + block_size);
    if (orders.empty()) return;
    for (int i = 0; i < count; ++i) {
        uint8_t e[CarriedOrder::block_size];
        le::put_f32(e, orders[size_t(i)].stamp);
        le::put_u16(e + 4, uint16_t(orders[size_t(i)].order_id));
        le::put_u32(e + 6, uint32_t(orders[size_t(i)].state));
        out.insert(out.end(), e, e + CarriedOrder::block_size);
    }
}

bool UnitServer::unpack_server(const uint8_t* data, size_t size, size_t& at) {
    if (size < at || size - at < size_t(block_size)) return false;
    const uint8_t* b = data + at;
    const bool has_list = le::get_u32(b) != 0;
    const int16_t n = int16_t(le::get_u16(b + 4)), cap = int16_t(le::get_u16(b + 6));
    const int16_t storey = int16_t(le::get_u16(b + 8));
    if (has_list && (cap < 0 || n < 0 || n > cap)) return false;
    const size_t entries = has_list ? size_t(n) * CarriedOrder::block_size : 0;
    if (size - at - block_size < entries) return false;
    std::vector<CarriedOrder> list(has_list ? size_t(cap) : 0);
    for (int i = 0; has_list && i < n; ++i) {
        const uint8_t* e = b + block_size + i * CarriedOrder::block_size;
        list[size_t(i)] = {le::get_f32(e), int16_t(le::get_u16(e + 4)), int32_t(le::get_u32(e + 6))};
    }
    orders = std::move(list);
    count = has_list ? n : 0;
    capacity = has_list ? cap : 0;
    assigned_storey = storey;
    at += block_size + entries;
    return true;
}

// --- Carried orders ---

void UnitServer::set_order_capacity(int16_t n) {
    if (n == capacity) return;
    n = std::max<int16_t>(n, 0);
    orders.resize(size_t(n));
    if (n == 0) orders.shrink_to_fit();
    capacity = n;
    count = std::min(count, n);
}

void UnitServer::add_carried_order(int16_t order_id, float stamp) {
    if (count >= capacity) return;
    for (int i = 0; i < count; ++i)
        if (orders[size_t(i)].order_id == order_id && orders[size_t(i)].stamp == stamp) return;
    if (FoodOrder* o = food_order_array.get(order_id)) o->set_waiter(int16_t(unit_number));
    orders[size_t(count++)] = {stamp, order_id, CarriedOrder::waiting};
}

void UnitServer::remove_carried_order(int16_t n) {
    if (n < 1 || n > count) return;
    if (FoodOrder* o = food_order_array.get(orders[size_t(n - 1)].order_id)) o->set_waiter(0);
    orders.erase(orders.begin() + (n - 1));
    orders.emplace_back();
    --count;
}

FoodOrder* UnitServer::entry_food_order(CarriedOrder& entry) {
    FoodOrder* o = food_order_array.get(entry.order_id);
    if (!o) return nullptr;
    if (o->get_stamp() != entry.stamp) {
        entry.order_id = 0;
        return nullptr;
    }
    return o;
}

CarriedOrder* UnitServer::get_carried_order(int16_t n, bool check) {
    if (n < 1 || n > count) return nullptr;
    CarriedOrder& e = orders[size_t(n - 1)];
    const FoodOrder* o = entry_food_order(e);
    // An order its guest dropped meanwhile is no longer to deliver.
    if (!o || (check && (o->check() != 0 || o->get_state() == FoodOrder::dropped))) return nullptr;
    return &e;
}

int16_t UnitServer::find_order_in_state(int32_t state, bool check) {
    for (int16_t n = 1; n <= count; ++n) {
        const CarriedOrder* e = get_carried_order(n, check);
        if (e && e->state == state) return n;
    }
    return 0;
}

void UnitServer::drop_orders(bool only_invalid) {
    for (int16_t n = count; n >= 1; --n)
        if (!only_invalid || !get_carried_order(n, true)) remove_carried_order(n);
}

int16_t UnitServer::dish_item_of_order(const FoodOrder& order) {
    if (order.has_dish()) {
        const int16_t n = order.get_recipe_record();
        const RecipeRecord* r =
            n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
        return r ? int16_t(item_res.find_item(r->model_name)) : 0;
    }
    const BeverageRecord* b = find_beverage_record(order.get_beverage());
    return b ? int16_t(beverage_res.find_beverage_model(*b, 0)) : 0;
}

void UnitServer::hold_order_dish(const FoodOrder* order) {
    hold_dish_on_tray(*this, order);
}

void hold_dish_on_tray(Unit& u, const FoodOrder* order) {
    if (!order) {
        u.release_hand('r', -10, 0);
        return;
    }
    const int16_t record = UnitServer::dish_item_of_order(*order);
    const bool held_before = u.count_items_group2() > 0;
    for (const CarriedSlot& s : u.carried_group2) {
        const Item* i = item_array.get(s.item_id);
        if (i && i->item_number == record) return;
    }
    if (held_before) u.release_hand('r', -10, 0);
    // Dish and tray both in the right hand: the carrying pose and every
    // put-down look there.
    const float offset[3] = {0, 0, 3.0f};
    u.attach_item(record, Unit::hand_code_of('r'), 0, offset, 0);
    u.attach_item_of_type(type_tray, 'r', 0, offset, 0);
}

void UnitServer::sort_carried_orders() {
    if (count >= 2) {
        for (int16_t n = count; n >= 1; --n) {
            const FoodOrder* o = entry_food_order(orders[size_t(n - 1)]);
            const int16_t record = o ? dish_item_of_order(*o) : 0;
            bool held = false;
            for (const CarriedSlot& s : carried_group2) {
                const Item* i = item_array.get(s.item_id);
                held = held || (record && i && i->item_number == record);
            }
            if (held) {
                std::swap(orders[0], orders[size_t(n - 1)]);
                break;
            }
        }
    }
    if (count < 3) return;
    // Keys first: reading an entry's order may clear its id.
    std::vector<std::pair<std::pair<int32_t, int32_t>, CarriedOrder>> keyed;
    for (int i = 1; i < count; ++i) {
        const FoodOrder* o = entry_food_order(orders[size_t(i)]);
        const ItemTable* t = o ? table_of(o->get_table()) : nullptr;
        keyed.push_back({{t ? t->get_grouping_key() : 0, t ? t->id : 0}, orders[size_t(i)]});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) orders[i + 1] = keyed[i].second;
}

int16_t UnitServer::compute_capacity() const {
    const double c =
        std::pow(double(get_skill()), double(server_ddcp)) * double(server_ddcf) + double(server_ddct);
    return int16_t(std::trunc(c));
}

void UnitServer::collect_deliverable_orders(std::vector<FoodOrder*>& out) {
    out.clear();
    const Firm* firm = get_firm();
    if (!firm || capacity <= 0) return;
    bool has_porter = false;
    if (firm->get_food_lift_id())
        for (int n = 1; n <= firm->get_staff_count() && !has_porter; ++n) {
            const Unit* s = firm->get_staff(n);
            has_porter = s && s->type == type_kitchen_porter;
        }
    for (int n = 1; n <= firm->get_food_order_count() && int(out.size()) < capacity; ++n) {
        FoodOrder* o = firm->get_food_order(n);
        if (!o || o->get_served_flag() || (o->get_state() != 2 && o->get_state() != 3) ||
            o->get_small_counter() > 1 || o->get_porter() ||
            (o->get_waiter() && o->get_waiter() != unit_number) || o->check() != 0)
            continue;
        const int16_t table_floor = floor_of_item(o->get_table()),
                      kitchen_floor = floor_of_room(o->get_kitchen_room());
        if (has_porter && !o->get_food_lift() && (!kitchen_floor || kitchen_floor != table_floor)) continue;
        if (!out.empty()) {
            const FoodOrder& first = *out.front();
            const bool same_source = (!o->get_food_lift() && !first.get_food_lift() &&
                                      o->get_kitchen_room() == first.get_kitchen_room()) ||
                                     (o->get_food_lift() && first.get_food_lift());
            if (!same_source || table_floor != floor_of_item(first.get_table())) continue;
        }
        if (assigned_storey &&
            ((!o->get_food_lift() && (!kitchen_floor || storey_of_floor(kitchen_floor) != assigned_storey)) ||
             storey_of_floor(table_floor) != assigned_storey))
            continue;
        out.push_back(o);
    }
}

ItemTable* UnitServer::find_table(bool water) {
    const Firm* firm = get_firm();
    const Floor* own = get_floor();
    if (!firm || !own) return nullptr;
    ItemTable* best = nullptr;
    int best_score = 0;
    for (int s = firm->get_floor_count(); s >= 1; --s) {
        if (assigned_storey && s != assigned_storey) continue;
        const Floor* f = firm->get_floor(s);
        if (!f) continue;
        const Item* stair = nullptr;
        for (int n = 1; n <= f->get_item_count() && !stair; ++n) {
            const Item* i = item_array.get(f->get_item(n));
            if (i && i->item_class == class_staircase) stair = i;
        }
        const int storey_gap = std::abs(f->storey - own->storey);
        for (int n = f->get_item_count(); n >= 1; --n) {
            Item* i = item_array.get(f->get_item(n));
            ItemTable* t = i ? i->as_table_base() : nullptr;
            if (!t || (t->flags & Item::flag_closed)) continue;
            const bool fits = water ? t->drink_id == 0 && t->customer && is_seated_unit(t->customer) &&
                                          !t->waiter && !any_filled(*t, {5, 7})
                                    : !t->customer && !t->waiter && any_filled(*t, {5, 6, 7, 8});
            if (!fits) continue;
            const bool via_stairs = storey_gap && stair;
            const int rx = via_stairs ? stair->x1 : get_loc_x(), ry = via_stairs ? stair->y1 : get_loc_y();
            const int score = -(std::abs(t->x1 - rx) + std::abs(t->y1 - ry)) - 256 * storey_gap;
            if (!best || score > best_score) best = t, best_score = score;
        }
    }
    return best;
}

ItemTable* UnitServer::find_table_to_clear() {
    return find_table(false);
}

ItemTable* UnitServer::find_table_to_pour_water() {
    return find_table(true);
}

// --- Table bookkeeping ---

void UnitServer::serve_dish(const FoodOrder& order) {
    hold_order_dish(nullptr);
    serve_dish_to_table(order);
}

void UnitServer::serve_drink(const FoodOrder& order) {
    hold_order_dish(nullptr);
    serve_drink_to_table(order);
}

void UnitServer::serve_dish_to_table(const FoodOrder& order) {
    ItemTable* t = table_of(order.get_table());
    if (!t) return;
    change_dirty(firm_of_floor(t->floor_id), filled_count(*t, {6}));
    t->remove_attached_item(1);
    t->remove_attached_item(6);
    t->place_attached_item(6, dish_item_of_order(order));
}

void UnitServer::serve_drink_to_table(const FoodOrder& order) {
    ItemTable* t = table_of(order.get_table());
    if (!t) return;
    t->drink_id = order.get_beverage();
    change_dirty(firm_of_floor(t->floor_id), filled_count(*t, {7, 8}));
    t->remove_attached_item(7);
    t->remove_attached_item(8);
    const BeverageRecord* b = find_beverage_record(order.get_beverage());
    if (!b) return;
    const auto model = [&](int variant) { return int16_t(beverage_res.find_beverage_model(*b, variant)); };
    if (b->serving == 1 || b->serving == 3) {
        t->place_attached_item(7, model(0));
    } else if (b->serving == 2) {
        t->place_attached_item(8, model(0));
        t->place_attached_item(7, model(2));
    }
}

void UnitServer::clear_table(int32_t table_id) {
    ItemTable* t = table_of(table_id);
    if (!t) return;
    change_dirty(get_firm(), filled_count(*t, {5, 6, 7, 8}));
    for (int s : {5, 6, 7, 8}) t->remove_attached_item(s);
    if (!t->get_attached_item(1))
        if (const int record = item_res.pick_item_of_type(type_setting); record > 0)
            t->place_attached_item(1, int16_t(record));
}

// --- The carrying pose ---

namespace {

int16_t carrying_variant(int16_t a) {
    switch (a) {
        case 0:
            return 9;
        case 10:
        case 40:
        case 42:
        case 43:
        case 44:
        case 46:
        case 47:
        case 49:
        case 50:
        case 51:
        case 53:
            return 15;
        case 16:
            return 17;
        case 18:
            return 19;
        case 41:
        case 45:
            return 68;
        case 48:
        case 52:
            return 69;
        default:
            return -1;
    }
}

}  // namespace

// Shared with the kitchen porter, which carries the same way.
bool process_carrying_pose(Unit& u) {
    bool carries = false;
    for (const CarriedSlot& s : u.carried_group2) {
        const Item* i = item_array.get(s.item_id);
        carries =
            carries ||
            (i && (i->item_class == 7 || i->item_class == 1 || i->item_type == 95 || i->item_type == 96));
    }
    if (!carries) return false;
    const int16_t v = carrying_variant(u.anim_action_id);
    if (v < 0) {
        u.saved_anim_action_id = -1;
        u.saved_anim_first = -1;
        u.saved_anim_count = 255;
        return true;
    }
    u.saved_anim_action_id = u.anim_action_id;
    u.saved_anim_first = u.anim_first;
    u.saved_anim_count = u.anim_count;
    u.anim_action_id = v;
    // The new action's clip range comes with the body's animation set.
    return true;
}

void UnitServer::process() {
    if (!process_carrying_pose(*this)) UnitStaff::process();
}
