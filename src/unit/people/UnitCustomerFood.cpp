// What a customer eats and pays: the offers of a favourite dish, the choice
// of the meal and its orders, the ratings, the slots' ends, the bill and
// satisfaction.
#include <algorithm>

#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/UnitConstants.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"

namespace {

int16_t record_of(int16_t recipe_id) {
    const Recipe* r = recipe_array.get(recipe_id);
    return r ? r->record : 0;
}

// A dish's quality for its price: (base quality + ingredient quality) / 2
// per unit of price.
float quality_per_price(const FoodMenuDish& dish, float price) {
    const Recipe* r = recipe_array.get(dish.recipe_id);
    const RecipeRecord* rec = r ? recipe_res.get_recipe(r->record) : nullptr;
    if (!rec || price <= 0) return rec ? 1e9f : 0.0f;
    return (float(rec->base_quality) + r->get_ingredient_quality(0)) / 2 / price;
}

}  // namespace

// --- Slots and orders ---

FoodOrder* UnitCustomer::get_slot_food_order(int n) const {
    const CustomerFoodSlot* s = get_slot(n);
    FoodOrder* o = s && s->food_order ? food_order_array.get(s->food_order) : nullptr;
    return o && o->check() == 0 && o->get_customer() == unit_number ? o : nullptr;
}

int UnitCustomer::get_current_slot() const {
    for (int n = 1; n <= selected_count; ++n)
        if (slots[n - 1].state == CustomerFoodSlot::ordered) return n;
    return 0;
}

FoodOrder* UnitCustomer::get_current_food_order() const {
    const int n = get_current_slot();
    return n ? get_slot_food_order(n) : nullptr;
}

float UnitCustomer::get_current_order_price() const {
    const int n = get_current_slot();
    return n ? slots[n - 1].price : 0.0f;
}

bool UnitCustomer::got_wanted_recipe() const {
    for (int n = 1; n <= selected_count; ++n)
        if (slots[n - 1].is_dish() && record_of(slots[n - 1].item) == wanted_recipe && wanted_recipe)
            return true;
    return false;
}

bool UnitCustomer::has_eaten() const {
    for (int n = 1; n <= selected_count; ++n)
        if (slots[n - 1].state == CustomerFoodSlot::eaten) return true;
    return false;
}

int16_t UnitCustomer::get_average_rating(uint8_t) const {
    int sum = 0, count = 0;
    for (int n = 1; n <= selected_count; ++n) {
        const CustomerFoodSlot& s = slots[n - 1];
        if (s.is_dish() && s.state == CustomerFoodSlot::eaten && s.rating >= 0) {
            sum += s.rating;
            ++count;
        }
    }
    return int16_t(count ? sum / count : 0);
}

int16_t UnitCustomer::get_wanted_recipe_rating() const {
    for (int n = 1; n <= selected_count; ++n) {
        const CustomerFoodSlot& s = slots[n - 1];
        if (s.is_dish() && s.state == CustomerFoodSlot::eaten && record_of(s.item) == wanted_recipe)
            return std::max<int16_t>(0, s.rating);
    }
    return 0;
}

int16_t UnitCustomer::find_recipe_missing_optional() const {
    const int mixed = recipe_res.find_recipe_class("MIXEDCAS");
    for (int n = selected_count; n >= 1; --n) {
        const CustomerFoodSlot& s = slots[n - 1];
        const Recipe* recipe =
            s.is_dish() && s.state == CustomerFoodSlot::eaten ? recipe_array.get(s.item) : nullptr;
        const RecipeRecord* rec =
            recipe && recipe->record >= 1 && recipe->record <= recipe_res.get_recipe_count()
                ? recipe_res.get_recipe(recipe->record)
                : nullptr;
        if (!rec) continue;
        const int16_t* classes = rec->classes;
        if (mixed && std::find(classes, classes + RecipeRecord::class_slots, mixed) !=
                         classes + RecipeRecord::class_slots)
            continue;
        if (recipe->find_missing_optional_ingredient()) return s.item;
    }
    return 0;
}

int16_t UnitCustomer::find_best_rated_recipe() const {
    int16_t best = 0, best_rating = 0;
    for (int n = selected_count; n >= 1; --n) {
        const CustomerFoodSlot& s = slots[n - 1];
        if (s.is_dish() && s.state == CustomerFoodSlot::eaten && s.rating > best_rating) {
            best = s.item;
            best_rating = s.rating;
        }
    }
    return best;
}

int16_t UnitCustomer::get_food_order_id(int n) const {
    return n >= 1 && n <= food_orders.size() ? *static_cast<const int16_t*>(food_orders.get(n)) : 0;
}

// --- Offers ---

int UnitCustomer::can_take_offer(int) const {
    return offered_recipe == 0 && state <= 3 && wanted_recipe >= 1 &&
                   wanted_recipe <= recipe_res.get_recipe_count()
               ? 1
               : 0;
}

