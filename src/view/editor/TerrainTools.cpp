// The terrain tools (modes 11, 12, 22): the terrain raised or lowered under
// a brush while dragging, levelled to the highest height under the brush,
// and land textures painted or picked up vertex by vertex.
#include <cmath>

#include "city/City.h"
#include "core/values/Misc.h"
#include "engine/device/VertexCopy.h"
#include "engine/math/BoundBox.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/world/LandTexRes.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr int refresh_ground = 16;

struct Brush {
    float cx, cy, r;
    bool round;
    bool covers(float px, float py) const { return brush_covers(round, r, cx, cy, px, py); }
};

// The brush's beam (round) or its box in the standard box colours.
void draw_brush(CityView& view, const Brush& b) {
    if (b.round) {
        view.add_mark_beam(b.cx, b.cy, b.r);
        return;
    }
    const Color colours[6] = {rgba(255, 170, 51, 102), rgba(34, 153, 68, 102),  rgba(255, 170, 51, 102),
                              rgba(34, 153, 68, 102),  rgba(187, 34, 102, 102), rgba(187, 34, 102, 102)};
    BoundBox box;
    box.min = Vector3{b.cx - b.r, b.cy - b.r, -500.0f};
    box.max = Vector3{b.cx + b.r, b.cy + b.r, 1888.0f};
    view.add_mark_box(box, colours);
}

// Every terrain vertex under the brush, in row order.
template <typename Visit>
void for_vertices(const City& city, const Brush& b, Visit visit) {
    for (int j = 0; j <= city.height; ++j)
        for (int i = 0; i <= city.width; ++i)
            if (b.covers(256.0f * float(i), 256.0f * float(j)))
                visit(*city.get_vertex(int16_t(i), int16_t(j)));
}

}  // namespace

void CityView::detect_raise_terrain() {
    City* city = get_city();
    if (!city) return;
    const bool dragging = held(left);
    float cx = 0, cy = 0;
    if (!screen_to_ground(dragging ? left_press_x() : mouse.x, dragging ? left_press_y() : mouse.y, &cx, &cy,
                          0))
        return;
    const Brush brush{cx, cy, edit_brush_radius_a, edit_brush_round_a != 0};

    if (dragging && !held(right) && !new_press(left)) {
        const float delta = float(left_press_y() - mouse.y);
        for_vertices(*city, brush, [delta](CityVertex& v) { v.height += delta; });
        // The built ground follows at once, without a rebuild.
        for (int s = city->terrain_sector_count - 1; s >= 0; --s) {
            auto* sector =
                city->terrain_sectors ? static_cast<SceneSector*>(city->terrain_sectors[s]) : nullptr;
            Plane* mesh = sector ? sector->get_plane() : nullptr;
            if (!mesh || mesh->get_vertex_kind() != 2) continue;
            auto* v = static_cast<Vertex60*>(mesh->get_vertices());
            for (int k = mesh->get_vertex_count() - 1; k >= 0; --k)
                if (brush.covers(v[k].position.x, v[k].position.y)) v[k].position.z += delta;
            mesh->set_changed(Plane::all_changed);
            mesh->sort_triangles_by_material(true);
        }
    }
    if (released(left)) refresh_view_data(refresh_ground);
    draw_brush(*this, brush);
}

void CityView::detect_level_terrain() {
    City* city = get_city();
    if (!city) return;
    if (!held(left) || held(right)) edit_level_set = 0;
    if (new_press(left)) {
        edit_level_set = 0;
        if (float x = 0, y = 0; screen_to_ground(left_press_x(), left_press_y(), &x, &y, 0)) {
            const Brush at_press{x, y, edit_brush_radius_b, edit_brush_round_b != 0};
            for_vertices(*city, at_press, [this](CityVertex& v) {
                if (!edit_level_set || v.height > edit_level_z) edit_level_z = v.height;
                edit_level_set = 1;
            });
        }
    }
    float x = 0, y = 0;
    if (!screen_to_ground(mouse.x, mouse.y, &x, &y, 0)) return;
    const Brush brush{x, y, edit_brush_radius_b, edit_brush_round_b != 0};
    if (edit_level_set && held(left) && !held(right)) {
        bool changed = false;
        for_vertices(*city, brush, [this, &changed](CityVertex& v) {
            if (v.height == edit_level_z) return;
            v.height = edit_level_z;
            changed = true;
        });
        if (changed) refresh_view_data(refresh_ground);
    }
    draw_brush(*this, brush);
}

void CityView::detect_paint_land() {
    City* city = get_city();
    if (!city) return;
    Vector3 hit;
    CityVertex* vertex = nullptr;
    int i = 0, j = 0;
    if (pick_actor(mouse.x, mouse.y, &hit, 1u << Plane::road, ~uint64_t(0))) {
        i = int(Misc::round(hit.x / 256.0f));
        j = int(Misc::round(hit.y / 256.0f));
        if (i >= 0 && i <= city->width && j >= 0 && j <= city->height)
            vertex = city->get_vertex(int16_t(i), int16_t(j));
    }
    const bool ctrl = ctrl_held(), alt = alt_held();
    if (vertex && held(left) && !ctrl && !alt && !held(right)) {
        if (edit_land_value == 255) {
            if (vertex->land_texture != edit_land_texture || vertex->overlay_alpha != 0) {
                vertex->land_texture = edit_land_texture;
                vertex->overlay_alpha = 0;
                refresh_view_data(refresh_ground);
            }
        } else if (vertex->overlay_texture != edit_land_texture || vertex->overlay_alpha != edit_land_value) {
            vertex->overlay_texture = edit_land_texture;
            vertex->overlay_alpha = edit_land_value;
            refresh_view_data(refresh_ground);
        }
    }
    if (vertex && held(left) && (ctrl || alt))
        edit_land_texture = ctrl ? vertex->land_texture : vertex->overlay_texture;

    if (edit_land_texture >= 1 && edit_land_texture <= land_tex_res.count()) {
        const LandTexRecord* r = land_tex_res.get(edit_land_texture);
        const int16_t x1 = int16_t(settings.screen_width - 115), x2 = int16_t(settings.screen_width - 16);
        if (Texture* t = texture_array.get_texture(r->texture_name, Texture::kind_2d)) {
            view_2d.draw_quad(x1, 26, x2, 125, rgba(255, 255, 255, 136), t, 0, 0, 0, r->left, r->top,
                              r->right, r->bottom, 0);
            texture_array.release_texture(t);
        }
        view_2d.draw_frame(x1, 26, x2, 125, rgba(255, 0, 0, 136), 1, nullptr, 0, 0, 0);
    }
    if (vertex) {
        int out[3];
        draw_marker(out, Vector3{256.0f * float(i), 256.0f * float(j), vertex->height}, rgba(0, 255, 0, 255),
                    no_number, 3);
    }
}
