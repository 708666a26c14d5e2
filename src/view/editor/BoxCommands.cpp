// The city box and boundary plane commands and the actor-kind visibility
// toggles.
#include <cmath>
#include <string>

#include "city/City.h"
#include "city/CityBoxArray.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "shell/window/Settings.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

struct KindGroup {
    int32_t selector;
    int first, last;
};

constexpr KindGroup kind_groups[] = {{2, 2, 5},    {6, 6, 9},    {13, 13, 13}, {14, 14, 15}, {16, 16, 25},
                                     {26, 26, 27}, {28, 28, 29}, {30, 30, 31}, {32, 32, 32}};

}  // namespace

void delete_selected_city_boxes(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    for (int n = city->get_city_box_count(); n >= 1; --n)
        if (CityBox* box = city->get_city_box(n); box && box->selected) city_box_array.remove_box(box->id);
}

void delete_all_city_boxes(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    for (int n = city->get_city_box_count(); n >= 1; --n)
        if (CityBox* box = city->get_city_box(n)) city_box_array.remove_box(box->id);
}

void add_boundary_plane(EditMenuItem*) {
    City* city = city_view.get_city();
    View3D* view = city_view.get_view();
    if (!city || !view) return;
    const int cx = settings.screen_width / 2, cy = settings.screen_height / 2;
    float gx = 0, gy = 0;
    if (!city_view.screen_to_ground(cx, cy, &gx, &gy, 0)) return;
    int vx = 0, vy = 0;
    if (!view->viewport_from_screen(cx, cy, &vx, &vy)) return;
    Vector3 ray[2];
    view->screen_to_ray(vx, vy, ray);
    Vector3 direction{ray[1].x - ray[0].x, ray[1].y - ray[0].y, ray[1].z - ray[0].z};
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length == 0) return;
    direction = Vector3{direction.x / length, direction.y / length, direction.z / length};
    const Vector3 ground{gx, gy, 0};
    PlaneEq plane;
    plane_from_point_normal(&plane, &ground, &direction);
    city->add_boundary_plane(BoundaryPlane{plane.a, plane.b, plane.c, plane.d});
    city_view.edit_plane = int16_t(city->get_boundary_plane_count());
    city_edit_menu.message("A new boundary plane is created.");
}

void delete_boundary_plane(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    int16_t& selected = city_view.edit_plane;
    const int count = city->get_boundary_plane_count();
    if (selected < 1 || selected > count) return;
    city->remove_boundary_plane(selected);
    const int left = count - 1;
    selected = left == 0 ? 0 : int16_t(selected > left ? left : selected);
    city_edit_menu.message("The selected boundary plane is deleted.");
}

void toggle_actor_kinds(EditMenuItem* item) {
    if (!item) return;
    for (const KindGroup& g : kind_groups) {
        if (g.selector != item->get_selector()) continue;
        const bool visible = !actor_kind_visible(g.first);
        for (int kind = g.first; kind <= g.last; ++kind) set_actor_kind_visible(kind, visible);
        const char* label = item->button.get_caption();
        const std::string text = std::string(label ? label : "") + (visible ? " shown" : " hidden");
        city_edit_menu.message(text.c_str());
        return;
    }
}