int UnitCustomer::offer_food(int16_t recipe_id, float price, int16_t chef) {
    const Recipe* recipe = recipe_array.get(recipe_id);
    if (!recipe || !(price >= 0) || !can_take_offer()) return 1;
    if (selected_count >= 7) return 2;
    if (got_wanted_recipe()) return 3;
    if (offer_choice == -1) offer_choice = misc.random(5) == 0 ? 1 : 0;
    if (offer_choice == 1) return 4;
    Unit* u = unit_array.get(chef);
    if (const UnitChef* c = u ? u->as_chef() : nullptr; c && price > 0)
        if (float(c->get_cooking_quality(recipe->record, 0)) / price < min_quality_per_price) return 5;
    offered_recipe = recipe_id;
    offered_price = price;
    return 0;
}

// --- Choosing the meal ---

int UnitCustomer::choose_food() {
    for (CustomerFoodSlot& s : slots) s = CustomerFoodSlot{};
    selected_count = 0;
    menu_set = 0;
    total_meal_cost = 0;
    Firm* firm = get_firm();
    FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    if (!menu) return 0;
    const float cash = get_cash_on_hand();
    std::vector<std::pair<FoodMenuDish*, FoodMenuDrink*>> chosen;
    const auto add = [&](FoodMenuDish* dish, FoodMenuDrink* drink, float price) {
        CustomerFoodSlot& s = slots[selected_count++];
        s.item = dish ? dish->recipe_id : drink->beverage;
        s.kind = int8_t(dish ? FoodMenu::get_recipe_kind(dish->recipe_id)
                             : FoodMenu::get_beverage_kind(drink->beverage));
        s.price = price;
        chosen.emplace_back(dish, drink);
    };

    if (const int n = offered_recipe ? menu->find_dish(offered_recipe) : 0) {
        add(menu->get_dish(n), nullptr, offered_price);
    } else if (misc.random(4) == 0 && [&] {
                   for (int k = 1; k <= FoodMenu::set_count; ++k) {
                       MenuSet* set = menu->get_set(k);
                       if (!set->get_entry_count() || set->get_price() > cash) continue;
                       menu_set = uint8_t(k);
                       total_meal_cost = set->get_price();
                       for (int e = 1; e <= set->get_entry_count() && selected_count < max_slots; ++e) {
                           const MenuSetEntry* entry = set->get_entry(e);
                           if (entry->dish)
                               add(entry->dish, nullptr, menu->get_sale_price(entry->dish->price));
                           else if (entry->drink)
                               add(nullptr, entry->drink, menu->get_sale_price(entry->drink->price));
                       }
                       return true;
                   }
                   return false;
               }()) {
    } else {
        FoodMenuDish* dish = nullptr;
        for (int n = 1; n <= menu->get_dish_count() && !dish; ++n) {
            FoodMenuDish* d = menu->get_dish(n);
            if (wanted_recipe && record_of(d->recipe_id) == wanted_recipe &&
                menu->get_sale_price(d->price) <= cash)
                dish = d;
        }
        if (!dish) {
            const bool breakfast = game_clock.is_breakfast();
            std::vector<FoodMenuDish*> fits;
            for (int n = 1; n <= menu->get_dish_count(); ++n) {
                FoodMenuDish* d = menu->get_dish(n);
                const int kind = FoodMenu::get_recipe_kind(d->recipe_id);
                const float price = menu->get_sale_price(d->price);
                if ((breakfast ? kind != 1 : kind < 2 || kind > 5) || price > cash) continue;
                if (quality_per_price(*d, price) >= min_quality_per_price) fits.push_back(d);
            }
            if (!fits.empty()) dish = fits[size_t(misc.random(int(fits.size())))];
        }
        float left = cash;
        if (dish) {
            left -= menu->get_sale_price(dish->price);
            add(dish, nullptr, menu->get_sale_price(dish->price));
        }
        if (FoodMenuDrink* d = pick_drink(*menu, left)) add(nullptr, d, menu->get_sale_price(d->price));
    }

    for (int n = 1; n <= selected_count; ++n)
        place_slot_order(*firm, n, chosen[size_t(n) - 1].first, chosen[size_t(n) - 1].second);
    return selected_count;
}

bool UnitCustomer::order_another_drink() {
    Firm* firm = get_firm();
    FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    if (!menu || selected_count >= max_slots) return false;
    float spent = menu_set ? total_meal_cost : 0;
    for (int n = 1; n <= selected_count && !menu_set; ++n)
        if (slots[n - 1].state != CustomerFoodSlot::not_ordered) spent += slots[n - 1].price;
    FoodMenuDrink* d = pick_drink(*menu, get_cash_on_hand() - spent);
    if (!d) return false;
    CustomerFoodSlot& s = slots[selected_count++];
    s = CustomerFoodSlot{};
    s.item = d->beverage;
    s.kind = int8_t(FoodMenu::get_beverage_kind(d->beverage));
    s.price = menu->get_sale_price(d->price);
    if (menu_set) total_meal_cost += s.price;
    place_slot_order(*firm, selected_count, nullptr, d);
    return true;
}

