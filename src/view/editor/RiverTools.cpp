// The river tools (modes 20, 21): a rectangle dragged on the plane at the
// water height, its corners snapped down (start) and up (end) to the step,
// becomes a river surface; a double click removes the surface under it.
#include <algorithm>
#include <cmath>

#include "city/scenery/WaterSys.h"
#include "engine/mesh/Plane.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

// One tile a begun 8 cells of the side.
int32_t tiles(float length) {
    return (int32_t(length / 256.0f) - 1) / 8 + 1;
}

}  // namespace

void CityView::detect_draw_river() {
    if (!get_city()) return;
    const float s = edit_water_step;
    if (single_click(*this)) {
        if (float x = 0, y = 0; screen_to_ground(left_press_x(), left_press_y(), &x, &y, edit_water_z)) {
            if (s != 0) x = std::floor(x / s) * s, y = std::floor(y / s) * s;
            edit_water_from_x = x, edit_water_from_y = y;
            edit_water_drag = 1;
        }
    }
    if (edit_water_drag && held(left)) {
        edit_water_to_x = edit_water_to_y = 0;
        if (float x = 0, y = 0; screen_to_ground(mouse.x, mouse.y, &x, &y, edit_water_z)) {
            if (s != 0) x = (std::floor(x / s) + 1) * s, y = (std::floor(y / s) + 1) * s;
            edit_water_to_x = x, edit_water_to_y = y;
        }
    }
    const float x1 = std::min(edit_water_from_x, edit_water_to_x),
                x2 = std::max(edit_water_from_x, edit_water_to_x);
    const float y1 = std::min(edit_water_from_y, edit_water_to_y),
                y2 = std::max(edit_water_from_y, edit_water_to_y);
    if (edit_water_drag && released(left)) {
        edit_water_drag = 0;
        if (!held(right)) {
            const WaterBox box{x1, y1, edit_water_z, x2, y2, edit_water_z};
            water_sys.create_water(city_id, WaterDesc::river(box, tiles(x2 - x1), tiles(y2 - y1)));
        }
    }
    if (!held(left)) edit_water_drag = 0;
    if (edit_water_drag)
        draw_flat_rect(x1, y1, x2, y2, valid_colour(), edit_water_z, nullptr, -1, -1, -1, -1);
}

void CityView::detect_delete_river() {
    if (!double_click(*this)) return;
    const Plane* mesh = pick_actor(mouse.x, mouse.y, nullptr, ~0u, ~uint64_t(0));
    if (mesh && mesh->render_category == Plane::water) water_sys.remove_water_by_plane(mesh);
}
