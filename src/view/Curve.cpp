#include "view/Curve.h"

#include <utility>

#include "engine/math/BoundBox.h"
#include "engine/view/View3D.h"

namespace {

Vector3 plus(const Vector3& p, const Vector3& q) {
    return {p.x + q.x, p.y + q.y, p.z + q.z};
}
Vector3 minus(const Vector3& p, const Vector3& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}
Vector3 times(const Vector3& p, float s) {
    return {p.x * s, p.y * s, p.z * s};
}

}  // namespace

bool Curve::to_screen(const CurvePoint& p, View3D* view, int* sx, int* sy) {
    int vx = 0, vy = 0;
    return view->world_to_screen(p.position, &vx, &vy) && view->screen_from_viewport(vx, vy, sx, sy);
}

int Curve::get_points(CurvePoint** out) {
    return get_pick_points(out);
}

CurvePoint* Curve::pick_point(int x, int y, View3D* view, int8_t* which) {
    CurvePoint* points[4];
    const int count = get_pick_points(points);
    *which = 0;
    for (int i = 0; i < count; ++i) {
        int sx = 0, sy = 0;
        if (!to_screen(*points[i], view, &sx, &sy)) continue;
        if (x - pick_margin < sx && sx < x + pick_margin && y - pick_margin < sy && sy < y + pick_margin) {
            CurvePoint* p = points[i];
            const BezierCurve* bezier = as_bezier();
            *which = p == &start                        ? point_start
                     : p == &end                        ? point_end
                     : bezier && p == &bezier->control1 ? point_control1
                                                        : point_control2;
            return p;
        }
    }
    return nullptr;
}

void Curve::deselect_all() {
    CurvePoint* points[4];
    for (int i = get_toggle_points(points) - 1; i >= 0; --i) points[i]->selected = 0;
}

void Curve::select_all() {
    CurvePoint* points[4];
    for (int i = get_toggle_points(points) - 1; i >= 0; --i) points[i]->selected = 1;
}

void Curve::toggle_all() {
    CurvePoint* points[4];
    for (int i = get_toggle_points(points) - 1; i >= 0; --i)
        points[i]->selected = int8_t(!points[i]->selected);
}

bool Curve::any_selected() const {
    CurvePoint* points[4];
    const int count = const_cast<Curve*>(this)->get_toggle_points(points);
    for (int i = 0; i < count; ++i)
        if (points[i]->selected) return true;
    return false;
}

void Curve::toggle_in_rect(int x1, int y1, int x2, int y2, View3D* view) {
    CurvePoint* points[4];
    const int count = get_toggle_points(points);
    for (int i = 0; i < count; ++i) {
        int sx = 0, sy = 0;
        if (to_screen(*points[i], view, &sx, &sy) && x1 < sx && sx < x2 && y1 < sy && sy < y2)
            points[i]->selected = int8_t(!points[i]->selected);
    }
}

void Curve::move_selected(const Vector3& offset) {
    CurvePoint* points[4];
    const int count = get_toggle_points(points);
    for (int i = 0; i < count; ++i)
        if (points[i]->selected) points[i]->position = plus(points[i]->position, offset);
    update();
}

int Curve::is_visible(View3D* view) {
    CurvePoint* points[4];
    const int count = get_toggle_points(points);
    BoundBox box;
    box.set_point(&points[0]->position);
    for (int i = 1; i < count; ++i) box.add_point(&points[i]->position);
    return view->test_box(box);
}

void Curve::set_ends(const Vector3& from, const Vector3& to) {
    start = {0, from};
    end = {0, to};
    city_id = floor_id = 0;
}

void LineCurve::set(const Vector3& from, const Vector3& to) {
    set_ends(from, to);
    type = type_line;
    update();
}

void LineCurve::reverse() {
    std::swap(start, end);
    update();
}

Vector3 LineCurve::point_at(float t) const {
    return plus(start.position, times(minus(end.position, start.position), t));
}

Vector3 LineCurve::tangent_at(float) const {
    return minus(end.position, start.position);
}

int LineCurve::get_toggle_points(CurvePoint** out) {
    out[0] = &start;
    out[1] = &end;
    return 2;
}

void BezierCurve::set(const Vector3& from, const Vector3& c1, const Vector3& c2, const Vector3& to) {
    set_ends(from, to);
    type = type_bezier;
    control1 = {0, c1};
    control2 = {0, c2};
    update();
}

void BezierCurve::update() {
    c = times(minus(control1.position, start.position), 3);
    b = minus(times(minus(control2.position, control1.position), 3), c);
    a = minus(minus(minus(end.position, start.position), c), b);
}

void BezierCurve::reverse() {
    std::swap(start, end);
    std::swap(control1, control2);
    update();
}

Vector3 BezierCurve::point_at(float t) const {
    return plus(times(plus(times(plus(times(a, t), b), t), c), t), start.position);
}

Vector3 BezierCurve::tangent_at(float t) const {
    return plus(times(plus(times(a, 3 * t), times(b, 2)), t), c);
}

int BezierCurve::get_toggle_points(CurvePoint** out) {
    out[0] = &start;
    out[1] = &end;
    out[2] = &control1;
    out[3] = &control2;
    return 4;
}

int BezierCurve::get_pick_points(CurvePoint** out) {
    out[0] = &start;
    out[1] = &control1;
    out[2] = &control2;
    out[3] = &end;
    return 4;
}
