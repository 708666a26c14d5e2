#include "firm/food/FoodMenu.h"

#include <algorithm>
#include <cstring>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Franchise.h"
#include "game/world/BeverageRes.h"
#include "interior/goods/InventoryArray.h"
#include "platform/system/ByteOrder.h"

namespace {

const BeverageRecord* find_beverage(int16_t beverage) {
    return beverage >= 1 && beverage <= beverage_res.count() ? beverage_res.get(beverage) : nullptr;
}

template <class T>
void shift_history(T (&history)[menu_history_size], T start) {
    std::copy(history + 1, history + menu_history_size, history);
    history[menu_current] = start;
}

void pack_i16s(uint8_t* out, const int16_t* values) {
    for (int i = 0; i < menu_history_size; ++i) le::put_u16(out + 2 * i, uint16_t(values[i]));
}
void unpack_i16s(const uint8_t* in, int16_t* values) {
    for (int i = 0; i < menu_history_size; ++i) values[i] = le::get_i16(in + 2 * i);
}
void pack_f32s(uint8_t* out, const float* values) {
    for (int i = 0; i < menu_history_size; ++i) le::put_f32(out + 4 * i, values[i]);
}
void unpack_f32s(const uint8_t* in, float* values) {
    for (int i = 0; i < menu_history_size; ++i) values[i] = le::get_f32(in + 4 * i);
}

}  // namespace

float get_drink_cost(int16_t beverage) {
    const BeverageRecord* b = find_beverage(beverage);
    if (!b) return 0;
    const float percent = Firm::rating_constants.drink_cost;
    return b->price * (percent != 0 ? percent : 40.0f) / 100.0f;
}

// Set entries

void MenuSetEntry::pack(uint8_t* out) const {
    le::put_u16(out, uint16_t(id));
    le::put_u16(out + 2, uint16_t(course_kind));
    le::put_u32(out + 4, drink ? 1 : 0);
    le::put_u32(out + 8, dish ? 1 : 0);
}

void MenuSetEntry::unpack(const uint8_t* in) {
    id = le::get_i16(in);
    course_kind = le::get_i16(in + 2);
    drink = nullptr;
    dish = nullptr;
}

// Set menus

int MenuSet::find_entry(int16_t entry_id, int16_t course_kind) const {
    for (int n = get_entry_count(); n >= 1; --n) {
        const MenuSetEntry& e = entries[size_t(n) - 1];
        if (e.id == entry_id && e.course_kind == course_kind) return n;
    }
    return 0;
}

int MenuSet::count_kind(int16_t course_kind) const {
    return int(std::count_if(entries.begin(), entries.end(),
                             [course_kind](const MenuSetEntry& e) { return e.course_kind == course_kind; }));
}

void MenuSet::remove_entry(int n) {
    if (n >= 1 && n <= get_entry_count()) entries.erase(entries.begin() + (n - 1));
}

float MenuSet::get_cost() const {
    float cost = 0;
    for (const MenuSetEntry& e : entries) {
        if (e.is_drink()) {
            cost += get_drink_cost(e.id);
        } else if (const Recipe* r = recipe_array.get(e.id)) {
            cost += r->get_ingredient_cost();
        }
    }
    return cost;
}

float MenuSet::get_price_total() const {
    float total = 0;
    for (const MenuSetEntry& e : entries) {
        if (e.dish) total += e.dish->price;
        if (e.drink) total += e.drink->price;
    }
    return total;
}

void MenuSet::add_sale() {
    ++sold[menu_current];
}

void MenuSet::shift_month() {
    shift_history(sold, int16_t(0));
    shift_history(quality, int8_t(0));
    shift_history(prices, price);
}

void MenuSet::pack(uint8_t* out) const {
    le::put_f32(out + price_at, price);
    pack_i16s(out + sold_at, sold);
    std::memcpy(out + quality_at, quality, menu_history_size);
    pack_f32s(out + prices_at, prices);
}

void MenuSet::unpack(const uint8_t* in) {
    price = le::get_f32(in + price_at);
    unpack_i16s(in + sold_at, sold);
    std::memcpy(quality, in + quality_at, menu_history_size);
    unpack_f32s(in + prices_at, prices);
}

// Dishes

void FoodMenuDish::set_description(const char* text) {
    std::memset(description, 0, sizeof description);
    if (text) std::memcpy(description, text, strnlen(text, description_size - 1));
}

void FoodMenuDish::remove_inventory_at(int n) {
    if (n >= 1 && n <= get_inventory_count()) inventory.erase(inventory.begin() + (n - 1));
}

bool FoodMenuDish::add_inventory_item(int16_t inventory_id) {
    if (get_inventory_count() >= max_inventory) return false;
    inventory.push_back(inventory_id);
    return true;
}

