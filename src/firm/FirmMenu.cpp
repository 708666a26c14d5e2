// The restaurant's food menu and food orders.
#include <algorithm>

#include "city/CityArray.h"
#include "city/RecipeStat.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"

namespace {

constexpr int h_menu_rating = 5;
constexpr int account_ingredients = 1, account_drinks = 2;

// H5 entry 119 of the list's live restaurants as their mean.
template <class List>
void store_menu_mean(List& list, MoneyBook& book) {
    float sum = 0;
    int count = 0;
    for (int n = 1; n <= list.get_firm_count(); ++n) {
        if (const Firm* f = list.get_firm(n)) {
            sum += f->money().get_history(h_menu_rating, MoneyBook::current);
            ++count;
        }
    }
    if (count) book.set_history(h_menu_rating, MoneyBook::current, sum / float(count));
}

}  // namespace

FoodMenu* Firm::get_food_menu() const {
    return food_menu_array.get(get_food_menu_id());
}

FoodOrder* Firm::get_food_order(int n) const {
    const int16_t order_id = get_food_order_id(n);
    return order_id ? food_order_array.get(order_id) : nullptr;
}

void Firm::update_menu_rating() {
    if (is_ai_firm()) return;
    const FoodMenu* menu = get_food_menu();
    float sum = 0;
    int count = 0;
    for (int n = 1; menu && n <= menu->get_dish_count(); ++n) {
        const FoodMenuDish* dish = menu->get_dish(n);
        const Recipe* recipe = recipe_array.get(dish->recipe_id);
        if (!recipe) continue;
        ++count;
        const RecipeRecord* rec = recipe->record >= 1 && recipe->record <= recipe_res.get_recipe_count()
                                      ? recipe_res.get_recipe(recipe->record)
                                      : nullptr;
        if (rec && rec->price != 0)
            sum += menu->get_sale_price(dish->price) / rec->price * rating_constants.price_rating;
    }
    const int rating = count ? std::clamp(int(sum / float(count)), 0, 200) : 0;
    record.set(FirmBlock::price_rating, int16_t(rating));
    money_book.set_history(h_menu_rating, MoneyBook::current, float(rating / 2));
    if (Franchise* f = get_franchise()) store_menu_mean(*f, *f);
    if (Group* g = group_array.get(get_group_id())) store_menu_mean(*g, *g);
    update_overall_rating();
}

void Firm::record_serving(int16_t order_id, int16_t rating) {
    FoodOrder* order = food_order_array.get(order_id);
    if (!order || order->get_firm_id() != Occupier::id) return;
    if (FoodMenuDish* dish = order->get_dish()) {
        const int8_t score = int8_t(std::clamp(int(rating), 0, 100));
        dish->add_serving(score);
        const City* city = city_array.get(city_id);
        const int stat_at = city ? city->find_recipe_stat(order->get_recipe_record()) : 0;
        if (RecipeStat* stat = stat_at ? city->get_recipe_stat(stat_at) : nullptr) {
            stat->add_score(score);
            if (order->get_price() > 0) stat->add_ratio(score, order->get_price());
        }
    } else if (FoodMenuDrink* drink = order->get_drink()) {
        drink->add_serving();
    }
}

void Firm::add_order_cost(int16_t order_id) {
    const FoodOrder* order = food_order_array.get(order_id);
    if (!order || order->get_firm_id() != Occupier::id) return;
    if (const FoodMenuDish* dish = order->get_dish()) {
        if (const Recipe* recipe = recipe_array.get(dish->recipe_id))
            add_cooking_cost(recipe->get_ingredient_cost());
    } else if (const FoodMenuDrink* drink = order->get_drink()) {
        add_drink_cost(get_drink_cost(drink->beverage));
    }
}

void Firm::add_cooking_cost(float amount) {
    book_on_all(account_ingredients, amount);
}

void Firm::add_drink_cost(float amount) {
    book_on_all(account_drinks, amount);
}

void Firm::delete_orders(std::vector<int16_t>& list) {
    for (int16_t order_id : list) {
        const FoodOrder* order = food_order_array.get(order_id);
        if (order && order->get_firm_id() == Occupier::id) food_order_array.delete_order(order_id);
    }
    list.clear();
}

void Firm::delete_menu_and_orders() {
    delete_orders(active_order_ids);
    delete_orders(finished_order_ids);
    const FoodMenu* menu = get_food_menu();
    if (menu && menu->firm_id == Occupier::id) food_menu_array.delete_menu(get_food_menu_id());
    record.set<int16_t>(FirmBlock::food_menu_id, 0);
}
