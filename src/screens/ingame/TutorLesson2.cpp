// Lesson 2, the food menu and the recipe book: opening the menu, adding a
// recipe, the book's course tabs and list, a drink, the menu's cover
// selectors, prices and taking a dish off.
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "view/city/CityView.h"

namespace tutor_lessons {

namespace {

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

const FoodMenu* shown_menu() {
    const Firm* firm = city_view.get_firm();
    return firm ? firm->get_food_menu() : nullptr;
}

int16_t dish_count() {
    const FoodMenu* m = shown_menu();
    return int16_t(m ? m->get_dish_count() : 0);
}

int16_t drink_count() {
    const FoodMenu* m = shown_menu();
    return int16_t(m ? m->get_drink_count() : 0);
}

bool food_menu_shown() {
    return food_menu_interface.is_shown();
}

bool recipe_shown() {
    return recipe_menu_interface.is_shown();
}

// The book with its list and its three boxes closed.
bool recipe_plain() {
    const RecipeIn& r = recipe_menu_interface;
    return recipe_shown() && !r.dropdown_open && !r.confirm_popup.is_open() && !r.preview_popup.is_open() &&
           !r.message_popup.is_open();
}

int input(TutorIn& w) {
    TutorIn::LessonScratch& s = w.scratch;
    const FdMenuIn& m = food_menu_interface;
    const RecipeIn& r = recipe_menu_interface;
    switch (tutorial.get_step_no()) {
        case 0:
            s.menu_hover = over(bar(BotBar::bt_food_menu)) ? 1 : 0;
            break;
        case 1:
            if (food_menu_shown() && over(m.add_button)) s.page_click = 1;
            if (over(bar(BotBar::bt_recipe))) s.page_click = 0;
            break;
        case 5:
            if (recipe_shown() && r.dropdown_open) s.list_opened = 1;
            break;
        case 14:
            if (m.title_prev_button.is_visible()) s.cover_seen = 1;
            break;
        case 16:
            if (food_menu_shown())
                s.page_click =
                    inside(m.book_rect[0], int16_t(m.book_rect[1] + 60), m.book_rect[2], m.book_rect[3]);
            break;
        case 18:
            if (recipe_shown()) s.food_menu_hover = over(r.open_food_menu_button) ? 1 : 0;
            break;
        default:
            break;
    }
    return w.is_input_permitted() ? 0 : 1;
}

void mark_visible(TutorIn& w, const Button& b) {
    if (b.is_visible()) mark_button(w, b);
}

void hide_next(TutorIn& w, int step) {
    switch (step) {
        case 0:
        case 1:
        case 5:
        case 8:
        case 11:
        case 14:
        case 16:
            w.next_button.hide();
            break;
        case 7:
            if (!(is_inside_restaurant() && dish_count() >= 1 &&
                  !recipe_menu_interface.message_popup.is_open()))
                w.next_button.hide();
            break;
        case 10:
        case 18:
            if (!food_menu_shown()) w.next_button.hide();
            break;
        case 12:
            if (!(is_inside_restaurant() && drink_count() >= 1)) w.next_button.hide();
            break;
        default:
            break;
    }
}

void pointer(TutorIn& w, uint8_t layer) {
    const int step = tutorial.get_step_no();
    hide_next(w, step);
    if (!(layer & 1)) return;
    const RecipeIn& r = recipe_menu_interface;
    const FdMenuIn& m = food_menu_interface;
    const int16_t rx = r.x1, ry = r.y1;
    const bool book_open = recipe_shown() && !r.preview_popup.is_open();
    switch (step) {
        case 0:
            mark_button(w, bar(BotBar::bt_food_menu));
            break;
        case 1:
            if (food_menu_shown())
                mark_button(w, m.add_button);
            else
                mark_button(w, bar(BotBar::bt_food_menu));
            break;
        case 2:
            if (book_open)
                w.mark_rect(r.course_tabs[0].tab_button.x1, r.course_tabs[0].tab_button.y1,
                            r.course_tabs[4].tab_button.x2, r.course_tabs[4].tab_button.y2);
            break;
        case 3:
            if (book_open)
                w.mark_rect(r.previous_recipe_button.x1, int16_t(ry + 42), r.next_recipe_button.x2,
                            int16_t(ry + 88));
            break;
        case 4:
            if (book_open)
                w.mark_rect(int16_t(rx + 202), int16_t(ry + 62), int16_t(rx + 249), int16_t(ry + 91));
            break;
        case 5:
            if (book_open)
                w.mark_rect(int16_t(rx + 34), int16_t(ry + 42), int16_t(rx + 248), int16_t(ry + 88));
            break;
        case 6:
            if (recipe_plain())
                w.mark_rect(int16_t(rx + 16), r.recipe_list_scroll.y1, r.recipe_list_scroll.x1,
                            r.recipe_list_scroll.y2);
            break;
        case 7:
            if (!recipe_shown()) break;
            if (r.message_popup.is_open())
                w.mark_rect(r.message_popup.x1, r.message_popup.y1, r.message_popup.x2, r.message_popup.y2);
            else if (!r.dropdown_open)
                w.mark_rect(r.duplicate_button.x1, r.add_to_menu_button.y1, r.all_recipes_button.x2,
                            r.add_to_menu_button.y2);
            break;
        case 8:
        case 18:
            if (book_open && !r.dropdown_open) mark_button(w, r.open_food_menu_button);
            break;
        case 10:
            if (food_menu_shown() && !food_menu_sub_panel_open()) {
                mark_visible(w, m.next_page_button);
                mark_visible(w, m.prev_page_button);
            }
            break;
        case 11:
            if (food_menu_shown()) mark_button(w, m.beverage_button);
            break;
        case 14:
            if (food_menu_shown())
                w.mark_rect(m.title_prev_button.x1, m.title_prev_button.y1, m.title_next_button.x2,
                            m.title_button.y2);
            break;
        case 15:
            if (food_menu_shown())
                w.mark_rect(m.text_prev_button.x1, m.text_prev_button.y1, m.back_next_button.x2,
                            m.back_button.y2);
            break;
        case 17:
            if (recipe_shown() && !r.dropdown_open)
                w.mark_rect(rx, r.price_up_button.y1, r.price_up_button.x2, r.price_down_button.y2);
            break;
        case 19:
            if (food_menu_shown()) mark_button(w, m.delete_button);
            break;
        default:
            break;
    }
}

void mark(TutorIn&, uint8_t) {}

void frame(TutorIn& w) {
    TutorIn::LessonScratch& s = w.scratch;
    const RecipeIn& r = recipe_menu_interface;
    const bool in = is_inside_restaurant();
    bool advance = false;
    switch (tutorial.get_step_no()) {
        case 0:
            advance = s.menu_hover && food_menu_shown();
            break;
        case 1:
            advance = s.page_click && recipe_shown();
            break;
        case 4:
            advance = next_pressed(w);
            if (advance) s.list_opened = 0;
            break;
        case 5:
            advance = s.list_opened && !r.dropdown_open;
            break;
        case 6:
            advance = next_pressed(w);
            if (advance && in) s.dish_count = dish_count();
            break;
        case 7:
            advance = (in && dish_count() > s.dish_count && !r.message_popup.is_open()) || next_pressed(w);
            break;
        case 8:
            advance = food_menu_shown();
            break;
        case 11:
            advance = in && beverage_panel.is_visible();
            if (advance) s.drink_count = drink_count();
            break;
        case 12:
            advance = (in && drink_count() > s.drink_count) || next_pressed(w, false);
            break;
        case 14:
            advance = s.cover_seen && !food_menu_interface.title_prev_button.is_visible();
            break;
        case 15:
            advance = next_pressed(w);
            if (advance) s.page_click = 0;
            break;
        case 16:
            advance = s.page_click && recipe_shown();
            break;
        case 18: {
            const bool by_next = next_pressed(w);
            advance = in && ((s.food_menu_hover && food_menu_shown()) || by_next);
            if (advance) s.dish_count = dish_count();
            break;
        }
        case 19: {
            const int16_t dishes = dish_count();
            advance = (in && (dishes < s.dish_count || dishes == 0)) || next_pressed(w);
            break;
        }
        case 2:
        case 3:
        case 9:
        case 10:
        case 13:
        case 17:
            advance = next_pressed(w);
            break;
        default:
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

const Routines lesson_2 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
