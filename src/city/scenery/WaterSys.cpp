#include "city/scenery/WaterSys.h"

#include <cmath>
#include <new>

#include "city/CityArray.h"
#include "city/scenery/WaterArray.h"
#include "core/memory/Err.h"
#include "engine/device/ColorHelpers.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "system/Sys.h"

WaterSys water_sys;

namespace {

// Removes the city's list entry of surface `id` (the last one that names it).
void remove_from_city(City* city, int32_t id) {
    if (!city) return;
    for (int n = city->get_water_count(); n >= 1; --n)
        if (city->get_water_id(n) == id) {
            city->remove_water(n);
            return;
        }
}

// Moves one coordinate of a cell's four vertices: `c` 0 is u, 1 is v.
void drift(Vertex60* v, int layer, int c, float step) {
    const float d = v[0].uv[layer][c] > v[3].uv[layer][c] ? -step : step;
    for (int i = 0; i < 4; ++i) v[i].uv[layer][c] -= d;
    if (v[0].uv[layer][c] > 1.0f) {
        for (int i = 0; i < 4; ++i) v[i].uv[layer][c] -= 1.0f;
    } else if (v[0].uv[layer][c] < 0.0f) {
        for (int i = 0; i < 4; ++i) v[i].uv[layer][c] += 1.0f;
    }
}

}  // namespace

WaterDesc WaterDesc::river(const WaterBox& box, int32_t columns, int32_t rows) {
    WaterDesc d;
    d.box = box;
    d.columns = columns;
    d.rows = rows;
    d.colour.set(17, 32, 50, 128);
    d.texture = "RiverWater";
    d.blend_mode = 1;
    d.stage_mode = 7;
    d.transparency = 2;
    return d;
}

float WaterLayer::get_u(float y) const {
    return std::fmod(y, tile_u) / tile_u * span_u + u_from;
}

float WaterLayer::get_v(float x) const {
    return std::fmod(x, tile_v) / tile_v * span_v + v_from;
}

WaterSys::WaterSys() {
    set_layer_speeds(1, 0.1f, -0.1f);
    set_layer_tiles(1, 1024.0f, 1024.0f);
    set_layer_window(1, 0.0f, 0.0f, 1.0f, 1.0f);
    set_layer_speeds(2, 0.1f, 0.1f);
    set_layer_tiles(2, 1024.0f, 1024.0f);
    set_layer_window(2, -0.5f, 0.0f, 0.5f, 1.0f);
}

void WaterSys::set_view_values() {
    set_level(-30.0f, 30.0f, 0.0f);
    set_layer_speeds(1, 0.05f, -0.05f);
    set_layer_tiles(1, 1536.0f, 1536.0f);
    set_layer_window(1, 0.0f, 0.0f, 1.0f, 1.0f);
    set_layer_speeds(2, 0.1f, 0.1f);
    set_layer_tiles(2, 1024.0f, 1024.0f);
    set_layer_window(2, -0.5f, 1.0f, 0.5f, 0.0f);
}

void WaterSys::deinit() {
    if (!initialised) return;
    remove_meshes(0);
    initialised = 0;
}

void WaterSys::set_level(float min, float max, float speed) {
    level_min = min;
    level_max = max;
    level_speed = speed;
}

void WaterSys::set_layer_speeds(int layer, float speed_v, float speed_u) {
    layers[layer - 1].speed_v = speed_v;
    layers[layer - 1].speed_u = speed_u;
}

void WaterSys::set_layer_tiles(int layer, float tile_u, float tile_v) {
    layers[layer - 1].tile_u = tile_u;
    layers[layer - 1].tile_v = tile_v;
}

void WaterSys::set_layer_window(int layer, float u_from, float v_from, float u_to, float v_to) {
    WaterLayer& l = layers[layer - 1];
    l.u_from = u_from;
    l.v_from = v_from;
    l.u_to = u_to;
    l.v_to = v_to;
    l.span_u = u_to - u_from;
    l.span_v = v_to - v_from;
}