void FoodMenuDish::remove_inventory_item(int16_t unit) {
    std::erase_if(inventory, [unit](int16_t id) {
        const InventoryItem* item = inventory_array.get(id);
        return !item || item->owner == unit;
    });
}

void FoodMenuDish::add_serving(int16_t rating) {
    const int value = std::clamp(int(rating), 0, 100);
    ++times_served;
    const int n = ++sold[menu_current];
    quality[menu_current] = int8_t((value + int(quality[menu_current]) * (n - 1)) / n);
    if (FoodMenu* menu = food_menu_array.get(menu_id)) menu->update_ranks();
}

void FoodMenuDish::shift_month() {
    shift_history(sold, int16_t(0));
    shift_history(quality, int8_t(0));
    shift_history(prices, price);
}

void FoodMenuDish::pack(uint8_t* out) const {
    out[kind_at] = kind;
    le::put_u16(out + recipe_at, uint16_t(recipe_id));
    le::put_u16(out + menu_at, uint16_t(menu_id));
    le::put_f32(out + price_at, price);
    std::memcpy(out + description_at, description, description_size);
    le::put_u16(out + chef_at, uint16_t(chef));
    le::put_u16(out + rank_at, uint16_t(rank));
    le::put_u32(out + served_at, uint32_t(times_served));
    pack_i16s(out + sold_at, sold);
    std::memcpy(out + quality_at, quality, menu_history_size);
    pack_f32s(out + prices_at, prices);
}

void FoodMenuDish::unpack(const uint8_t* in) {
    kind = in[kind_at];
    recipe_id = le::get_i16(in + recipe_at);
    menu_id = le::get_i16(in + menu_at);
    price = std::max(le::get_f32(in + price_at), 0.0f);
    std::memcpy(description, in + description_at, description_size - 1);
    description[description_size - 1] = 0;
    chef = le::get_i16(in + chef_at);
    rank = le::get_i16(in + rank_at);
    times_served = le::get_i32(in + served_at);
    unpack_i16s(in + sold_at, sold);
    std::memcpy(quality, in + quality_at, menu_history_size);
    unpack_f32s(in + prices_at, prices);
}

// Drinks

void FoodMenuDrink::shift_month() {
    shift_history(sold, int16_t(0));
    shift_history(prices, price);
}

void FoodMenuDrink::pack(uint8_t* out) const {
    le::put_u16(out + beverage_at, uint16_t(beverage));
    le::put_u16(out + menu_at, uint16_t(menu_id));
    le::put_f32(out + price_at, price);
    pack_i16s(out + sold_at, sold);
    pack_f32s(out + prices_at, prices);
}

void FoodMenuDrink::unpack(const uint8_t* in) {
    beverage = le::get_i16(in + beverage_at);
    menu_id = le::get_i16(in + menu_at);
    price = std::max(le::get_f32(in + price_at), 0.0f);
    unpack_i16s(in + sold_at, sold);
    unpack_f32s(in + prices_at, prices);
}

// The menu

FoodMenu::FoodMenu() = default;
FoodMenu::~FoodMenu() = default;

void FoodMenu::unlink_all_orders() const {
    for (const auto& d : dishes) unlink_orders(d.get(), nullptr);
    for (const auto& d : drinks) unlink_orders(nullptr, d.get());
}

Firm* FoodMenu::get_firm() const {
    return occupier_array.get_firm(firm_id);
}

float FoodMenu::get_sale_price(float price) const {
    return round_cents(price * float(100 - discount) / 100.0f);
}

int FoodMenu::find_dish(int16_t recipe_id) const {
    for (int n = 1; n <= get_dish_count(); ++n)
        if (dishes[size_t(n) - 1]->recipe_id == recipe_id) return n;
    return 0;
}

int FoodMenu::find_drink(int16_t beverage) const {
    for (int n = 1; n <= get_drink_count(); ++n)
        if (drinks[size_t(n) - 1]->beverage == beverage) return n;
    return 0;
}

int FoodMenu::find_dish(const FoodMenuDish* dish) const {
    for (int n = 1; n <= get_dish_count(); ++n)
        if (dishes[size_t(n) - 1].get() == dish) return n;
    return 0;
}

int FoodMenu::find_drink(const FoodMenuDrink* drink) const {
    for (int n = 1; n <= get_drink_count(); ++n)
        if (drinks[size_t(n) - 1].get() == drink) return n;
    return 0;
}

bool FoodMenu::is_empty() const {
    return dishes.empty() && drinks.empty() && sets[0].get_entry_count() == 0 &&
           sets[1].get_entry_count() == 0;
}

