// Lesson 4, furnishing and the recipe book: selecting the kitchen, a food
// lift and stairs from the interior panel, the floors, table sets, the
// dessert "CREPESMA" and its ingredients, qualities and a duplicate.
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "view/city/CityView.h"

// ---- The room and table-set tests lessons share ----

int TutorIn::count_table_sets() const {
    const Floor* floor = city_view.get_floor();
    if (!floor) return 0;
    int count = 0;
    for (int n = 1; n <= floor->get_placed_room_count(); ++n) {
        const PlacedRoom* placed = placed_room_array.get(floor->get_placed_room(n));
        if (!placed || placed->set_record < 1 || placed->set_record > item_set_res.get_set_count()) continue;
        const ItemSet* set = item_set_res.get_set(placed->set_record);
        if (!set || set->type != 1) continue;
        for (int m = 0; m < placed->item_count && m < PlacedRoom::max_items; ++m)
            for (int k = 1; k <= floor->get_own_item_count(); ++k)
                if (placed->items[m] && floor->get_own_item(k) == placed->items[m]) {
                    ++count;
                    break;
                }
    }
    return count / 3;
}

int TutorIn::press_misses_room_kind(int kind) const {
    Firm* firm = city_view.get_firm();
    const Floor* floor = city_view.get_floor();
    if (!firm || !floor) return 1;
    if (!mouse.press_in_area(display_mode.view_x1, display_mode.view_y1, display_mode.view_x2,
                             display_mode.view_y2, 0))
        return 1;
    int cx = 0, cy = 0;
    if (!city_view.screen_to_floor_cell(mouse.x, mouse.y, &cx, &cy, floor->storey, firm)) return 1;
    const Room* room = room_array.get(floor->find_room_at(cx, cy));
    return room && room->kind == kind ? 0 : 1;
}

bool TutorIn::selected_room_has_kind(int kind) const {
    const Firm* firm = city_view.get_firm();
    const Floor* floor = city_view.get_floor();
    if (!firm || !floor || floor->storey != firm->get_floor_count() - 1 || !city_view.room_id) return false;
    for (int n = 1; n <= floor->get_room_count(); ++n) {
        const Room* room = floor->get_room(n);
        if (room && room->id == city_view.room_id) return room->kind == kind;
    }
    return false;
}