int32_t WaterSys::create_water(int16_t city_id, const WaterDesc& d) {
    if (d.columns <= 0 || d.rows <= 0 || int64_t(d.columns) * d.rows > max_cells) return 0;
    Water w;
    w.box = d.box;
    w.columns = d.columns;
    w.rows = d.rows;
    w.colour = d.colour;
    w.texture = d.texture;
    w.blend_mode = d.blend_mode;
    w.stage_mode = d.stage_mode;
    w.transparency = d.transparency;
    w.city_id = city_id;
    if (d.build_now && enabled) {
        w.sector = build_mesh(w);
        if (w.sector) ++built_count;
    }
    const int32_t id = water_array.add(w);
    if (City* city = city_array.get(city_id)) city->add_water(id);
    return id;
}

int32_t WaterSys::remove_water(int32_t id) {
    Water* w = water_array.get(id);
    if (!w || !w->sector) return 0;
    City* city = city_array.get(w->city_id);
    remove_from_city(city, id);
    // A scene that is gone took the sector with it.
    if (city && city->scene) city->scene->remove_sector(w->sector);
    water_array.remove(id);
    --built_count;
    return id;
}

void WaterSys::remove_water_by_plane(const Plane* plane) {
    for (int id = water_array.size(); id >= 1; --id) {
        const Water* w = water_array.get(id);
        if (w && w->sector && w->sector->get_plane() == plane) remove_water(id);
    }
}

void WaterSys::create_meshes(int16_t city_id) {
    if (!initialised || !enabled || built_count == water_array.size()) return;
    City* city = city_array.get(city_id);
    if (!city) return;
    for (int n = city->get_water_count(); n >= 1; --n) {
        Water* w = water_array.get(city->get_water_id(n));
        if (!w || w->sector) continue;
        w->sector = build_mesh(*w);
        if (w->sector) ++built_count;
    }
}

void WaterSys::drop_mesh(Water& w) {
    City* city = city_array.get(w.city_id);
    if (city && city->scene) city->scene->remove_sector(w.sector);
    w.sector = nullptr;
    --built_count;
}

void WaterSys::remove_meshes(int16_t city_id) {
    if (!initialised || built_count <= 0) return;
    for (int id = water_array.size(); id >= 1; --id) {
        Water* w = water_array.get(id);
        if (w && w->sector && (city_id == 0 || w->city_id == city_id)) drop_mesh(*w);
    }
}

void WaterSys::forget_city_meshes(int16_t city_id) {
    for (int id = water_array.size(); id >= 1; --id) {
        Water* w = water_array.get(id);
        if (w && w->sector && w->city_id == city_id) {
            w->sector = nullptr;
            --built_count;
        }
    }
}

bool WaterSys::toggle(int16_t city_id) {
    enabled = enabled ? 0 : 1;
    if (enabled)
        create_meshes(city_id);
    else
        remove_meshes(0);
    return enabled != 0;
}

void WaterSys::scroll(int16_t city_id) {
    level += level_speed;
    if (level > level_max) {
        level = level_max;
        level_speed = -level_speed;
    } else if (level < level_min) {
        level = level_min;
        level_speed = -level_speed;
    }
    const float t = float(sys.game_step);
    for (int id = water_array.size(); id >= 1; --id) {
        const Water* w = water_array.get(id);
        if (!w || !w->sector || (city_id != 0 && w->city_id != city_id)) continue;
        Plane* plane = w->sector->get_plane();
        if (!plane || plane->get_vertex_kind() != 2) continue;
        auto* v = static_cast<Vertex60*>(plane->get_vertices());
        const float z = w->box.z + level;
        for (int i = 0; i + 3 < plane->get_vertex_count(); i += 4) {
            Vertex60* cell = v + i;
            for (int j = 0; j < 2; ++j) {
                drift(cell, j, 0, t * layers[j].speed_u / 1000.0f);
                drift(cell, j, 1, t * layers[j].speed_v / 1000.0f);
            }
            for (int k = 0; k < 4; ++k) cell[k].position.z = z;
        }
        plane->set_changed(Plane::all_changed);
    }
}

