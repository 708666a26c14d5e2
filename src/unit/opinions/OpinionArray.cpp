#include "unit/opinions/OpinionArray.h"

#include <cstring>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/UnitTaskTable.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"

OpinionArray opinion_array;

namespace {

Firm* restaurant_of(const Opinion& o) {
    return occupier_array.get_firm(o.restaurant);
}

UnitCustomer* customer_of(int16_t unit_id) {
    Unit* u = unit_id ? unit_array.get(unit_id) : nullptr;
    return u ? u->as_customer() : nullptr;
}

// A RECIPE record among the dishes of the restaurant's menu.
bool is_on_menu(const Firm& firm, int16_t record) {
    const FoodMenu* menu = firm.get_food_menu();
    for (int n = 1; menu && n <= menu->get_dish_count(); ++n) {
        const Recipe* r = recipe_array.get(menu->get_dish(n)->recipe_id);
        if (r && r->record == record) return true;
    }
    return false;
}

// The text with "%s" replaced by the restaurant's name; empty when it has
// none (the definition's text is shown as it is).
std::string with_name(const std::string& text, const char* name) {
    const size_t at = text.find("%s");
    if (at == std::string::npos) return {};
    std::string out = text;
    for (size_t p = at; p != std::string::npos; p = out.find("%s", p + std::strlen(name)))
        out.replace(p, 2, name);
    return out;
}

}  // namespace

const OpinionDef* Opinion::get_definition() const {
    return opinion_res.get(definition);
}

const char* Opinion::get_text() const {
    if (!own_text.empty()) return own_text.c_str();
    const OpinionDef* d = get_definition();
    return d ? d->get_text(sub).c_str() : "";
}

void Opinion::pack(uint8_t out[block_size]) const {
    le::put_u16(out + definition_at, uint16_t(definition));
    le::put_u16(out + id_at, uint16_t(id));
    out[sub_at] = sub;
    le::put_u16(out + customer_at, uint16_t(customer));
    le::put_u16(out + restaurant_at, uint16_t(restaurant));
    le::put_u32(out + own_text_at, own_text.empty() ? 0u : 1u);
}

void Opinion::unpack(const uint8_t in[block_size]) {
    definition = le::get_i16(in + definition_at);
    id = le::get_i16(in + id_at);
    sub = in[sub_at];
    customer = le::get_i16(in + customer_at);
    restaurant = le::get_i16(in + restaurant_at);
    own_text.clear();
}

int16_t OpinionArray::add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub,
                          const char* text) {
    UnitCustomer* holder = customer_of(customer);
    if (holder && holder->get_opinion_count() >= max_per_customer) return 0;
    int32_t id = 0;
    Opinion* o = store.create(&id);
    o->definition = definition;
    o->id = int16_t(id);
    o->sub = sub;
    o->customer = customer;
    o->restaurant = restaurant;
    if (text) o->own_text = text;
    if (holder) holder->add_opinion_id(o->id);
    if (Firm* f = restaurant_of(*o)) f->add_opinion_id(o->id);
    return o->id;
}

void OpinionArray::remove(int16_t id) {
    Opinion* o = get(id);
    if (!o) return;
    if (Firm* f = restaurant_of(*o)) f->remove_opinion_id(id);
    if (UnitCustomer* holder = customer_of(o->customer)) holder->remove_opinion_id(id);
    store.destroy(id);
}

int16_t OpinionArray::find(const UnitCustomer& customer, int16_t definition, int16_t restaurant) const {
    for (int n = 1; n <= customer.get_opinion_count(); ++n) {
        const Opinion* o = get(customer.get_opinion_id(n));
        if (o && o->definition == definition && o->restaurant == restaurant) return o->id;
    }
    return 0;
}

void OpinionArray::update(int16_t customer, char trigger, int16_t staff) {
    if (staff) current_staff = staff;
    UnitCustomer* c = customer_of(customer);
    Firm* firm = c ? c->get_firm() : nullptr;
    if (!firm) return;
    const auto restaurant = int16_t(firm->id);
    for (int d = 1; d <= opinion_res.get_count(); ++d) {
        const OpinionDef& def = *opinion_res.get(d);
        if (def.trigger != trigger && def.trigger != '*') continue;
        float value = 0;
        if (!measure(*c, *firm, def.subject, value)) continue;
        const int16_t held = find(*c, int16_t(d), restaurant);
        if (!def.test.holds(value)) {
            if (held) remove(held);
            continue;
        }
        const uint8_t sub = def.choose_sub(value);
        const std::string text = with_name(def.get_text(sub), firm->get_name());
        if (Opinion* o = get(held)) {
            o->sub = sub;
            o->own_text = text;
        } else {
            add(int16_t(d), customer, restaurant, sub, text.empty() ? nullptr : text.c_str());
        }
    }
}

bool OpinionArray::measure(UnitCustomer& c, const Firm& firm, uint8_t subject, float& value) const {
    switch (subject) {
        case OpinionDef::order_wait: {
            const int32_t step = c.task.task_step;
            if (c.task.task_id != unit_task::customer_have_meal ||
                (step != UnitCustomer::step_wait_order && step != UnitCustomer::step_placing))
                return false;
            value = float(int64_t(game_clock.get_minute_stamp()) - int64_t(c.seated_stamp));
            return true;
        }
        case OpinionDef::food_wait: {
            const FoodOrder* order = c.get_current_food_order();
            if (!order) return false;
            value = game_clock.minutes_since(order->get_order_minute());
            return true;
        }
        case OpinionDef::food_rating:
            for (int n = UnitCustomer::max_slots; n >= 1; --n) {
                const CustomerFoodSlot* s = c.get_slot(n);
                if (s->is_dish() && s->state == CustomerFoodSlot::eaten && s->rating >= 0) {
                    value = s->rating;
                    return true;
                }
            }
            return false;
        case OpinionDef::price: {
            const float cash = c.get_cash_on_hand();
            if (!(cash > 0)) return false;
            value = c.bill / cash * 100;
            return true;
        }
        case OpinionDef::staff: {
            Unit* u = unit_array.get(current_staff);
            const UnitStaff* s = u ? u->as_staff() : nullptr;
            if (!s) return false;
            value = s->get_efficiency(100);
            return true;
        }
        case OpinionDef::dirty:
            value = firm.get_dirty_dish_count();
            return true;
        case OpinionDef::favourite:
            value = is_on_menu(firm, c.get_wanted_recipe()) ? 0 : 1;
            return true;
        case OpinionDef::satisfaction:
            value = c.calc_satisfaction();
            return true;
        default:
            return false;
    }
}
