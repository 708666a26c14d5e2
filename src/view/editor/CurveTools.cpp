// The curve tools (modes 27, 28): straight or Bezier curves drawn from
// clicked ground points, each chained from the end of the last; curve points
// selected by click, double click or rubber band, dragged along the chosen
// plane and dropped onto a surface or another curve's end.
#include <algorithm>
#include <cmath>

#include "city/City.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "ui/View2D.h"
#include "view/CurveArray.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr int marker_half = 3;

// Neither Shift nor Alt (Ctrl may be held).
bool plain() {
    return !shift_held() && !alt_held();
}

// Visits the city's curves from the last to the first until `visit` says stop.
template <typename Visit>
void each_curve(const City& city, Visit visit) {
    for (int n = city.get_curve_count(); n >= 1; --n)
        if (Curve* c = city.get_curve(n))
            if (!visit(*c)) return;
}

}  // namespace

void CityView::draw_city_curves(const City& city) {
    const Color selected = rgba(0, 255, 0, 255);
    each_curve(city, [this, selected](Curve& c) {
        draw_curve_overlay(&c, rgba(0, 0, 255, 255), edit_curve_show != 0);
        int out[3];
        if (c.start.selected) draw_marker(out, c.start.position, selected, 0, marker_half);
        if (c.end.selected) draw_marker(out, c.end.position, selected, c.as_bezier() ? 3 : 1, marker_half);
        if (BezierCurve* b = c.as_bezier()) {
            if (b->control1.selected) draw_marker(out, b->control1.position, selected, 1, marker_half);
            if (b->control2.selected) draw_marker(out, b->control2.position, selected, 2, marker_half);
        }
        return true;
    });
}

void CityView::detect_draw_curve() {
    City* city = get_city();
    if (!city) return;
    Vector3* p = edit_curve_points;
    if (no_modifier() && quick_click(*this) && edit_curve_count >= 0 && edit_curve_count < 4)
        if (float x = 0, y = 0; screen_to_ground(left_press_x(), left_press_y(), &x, &y, 0))
            p[edit_curve_count++] = Vector3{x, y, 1.0f};
    if (edit_curve_kind == 0 && edit_curve_count >= 2) {
        curve_array.add_line(p[0], p[1], city->id, 0);
        p[0] = p[1];
        edit_curve_count = 1;
    } else if (edit_curve_kind == 1 && edit_curve_count >= 4) {
        curve_array.add_bezier(p[0], p[1], p[2], p[3], city->id, 0);
        p[0] = p[3];
        edit_curve_count = 1;
    }
    const Color point = rgba(255, 102, 255, 255);
    int out[3];
    if (edit_curve_count == 1 && edit_curve_show) draw_marker(out, p[0], point, 0, marker_half);
    for (int i = 0; i + 1 < edit_curve_count && i + 1 < 4; ++i) {
        draw_marker(out, p[i], point, i, marker_half);
        draw_marker(out, p[i + 1], point, i + 1, marker_half);
        add_overlay_line(p[i], p[i + 1], rgba(255, 0, 0, 255));
    }
    draw_city_curves(*city);
}

