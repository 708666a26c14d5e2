// The staff screen's chef pages: the goods the shown chef carries (page 5,
// with a trash button each) and the dish it cooks now with the restaurant's
// queue of dishes waiting for a cook (page 6).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/world/SupplRes.h"
#include "interior/InteriorTables.h"
#include "interior/goods/InventoryItem.h"
#include "screens/food/Food.h"
#include "screens/staff/ChefIn.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

Color white() {
    return Color().set(255, 255, 255, 255);
}

Color black() {
    return Color().set(0, 0, 0, 255);
}

const RecipeRecord* recipe_record_of(int record) {
    return record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
}

// The recipe of a menu dish: its recipe-array entry, then its table record.
const Recipe* dish_recipe(const FoodMenuDish* dish) {
    if (!dish || dish->recipe_id < 1 || dish->recipe_id > recipe_array.size() ||
        recipe_array.is_deleted(dish->recipe_id))
        return nullptr;
    return recipe_array.get(dish->recipe_id);
}

bool is_waiting(const FoodOrder* o) {
    return o && o->is_in_use() && o->has_dish() && o->get_state() < 1 && !o->get_dish_taken();
}

constexpr int16_t star_x[5] = {63, 75, 87, 99, 111};

}  // namespace

bool ChefIn::chef_valid() const {
    return selected_chef > 0 && chef_unit() != nullptr;
}

Button* ChefIn::get_trash_button(int n) {
    return n >= 1 && n <= trash_count && trash_buttons[n - 1].is_created() ? &trash_buttons[n - 1] : nullptr;
}

void ChefIn::free_trash_buttons() {
    for (int n = trash_count; n >= 1; --n) trash_buttons[n - 1].deinit();
    trash_count = 0;
}

