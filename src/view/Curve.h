// A 3D path in a city or a place: a straight segment (LineCurve) or a cubic
// Bezier segment (BezierCurve), with control points that the curve tools
// pick, select and move on screen.
#pragma once
#include <cstdint>

#include "engine/math/Math3D.h"

class View3D;

struct CurvePoint {
    int8_t selected = 0;
    Vector3 position{};
};

class LineCurve;
class BezierCurve;

class Curve {
  public:
    static constexpr int8_t type_line = 1, type_bezier = 2;
    // How near (in pixels, strictly) the mouse must be to pick a point.
    static constexpr int pick_margin = 3;
    // Point numbers pick_point gives.
    static constexpr int8_t point_start = 1, point_end = 2, point_control1 = 3, point_control2 = 4;

    Curve() = default;
    virtual ~Curve() = default;
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;

    virtual void deinit() {}
    // Recomputes what follows from the points.
    virtual void update() = 0;
    // Runs the other way: point_at(t) becomes the old point_at(1 - t).
    virtual void reverse() = 0;
    virtual Vector3 point_at(float t) const = 0;
    virtual Vector3 tangent_at(float t) const = 0;
    // The first point (in the curve's order) on screen strictly within
    // pick_margin pixels of (x, y), its number in `which`; null (0) when none.
    CurvePoint* pick_point(int x, int y, View3D* view, int8_t* which);
    void deselect_all();
    void select_all();
    void toggle_all();
    bool any_selected() const;
    // Flips every point on screen strictly inside the rectangle.
    void toggle_in_rect(int x1, int y1, int x2, int y2, View3D* view);
    // Moves the selected points by the offset.
    void move_selected(const Vector3& offset);
    virtual BezierCurve* as_bezier() { return nullptr; }
    virtual LineCurve* as_line() { return nullptr; }
    // 2 inside the view, 1 partly, 0 outside.
    int is_visible(View3D* view);

    // Both ends with their flags cleared, city and floor 0.
    void set_ends(const Vector3& from, const Vector3& to);
    // The points in picking order; at most four.
    int get_points(CurvePoint** out);
    // The screen position of a point when it is on screen.
    static bool to_screen(const CurvePoint& p, View3D* view, int* sx, int* sy);

    CurvePoint start;
    CurvePoint end;
    int16_t id = 0;  // record number in curve_array
    int8_t type = 0;
    int16_t city_id = 0;   // the city whose list holds it, 0 none
    int16_t floor_id = 0;  // the place whose list holds it, 0 none

  protected:
    // The points in toggling order (start, end, then the controls).
    virtual int get_toggle_points(CurvePoint** out) = 0;
    virtual int get_pick_points(CurvePoint** out) = 0;
};

class LineCurve : public Curve {
  public:
    void set(const Vector3& from, const Vector3& to);
    void update() override {}
    void reverse() override;
    Vector3 point_at(float t) const override;
    Vector3 tangent_at(float t) const override;
    LineCurve* as_line() override { return this; }

  protected:
    int get_toggle_points(CurvePoint** out) override;
    int get_pick_points(CurvePoint** out) override { return get_toggle_points(out); }
};

class BezierCurve : public Curve {
  public:
    void set(const Vector3& from, const Vector3& c1, const Vector3& c2, const Vector3& to);
    // The power-basis coefficients a, b, c.
    void update() override;
    void reverse() override;
    Vector3 point_at(float t) const override;
    Vector3 tangent_at(float t) const override;
    BezierCurve* as_bezier() override { return this; }

    CurvePoint control1;  // next to start
    CurvePoint control2;  // next to end
    Vector3 a{}, b{}, c{};

  protected:
    int get_toggle_points(CurvePoint** out) override;
    int get_pick_points(CurvePoint** out) override;
};