void CityView::detect_edit_curve() {
    City* city = get_city();
    View3D* v = get_view();
    if (!city || !v) return;
    const int px = left_press_x(), py = left_press_y();

    if (plain() && held(left) && !held(right) && !new_press(left)) {
        if (!edit_curve_grab)
            each_curve(*city, [this, v, px, py](Curve& c) {
                CurvePoint* found = c.pick_point(px, py, v, &edit_curve_which);
                if (!found) return true;
                edit_curve_grab = found;
                edit_curve_grab_curve = &c;
                return false;
            });
        if (edit_curve_grab) {
            const Vector3 at = edit_curve_grab->position;
            Vector3 offset{0, 0, 0};
            bool found = false;
            switch (edit_curve_axis) {
                case 0: {
                    Vector3 ray[2];
                    v->screen_to_ray(v->width / 2, v->height / 2, ray);
                    Vector3 normal{ray[0].x - ray[1].x, ray[0].y - ray[1].y, ray[0].z - ray[1].z};
                    const float length =
                        std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
                    if (length > 0) normal = Vector3{normal.x / length, normal.y / length, normal.z / length};
                    PlaneEq plane;
                    plane_from_point_normal(&plane, &at, &normal);
                    Vector3 q;
                    if ((found = screen_to_any_plane(mouse.x, mouse.y, &q, plane)))
                        offset = Vector3{q.x - at.x, q.y - at.y, q.z - at.z};
                    break;
                }
                case 1: {
                    float qx = 0, qy = 0;
                    if ((found = screen_to_ground(mouse.x, mouse.y, &qx, &qy, at.z)))
                        offset = Vector3{qx - at.x, qy - at.y, 0};
                    break;
                }
                case 2: {
                    float qy = 0, qz = 0;
                    if ((found = screen_to_x_plane(mouse.x, mouse.y, at.x, &qy, &qz)))
                        offset = Vector3{0, qy - at.y, qz - at.z};
                    break;
                }
                case 3: {
                    float qx = 0, qz = 0;
                    if ((found = screen_to_y_plane(mouse.x, mouse.y, &qx, at.y, &qz)))
                        offset = Vector3{qx - at.x, 0, qz - at.z};
                    break;
                }
                default:
                    found = true;  // an unknown plane moves nothing
                    break;
            }
            if (!found) return;
            if (edit_curve_axis >= 0 && edit_curve_axis <= 3)
                each_curve(*city, [&offset](Curve& c) {
                    c.move_selected(offset);
                    return true;
                });
        } else {
            view_2d.draw_frame(int16_t(std::min(px, mouse.x)), int16_t(std::min(py, mouse.y)),
                               int16_t(std::max(px, mouse.x)), int16_t(std::max(py, mouse.y)),
                               rgba(136, 238, 238, 255), 1, nullptr, 0, 0, 0);
        }
        draw_city_curves(*city);
        return;
    }

    // A click or double click on a point: that point or its whole curve,
    // the others' selections dropped first unless Ctrl is held.
    const bool twice = plain() && double_click(*this);
    if (twice || (plain() && quick_click(*this))) {
        bool first = true;
        each_curve(*city, [&](Curve& c) {
            CurvePoint* found = c.pick_point(px, py, v, &edit_curve_which);
            if (!found) return true;
            if (first && !ctrl_held())
                each_curve(*city, [](Curve& other) {
                    other.deselect_all();
                    return true;
                });
            first = false;
            if (twice)
                c.select_all();
            else
                found->selected = found->selected ? 0 : 1;
            return true;
        });
        return;
    }

    if (plain() && released(left) && !new_press(left) && !edit_curve_grab) {
        const ButtonTrack& t = mouse.tracks[left];
        const int x1 = std::min(t.press_x, t.release_x), y1 = std::min(t.press_y, t.release_y);
        const int x2 = std::max(t.press_x, t.release_x), y2 = std::max(t.press_y, t.release_y);
        if (x1 >= x2 - 2 && y1 >= y2 - 2) return;
        if (!ctrl_held())
            each_curve(*city, [](Curve& c) {
                c.deselect_all();
                return true;
            });
        each_curve(*city, [=](Curve& c) {
            c.toggle_in_rect(x1, y1, x2, y2, v);
            return true;
        });
    }

    if (plain() && released(left) && edit_curve_grab) {
        CurvePoint* grabbed = edit_curve_grab;
        if (edit_curve_snap == 1) {
            Vector3 hit;
            if (pick_actor(mouse.x, mouse.y, &hit, ~0u, ~uint64_t(0))) {
                grabbed->position = hit;
                edit_curve_grab_curve->update();
            }
        } else if (edit_curve_snap == 2) {
            int sx = 0, sy = 0;
            if (Curve::to_screen(*grabbed, v, &sx, &sy))
                each_curve(*city, [&](Curve& c) {
                    CurvePoint* found = c.pick_point(sx, sy, v, &edit_curve_which);
                    if (found &&
                        (edit_curve_which == Curve::point_start || edit_curve_which == Curve::point_end)) {
                        grabbed->position = found->position;
                        edit_curve_grab_curve->update();
                        found->selected = 1;
                    }
                    return true;
                });
        }
        edit_curve_grab = nullptr;
        edit_curve_grab_curve = nullptr;
    }
    draw_city_curves(*city);
}
