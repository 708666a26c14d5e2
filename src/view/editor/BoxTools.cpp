// The city box and boundary plane tools (modes 29, 30, 46): a box drawn in
// two drags (its base, then its height), boxes selected by the ray under a
// click, and a boundary plane selected by a click into empty sky, every
// plane shown as a translucent sheet across the screen.
#include <algorithm>

#include "city/City.h"
#include "city/CityBoxArray.h"
#include "engine/math/BoundBox.h"
#include "engine/mesh/Plane.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

void standard_box_colours(Color out[6]) {
    const Color side_a = rgba(255, 170, 51, 102), side_b = rgba(34, 153, 68, 102),
                ends = rgba(187, 34, 102, 102);
    const Color colours[6] = {side_a, side_b, side_a, side_b, ends, ends};
    std::copy(colours, colours + 6, out);
}

void marked_box_colours(Color out[6]) {
    const Color green = rgba(0, 255, 0, 102), red = rgba(255, 0, 0, 102), blue = rgba(0, 0, 255, 102);
    const Color colours[6] = {green, red, green, red, blue, blue};
    std::copy(colours, colours + 6, out);
}

BoundBox bound_box(const CityBoxBounds& b) {
    BoundBox box;
    box.min = Vector3{b.min_x, b.min_y, b.min_z};
    box.max = Vector3{b.max_x, b.max_y, b.max_z};
    return box;
}

// Every box of the city, the last first, marked ones in the marked colours
// when `show_marks`.
void draw_boxes(CityView& view, const City& city, bool show_marks) {
    Color standard[6], marked[6];
    standard_box_colours(standard);
    marked_box_colours(marked);
    for (int n = city.get_city_box_count(); n >= 1; --n)
        if (const CityBox* b = city.get_city_box(n))
            view.add_mark_box(bound_box(b->box), show_marks && b->selected ? marked : standard);
}

}  // namespace

void CityView::detect_draw_city_box() {
    City* city = get_city();
    if (!city) return;
    if (edit_cbox_stage == 0 && single_click(*this)) {
        Vector3 hit;
        float x = 0, y = 0;
        if (pick_actor(left_press_x(), left_press_y(), &hit, 1u << Plane::road, 0)) {
            edit_cbox_from = hit;
            edit_cbox_stage = 1;
        } else if (screen_to_ground(left_press_x(), left_press_y(), &x, &y, 0)) {
            edit_cbox_from = Vector3{x, y, 0};
            edit_cbox_stage = 1;
        }
    }
    if (edit_cbox_stage == 1 && held(left)) {
        edit_cbox_to_x = edit_cbox_to_y = 0;
        if (float x = 0, y = 0; screen_to_ground(mouse.x, mouse.y, &x, &y, edit_cbox_from.z)) {
            edit_cbox_to_x = x;
            edit_cbox_to_y = y;
        }
    }
    if (edit_cbox_stage == 1 && released(left)) edit_cbox_stage = 2;
    if (edit_cbox_stage == 2 && !new_press(left))
        edit_cbox_to_z = float(left_press_y() - mouse.y) * get_camera_setting().distance / 300.0f;
    if (edit_cbox_stage == 2 && single_click(*this)) {
        CityBoxBounds b;
        b.min_x = std::min(edit_cbox_from.x, edit_cbox_to_x),
        b.max_x = std::max(edit_cbox_from.x, edit_cbox_to_x);
        b.min_y = std::min(edit_cbox_from.y, edit_cbox_to_y),
        b.max_y = std::max(edit_cbox_from.y, edit_cbox_to_y);
        b.min_z = std::min(edit_cbox_from.z, edit_cbox_to_z),
        b.max_z = std::max(edit_cbox_from.z, edit_cbox_to_z);
        city_box_array.add_box(city->id, b);
        edit_cbox_stage = 0;
    }
    if (edit_cbox_stage == 1) {
        draw_flat_rect(std::min(edit_cbox_from.x, edit_cbox_to_x), std::min(edit_cbox_from.y, edit_cbox_to_y),
                       std::max(edit_cbox_from.x, edit_cbox_to_x), std::max(edit_cbox_from.y, edit_cbox_to_y),
                       valid_colour(), edit_cbox_from.z, nullptr, -1, -1, -1, -1);
    } else if (edit_cbox_stage == 2) {
        BoundBox box;
        box.min =
            Vector3{std::min(edit_cbox_from.x, edit_cbox_to_x), std::min(edit_cbox_from.y, edit_cbox_to_y),
                    std::min(edit_cbox_from.z, edit_cbox_to_z)};
        box.max =
            Vector3{std::max(edit_cbox_from.x, edit_cbox_to_x), std::max(edit_cbox_from.y, edit_cbox_to_y),
                    std::max(edit_cbox_from.z, edit_cbox_to_z)};
        Color colours[6];
        standard_box_colours(colours);
        add_mark_box(box, colours);
    }
    draw_boxes(*this, *city, false);
}

void CityView::detect_select_city_box() {
    City* city = get_city();
    if (!city) return;
    Segment ray;
    if (single_click(*this) && screen_ray(left_press_x(), left_press_y(), &ray)) {
        for (int n = city->get_city_box_count(); n >= 1; --n) {
            CityBox* b = city->get_city_box(n);
            if (!b) continue;
            const BoundBox box = bound_box(b->box);
            if (!box.intersects_segment(&ray)) continue;
            if (ctrl_held()) {
                b->selected = b->selected ? 0 : 1;
            } else {
                city->clear_city_box_marks();
                b->selected = 1;
            }
        }
    }
    draw_boxes(*this, *city, true);
}

void CityView::detect_select_boundary_plane() {
    City* city = get_city();
    View3D* v = get_view();
    if (!city || !v) return;
    const int count = city->get_boundary_plane_count();
    edit_plane = count == 0 ? int16_t(0) : int16_t(std::clamp(int(edit_plane), 1, count));
    const auto equation = [city](int n) {
        const BoundaryPlane* p = city->get_boundary_plane(n);
        return PlaneEq{p->a, p->b, p->c, p->d};
    };
    Vector3 hit;
    if (single_click(*this) && !pick_actor(left_press_x(), left_press_y(), &hit, ~0u, ~uint64_t(0))) {
        int nearest = 0;
        float best = 0;
        for (int n = count; n >= 1; --n) {
            Vector3 point;
            if (!screen_to_any_plane(left_press_x(), left_press_y(), &point, equation(n))) continue;
            const float distance = v->distance_to(point);
            if (!nearest || distance < best) nearest = n, best = distance;
        }
        if (nearest) edit_plane = int16_t(nearest);
    }
    const int w = settings.screen_width - 1, h = settings.screen_height - 1;
    const int corners[4][2] = {{0, 0}, {0, h}, {w, 0}, {w, h}};
    for (int n = count; n >= 1; --n) {
        Vector3 p[4];
        bool all = true;
        for (int k = 0; k < 4 && all; ++k)
            all = screen_to_any_plane(corners[k][0], corners[k][1], &p[k], equation(n));
        if (!all) continue;
        const Color colour = n == edit_plane ? rgba(255, 102, 68, 136) : rgba(51, 119, 204, 136);
        add_mark_triangle(p[0], p[1], p[2], colour);
        add_mark_triangle(p[2], p[1], p[3], colour);
    }
}