void FoodMenu::add_dish(int16_t recipe_id, float price, uint8_t kind, const char* description, int16_t chef) {
    FoodMenuDish* dish = get_dish(find_dish(recipe_id));
    if (!dish) {
        dishes.push_back(std::make_unique<FoodMenuDish>());
        dish = dishes.back().get();
        dish->recipe_id = recipe_id;
        dish->menu_id = id;
        dish->chef = chef;
        dish->rank = int16_t(get_dish_count());
    }
    dish->set_price(price);
    dish->kind = kind;
    dish->set_description(description);
    dish->prices[menu_current] = dish->price;
    if (Firm* f = get_firm()) f->update_menu_rating();
}

void FoodMenu::add_drink(int16_t beverage, float price) {
    FoodMenuDrink* drink = get_drink(find_drink(beverage));
    if (!drink) {
        drinks.push_back(std::make_unique<FoodMenuDrink>());
        drink = drinks.back().get();
        drink->beverage = beverage;
        drink->menu_id = id;
    }
    drink->set_price(price);
    drink->prices[menu_current] = drink->price;
}

int16_t FoodMenu::get_recipe_kind(int16_t recipe_id) {
    const Recipe* r = recipe_array.get(recipe_id);
    if (!r) return 0;
    const RecipeRecord* rec = r->record >= 1 && r->record <= recipe_res.get_recipe_count()
                                  ? recipe_res.get_recipe(r->record)
                                  : nullptr;
    return rec ? rec->type : 0;
}

int16_t FoodMenu::get_beverage_kind(int16_t beverage) {
    const BeverageRecord* b = find_beverage(beverage);
    if (!b) return 0;
    return b->recipe_type <= MenuSetEntry::first_drink_kind ? MenuSetEntry::first_drink_kind
                                                            : MenuSetEntry::last_kind;
}

int FoodMenu::add_set_entry(int set_number, int16_t entry_id, int dish_flag) {
    MenuSet* set = get_set(set_number);
    if (!set) return 0;
    const int16_t kind = dish_flag ? get_recipe_kind(entry_id) : get_beverage_kind(entry_id);
    if (dish_flag ? !recipe_array.get(entry_id) : kind == 0) return 0;
    if (set->find_entry(entry_id, kind)) return 1;
    if (set->count_kind(kind) >= recipe_res.get_set_quota(kind)) return 0;
    MenuSetEntry entry;
    entry.id = entry_id;
    entry.course_kind = kind;
    if (dish_flag) {
        if (!find_dish(entry_id)) {
            const Recipe* r = recipe_array.get(entry_id);
            add_dish(entry_id, r->get_price(), 1, r->description, 0);
        }
        entry.dish = get_dish(find_dish(entry_id));
    } else {
        if (!find_drink(entry_id)) add_drink(entry_id, find_beverage(entry_id)->price);
        entry.drink = get_drink(find_drink(entry_id));
    }
    set->add_entry(entry);
    return 1;
}

std::vector<FoodMenu*> FoodMenu::get_franchise_menus(bool with_own) const {
    std::vector<FoodMenu*> menus;
    const Firm* own = get_firm();
    const Franchise* f = own ? own->get_franchise() : nullptr;
    if (!f) return menus;
    for (int n = f->get_firm_count(); n >= 1; --n) {
        const Firm* member = f->get_firm(n);
        FoodMenu* menu = member ? member->get_food_menu() : nullptr;
        if (menu && (with_own || menu != this)) menus.push_back(menu);
    }
    return menus;
}

void FoodMenu::unlink_orders(const FoodMenuDish* dish, const FoodMenuDrink* drink) {
    for (int n = 1; n <= food_order_array.size(); ++n) {
        FoodOrder* o = food_order_array.get(n);
        if (!o) continue;
        if (dish && o->get_dish() == dish) o->set_dish(nullptr);
        if (drink && o->get_drink() == drink) o->set_drink(nullptr);
    }
}

void FoodMenu::remove_dish(int n, int franchise_flag) {
    FoodMenuDish* dish = get_dish(n);
    if (!dish) return;
    const int16_t recipe_id = dish->recipe_id;
    for (MenuSet& set : sets) {
        for (int e = set.get_entry_count(); e >= 1; --e) {
            const MenuSetEntry* entry = set.get_entry(e);
            if (!entry->is_drink() && entry->id == recipe_id) {
                set.remove_entry(e);
                break;
            }
        }
    }
    if (franchise_flag == 0)
        for (FoodMenu* other : get_franchise_menus(false)) other->remove_dish(other->find_dish(recipe_id), 1);
    // The entry may have moved while the other menus changed.
    n = find_dish(dish);
    unlink_orders(dish, nullptr);
    // Links of set entries that still name it (a second entry of the recipe).
    for (MenuSet& set : sets)
        for (int e = 1; e <= set.get_entry_count(); ++e)
            if (set.get_entry(e)->dish == dish) set.get_entry(e)->dish = nullptr;
    dishes.erase(dishes.begin() + (n - 1));
    update_ranks();
    if (Firm* f = get_firm()) f->update_menu_rating();
}