// A drink of the menu the money pays for and worth its price, drawn at
// random; null when none.
FoodMenuDrink* UnitCustomer::pick_drink(FoodMenu& menu, float left) const {
    std::vector<FoodMenuDrink*> drinks;
    for (int n = 1; n <= menu.get_drink_count(); ++n) {
        FoodMenuDrink* d = menu.get_drink(n);
        const float price = menu.get_sale_price(d->price);
        if (price <= left && (price <= 0 || 50 / price >= min_quality_per_price_beverage))
            drinks.push_back(d);
    }
    return drinks.empty() ? nullptr : drinks[size_t(misc.random(int(drinks.size())))];
}

void UnitCustomer::place_slot_order(Firm& firm, int n, FoodMenuDish* dish, FoodMenuDrink* drink) {
    CustomerFoodSlot& s = slots[n - 1];
    s.food_order = food_order_array.create_order(firm.id, int16_t(unit_number), table_item_id, dish, drink,
                                                 uint8_t(n), s.price, menu_set);
    s.state = s.food_order ? CustomerFoodSlot::ordered : CustomerFoodSlot::not_ordered;
    if (s.food_order) food_orders.add(&s.food_order);
}

// --- Eating, rating and paying ---

int16_t UnitCustomer::rate_slot(int n) const {
    const CustomerFoodSlot* s = get_slot(n);
    const Recipe* recipe = s && s->is_dish() ? recipe_array.get(s->item) : nullptr;
    if (!recipe) return 0;
    const FoodOrder* o = s->food_order ? food_order_array.get(s->food_order) : nullptr;
    int r = recipe->get_food_rating(o ? o->get_cook() : 0, 0, 1);
    const int expected = get_quality_expectation();
    if (expected > r) r -= (expected - r) / 4;
    return int16_t(std::clamp(r, 0, 100));
}

void UnitCustomer::finish_slot(int n) {
    CustomerFoodSlot* s = get_slot(n);
    if (!s) return;
    s->state = CustomerFoodSlot::eaten;
    FoodOrder* o = s->food_order ? food_order_array.get(s->food_order) : nullptr;
    Firm* firm = get_firm();
    if (o && o->get_customer() == unit_number) {
        const int16_t r = s->is_dish() ? rate_slot(n) : -1;
        if (s->is_dish()) {
            s->rating = int8_t(r);
            o->set_rating(r);
        }
        if (firm) firm->record_serving(s->food_order, r);
        o->set_state(FoodOrder::eaten);
        if (firm) firm->finish_food_order(s->food_order);
    }
    calc_satisfaction();
    opinion_array.update(int16_t(unit_number), 'e');
}

void UnitCustomer::cancel_orders() {
    Firm* firm = get_firm();
    for (int n = 1; n <= selected_count; ++n) {
        CustomerFoodSlot& s = slots[n - 1];
        if (s.state != CustomerFoodSlot::ordered) continue;
        if (FoodOrder* o = s.food_order ? food_order_array.get(s.food_order) : nullptr;
            o && o->get_customer() == unit_number) {
            o->set_state(FoodOrder::dropped);
            if (firm) firm->finish_food_order(s.food_order);
        }
        s.state = CustomerFoodSlot::not_ordered;
    }
}

float UnitCustomer::calc_bill() const {
    if (!has_eaten()) return 0;
    if (menu_set) return total_meal_cost;
    float sum = 0;
    for (int n = 1; n <= selected_count; ++n)
        if (slots[n - 1].state == CustomerFoodSlot::eaten) sum += slots[n - 1].price;
    return sum;
}

void UnitCustomer::pay_bill() {
    bill = calc_bill();
    if (Firm* firm = get_firm()) firm->add_sale(bill, menu_set);
    progress |= progress_paid;
}

float UnitCustomer::calc_satisfaction() {
    float s = 50;
    bool rated = false;
    for (int n = 1; n <= selected_count; ++n)
        rated = rated || (slots[n - 1].is_dish() && slots[n - 1].state == CustomerFoodSlot::eaten &&
                          slots[n - 1].rating >= 0);
    if (rated) s += float(get_average_rating() - 50) * 0.6f;
    s -= 10.0f * float(order_wait_stage + food_wait_stage);
    if (got_wanted_recipe()) s += 10;
    for (int n = 1; n <= opinion_count; ++n)
        if (const Opinion* o = opinion_array.get(opinions[n - 1]))
            if (const OpinionDef* d = o->get_definition()) s -= float(d->weight);
    satisfaction = std::clamp(s, 0.0f, 100.0f);
    return satisfaction;
}
