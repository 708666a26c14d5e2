#include "view/PlaceView.h"

#include "shell/Sys.h"

PlaceView place_view;

void PlaceView::enter() {
    present_hold = 2;
}

void PlaceView::open_place_by_name(const char* name) {
    scene_name = name ? name : "";
}
