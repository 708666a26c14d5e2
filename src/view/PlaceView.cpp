#include "view/PlaceView.h"

#include "engine/view/View3D.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "script/DialogSystem.h"
#include "system/Sys.h"
#include "ui/Help.h"
#include "ui/View2D.h"

PlaceView place_view;

void PlaceView::enter() {
    present_hold = 2;
    // The place's music, except in the story scenes and during a contest
    // (their scripts and the contest choose their own).
    if (!is_intro_scene() && !is_ending_scene() && !Place::is_contest_active(place)) {
        sys.get_hooks()->play_music_event(5);
        last_music_time = sys.now;
    }
}

void PlaceView::open_place_by_name(const char* name) {
    scene_name = name ? name : "";
}

void PlaceView::open_place(int16_t place_id) {
    Floor* floor = floor_array.get(place_id);
    place = floor ? floor->as_place() : nullptr;
}

int16_t PlaceView::enter_player_unit(int16_t chef, int16_t x, int16_t y, int facing, const char* name) {
    (void)name;  // the avatar takes the chef's own name
    if (!place) return 0;
    const int16_t unit = place->add_avatar_for_chef(chef, x, y, facing);
    if (unit) place->player_unit = unit;
    return unit;
}

void PlaceView::render() {
    if (main_view.can_render()) main_view.render();
    // The help box comes last, in the last batch of pictures, which lies over
    // everything; rendering empties it.
    dialog_system.draw(1);
    dialog_system.draw(2);
    dialog_system.draw(4);
    help.draw(7);
    if (view_2d.can_render()) view_2d.render();
}

void PlaceView::detect() {
    // No screen of the place view takes input yet.
    const bool taken = false;
    if (dialog_system.get_dialog_count() > 0) dialog_system.detect(taken);
}

void PlaceView::pre_render() {
    if (main_view.can_render()) main_view.update_render_order();
}
