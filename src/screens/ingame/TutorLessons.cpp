#include "screens/ingame/TutorLessons.h"

#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/ingame/TutorIn.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Button.h"
#include "view/city/CityView.h"

namespace tutor_lessons {

const Routines* find(int lesson) {
    switch (lesson) {
        case 1:
            return &lesson_1;
        case 2:
            return &lesson_2;
        case 3:
            return &lesson_3;
        case 4:
            return &lesson_4;
        case 5:
            return &lesson_5;
        case 6:
            return &lesson_6;
        default:
            return nullptr;
    }
}

bool over(const Button& b) {
    return b.is_created() && b.is_visible() && mouse.in_area(b.x1, b.y1, b.x2, b.y2) != 0;
}

bool inside(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    return mouse.in_area(x1, y1, x2, y2) != 0;
}

bool is_inside_restaurant() {
    return city_view.city_mode >= 1 && city_view.city_mode <= 9;
}

bool has_restaurant_floor() {
    return city_view.get_firm() && city_view.get_floor();
}

int game_speed() {
    return sys.running ? sys.speed : 0;
}

bool next_pressed(TutorIn& window, bool with_enter) {
    const int found = window.next_button.detect(TutorIn::key_enter, 0, -1, 0, 0, 0);
    return found > 0 && (with_enter || found != 3);
}

void mark_button(TutorIn& window, const Button& b) {
    if (b.is_created()) window.mark_rect(b.x1, b.y1, b.x2, b.y2);
}

bool food_menu_sub_panel_open() {
    return food_menu_interface.popup.is_open() || beverage_panel.is_shown() ||
           chef_assignment_panel.is_shown();
}

}  // namespace tutor_lessons