namespace tutor_lessons {

namespace {

constexpr int kitchen_kind = 1;
constexpr int dessert_tab = 4;
constexpr int lift_class = 8, stairs_class = 14;
constexpr int lift_type = 60, stairs_type = 14, pot_type = 9;
constexpr int kitchen_category = 6, table_category = 1;
constexpr int32_t table_group = 10, cloth_group = 11;

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

const Firm* firm() {
    return city_view.get_firm();
}

int storey() {
    const Floor* floor = city_view.get_floor();
    return floor ? floor->storey : 0;
}

bool on_top_floor() {
    return storey() == firm()->get_floor_count();
}

bool recipe_shown() {
    return recipe_menu_interface.is_shown();
}

bool interior_shown() {
    return interior_panel.is_visible() != 0;
}

bool group_selected(int32_t value) {
    const Button* b = interior_panel.selected_group_button();
    return b && b->get_user_value() == value;
}

// The book shows the recipe of that code.
bool shows_recipe(const char* code) {
    const int record = recipe_res.find_recipe(code);
    const Recipe* r = recipe_menu_interface.selected_recipe
                          ? recipe_array.get(recipe_menu_interface.selected_recipe)
                          : nullptr;
    return record > 0 && r && r->record == record;
}

// The floor buttons' rectangle: floor up's top-left to floor down's bottom.
void floor_buttons_rect(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
    const Button& up = bar(BotBar::bt_floor_up);
    x1 = up.x1, y1 = up.y1, x2 = up.x2, y2 = bar(BotBar::bt_floor_down).y2;
}

int input(TutorIn& w) {
    if (w.is_input_permitted()) return 0;
    if (!has_restaurant_floor()) return 1;
    const int step = tutorial.get_step_no();
    switch (step) {
        case 0:
            return w.press_misses_room_kind(kitchen_kind);
        case 4:
            if (firm()->count_items(stairs_class, 0) > 0) {
                int16_t x1, y1, x2, y2;
                floor_buttons_rect(x1, y1, x2, y2);
                if (bar(BotBar::bt_floor_up).is_created() && inside(x1, y1, x2, y2)) return 0;
            }
            return w.press_misses_room_kind(kitchen_kind);
        case 11:
            return over(bar(BotBar::bt_floor_down)) ? 0 : 1;
        case 12:
            if (over(bar(BotBar::bt_floor_down)) || over(bar(BotBar::bt_floor_up))) return 0;
            return w.press_misses_room_kind(kitchen_kind);
        case 15: {
            const PopUpWin& box = recipe_menu_interface.confirm_popup;
            return recipe_shown() && box.is_open() && inside(box.x1, box.y1, box.x2, box.y2) ? 0 : 1;
        }
        default:
            return step > 16 ? 0 : 1;
    }
}

bool duplicated(const TutorIn& w) {
    return recipe_array.size() > w.values.recipe_count && !recipe_menu_interface.confirm_popup.is_open();
}

void hide_next(TutorIn& w, int step) {
    bool hide = false;
    switch (step) {
        case 0:
        case 4:
        case 5:
        case 6:
        case 9:
        case 11:
        case 12:
            hide = true;
            break;
        case 1:
            hide = firm()->count_items(lift_class, 0) == 0;
            break;
        case 3:
            hide = firm()->count_items(stairs_class, 0) == 0;
            break;
        case 7:
            hide = w.count_table_sets() < w.values.table_sets + 1;
            break;
        case 15:
            hide = !duplicated(w);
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

void pointer(TutorIn& w, uint8_t layer) {
    if (!has_restaurant_floor()) return;
    const int step = tutorial.get_step_no();
    hide_next(w, step);
    if (!(layer & 1)) return;
    const RecipeIn& r = recipe_menu_interface;
    const int16_t rx = r.x1, ry = r.y1;
    switch (step) {
        case 1:
            if (!mark_interior_way(w)) w.mark_interior_item(kitchen_category, 0, lift_type);
            break;
        case 3:
            if (!mark_interior_way(w)) w.mark_interior_item(kitchen_category, 0, stairs_type);
            break;
        case 4:
            if (firm()->count_items(stairs_class, 0) > 0 && !on_top_floor()) {
                int16_t x1, y1, x2, y2;
                floor_buttons_rect(x1, y1, x2, y2);
                if (bar(BotBar::bt_floor_up).is_created()) w.mark_rect(x1, y1, x2, y2);
            } else if (!mark_interior_way(w)) {
                w.mark_interior_group(kitchen_category, 0);
            }
            break;
        case 5:
            mark_interior_way(w);
            break;
        case 6:
        case 7:
            if (!mark_interior_way(w)) w.mark_interior_group(table_category, table_group);
            break;
        case 8:
            if (!mark_interior_way(w)) w.mark_interior_group(table_category, cloth_group);
            break;
        case 9:
            if (!recipe_shown()) mark_button(w, bar(BotBar::bt_recipe));
            break;
        case 10:
            if (recipe_shown())
                w.mark_rect(int16_t(rx + 7), int16_t(ry + 283), int16_t(rx + 117), int16_t(ry + 338));
            break;
        case 11:
            if (!recipe_shown()) break;
            if (r.course_tab != dessert_tab)
                mark_button(w, r.course_tabs[dessert_tab].tab_button);
            else if (!shows_recipe("CREPESMA"))
                w.mark_rect(r.previous_recipe_button.x1, int16_t(ry + 42), r.next_recipe_button.x2,
                            int16_t(ry + 88));
            else
                mark_button(w, bar(BotBar::bt_floor_down));
            break;
        case 12:
            if (firm()->count_items(0, pot_type) > 0) {
                if (!recipe_shown()) mark_button(w, bar(BotBar::bt_recipe));
            } else if (on_top_floor()) {
                mark_button(w, bar(BotBar::bt_floor_down));
            } else if (!mark_interior_way(w)) {
                w.mark_interior_item(kitchen_category, 0, pot_type);
            }
            break;
        case 13:
            if (!recipe_shown()) break;
            for (const IngredientRows* list : {&r.required_rows, &r.optional_rows})
                for (const auto& row : *list) {
                    const bool under =
                        over(row->row_button) || over(row->increase_button) || over(row->decrease_button);
                    if (under && r.can_set_quality(row->ingredient_id)) {
                        w.mark_rect(row->increase_button.x1, row->increase_button.y1, row->decrease_button.x2,
                                    row->decrease_button.y2);
                        return;
                    }
                }
            break;
        case 14:
            if (recipe_shown())
                w.mark_rect(int16_t(rx + 7), int16_t(ry + 225), int16_t(rx + 117), int16_t(ry + 260));
            break;
        case 15:
            if (!duplicated(w) && recipe_shown()) mark_button(w, r.duplicate_button);
            break;
        default:
            break;
    }
}

// Arrows at the window's own Next, over the window.
void mark(TutorIn& w, uint8_t layer) {
    if (!(layer & 1) || !has_restaurant_floor() || !w.is_expanded()) return;
    const int step = tutorial.get_step_no();
    if (step == 2 || (step == 15 && duplicated(w))) mark_button(w, w.next_button);
}

// The last kitchen of the shown floor becomes the view's room, and the
// interior panel offers its items.
void select_last_kitchen() {
    const Floor* floor = city_view.get_floor();
    int16_t chosen = 0;
    for (int n = floor->get_room_count(); n >= 1 && !chosen; --n) {
        const Room* room = floor->get_room(n);
        if (room && room->kind == kitchen_kind) chosen = room->id;
    }
    city_view.set_room(chosen);
    const Room* selected = city_view.room_id ? room_array.get(city_view.room_id) : nullptr;
    interior_panel.set_edit_mode(selected ? selected->kind : -2);
    interior_panel.show();
}

void frame(TutorIn& w) {
    if (!has_restaurant_floor()) return;
    TutorIn::LessonValues& v = w.values;
    bool advance = false;
    switch (tutorial.get_step_no()) {
        case 0:
            advance = w.selected_room_has_kind(kitchen_kind);
            if (advance) city_view.facing = 0;
            break;
        case 1:
            advance = next_pressed(w);
            if (advance) city_view.facing = 2;
            break;
        case 4:
            advance = on_top_floor();
            if (advance) interior_panel.hide();
            break;
        case 5:
            advance = interior_shown();
            if (advance) v.table_sets = uint8_t(w.count_table_sets());
            break;
        case 6:
            advance = interior_shown() && group_selected(table_group);
            break;
        case 9:
            advance = recipe_shown();
            break;
        case 11:
            advance = recipe_shown() && shows_recipe("CREPESMA") && storey() == firm()->get_floor_count() - 1;
            if (advance) {
                recipe_menu_interface.hide();
                recipe_menu_interface.reset();
                select_last_kitchen();
            }
            break;
        case 12:
            advance = firm()->count_items(0, pot_type) > 0 && recipe_shown();
            break;
        case 14:
            advance = next_pressed(w);
            if (advance) v.recipe_count = uint8_t(recipe_array.size());
            break;
        case 2:
        case 3:
        case 7:
        case 8:
        case 10:
        case 13:
        case 15:
            advance = next_pressed(w);
            break;
        default:
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

const Routines lesson_4 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
