// The recipe book's input in its order, and its actions on the model:
// copying a recipe, putting it on the food menu or a set menu, opening the
// food menu book, menu mode; and the two tests the rows and the tutorial
// ask.
#include <algorithm>

#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Tutorial.h"
#include "game/tables/UnitConstants.h"
#include "game/world/SupplRes.h"
#include "interior/goods/InventoryArray.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "ui/TextBox.h"
#include "view/city/CityView.h"

namespace {

FoodMenu* current_menu() {
    const Firm* firm = city_view.get_firm();
    return firm ? firm->get_food_menu() : nullptr;
}

// The current restaurant's live food menu with an id; null otherwise.
FoodMenu* live_menu() {
    const Firm* firm = city_view.get_firm();
    const int16_t id = firm ? firm->get_food_menu_id() : int16_t(0);
    if (id == 0 || food_menu_array.is_deleted(id)) return nullptr;
    return food_menu_array.get(id);
}

const char* course_name(int course) {
    return course >= 1 && course <= recipe_res.get_recipe_type_count()
               ? recipe_res.get_recipe_type(course)->name
               : "";
}

void mark_seen(int32_t recipe) {
    if (RecipeIn::is_live(recipe)) recipe_array.get(recipe)->seen = 1;
}

}  // namespace

bool RecipeIn::is_blocked() const {
    return confirm_popup.is_open() || preview_popup.is_open() || message_popup.is_open() || dropdown_open ||
           supplier_panel.is_shown();
}

// -- The tests --

bool RecipeIn::find_supplier_for_ingredient(int16_t ingredient) const {
    if (ingredient < 1 || ingredient_array.is_deleted(ingredient) || ingredient_view) return false;
    const Ingredient* c = ingredient_array.get(ingredient);
    const Group* company = group_array.get(1);
    if (!c || !company || !const_cast<Group*>(company)->as_player_group()) return false;
    for (int n = company->get_supplier_count(); n >= 1; --n) {
        const Supplier* s = company->get_supplier(n);
        if (s && s->find_item(c->ingredient)) return true;
    }
    return false;
}

bool RecipeIn::can_set_quality(int16_t ingredient) const {
    if (supplier_panel.is_shown() || preview_popup.is_open() || message_popup.is_open() || dropdown_open)
        return false;
    if (ingredient < 1 || ingredient_array.is_deleted(ingredient)) return false;
    const Ingredient* c = ingredient_array.get(ingredient);
    if (!c || !c->chosen) return false;
    const IngredientInfo* info =
        c->ingredient >= 1 && c->ingredient <= ingred_res.count() ? ingred_res.get(c->ingredient) : nullptr;
    if (c->supplier || !info || info->secret || !info->graded) return false;
    if (script_view || ingredient_view) return false;
    if (contest_judging()) return false;
    if (offer_view)
        for (int16_t id : chef_assignment_panel.get_chosen_items()) {
            const InventoryItem* item = inventory_array.is_deleted(id) ? nullptr : inventory_array.get(id);
            if (item && item->kind == InventoryItem::kind_ingredient && item->ingredient == c->ingredient)
                return false;
        }
    return true;
}

void RecipeIn::update_recipe() {
    if (is_live(selected_recipe)) recipe_array.get(selected_recipe)->update();
}

// -- Actions --

void RecipeIn::duplicate_recipe() {
    if (!is_live(selected_recipe)) return;
    const Recipe& source = *recipe_array.get(selected_recipe);
    const int16_t copy = recipe_array.add_recipe(source.record, 0, source.exclusivity);
    Recipe* target = is_live(copy) ? recipe_array.get(copy) : nullptr;
    if (!target) return;
    for (int i = source.get_ingredient_count(); i >= 1; --i)
        if (const Ingredient* c = source.get_ingredient(i))
            target->add_ingredients(c->ingredient, c->quality, c->amount, c->chosen, c->supplier);
    message_popup.set_message(txt_recipe.recipe_recipein_2(target->name));
    message_popup.open();
}

void RecipeIn::confirm_copy() {
    duplicate_recipe();
    if (menu_mode)
        build_menu_lists();
    else
        show_for_current_firm();
    if (course_tab < 0 || course_tab >= course_count) return;
    CourseTab& t = course_tabs[course_tab];
    recipe_list_scroll.set_range(1, t.size(), 1);
    if (!is_live(selected_recipe)) return;
    for (int n = 1; n <= t.size(); ++n)
        if (t.entries[size_t(n) - 1]->get_user_value() == selected_recipe) {
            t.entries[size_t(n) - 1]->set_down();
            list_sel = int16_t(n);
        }
}

