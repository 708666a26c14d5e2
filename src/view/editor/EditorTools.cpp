#include "view/editor/EditorTools.h"

#include <algorithm>

#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"

namespace editor_tool {

Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Color c;
    return c.set(r, g, b, a);
}

Color valid_colour() {
    return rgba(0, 255, 0, 136);
}

Color invalid_colour() {
    return rgba(255, 0, 0, 136);
}

bool single_click(const CityView& view) {
    const View3D* v = view.get_view();
    return v && mouse.single_click(v->x1, v->y1, v->x2, v->y2, left);
}

bool double_click(const CityView& view) {
    const View3D* v = view.get_view();
    return v && mouse.double_click(v->x1, v->y1, v->x2, v->y2, left);
}

bool held(int button) {
    return mouse.is_down(button) != 0;
}

bool released(int button) {
    return mouse.any_release(button) != 0;
}

bool new_press(int button) {
    return mouse.any_press(button) != 0;
}

bool shift_held() {
    return (mouse.event_modifiers & (Mouse::mod_left_shift | Mouse::mod_right_shift)) != 0;
}

bool ctrl_held() {
    return (mouse.event_modifiers & (Mouse::mod_left_ctrl | Mouse::mod_right_ctrl)) != 0;
}

bool alt_held() {
    return (mouse.event_modifiers & (Mouse::mod_left_alt | Mouse::mod_right_alt)) != 0;
}

int left_press_x() {
    return mouse.tracks[left].press_x;
}

int left_press_y() {
    return mouse.tracks[left].press_y;
}

int press_x_of(int button) {
    return mouse.tracks[button].press_x;
}

int press_y_of(int button) {
    return mouse.tracks[button].press_y;
}

bool press_in_view(const CityView& view, int button) {
    const View3D* v = view.get_view();
    return v && mouse.press_in_area(v->x1, v->y1, v->x2, v->y2, button) != 0;
}

bool double_click_of(const CityView& view, int button) {
    const View3D* v = view.get_view();
    return v && mouse.double_click(v->x1, v->y1, v->x2, v->y2, button);
}

bool quick_click(const CityView& view) {
    const View3D* v = view.get_view();
    return v && mouse.click_in_area(v->x1, v->y1, v->x2, v->y2, left);
}

bool any_quick_click() {
    return mouse.any_click(left) != 0;
}

bool shift_only() {
    return shift_held() && !ctrl_held() && !alt_held();
}

bool ctrl_only() {
    return ctrl_held() && !shift_held() && !alt_held();
}

bool alt_only() {
    return alt_held() && !shift_held() && !ctrl_held();
}

bool no_modifier() {
    return !shift_held() && !ctrl_held() && !alt_held();
}

Actor* pick_tagged(CityView& view, int sx, int sy, int kind, Vector3* out) {
    const Plane* mesh = view.pick_actor(sx, sy, out, ~0u, ~uint64_t(0));
    if (!mesh || mesh->render_category != Plane::actor_mesh) return nullptr;
    Actor* a = mesh->get_actor();
    return a && (kind < 0 || a->get_owner_kind() == kind) ? a : nullptr;
}

bool brush_covers(bool round, float r, float cx, float cy, float px, float py) {
    if (round) return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    return cx - r <= px && px <= cx + r && cy - r <= py && py <= cy + r;
}

int drag_facing(int dx, int dy, int facing) {
    const int sum = dx + dy, difference = dy - dx;
    if (sum == 0 || difference == 0) return facing;
    if (sum > 0) return difference < 0 ? 6 : 4;
    return difference > 0 ? 2 : 0;
}

void footprint(int x, int y, int sx, int sy, int facing, int* x2, int* y2) {
    const bool turned = facing == 2 || facing == 6;
    *x2 = x + (turned ? sy : sx) - 1;
    *y2 = y + (turned ? sx : sy) - 1;
}

int cell_of(float world) {
    return int(world / 256.0f);
}

bool in_map(const City& city, int x, int y) {
    return x >= 0 && y >= 0 && x < city.width && y < city.height;
}

Occupier* occupier_at(const City& city, int x, int y) {
    if (!in_map(city, x, y)) return nullptr;
    const int16_t id = *city.get_cell(int16_t(x), int16_t(y));
    return id ? occupier_array.get(id) : nullptr;
}

bool bulldoze(const City& city, int x1, int y1, int x2, int y2) {
    bool other = false;
    for (int y = std::max(y1, 0); y <= std::min(y2, city.height - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, city.width - 1); ++x)
            if (Occupier* o = occupier_at(city, x, y)) {
                if (o->kind != OCCUPIER_ROAD) other = true;
                occupier_array.remove(o->id);
            }
    return other;
}

}  // namespace editor_tool
