// The road and bridge tools (modes 16 to 19): a road piece placed with its
// preview over what it bulldozes, deleted or selected; a bridge laid across
// a dragged run of cells, the terrain levelled at its two ends.
#include <algorithm>
#include <new>

#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/memory/Err.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr const char* road_atlas = "RoadBigO";
constexpr float atlas_width = 1024.0f, atlas_height = 512.0f;
constexpr int refresh_ground = 16, refresh_sectors = 144;
constexpr int32_t preview_render_mode = 1, preview_pass = 2;

// The atlas corner each quad corner shows, by the tile's quarter turn.
constexpr uint8_t u_factor[4][4] = {{0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, 0, 1}};
constexpr uint8_t v_factor[4][4] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}};

// Bridge codes by run direction (0 along x, 1 along y) and width 4, 2, 1
// toward +, 1 toward -.
constexpr int32_t bridge_codes[2][4] = {{74, 42, 0x280010, 0x820010}, {69, 37, 0x410010, 0x140010}};

bool footprint_in_map(const City& city, int cx, int cy, int n) {
    return cx >= 0 && cy >= 0 && cx + n - 1 < city.width && cy + n - 1 < city.height;
}

// The road piece (kind 4) under the screen point on the city ground.
Road* picked_road(CityView& view, const City& city, int sx, int sy) {
    Vector3 hit;
    const Plane* mesh = view.pick_actor(sx, sy, &hit, ~0u, ~uint64_t(0));
    if (!mesh || mesh->render_category != Plane::road) return nullptr;
    Occupier* o = occupier_at(city, cell_of(hit.x), cell_of(hit.y));
    return o && o->kind == OCCUPIER_ROAD ? o->as_road() : nullptr;
}

// The bridge rule: a side of 1, 2 or 4 cells and the longer side a multiple
// of the shorter.
bool bridge_is_valid(int w, int d) {
    const auto allowed = [](int s) { return s == 1 || s == 2 || s == 4; };
    if (!allowed(w) && !allowed(d)) return false;
    return w < d ? d % w == 0 : w % d == 0;
}

// The occupier array takes every piece of a valid bridge (one per width
// along its length); when not, the editor says so and the land stays.
bool bridge_fits(int w, int d) {
    if (occupier_array.get_free_id_count() >= std::max(w, d) / std::min(w, d)) return true;
    city_edit_menu.is_refused(0, "bridge");
    return false;
}

int32_t bridge_code(bool along_y, int width, bool toward_minus) {
    const int column = width == 4 ? 0 : width == 2 ? 1 : toward_minus ? 3 : 2;
    return bridge_codes[along_y ? 1 : 0][column];
}

}  // namespace

bool CityView::show_road_preview(City& city, int cx, int cy, int32_t code) {
    const int n = RoadRes::get_piece_size(code);
    if (!footprint_in_map(city, cx, cy, n)) return false;
    Scene* scene = get_scene();
    const RoadTile* tile = RoadRes::get_piece_tile(code);
    if (!scene || !tile) return false;
    const float h = city.get_max_height(int16_t(cx), int16_t(cy), int16_t(cx + n - 1), int16_t(cy + n - 1));

    Plane* plane = new (std::nothrow) Plane(1, 1);
    if (!plane) err.mem();
    plane->create(0, 0, 0, 1);
    plane->render_category = 0;
    Material m;
    m.render_mode = preview_render_mode;
    m.pass = preview_pass;
    const int material = plane->add_materials(1);
    plane->get_material(material)->copy(m);
    if (Texture* t = texture_array.get_texture(road_atlas, Texture::kind_2d)) {
        plane->get_material(material)->set_texture(0, t);
        texture_array.release_texture(t);
    }
    const float x1 = 256.0f * float(cx), y1 = 256.0f * float(cy), x2 = 256.0f * float(cx + n),
                y2 = 256.0f * float(cy + n);
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    const int r = int(tile->rotation & 3);
    // The picture inset by one and a half texels on each side.
    const float ua = float(tile->u_min) + 1.5f, ub = float(tile->u_max) - 1.5f;
    const float va = float(tile->v_min) + 1.5f, vb = float(tile->v_max) - 1.5f;
    const int first = plane->add_vertices(4);
    auto* v = static_cast<Vertex36*>(plane->get_vertices()) + first;
    for (int k = 0; k < 4; ++k) {
        v[k] = Vertex36{};
        v[k].position = Vector3{corners[k][0], corners[k][1], h};
        v[k].normal = Vector3{0, 0, 1};
        v[k].colour = 0x88FFFFFFu;
        v[k].uv[0] = (ua + (ub - ua) * float(u_factor[k][r])) / atlas_width;
        v[k].uv[1] = (va + (vb - va) * float(v_factor[k][r])) / atlas_height;
    }
    const int t = plane->add_triangles(2);
    plane->set_triangle(t, material, first, first + 1, first + 2);
    plane->set_triangle(t + 1, material, first + 2, first + 1, first + 3);
    plane->set_changed(Plane::all_changed);
    scene->set_temp_plane(plane);
    return true;
}