void FoodMenu::remove_drink(int n, int franchise_flag) {
    FoodMenuDrink* drink = get_drink(n);
    if (!drink) return;
    const int16_t beverage = drink->beverage;
    for (MenuSet& set : sets) {
        for (int e = set.get_entry_count(); e >= 1; --e) {
            const MenuSetEntry* entry = set.get_entry(e);
            if (entry->is_drink() && entry->id == beverage) {
                set.remove_entry(e);
                break;
            }
        }
    }
    if (franchise_flag == 0)
        for (FoodMenu* other : get_franchise_menus(false))
            other->remove_drink(other->find_drink(beverage), 1);
    n = find_drink(drink);
    unlink_orders(nullptr, drink);
    for (MenuSet& set : sets)
        for (int e = 1; e <= set.get_entry_count(); ++e)
            if (set.get_entry(e)->drink == drink) set.get_entry(e)->drink = nullptr;
    drinks.erase(drinks.begin() + (n - 1));
}

void FoodMenu::remove_set_entry(int set_number, int16_t entry_id, int16_t course_kind, int franchise_flag) {
    MenuSet* set = get_set(set_number);
    if (!set || !set->find_entry(entry_id, course_kind)) return;
    if (franchise_flag == 0)
        for (FoodMenu* other : get_franchise_menus(false))
            other->remove_set_entry(set_number, entry_id, course_kind, 1);
    set->remove_entry(set->find_entry(entry_id, course_kind));
}

void FoodMenu::apply_to_franchise() {
    for (FoodMenu* member : get_franchise_menus(true)) {
        member->discount = discount;
        member->background_style = background_style;
        member->title_style = title_style;
        member->text_style = text_style;
        for (const auto& dish : dishes) {
            if (FoodMenuDish* there = member->get_dish(member->find_dish(dish->recipe_id))) {
                there->set_price(dish->price);
                there->set_description(dish->description);
            } else {
                member->add_dish(dish->recipe_id, dish->price, dish->kind, dish->description, 0);
            }
        }
        for (const auto& drink : drinks) {
            if (FoodMenuDrink* there = member->get_drink(member->find_drink(drink->beverage)))
                there->set_price(drink->price);
            else
                member->add_drink(drink->beverage, drink->price);
        }
        for (int s = 1; s <= set_count; ++s) {
            MenuSet& own = sets[s - 1];
            for (int e = 1; e <= own.get_entry_count(); ++e) {
                const MenuSetEntry* entry = own.get_entry(e);
                if (!member->sets[s - 1].find_entry(entry->id, entry->course_kind))
                    member->add_set_entry(s, entry->id, entry->is_drink() ? 0 : 1);
            }
            member->sets[s - 1].set_price(own.get_price());
        }
        if (Firm* f = member->get_firm()) f->update_menu_rating();
    }
}

void FoodMenu::update_ranks() {
    for (const auto& dish : dishes) {
        const auto more = std::count_if(dishes.begin(), dishes.end(), [&dish](const auto& other) {
            return other->times_served > dish->times_served;
        });
        dish->rank = int16_t(1 + more);
    }
}

void FoodMenu::shift_month() {
    for (const auto& dish : dishes) dish->shift_month();
    for (const auto& drink : drinks) drink->shift_month();
    for (MenuSet& set : sets) set.shift_month();
    update_ranks();
}

void FoodMenu::pack_head(uint8_t* out) const {
    const int16_t values[] = {id, firm_id, discount, background_style, title_style, text_style};
    for (size_t i = 0; i < std::size(values); ++i) le::put_u16(out + 2 * i, uint16_t(values[i]));
    static_assert(std::size(values) * 2 == head_size);
}

FoodMenuDish* FoodMenu::add_loaded_dish() {
    dishes.push_back(std::make_unique<FoodMenuDish>());
    return dishes.back().get();
}

FoodMenuDrink* FoodMenu::add_loaded_drink() {
    drinks.push_back(std::make_unique<FoodMenuDrink>());
    return drinks.back().get();
}

void FoodMenu::unpack_head(const uint8_t* in) {
    int16_t* fields[] = {&id, &firm_id, &discount, &background_style, &title_style, &text_style};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = le::get_i16(in + 2 * i);
}
