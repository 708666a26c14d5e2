#include "view/PlaceView.h"

#include "engine/view/View3D.h"
#include "interior/Place.h"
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

void PlaceView::render() {
    if (main_view.can_render()) main_view.render();
    // The help box comes last, in the last batch of pictures, which lies over
    // everything; rendering empties it.
    help.draw(7);
    if (view_2d.can_render()) view_2d.render();
}

void PlaceView::pre_render() {
    if (main_view.can_render()) main_view.update_render_order();
}