void ChefIn::build_inventory_list() {
    Unit* chef = chef_unit();
    if (!chef || selected_chef <= 0) return;
    free_trash_buttons();
    const int count = std::min(chef->get_inventory_count(), int(max_carried));
    for (int n = 0; n < count; ++n) {
        Button& b = trash_buttons[n];
        b.create(29, 0, chef_set, "trashU", "trashD", "trashO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        b.set_help_key("TrashInv");
    }
    trash_count = int16_t(count);
    if (count > inventory_rows_visible)
        inventory_scroll.set_range(0, count - inventory_rows_visible + 1, 0);
    else
        inventory_scroll.set_range(0, 0, 0);
}

float ChefIn::quality_bar_share(int quality) {
    return quality > 100 ? 1.0f : std::max(quality, 0) / 100.0f;
}

void ChefIn::draw_inventory() {
    inventory_scroll.draw(7);
    Unit* chef = chef_valid() ? chef_unit() : nullptr;
    // Goods picked up or used since the last build get their buttons.
    if (chef && std::min(chef->get_inventory_count(), int(max_carried)) != trash_count)
        build_inventory_list();
    const int count = chef ? trash_count : 0;
    const int pos = inventory_scroll.get_position();
    auto slot = [&](int i, int s) {
        const int16_t y = int16_t(256 + 32 * s);
        view_2d.draw_image(24, y, i % 2 == 0 ? "inslotDa" : "inslotLi", chef_set, white());
        help.set_item(24, y, 152, int16_t(y + 16), "InvName");
        help.set_item(24, int16_t(y + 16), 104, int16_t(y + 32), "InvQuan");
        help.set_item(104, int16_t(y + 16), 152, int16_t(y + 32), "InvQual");
    };
    for (int i = 0; i < count; ++i) {
        const int s = i - pos;
        Button* b = get_trash_button(i + 1);
        if (b) b->move(29, int16_t(273 + 32 * s), -1, -1, 0);
        if (s < 0 || s >= inventory_rows_visible) {
            if (b) b->disable();
            continue;
        }
        slot(i, s);
        const InventoryItem* item = chef->get_inventory_item(i + 1);
        const float q = item ? quality_bar_share(item->quality) : 0.0f;
        const int16_t y = int16_t(276 + 32 * s);
        const int16_t w = int16_t(40 * q);
        if (w > 0)
            view_2d.draw_image(108, y, "insbar", chef_set, white(), 0, 0, 0, 0, 0, w, 8, 0, int16_t(108 + w),
                               int16_t(y + 8));
        if (b) {
            b->enable();
            b->draw(1 | 2 | 4);
        }
    }
    for (int i = count; i < inventory_rows_visible; ++i) slot(i, i);
}

const char* ChefIn::carried_name(const InventoryItem& item) {
    if (item.kind == InventoryItem::kind_item)
        return item.item_number >= 1 && item.item_number <= item_res.get_count()
                   ? item_res.get_item(item.item_number)->name
                   : "";
    if (item.kind != InventoryItem::kind_ingredient) return "";
    if (const char* shop = supplier_res.get_supermarket_item(item.ingredient, float(item.quality)))
        return shop;
    return item.ingredient >= 1 && item.ingredient <= ingred_res.count()
               ? ingred_res.get_ingredient(item.ingredient)->name
               : "";
}

void ChefIn::draw_inventory_text() {
    Font& f = font_verdana;
    f.draw_text(24, 238, txt_chefin.chefin_chefin_57(), black());
    Unit* chef = chef_valid() ? chef_unit() : nullptr;
    if (!chef) return;
    const int pos = inventory_scroll.get_position();
    const int count = std::min(chef->get_inventory_count(), int(max_carried));
    for (int i = 0; i < count; ++i) {
        const int s = i - pos;
        if (s < 0 || s >= inventory_rows_visible) continue;
        const InventoryItem* item = chef->get_inventory_item(i + 1);
        if (!item) continue;
        f.draw_text(34, 258 + 32 * s, carried_name(*item), white(), 144);
        float value = item->quantity;
        int16_t unit = item->ingredient >= 1 && item->ingredient <= ingred_res.count()
                           ? ingred_res.get_ingredient(item->ingredient)->unit
                           : 0;
        if (item->kind == InventoryItem::kind_ingredient)
            ingred_res.format_quantity(item->quantity, item->ingredient, value, unit);
        const char* unit_name =
            unit >= 1 && unit <= ingred_res.get_unit_count() ? ingred_res.get_unit(unit)->name : "";
        char text[48];
        std::snprintf(text, sizeof text, "%d %s", int(value), unit_name);
        f.draw_text_centered(34, 274 + 32 * s, 92, 286 + 32 * s, text, white());
    }
}

bool ChefIn::detect_inventory() {
    if (inventory_scroll.detect()) return true;
    Unit* chef = chef_valid() ? chef_unit() : nullptr;
    if (!chef) return false;
    for (int n = 1; n <= trash_count; ++n) {
        Button* b = get_trash_button(n);
        if (!b || b->detect(0, 0, -1, 0, 0, 0) != 1) continue;
        if (n <= chef->get_inventory_count()) chef->remove_inventory_item(n);
        build_inventory_list();
        return true;
    }
    return false;
}

void ChefIn::star_row(int n, bool half, const char* out[5]) {
    int counter = n;
    bool half_shown = false;
    for (int p = 0; p < 5; ++p, --counter) {
        out[p] = nullptr;
        if (counter > 0) {
            out[p] = "star_fu";
        } else if (counter == 0 && half && !half_shown) {
            out[p] = "star_ha";
            half_shown = true;
        }
    }
}

int ChefIn::clock_count(int total_time, int per_clock) {
    if (total_time <= 0) return 0;
    for (int k = 1; k <= 4; ++k)
        if (total_time <= k * per_clock) return k;
    return 5;
}

int ChefIn::get_nummin() {
    if (nummin < 0) {
        const GamePlayEntry* e = game_play_res.find_key("RECIPEIN", "NUMMIN");
        nummin = e ? std::max(std::atoi(e->value), 0) : 0;
    }
    return nummin;
}

const Recipe* ChefIn::cooking_recipe() const {
    if (!chef_valid()) return nullptr;
    const FoodOrder* order = chef_unit()->as_chef()->get_cooking_order(false);
    return order ? dish_recipe(order->get_dish()) : nullptr;
}

int ChefIn::count_waiting_dishes() const {
    const Firm* f = shown_firm();
    if (!f) return 0;
    int count = 0;
    for (int n = 1; n <= f->get_food_order_count(); ++n)
        if (is_waiting(f->get_food_order(n))) ++count;
    return count;
}

void ChefIn::update_queue_range() {
    const int count = count_waiting_dishes();
    order_scroll.set_max(count > order_rows_visible ? count - order_rows_visible + 1 : 0);
}

void ChefIn::draw_chef_status() {
    help.set_item(63, 311, 163, 329, "ChStSk");
    help.set_item(63, 335, 163, 353, "ChStRr");
    help.set_item(63, 359, 163, 377, "ChStOrr");
    help.set_item(63, 387, 163, 405, "ChStCt");
    view_2d.draw_image(63, 311, "stGuaBg", chef_set, white(), 0, 0, 0, -1, -1, -1, -1, 0, 135, -1);
    view_2d.draw_image(16, int16_t(scroll_bottom - 23), "queueBot", chef_set, white());
    if (const Recipe* recipe = cooking_recipe()) {
        const RecipeRecord* rec = recipe_record_of(recipe->record);
        view_2d.draw_image(24, 264, "stPreBg", chef_set, white());
        if (rec && rec->dish_picture[0] && recipe_preview_res.is_loaded())
            view_2d.draw_image(21, 269, rec->dish_picture, &recipe_preview_res, white(), 0, 0, 0, -1, -1, -1,
                               -1, 0, 67, 301);
        const int16_t q = chef_unit()->as_chef()->get_cooking_quality(recipe->record, 0);
        const int16_t len = int16_t(q > 100 ? 72 : std::max<int>(q, 0) * 72 / 100);
        if (len > 0)
            view_2d.draw_image(64, 312, "stGuage", chef_set, white(), 0, 0, 0, -1, -1, -1, -1, 0,
                               int16_t(64 + len), 327);
        const float stars = recipe->get_star_rating(0, 0, 0);
        uint8_t half = 0;
        const float food = rating_to_stars(float(recipe->get_food_rating(selected_chef, 0, 1)), &half);
        const struct {
            int16_t y;
            int n;
            bool half;
        } rows[2] = {{335, int(stars), float(int(stars)) < stars}, {359, int(food), half != 0}};
        for (const auto& r : rows) {
            const char* images[5];
            star_row(r.n, r.half, images);
            for (int p = 0; p < 5; ++p)
                if (images[p]) view_2d.draw_image(star_x[p], r.y, images[p], chef_set, white());
        }
        const int clocks = clock_count(rec ? rec->get_total_time() : 0, get_nummin());
        for (int k = 0; k < clocks; ++k)
            view_2d.draw_image(int16_t(63 + 12 * k), 387, "time", chef_set, white());
    }
    view_2d.draw_image(24, 308, "stSkill", chef_set, white());
    view_2d.draw_image(24, 332, "stIngred", chef_set, white());
    view_2d.draw_image(24, 352, "stRate", chef_set, white());
    view_2d.draw_image(24, 378, "stClock", chef_set, white());

    update_queue_range();
    order_scroll.draw(7);
    const Firm* f = shown_firm();
    if (!f) return;
    static constexpr const char* course_icons[6] = {nullptr, "bre", "app", "soup", "main", "des"};
    static constexpr const char* flags[4] = {nullptr, "am", "fr", "it"};
    const int pos = order_scroll.get_position();
    int r = 0;
    for (int n = 1; n <= f->get_food_order_count(); ++n) {
        const FoodOrder* o = f->get_food_order(n);
        if (!is_waiting(o)) continue;
        const int w = r - pos;
        const bool even = r % 2 == 0;
        ++r;
        if (w < 0 || w >= order_rows_visible) continue;
        const int16_t y = int16_t(410 + 20 * w);
        view_2d.draw_image(20, y, even ? "queueDa" : "queueLi", chef_set, white());
        const Recipe* recipe = dish_recipe(o->get_dish());
        const RecipeRecord* rec = recipe ? recipe_record_of(recipe->record) : nullptr;
        if (!rec) continue;
        if (rec->type >= 1 && rec->type <= 5)
            view_2d.draw_image(29, int16_t(y + 2), course_icons[rec->type], chef_set, white());
        const int16_t cuisine = rec->classes[0];
        if (cuisine >= 1 && cuisine <= 3)
            view_2d.draw_image(22, int16_t(y + 2), flags[cuisine], chef_set, white());
    }
}

void ChefIn::draw_chef_status_text() {
    Font& f = font_verdana;
    f.draw_text(24, 238, txt_chefin.chefin_chefin_58(), black());
    if (chef_valid()) {
        if (const Recipe* recipe = cooking_recipe()) {
            const RecipeRecord* rec = recipe_record_of(recipe->record);
            const int16_t q = chef_unit()->as_chef()->get_cooking_quality(recipe->record, 0);
            f.draw_text(141, 312, Misc::format_number(q, 3), white());
            const int ingredients =
                int(((rec ? rec->base_quality : 0) + recipe->get_ingredient_quality(0)) / 2);
            f.draw_text(138, 336, Misc::format_number(ingredients, 3), white());
            f.draw_text(138, 360, Misc::format_number(recipe->get_food_rating(selected_chef, 0, 1), 3),
                        white());
            f.draw_text(24, 252, txt_chefin.chefin_chefin_19(), black());
            if (rec) f.draw_text_wrapped(68, 268, 163, 308, rec->shown_name, black());
        } else {
            f.draw_text_wrapped(24, 252, 163, 308,
                                txt_chefin.chefin_chefin_20(chef_unit()->as_staff()->get_staff_name()),
                                black());
        }
    }
    const int count = count_waiting_dishes();
    if (const Firm* firm = shown_firm()) {
        const int pos = order_scroll.get_position();
        int r = 0;
        for (int n = 1; n <= firm->get_food_order_count(); ++n) {
            const FoodOrder* o = firm->get_food_order(n);
            if (!is_waiting(o)) continue;
            const int w = r++ - pos;
            if (w < 0 || w >= order_rows_visible) continue;
            const Recipe* recipe = dish_recipe(o->get_dish());
            const RecipeRecord* rec = recipe ? recipe_record_of(recipe->record) : nullptr;
            if (rec) f.draw_text(61, 413 + 20 * w, rec->shown_name, white(), 147);
        }
    }
    f.draw_text_wrapped(24, scroll_bottom - 21, 134, scroll_bottom + 7, txt_chefin.chefin_chefin_70(),
                        white());
    f.draw_text_right(164, scroll_bottom - 19, Misc::format_number_short(int16_t(std::min(count, 32767)), 1),
                      white());
}

bool ChefIn::detect_chef_status() {
    if (order_scroll.detect()) return true;
    if (!cooking_recipe() || !mouse.single_click(24, 264, 64, 304, 0)) return false;
    const FoodOrder* order = chef_unit()->as_chef()->get_cooking_order(false);
    const int16_t recipe_id = order->get_dish()->recipe_id;
    city_view.close_interfaces(true, true, false);
    recipe_menu_interface.set_flag(1);
    recipe_menu_interface.show_for_current_firm();
    recipe_menu_interface.select_recipe(recipe_id);
    return true;
}
