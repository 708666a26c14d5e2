// The step machines of the tutorial lessons: per lesson its input routine
// (after the window's gate: 0 lets the event through to the screens, 1
// swallows it), its pointer and mark routines (arrows under and over the
// window) and its per-frame check that moves to the next step.
#pragma once
#include <cstdint>

class Button;
class TutorIn;

namespace tutor_lessons {

struct Routines {
    int (*input)(TutorIn& window);
    void (*pointer)(TutorIn& window, uint8_t layer);
    void (*mark)(TutorIn& window, uint8_t layer);
    void (*frame)(TutorIn& window);
};

// The routines of a lesson; null for no lesson.
const Routines* find(int lesson);

extern const Routines lesson_1, lesson_2, lesson_3, lesson_4, lesson_5, lesson_6;

// What the routines share.
// The mouse over a shown button.
bool over(const Button& b);
// The mouse inside a rectangle.
bool inside(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The view shows a restaurant floor (modes 1 to 9).
bool is_inside_restaurant();
// The view shows a restaurant and one of its floors.
bool has_restaurant_floor();
// The game's speed, 0 while paused.
int game_speed();
// The window's next button clicked, or Enter pressed when it counts.
bool next_pressed(TutorIn& window, bool with_enter = true);
// Arrows around a button's rectangle.
void mark_button(TutorIn& window, const Button& b);
// Lesson 1's double click may enter that building's restaurant: one of the
// player's, not the one the view has selected.
bool may_enter_restaurant(int16_t occupier_id);
// The food menu's pop-up, drink or chef panel open over the book.
bool food_menu_sub_panel_open();

}  // namespace tutor_lessons
