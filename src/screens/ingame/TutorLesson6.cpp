// Lesson 6, rooms and what goes in them: placing a toilet and removing it,
// furnishing the toilets and the dining room, the item detail panel's
// decorations, "SPICYMAR" on the food menu with its chef, buying from a
// supplier, a guest that pauses the game and the customer screen.
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/TopBar.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/BaseView.h"
#include "view/city/CityView.h"

namespace tutor_lessons {

namespace {

constexpr int dining_kind = 2, toilet_kind = 3;
constexpr int room_category = 4, room_group = 18;
constexpr int table_category = 1, table_group = 10, top_category = 3, top_group = 17;
constexpr int table_top_class = 15, light_class = 9, seat_class = 2;
constexpr int shared_type_a = 113, shared_type_b = 112, toilet_type = 54, dining_type = 55;
constexpr int table_type = 109, cloth_type = 64, amenity_type = 63, candle_type = 62;
constexpr int mode_normal = 1, mode_add_room = 7, mode_delete_room = 9;
constexpr int appetiser_tab = 1, main_course_tab = 3;
// The speed-pause guest: a customer standing free (the unit flags carry
// no flag of its own).
constexpr uint8_t speed_pause_flag = Unit::flag_free_standing;

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

Firm* firm() {
    return city_view.get_firm();
}

bool interior_shown() {
    return interior_panel.is_visible() != 0;
}

bool category_selected(int value) {
    const Button* b = interior_panel.selected_category_button();
    return b && b->get_user_value() == value;
}

bool group_selected(int value) {
    const Button* b = interior_panel.selected_group_button();
    return b && b->get_user_value() == value;
}

const Room* firm_room(int n) {
    const int16_t id = firm()->get_room_id(n);
    return id > 0 && !room_array.is_deleted(id) ? room_array.get(id) : nullptr;
}

bool has_room_of_kind(int kind) {
    for (int n = 1; n <= firm()->get_room_count(); ++n)
        if (const Room* r = firm_room(n); r && r->kind == kind) return true;
    return false;
}

// Items of each type held together by the restaurant's rooms of a kind.
bool rooms_hold(int kind, std::initializer_list<int> types) {
    for (const int type : types) {
        bool found = false;
        for (int n = 1; n <= firm()->get_room_count() && !found; ++n) {
            const Room* r = firm_room(n);
            if (!r || r->kind != kind) continue;
            for (int k = 1; k <= r->items.size() && !found; ++k) {
                const int32_t id = r->get_item(k);
                const Item* item = id > 0 && !item_array.is_deleted(id) ? item_array.get(id) : nullptr;
                found = item && item->item_type == type;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool rooms_furnished() {
    return rooms_hold(toilet_kind, {shared_type_a, shared_type_b, toilet_type}) &&
           rooms_hold(dining_kind, {shared_type_a, shared_type_b, dining_type});
}

bool has_speed_pause_guest() {
    const Firm* f = firm();
    for (int n = 1; n <= f->get_staff_count(); ++n) {
        const Unit* u = f->get_staff(n);
        if (u && const_cast<Unit*>(u)->as_customer() && (u->control_flags & speed_pause_flag)) return true;
    }
    return false;
}

bool above_top_bar_edge() {
    return mouse.y <= top_menu_bar.y2;
}

bool double_click_in_view() {
    return mouse.double_click(display_mode.view_x1, display_mode.view_y1, display_mode.view_x2,
                              display_mode.view_y2, 0) != 0;
}

// The item whose actor lies under the double click's press, with an item
// type that opens the detail panel; null for anything else.
const Item* double_clicked_item() {
    if (!double_click_in_view()) return nullptr;
    Plane* mesh =
        city_view.pick_actor(mouse.tracks[0].press_x, mouse.tracks[0].press_y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    if (!a || !a->get_owner()) return nullptr;
    const int kind = a->get_owner_kind();
    if (kind != BaseView::kind_item && kind != BaseView::kind_item_effect) return nullptr;
    const Item* item = static_cast<const Item*>(a->get_owner());
    const ItemTypeInfo* type = item_res.get_type_of_item(item->item_number);
    return type && (type->flags & ItemTypeInfo::has_detail_panel) ? item : nullptr;
}

const ItemInfo* record_of(const Item& item) {
    return item.item_number >= 1 && item.item_number <= item_res.get_count()
               ? item_res.get_item(item.item_number)
               : nullptr;
}

// A double click on a removable toilet of the shown floor, the floor's
// rooms searched from the last.
bool double_clicked_removable_toilet() {
    Floor* floor = city_view.get_floor();
    if (!double_click_in_view()) return false;
    int cx = 0, cy = 0;
    if (!city_view.screen_to_floor_cell(mouse.x, mouse.y, &cx, &cy, floor->storey, firm())) return false;
    for (int n = floor->get_room_count(); n >= 1; --n) {
        const Room* r = floor->get_room(n);
        if (!r || cx < r->x1 || cx > r->x2 || cy < r->y1 || cy > r->y2) continue;
        return floor->can_remove_room(r->id) == 1 && r->kind == toilet_kind;
    }
    return false;
}

bool over_speed_buttons() {
    for (int b : {BotBar::bt_stop, BotBar::bt_play, BotBar::bt_speed1, BotBar::bt_speed2, BotBar::bt_speed3,
                  BotBar::bt_speed4})
        if (over(bar(b))) return true;
    return false;
}

// ---- The item detail panel ----

const IDetaiIn& detail() {
    return item_detail_panel;
}

bool detail_shown() {
    return item_detail_panel.is_visible() != 0;
}

struct Rect {
    int16_t x1, y1, x2, y2;
    bool holds_mouse() const { return inside(x1, y1, x2, y2); }
};

Rect detail_area(int dx1, int dy1, int dx2, int dy2) {
    const int16_t ix = detail().x1, iy = detail().y1;
    return {int16_t(ix + dx1), int16_t(iy + dy1), int16_t(ix + dx2), int16_t(iy + dy2)};
}

Rect amenity_arrows() {
    return {detail().prev_item_button.x1, detail().prev_item_button.y1, detail().next_item_button.x2,
            detail().next_item_button.y2};
}

Rect apply_arrows() {
    return {detail().prev_scope_button.x1, detail().prev_scope_button.y1, detail().next_scope_button.x2,
            detail().next_scope_button.y2};
}

// The scope drop-down below the apply arrows.
Rect scope_list_area() {
    const Button& p = detail().prev_scope_button;
    return {p.x1, p.y1, detail().next_item_button.x2, int16_t(p.y1 + 90)};
}

Rect item_list_area() {
    return detail_area(61, 275, 212, 425);
}

bool amenity_chosen() {
    const IDetaiIn& d = detail();
    if (!detail_shown() || d.is_item_list_open() || d.selected_item < 0 ||
        size_t(d.selected_item) >= d.item_entries.size())
        return false;
    const int16_t value = d.item_entries[size_t(d.selected_item)].value;
    const ItemInfo* info = value >= 1 && value <= item_res.get_count() ? item_res.get_item(value) : nullptr;
    return info && info->item_type == amenity_type;
}

// ---- The food screens ----

bool recipe_shown() {
    return recipe_menu_interface.is_shown();
}

int spicy_record() {
    return recipe_res.find_recipe("SPICYMAR");
}

bool shows_recipe(int record) {
    const RecipeIn& r = recipe_menu_interface;
    const Recipe* shown = r.selected_recipe ? recipe_array.get(r.selected_recipe) : nullptr;
    return record > 0 && shown && shown->record == record;
}

const FoodMenuDish* spicy_dish() {
    const FoodMenu* menu = firm()->get_food_menu();
    const int record = spicy_record();
    for (int n = 1; menu && record > 0 && n <= menu->get_dish_count(); ++n) {
        const FoodMenuDish* dish = menu->get_dish(n);
        const Recipe* recipe = dish ? recipe_array.get(dish->recipe_id) : nullptr;
        if (recipe && recipe->record == record) return dish;
    }
    return nullptr;
}

bool dish_cooked_by_chef() {
    const FoodMenu* menu = firm()->get_food_menu();
    for (int n = 1; menu && n <= menu->get_dish_count(); ++n) {
        const FoodMenuDish* dish = menu->get_dish(n);
        Unit* u = dish && dish->chef > 0 && !unit_array.is_deleted(dish->chef) ? unit_array.get(dish->chef)
                                                                               : nullptr;
        if (u && u->as_chef()) return true;
    }
    return false;
}

void mark_title_area(TutorIn& w) {
    const RecipeIn& r = recipe_menu_interface;
    w.mark_rect(r.previous_recipe_button.x1, int16_t(r.y1 + 42), r.next_recipe_button.x2, int16_t(r.y1 + 88));
}

// The book's way to a course tab: arrows at the tab while another shows.
bool mark_course_tab(TutorIn& w, int tab) {
    const RecipeIn& r = recipe_menu_interface;
    if (r.course_tab == tab) return false;
    mark_button(w, r.course_tabs[tab].tab_button);
    return true;
}

// The entry of "SPICYMAR" on the food menu's open spread.
void mark_spicy_entry(TutorIn& w) {
    const FdMenuIn& m = food_menu_interface;
    const FoodMenu* menu = firm()->get_food_menu();
    const FoodMenuDish* dish = spicy_dish();
    if (!menu || !dish) return;
    for (const MenuSection& s : m.sections)
        for (const auto& line : s.lines) {
            if (line->line_kind != MenuLine::dish ||
                (line->page != m.current_page && line->page != m.current_page + 1))
                continue;
            const int n = line->row_button.get_user_value();
            if (n < 1 || n > menu->get_dish_count() || menu->get_dish(n) != dish) continue;
            mark_button(w, line->price_up_button.is_created() ? line->price_up_button : line->row_button);
            return;
        }
}

// The chef assignment panel's list of carried items.
Rect chef_list_area() {
    const ChefAss& c = chef_assignment_panel;
    return {int16_t(c.x1 + 184), int16_t(c.y1 + 46), int16_t(c.x1 + 312),
            int16_t(c.y1 + 46 + ChefAss::visible_items * ChefAss::item_step)};
}

bool chef_list_down() {
    ChefAss& c = chef_assignment_panel;
    for (int n = 1; n <= c.get_item_count(); ++n)
        if (c.get_item_button(n)->is_down()) return true;
    return false;
}

// The buy button of the last ingredient line a supplier of the company sells.
const Button* last_supplied_buy_button() {
    const RecipeIn& r = recipe_menu_interface;
    const Button* found = nullptr;
    for (const IngredientRows* list : {&r.required_rows, &r.optional_rows})
        for (const auto& row : *list)
            if (r.find_supplier_for_ingredient(row->ingredient_id)) found = &row->supplier_button;
    return found;
}

// ---- The customer screen ----

bool customers_shown() {
    return customer_panel.is_visible() != 0;
}

bool customer_view() {
    return customers_shown() && customer_panel.view == CustomIn::view_customer;
}

const Button* selected_customer_row() {
    const CustomIn& c = customer_panel;
    const int n = c.selected_index;
    if (n < 1 || n > c.list_count || n > CustomIn::max_entries) return nullptr;
    const Button& row = c.entries[n - 1].row;
    return row.is_created() && row.is_visible() ? &row : nullptr;
}

// ---- The routines ----

int input(TutorIn& w) {
    if (w.is_input_permitted()) return 0;
    if (!has_restaurant_floor()) return 1;
    const int step = tutorial.get_step_no();
    switch (step) {
        case 8:
            return double_clicked_removable_toilet() ? 0 : 1;
        case 9:
            return above_top_bar_edge() || double_click_in_view() ? 1 : 0;
        case 11: {
            const Item* item = double_clicked_item();
            const ItemInfo* info = item ? record_of(*item) : nullptr;
            return info && (info->item_type == table_type || info->item_class == seat_class) ? 0 : 1;
        }
        case 13:
            if (amenity_arrows().holds_mouse()) return 0;
            return detail().is_item_list_open() && item_list_area().holds_mouse() ? 0 : 1;
        case 15:
            if (apply_arrows().holds_mouse()) return 0;
            if (detail().scope == IDetaiIn::scope_restaurant && over(detail().confirm_button)) return 0;
            return detail().is_scope_list_open() && scope_list_area().holds_mouse() ? 0 : 1;
        case 16: {
            if (detail_shown() && detail().mode == IDetaiIn::page_light &&
                inside(detail().x1, detail().y1, detail().x2, detail().y2))
                return 0;
            const Item* item = double_clicked_item();
            const ItemInfo* info = item ? record_of(*item) : nullptr;
            return info && info->item_class == light_class && info->item_type != candle_type ? 0 : 1;
        }
        case 25:
            if (above_top_bar_edge()) return 1;
            return has_speed_pause_guest() && over_speed_buttons() ? 1 : 0;
        default:
            return step > 33 ? 0 : 1;
    }
}

void hide_next(TutorIn& w, int step) {
    bool hide = false;
    switch (step) {
        case 0:
        case 3:
        case 4:
        case 5:
        case 8:
        case 10:
        case 11:
        case 13:
        case 15:
        case 17:
        case 18:
        case 19:
        case 20:
        case 22:
        case 24:
        case 26:
        case 27:
        case 28:
            hide = true;
            break;
        case 1:
            hide = !group_selected(room_group);
            break;
        case 9:
            hide = !rooms_furnished();
            break;
        case 25:
            hide = !has_speed_pause_guest();
            break;
        case 30:
            hide = !(customer_view() && customer_panel.tab == CustomIn::tab_complaints);
            break;
        default:
            break;
    }
    if (hide) w.next_button.hide();
}

// Arrows at the bar's interior button while the panel is away.
bool mark_interior_way(TutorIn& w) {
    if (interior_shown()) return false;
    mark_button(w, bar(BotBar::bt_interior));
    return true;
}

void mark_area(TutorIn& w, const Rect& r) {
    w.mark_rect(r.x1, r.y1, r.x2, r.y2);
}

void point_at_food(TutorIn& w, int step) {
    const RecipeIn& r = recipe_menu_interface;
    const bool book_free = recipe_shown() && !r.preview_popup.is_open();
    switch (step) {
        case 17:
            if (!recipe_shown())
                mark_button(w, bar(BotBar::bt_recipe));
            else if (book_free && !mark_course_tab(w, appetiser_tab)) {
                if (shows_recipe(spicy_record()) && !r.dropdown_open)
                    mark_button(w, r.add_to_menu_button);
                else
                    mark_title_area(w);
            }
            break;
        case 18: {
            const FdMenuIn& m = food_menu_interface;
            if (book_free && !r.dropdown_open)
                mark_button(w, r.open_food_menu_button);
            else if (m.is_shown() && !beverage_panel.is_shown() && !m.popup.is_open() && m.current_page >= 1)
                mark_spicy_entry(w);
            break;
        }
        case 19:
        case 20: {
            ChefAss& c = chef_assignment_panel;
            if (!c.is_visible()) break;
            const Button& toggle = c.get_toggle();
            if (step == 20 && toggle.is_down()) {
                const Rect list = chef_list_area();
                w.mark_rect(int16_t(c.x1 + 180), list.y1, list.x2, list.y2);
            } else {
                w.mark_rect(int16_t(c.x1 + 10), toggle.y1, toggle.x2, toggle.y2);
            }
            break;
        }
        case 22:
            if (chef_assignment_panel.is_visible()) mark_button(w, chef_assignment_panel.get_ok_button());
            break;
        case 24:
            if (!recipe_shown())
                mark_button(w, bar(BotBar::bt_recipe));
            else if (book_free && !mark_course_tab(w, main_course_tab) && !r.message_popup.is_open() &&
                     !r.confirm_popup.is_open())
                if (const Button* buy = last_supplied_buy_button()) mark_button(w, *buy);
            break;
        default:
            break;
    }
}

void point_at_detail(TutorIn& w, int step) {
    if (!detail_shown()) return;
    const IDetaiIn& d = detail();
    switch (step) {
        case 12:
            w.mark_rect(d.x1, d.y1, d.x2, d.y2);
            break;
        case 13:
            mark_area(w, d.is_item_list_open() ? item_list_area() : amenity_arrows());
            break;
        case 14:
            mark_area(w, detail_area(20, 275, 212, 330));
            break;
        case 15:
            if (d.is_scope_list_open())
                mark_area(w, scope_list_area());
            else if (d.scope == IDetaiIn::scope_restaurant)
                mark_button(w, d.confirm_button);
            else
                mark_area(w, {d.prev_scope_button.x1, d.prev_scope_button.y1, d.next_item_button.x2,
                              d.next_scope_button.y2});
            break;
        default:
            break;
    }
}

void pointer(TutorIn& w, uint8_t layer) {
    if (!has_restaurant_floor()) return;
    const int step = tutorial.get_step_no();
    hide_next(w, step);
    if (!(layer & 1)) return;
    InterIn& p = interior_panel;
    switch (step) {
        case 0:
            if (!mark_interior_way(w)) w.mark_interior_group(room_category, 0);
            break;
        case 1:
            if (!mark_interior_way(w)) w.mark_interior_group(room_category, room_group);
            break;
        case 3:
            if (!mark_interior_way(w)) w.mark_interior_item(room_category, room_group, toilet_kind);
            break;
        case 4:
            if (city_view.city_mode != mode_add_room && !mark_interior_way(w))
                w.mark_interior_item(room_category, room_group, toilet_kind);
            break;
        case 5:
            if (!mark_interior_way(w)) mark_button(w, p.add_room_button);
            break;
        case 8:
            if (!mark_interior_way(w)) mark_button(w, p.delete_room_button);
            break;
        case 10:
            if (mark_interior_way(w)) break;
            if (firm()->count_items(table_top_class, 0) == 0)
                w.mark_interior_group(table_category, table_group);
            else
                w.mark_interior_group(top_category, top_group);
            break;
        case 12:
        case 13:
        case 14:
        case 15:
            point_at_detail(w, step);
            break;
        case 26:
            if (!customers_shown()) mark_button(w, bar(BotBar::bt_customer));
            break;
        case 27:
            if (const Button* row = selected_customer_row())
                w.mark_rect(int16_t(row->x1 + 5), row->y1, row->x2, row->y2);
            break;
        case 28:
            if (customer_view()) mark_button(w, customer_panel.profile_button);
            break;
        case 29:
            if (customer_view() && customer_panel.tab == CustomIn::tab_profile) {
                const int16_t sx = customer_panel.x1, sy = customer_panel.y1;
                w.mark_rect(int16_t(sx + 20), int16_t(sy + 380), int16_t(sx + 200), int16_t(sy + 400));
            }
            break;
        case 30:
            if (customer_view()) mark_button(w, customer_panel.complaint_button);
            break;
        default:
            point_at_food(w, step);
            break;
    }
}

// Lesson 6 draws no arrows over the window.
void mark(TutorIn&, uint8_t) {}

// Restores the window a step minimised while the player worked.
void restore_if_pending(TutorIn& w) {
    if (!w.values.restore_pending) return;
    w.values.restore_pending = 0;
    w.restore();
}

void frame(TutorIn& w) {
    if (!has_restaurant_floor()) return;
    TutorIn::LessonValues& v = w.values;
    Firm* f = firm();
    bool advance = false;
    switch (tutorial.get_step_no()) {
        case 0:
            advance = interior_shown() && category_selected(room_category);
            break;
        case 3:
            advance = city_view.city_mode == mode_add_room && city_view.room_kind == toilet_kind;
            break;
        case 4:
            advance = has_room_of_kind(toilet_kind);
            break;
        case 5:
            advance = city_view.city_mode == mode_delete_room;
            break;
        case 7:
            advance = next_pressed(w);
            if (advance) v.room_count = int16_t(f->get_room_count());
            break;
        case 8:
            advance = f->get_room_count() < v.room_count;
            if (advance) {
                v.restore_pending = 1;
                city_view.set_mode(mode_normal);
            }
            break;
        case 9:
            if (rooms_furnished()) restore_if_pending(w);
            advance = next_pressed(w);
            if (advance) city_view.set_room(0);
            break;
        case 10:
            advance = f->count_items(0, table_type) > 0 && f->count_items(0, cloth_type) > 0;
            if (advance) city_view.set_mode(mode_normal);
            break;
        case 11:
            advance = detail_shown();
            break;
        case 13:
            advance = amenity_chosen();
            break;
        case 14:
            advance = next_pressed(w);
            if (advance) v.item_confirmed = 0;
            break;
        case 15:
            advance = v.item_confirmed != 0;
            break;
        case 17:
            advance = spicy_dish() != nullptr;
            break;
        case 18:
            advance = chef_assignment_panel.is_visible() != 0;
            break;
        case 19:
            advance = chef_assignment_panel.is_visible() && chef_assignment_panel.get_toggle().is_down();
            break;
        case 20:
            advance = chef_assignment_panel.is_visible() && chef_list_down();
            break;
        case 22:
            advance = dish_cooked_by_chef();
            break;
        case 24:
            advance = supplier_panel.is_shown();
            if (advance) v.restore_pending = 1;
            break;
        case 25:
            if (has_speed_pause_guest()) {
                if (game_speed() != 0) bot_menu_bar.set_game_speed(0, 0);
                restore_if_pending(w);
            }
            advance = next_pressed(w);
            if (advance) sys.pause();
            break;
        case 26:
            advance = customers_shown();
            break;
        case 27:
            advance = customer_view();
            break;
        case 28:
            advance = customer_view() && customer_panel.tab == CustomIn::tab_profile;
            break;
        case 1:
        case 2:
        case 6:
        case 12:
        case 16:
        case 21:
        case 23:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
            advance = next_pressed(w);
            break;
        default:
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

const Routines lesson_6 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