SceneSector* WaterSys::build_mesh(Water& w) {
    City* city = city_array.get(w.city_id);
    if (!city || !city->scene || w.columns <= 0 || w.rows <= 0 || int64_t(w.columns) * w.rows > max_cells)
        return nullptr;
    Texture* texture = texture_array.get_texture(w.texture, Texture::kind_2d);
    SceneSector* sector = city->scene->add_sector();
    BoundBox bounds;
    bounds.min = Vector3{w.box.x1, w.box.y1, w.box.z};
    bounds.max = Vector3{w.box.x2, w.box.y2, w.box.z2};
    sector->init(bounds);

    Plane* plane = new (std::nothrow) Plane(2, 1);
    if (!plane) err.mem();
    plane->create(0, 0, 0, 1);
    plane->render_category = Plane::water;
    plane->bake_transform();  // the vertices are in world space
    const int m = plane->add_materials(1);
    Material* mat = plane->get_material(m);
    mat->set_texture(0, texture);
    mat->set_texture(1, texture);
    mat->render_mode = w.blend_mode;
    mat->texture_mode = w.stage_mode;
    mat->pass = w.transparency;
    const uint32_t colour = color_swap_rb(w.colour.get_value());
    mat->set_ambient(colour);

    const float x1 = w.box.x1, y1 = w.box.y1, x2 = w.box.x2, y2 = w.box.y2, z = w.box.z;
    const float dx = (x2 - x1) / float(w.columns), dy = (y2 - y1) / float(w.rows);
    float u_start[2], v_cur[2];
    for (int j = 0; j < 2; ++j) {
        u_start[j] = layers[j].get_u(y1);
        v_cur[j] = layers[j].get_v(x1);
    }
    const int first = plane->add_vertices(4 * w.columns * w.rows);
    int triangle = plane->add_triangles(2 * w.columns * w.rows);
    auto* v = static_cast<Vertex60*>(plane->get_vertices()) + first;
    int vertex = first;
    float x = x1;
    for (int i = 0; i < w.columns; ++i) {
        const float x_next = i == w.columns - 1 ? x2 : x + dx;
        float v_next[2], u_cur[2];
        for (int j = 0; j < 2; ++j) {
            v_next[j] = v_cur[j] + dx / layers[j].tile_v * layers[j].span_v;
            u_cur[j] = u_start[j];
        }
        float y = y1;
        for (int k = 0; k < w.rows; ++k) {
            const float y_next = k == w.rows - 1 ? y2 : y + dy;
            float u_next[2];
            for (int j = 0; j < 2; ++j) u_next[j] = u_cur[j] + dy / layers[j].tile_u * layers[j].span_u;
            const float corners[4][2] = {{x, y}, {x_next, y}, {x, y_next}, {x_next, y_next}};
            for (int c = 0; c < 4; ++c) {
                Vertex60& p = v[c];
                p = Vertex60{};
                p.position = Vector3{corners[c][0], corners[c][1], z};
                p.normal = Vector3{0, 0, 1};
                p.colour = colour;
                for (int j = 0; j < 2; ++j) {
                    p.uv[j][0] = c & 2 ? u_next[j] : u_cur[j];
                    p.uv[j][1] = c & 1 ? v_next[j] : v_cur[j];
                }
            }
            plane->set_triangle(triangle++, m, vertex, vertex + 1, vertex + 2);
            plane->set_triangle(triangle++, m, vertex + 2, vertex + 1, vertex + 3);
            v += 4;
            vertex += 4;
            y = y_next;
            for (int j = 0; j < 2; ++j) u_cur[j] = u_next[j];
        }
        x = x_next;
        for (int j = 0; j < 2; ++j) v_cur[j] = v_next[j];
    }
    plane->set_changed(Plane::all_changed);
    sector->set_plane(plane);
    if (texture) texture_array.release_texture(texture);
    return sector;
}