void CityView::detect_place_road() {
    City* city = get_city();
    if (!city) return;
    const int n = RoadRes::get_piece_size(edit_road_piece);
    if (float x = 0, y = 0; screen_to_ground(mouse.x, mouse.y, &x, &y, 0))
        show_road_preview(*city, cell_of(x), cell_of(y), edit_road_piece);

    if (single_click(*this) && shift_held() != ctrl_held()) {
        if (Road* road = picked_road(*this, *city, left_press_x(), left_press_y())) {
            edit_road_piece = road->code;
            if (shift_held()) {
                occupier_array.remove(road->id);
                refresh_view_data(refresh_ground);
            }
        }
    }

    if (!double_click(*this)) return;
    float x = 0, y = 0;
    if (!screen_to_ground(left_press_x(), left_press_y(), &x, &y, 0)) return;
    const int cx = cell_of(x), cy = cell_of(y);
    if (!footprint_in_map(*city, cx, cy, n)) return;
    const bool other = bulldoze(*city, cx, cy, cx + n - 1, cy + n - 1);
    city_edit_menu.is_refused(occupier_array.add_road(city_id, int16_t(cx), int16_t(cy), edit_road_piece),
                              "road");
    refresh_view_data(other ? refresh_sectors : refresh_ground);
}

void CityView::detect_delete_road() {
    City* city = get_city();
    if (!city || !double_click(*this)) return;
    if (Road* road = picked_road(*this, *city, left_press_x(), left_press_y())) {
        occupier_array.remove(road->id);
        refresh_view_data(refresh_ground);
    }
}

void CityView::detect_select_road() {
    City* city = get_city();
    if (!city || !single_click(*this)) return;
    Road* road = picked_road(*this, *city, mouse.x, mouse.y);
    if (!road) return;
    road->editor_mark = road->editor_mark ? 0 : 1;
    if (!ctrl_held())
        for (int n = city->get_road_count(); n >= 1; --n)
            if (Road* other = city->get_road(n); other && other != road) other->editor_mark = 0;
    refresh_view_data(refresh_ground);
}

void CityView::detect_place_bridge() {
    City* city = get_city();
    if (!city) return;
    if (single_click(*this)) {
        float x = 0, y = 0;
        if (screen_to_ground(left_press_x(), left_press_y(), &x, &y, 0) &&
            in_map(*city, cell_of(x), cell_of(y))) {
            edit_bridge_from_x = int16_t(cell_of(x));
            edit_bridge_from_y = int16_t(cell_of(y));
            edit_bridge_to_x = edit_bridge_from_x;
            edit_bridge_to_y = edit_bridge_from_y;
            edit_bridge_drag = 1;
        }
    }
    if (edit_bridge_drag && held(left)) {
        edit_bridge_to_x = edit_bridge_to_y = 0;
        if (float x = 0, y = 0;
            screen_to_ground(mouse.x, mouse.y, &x, &y, 0) && in_map(*city, cell_of(x), cell_of(y))) {
            edit_bridge_to_x = int16_t(cell_of(x));
            edit_bridge_to_y = int16_t(cell_of(y));
        }
    }
    const int x1 = std::min(edit_bridge_from_x, edit_bridge_to_x),
              x2 = std::max(edit_bridge_from_x, edit_bridge_to_x);
    const int y1 = std::min(edit_bridge_from_y, edit_bridge_to_y),
              y2 = std::max(edit_bridge_from_y, edit_bridge_to_y);
    const int w = x2 - x1 + 1, d = y2 - y1 + 1;
    if (edit_bridge_drag && released(left)) {
        edit_bridge_drag = 0;
        if (!held(right) && bridge_is_valid(w, d) && bridge_fits(w, d)) {
            const bool along_y = w < d;
            const bool toward_minus =
                along_y ? edit_bridge_from_y > edit_bridge_to_y : edit_bridge_from_x > edit_bridge_to_x;
            const int32_t code = bridge_code(along_y, along_y ? w : d, toward_minus);
            const int s = RoadRes::get_piece_size(code);
            const bool other = bulldoze(*city, x1, y1, x2, y2);
            const auto h = [city](int a, int b) { return city->get_vertex(int16_t(a), int16_t(b))->height; };
            const float a = along_y ? std::min(h(x1, y1), h(x2 + 1, y1)) : std::min(h(x1, y1), h(x1, y2 + 1));
            const float b = along_y ? std::min(h(x1, y2 + 1), h(x2 + 1, y2 + 1))
                                    : std::min(h(x2 + 1, y1), h(x2 + 1, y2 + 1));
            const int length = along_y ? d : w;
            for (int i = 0; i < length; i += s) {
                const int16_t px = int16_t(along_y ? x1 : x1 + i), py = int16_t(along_y ? y1 + i : y1);
                const int16_t id = occupier_array.add_bridge(city_id, px, py, code);
                Occupier* o = id ? occupier_array.get(id) : nullptr;
                BridgePiece* piece = o ? o->as_bridge() : nullptr;
                if (!piece) continue;
                const float near_h = a + (b - a) * float(i) / float(length);
                const float far_h = a + (b - a) * float(i + s) / float(length);
                if (along_y)
                    piece->set_corner_heights(near_h, far_h, near_h, far_h);
                else
                    piece->set_corner_heights(near_h, near_h, far_h, far_h);
            }
            if (along_y)
                for (int k = x1; k <= x2 + 1; ++k) {
                    city->get_vertex(int16_t(k), int16_t(y1))->height = a;
                    city->get_vertex(int16_t(k), int16_t(y2 + 1))->height = b;
                }
            else
                for (int k = y1; k <= y2 + 1; ++k) {
                    city->get_vertex(int16_t(x1), int16_t(k))->height = a;
                    city->get_vertex(int16_t(x2 + 1), int16_t(k))->height = b;
                }
            refresh_view_data(other ? refresh_sectors : refresh_ground);
        }
    }
    if (!held(left)) edit_bridge_drag = 0;
    if (edit_bridge_drag)
        draw_flat_rect(256.0f * float(x1), 256.0f * float(y1), 256.0f * float(x2 + 1), 256.0f * float(y2 + 1),
                       bridge_is_valid(w, d) ? valid_colour() : invalid_colour(),
                       city->get_max_height(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)), nullptr, -1,
                       -1, -1, -1);
}