void RecipeIn::add_to_food_menu() {
    FoodMenu* menu = live_menu();
    if (!menu || !is_live(selected_recipe)) return;
    const Recipe& recipe = *recipe_array.get(selected_recipe);
    const int course = course_of(selected_recipe) + 1;
    if (set_menu_target == 0) {
        int count = 0;
        for (int n = 1; n <= menu->get_dish_count(); ++n)
            if (course_of(menu->get_dish(n)->recipe_id) + 1 == course) ++count;
        if (course >= 1 && count >= recipe_max[course - 1]) {
            message_popup.set_message(txt_recipe.recipe_recipein_11(course_name(course)));
        } else {
            message_popup.set_message(menu->find_dish(recipe.number)
                                          ? txt_recipe.recipe_recipein_19(recipe.name)
                                          : txt_recipe.recipe_recipein_18(recipe.name));
            menu->add_dish(recipe.number, price, 1, recipe.description, 0);
        }
        message_popup.open();
        return;
    }
    MenuSet* set = menu->get_set(set_menu_target);
    if (!set) return;
    const int set_number = set_menu_target;
    if (set->find_entry(recipe.number, FoodMenu::get_recipe_kind(recipe.number)))
        message_popup.set_message(txt_recipe.recipe_recipein_15(set_number));
    else if (menu->add_set_entry(set_number, recipe.number, 1))
        message_popup.set_message(txt_recipe.recipe_recipein_28(recipe.name, set_number));
    else if (course == 1)
        message_popup.set_message(txt_recipe.recipe_recipein_16());
    else
        message_popup.set_message(txt_recipe.recipe_recipein_14(course_name(course), set_number));
    message_popup.open();
}

void RecipeIn::open_food_menu() {
    if (!current_menu()) return;
    food_menu_interface.set_flag(1);
    food_menu_interface.refresh();
    int page = food_menu_interface.find_recipe_page(int16_t(selected_recipe));
    if (set_menu_target == 1 || set_menu_target == 2)
        page = food_menu_interface
                   .sections[set_menu_target == 1 ? FdMenuIn::set1_section : FdMenuIn::set2_section]
                   .first_page;
    if (page > 0) food_menu_interface.current_page = int16_t(page % 2 == 0 ? page - 1 : page);
    hide();
    reset();
}

// -- Input --

int RecipeIn::on_detect(uint8_t) {
    return detect();
}

int RecipeIn::detect() {
    if (!flag || tutorial_gate()) return 0;
    // The viewer modes take their own input; the contest's comes with it.
    if (script_view) return detect_script_view();
    if (offer_view) return detect_offer_view();
    if (contest_view) return 0;

    if (live_menu()) {
        add_to_menu_button.enable();
        open_food_menu_button.enable();
    } else {
        add_to_menu_button.disable();
        open_food_menu_button.disable();
    }
    if (supplier_panel.is_shown()) return supplier_panel.detect(0);

    if (confirm_popup.is_open() || message_popup.is_open()) {
        PopUpWin& box = confirm_popup.is_open() ? confirm_popup : message_popup;
        const int answer = box.detect();
        if (answer == PopUpWin::ok_clicked) {
            if (&box == &confirm_popup)
                confirm_copy();
            else
                mark_seen(selected_recipe);
            return 1;
        }
        if (confirm_popup.is_open() || message_popup.is_open() || preview_popup.is_open()) return 1;
    } else if (preview_popup.is_open()) {
        return detect_viewer_popup();
    }

    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        reset();
        bot_menu_bar.recipe_button.set_up();
        return 1;
    }
    if (mouse.key_code == TextBox::key_escape) return 1;

    for (int i = 0; i < course_count; ++i)
        if (course_tabs[i].tab_button.detect(0, 0, -1, 0, 1, 0) > 0) {
            press_tab(i);
            return 1;
        }
    const int16_t bx = book_x(), by = book_y();
    if (dropdown_open) {
        const auto& t = mouse.tracks[0];
        const bool press_inside =
            t.press_x >= bx + 12 && t.press_x <= bx + 268 && t.press_y >= by + 80 && t.press_y <= by + 393;
        // Without a course (a closer may leave the flag so) there is no list to pick from.
        if ((mouse.any_click(0) && !press_inside) || course_tab < 0 || course_tab >= course_count) {
            close_dropdown();
            return 1;
        }
    }
    if (!is_live(selected_recipe)) return 0;
    if (mouse.click_in_area(bx + 34, by + 42, bx + 248, by + 88, 0)) {
        toggle_dropdown();
        return 1;
    }
    if (dropdown_open) return detect_dropdown();

    if (all_recipes_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        mark_seen(selected_recipe);
        reset();
        menu_mode = 0;
        selected_recipe = 0;
        show_for_current_firm();
        return 1;
    }
    if (menu_recipes_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        mark_seen(selected_recipe);
        reset();
        menu_mode = 1;
        selected_recipe = 0;
        show(0, 0, 0, 0, 0, 0, nullptr);
        return 1;
    }
    if (duplicate_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        confirm_popup.set_message(txt_recipe.recipe_recipein_29());
        confirm_popup.open();
        return 1;
    }
    if (add_to_menu_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        add_to_food_menu();
        return 1;
    }
    if (open_food_menu_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        open_food_menu();
        return 1;
    }
    if (description_scroll.detect()) return 1;
    if (previous_recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_recipe(-1);
        return 1;
    }
    if (next_recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_recipe(1);
        return 1;
    }
    if (detect_ingredients()) return 1;
    if (detect_plate()) return 1;
    if (mouse.double_click(0, 0, 0x7fff, 0x7fff, 0)) return 1;
    return 0;
}
