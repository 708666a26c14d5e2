#include "view/PlaceView.h"

#include "engine/View3D.h"
#include "shell/Sys.h"

PlaceView place_view;

void PlaceView::enter() {
    present_hold = 2;
}

void PlaceView::open_place_by_name(const char* name) {
    scene_name = name ? name : "";
}

void PlaceView::render() {
    ++render_count;
    if (main_view.can_render()) main_view.render();
}

void PlaceView::pre_render() {
    ++pre_render_count;
    if (main_view.can_render()) main_view.update_render_order();
}
