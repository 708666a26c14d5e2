// The city's ground: one static mesh per grid block of blended land quads,
// road pieces from the road atlas and a plain quad under each restaurant.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/WaterSys.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/world/LandTexRes.h"
#include "view/city/CityView.h"

namespace {

constexpr float cell_units = 256.0f;
constexpr int land_vertex_kind = 2;  // position, normal, colour, two coordinate sets used
constexpr int road_material = 0, ground_material = 1;
// Device colours, 0xAARRGGBB.
constexpr uint32_t white = 0xFFFFFFFFu, black = 0xFF000000u, red = 0xFFFF0000u;
constexpr const char* road_atlas = "RoadBig";
constexpr const char* blend_atlas = "LANDBLEND01";
constexpr float atlas_width = 1024.0f, atlas_height = 512.0f;

struct LandVertex {
    float position[3];
    float normal[3];
    uint32_t colour;  // device order: blue, green, red, alpha
    float lu, lv, mu, mv;
    float unused[4];
};
static_assert(sizeof(LandVertex) == 60);

struct Corner {
    Vector3 position;
    Vector3 normal;
};

// Appends one quad: corners (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1),
// triangles (0, 1, 2) and (2, 1, 3).
void add_quad(Plane* mesh, const Corner corners[4], const uint32_t colour[4], const float first[4][2],
              const float second[4][2], int material) {
    const int v = mesh->add_vertices(4);
    int stride = 0;
    auto* base = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    for (int k = 0; k < 4; ++k) {
        LandVertex out{};
        std::memcpy(out.position, &corners[k].position, sizeof out.position);
        std::memcpy(out.normal, &corners[k].normal, sizeof out.normal);
        out.colour = colour[k];
        out.lu = first[k][0];
        out.lv = first[k][1];
        out.mu = second ? second[k][0] : 0.0f;
        out.mv = second ? second[k][1] : 0.0f;
        std::memcpy(base + size_t(v + k) * size_t(stride), &out, sizeof out);
    }
    const int t = mesh->add_triangles(2);
    mesh->set_triangle(t, material, v, v + 1, v + 2);
    mesh->set_triangle(t + 1, material, v + 2, v + 1, v + 3);
}

// The blend-mask coordinates of the corners that carry a texture, by the
// mask of those corners (bit k for corner k).
struct MaskCorners {
    float uv[4][2];
};
constexpr float ma = 1.0f / 512, mb = 255.0f / 512, mc = 257.0f / 512, md = 511.0f / 512;
constexpr MaskCorners mask_table[16] = {
    {},
    {{{mc, mb}, {md, mb}, {mc, ma}, {md, ma}}},  // 0
    {{{mc, ma}, {mc, mb}, {md, ma}, {md, mb}}},  // 1
    {{{mc, mc}, {mc, md}, {md, mc}, {md, md}}},  // 0, 1
    {{{md, mb}, {md, ma}, {mc, mb}, {mc, ma}}},  // 2
    {{{mc, md}, {md, md}, {mc, mc}, {md, mc}}},  // 0, 2
    {{{mb, ma}, {ma, ma}, {mb, mb}, {ma, mb}}},  // 1, 2
    {{{mb, md}, {mb, mc}, {ma, md}, {ma, mc}}},  // 0, 1, 2
    {{{md, ma}, {mc, ma}, {md, mb}, {mc, mb}}},  // 3
    {{{ma, ma}, {ma, mb}, {mb, ma}, {mb, mb}}},  // 0, 3
    {{{md, mc}, {mc, mc}, {md, md}, {mc, md}}},  // 1, 3
    {{{ma, md}, {mb, md}, {ma, mc}, {mb, mc}}},  // 0, 1, 3
    {{{md, md}, {md, mc}, {mc, md}, {mc, mc}}},  // 2, 3
    {{{mb, mc}, {ma, mc}, {mb, md}, {ma, md}}},  // 0, 2, 3
    {{{ma, mc}, {ma, md}, {mb, mc}, {mb, md}}},  // 1, 2, 3
    {{{0.49f, 0.49f}, {0.49f, 0.51f}, {0.51f, 0.49f}, {0.51f, 0.51f}}},
};

// The texel-centre area of a land texture record in its image; without the
// image the area is taken for the whole of it.
struct LandArea {
    float u_left = 0, u_right = 1, v_top = 0, v_bottom = 1;
    float period_x = 1, period_y = 1;
};

LandArea land_area(int number, const Texture* image) {
    LandArea a;
    if (number < 1 || number > land_tex_res.count()) return a;
    const LandTexRecord& r = *land_tex_res.get(number);
    const bool sized = image && image->width > 0 && image->height > 0;
    const float w = sized ? float(image->width) : float(r.right + 1);
    const float h = sized ? float(image->height) : float(r.bottom + 1);
    if (w > 0 && h > 0) {
        a.u_left = (float(r.left) + 0.5f) / w;
        a.u_right = (float(r.right) + 0.5f) / w;
        a.v_top = (float(r.top) + 0.5f) / h;
        a.v_bottom = (float(r.bottom) + 0.5f) / h;
    }
    if (r.repeat_x > 0) a.period_x = float(r.repeat_x);
    if (r.repeat_y > 0) a.period_y = float(r.repeat_y);
    return a;
}

}  // namespace

// The land textures of one build, each looked up once by name.
struct LandTextureCache {
    std::vector<Texture*> textures;
    std::vector<uint8_t> looked_up;

    Texture* get(int n) {
        if (n < 1 || n >= int(textures.size())) return nullptr;
        if (!looked_up[size_t(n)]) {
            looked_up[size_t(n)] = 1;
            textures[size_t(n)] =
                texture_array.get_texture(land_tex_res.get(n)->texture_name, Texture::kind_2d);
        }
        return textures[size_t(n)];
    }
    // The materials keep their own references.
    void release() {
        for (Texture* t : textures)
            if (t) texture_array.release_texture(t);
        textures.clear();
        looked_up.clear();
    }
};

namespace {

// The material of a land quad: the land texture over the blend mask, the
// first quad of a cell opaque, the others blended over it; the last equal
// material of the mesh, or a new one.
int land_material(Plane* mesh, Texture* land, Texture* blend, bool first_of_cell) {
    Material m;
    m.textures[0] = land;
    m.textures[1] = blend;
    m.texture_mode = 6;
    m.filter_mode = 2;
    if (!first_of_cell) {
        m.render_mode = 1;
        m.pass = 2;
    }
    for (int i = mesh->get_material_count() - 1; i >= 0; --i)
        if (mesh->get_material(i)->equals(m)) return i;
    const int n = mesh->add_materials(1);
    Material* out = mesh->get_material(n);
    *out = m;
    out->textures[0] = out->textures[1] = nullptr;
    out->set_texture(0, land);
    out->set_texture(1, blend);
    return n;
}

Vector3 terrain_normal(const City& city, int x, int y, bool roads) {
    Vector3 n{0, 0, 1};
    city.get_vertex_normal(n, int16_t(x), int16_t(y), roads);
    return n;
}

}  // namespace

void CityView::get_cell_land(const City& city, int x, int y, uint8_t out[8]) {
    std::memset(out, 0, 8);
    const int16_t id = *city.get_cell(int16_t(x), int16_t(y));
    if (Occupier* o = id ? occupier_array.get(id) : nullptr) {
        if ((o->as_road() && !o->as_bridge()) || o->as_firm()) return;
    }
    const int corners[4][2] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
    for (int k = 0; k < 4; ++k) {
        const CityVertex* v = city.get_vertex(int16_t(corners[k][0]), int16_t(corners[k][1]));
        out[2 * k] = v->land_texture;
        out[2 * k + 1] = v->overlay_texture;
    }
}

void CityView::build_land_cell(SceneSector* sector, const City& city, int x, int y, const Vector3 normals[4],
                               Texture* blend, LandTextureCache& cache) {
    uint8_t land[8];
    get_cell_land(city, x, y, land);
    if (land[0] == 0) return;
    Plane* mesh = sector->get_plane();
    const int xs[4] = {x, x + 1, x, x + 1}, ys[4] = {y, y, y + 1, y + 1};
    Corner corners[4];
    uint8_t alpha[2][4];
    for (int k = 0; k < 4; ++k) {
        const CityVertex* v = city.get_vertex(int16_t(xs[k]), int16_t(ys[k]));
        corners[k].position = Vector3{cell_units * float(xs[k]), cell_units * float(ys[k]), v->height};
        corners[k].normal = normals[k];
        alpha[0][k] = 255;
        alpha[1][k] = v->overlay_alpha;
    }
    const int16_t id = *city.get_cell(int16_t(x), int16_t(y));
    const Occupier* o = id ? occupier_array.get(id) : nullptr;
    const bool under_bridge = o && o->kind == OCCUPIER_BRIDGE;

    for (int layer = 0; layer < 2; ++layer) {
        for (int k = 0; k < 4; ++k) {
            const int n = land[2 * k + layer];
            if (alpha[layer][k] == 0 || n == 0) continue;
            // A texture gets one quad per layer, from its first corner that
            // shows it.
            bool earlier = false;
            for (int j = 0; j < k; ++j)
                if (land[2 * j + layer] == n && alpha[layer][j] != 0) earlier = true;
            if (earlier) continue;

            Texture* texture = cache.get(n);
            const int material = land_material(mesh, texture, blend, layer == 0 && k == 0);
            uint32_t colour[4];
            const uint32_t rgb = under_bridge ? black : white;
            for (uint32_t& c : colour) c = (rgb & 0x00FFFFFFu) | uint32_t(alpha[layer][k]) << 24;

            const LandArea a = land_area(n, texture);
            const float fx = float(x) / a.period_x - std::trunc(float(x) / a.period_x);
            const float fy = float(y) / a.period_y - std::trunc(float(y) / a.period_y);
            const float fx2 = fx + 1 / a.period_x, fy2 = fy + 1 / a.period_y;
            auto u = [&](float f) { return a.u_left + (a.u_right - a.u_left) * f; };
            auto v = [&](float f) { return a.v_top + (a.v_bottom - a.v_top) * f; };
            const float first[4][2] = {{u(fy), v(fx)}, {u(fy), v(fx2)}, {u(fy2), v(fx)}, {u(fy2), v(fx2)}};

            int pattern = 0;
            for (int j = 0; j < 4; ++j)
                if (land[2 * j + layer] == n) pattern |= 1 << j;
            add_quad(mesh, corners, colour, first, mask_table[pattern].uv, material);
        }
    }
}

void CityView::build_sector_land(SceneSector* sector, const City& city, int x0, int y0, int x1, int y1,
                                 Texture* blend, LandTextureCache& cache) {
    const int w = x1 - x0 + 2, h = y1 - y0 + 2;
    // Most cells take one or two quads.
    sector->get_plane()->reserve(8 * (w - 1) * (h - 1), 4 * (w - 1) * (h - 1));
    std::vector<Vector3> normals(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) normals[size_t(y * w + x)] = terrain_normal(city, x0 + x, y0 + y, false);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            auto at = [&](int dx, int dy) { return normals[size_t((y - y0 + dy) * w + (x - x0 + dx))]; };
            const Vector3 corner_normals[4] = {at(0, 0), at(1, 0), at(0, 1), at(1, 1)};
            build_land_cell(sector, city, x, y, corner_normals, blend, cache);
        }
}

void CityView::build_road_piece(SceneSector* sector, const City& city, Road& road) {
    const int s = road.get_size_x();
    const int x = road.cell_x, y = road.cell_y, x2 = road.get_x2(), y2 = road.get_y2();
    bool whole = road.as_bridge() != nullptr;
    if (!whole && edit_display)
        whole = city.is_flat(int16_t(x), int16_t(y), int16_t(x2), int16_t(y2), 0) ||
                city.check_slope_x(int16_t(x), int16_t(y), int16_t(x2), int16_t(y2)) ||
                city.check_slope_y(int16_t(x), int16_t(y), int16_t(x2), int16_t(y2));
    const int step = whole ? s : 1;
    const RoadTile* tile = RoadRes::get_piece_tile(road.code);
    const uint32_t colour = road.editor_mark ? red : white;
    const uint32_t colours[4] = {colour, colour, colour, colour};
    // Corner factors (ku, kv) of corners 0 to 3 by rotation.
    static constexpr int ku[4][4] = {{0, 1, 1, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}, {1, 0, 0, 1}};
    static constexpr int kv[4][4] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 0, 0}};

    for (int cx = x; cx <= x2; cx += step)
        for (int cy = y; cy <= y2; cy += step) {
            const int xs[4] = {cx, cx + step, cx, cx + step}, ys[4] = {cy, cy, cy + step, cy + step};
            Corner corners[4];
            float first[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
            for (int k = 0; k < 4; ++k) {
                corners[k].position = Vector3{cell_units * float(xs[k]), cell_units * float(ys[k]),
                                              road.get_height_at(int16_t(xs[k]), int16_t(ys[k]))};
                corners[k].normal = terrain_normal(city, xs[k], ys[k], true);
            }
            if (tile) {
                const int r = tile->rotation & 3;
                int ou = 0, ov = 0;
                if (!whole) {
                    const int dx = cx - x, dy = cy - y;
                    const int offsets_u[4] = {dy, s - dx - 1, s - dy - 1, dx};
                    const int offsets_v[4] = {dx, dy, s - dx - 1, s - dy - 1};
                    ou = offsets_u[r];
                    ov = offsets_v[r];
                }
                const float span = whole ? 1.0f : float(s);
                const float l = float(tile->u_min) + 1.5f, rr = float(tile->u_max) - 1.5f;
                const float t = float(tile->v_min) + 1.5f, b = float(tile->v_max) - 1.5f;
                for (int k = 0; k < 4; ++k) {
                    const float fu = float(ku[k][r] + ou) / span, fv = float(kv[k][r] + ov) / span;
                    first[k][0] = (l + (rr - l) * fu) / atlas_width;
                    first[k][1] = (t + (b - t) * fv) / atlas_height;
                }
            }
            add_quad(sector->get_plane(), corners, colours, first, nullptr, road_material);
        }
}

void CityView::build_city_meshes(City& city) {
    if (city.terrain_sector_count <= 0) return;
    auto sector_at = [&](int x, int y) {
        return get_grid_sector(city, cell_units * float(x) + 1, cell_units * float(y) + 1);
    };
    if (static_cast<SceneSector*>(city.terrain_sectors[0])->get_plane()) return;

    Texture* roads = texture_array.get_texture(road_atlas, Texture::kind_2d);
    for (int i = 0; i < city.terrain_sector_count; ++i) {
        auto* mesh = new Plane(land_vertex_kind, 0);
        mesh->create(0, 0, 2, 1);
        mesh->render_category = Plane::road;
        mesh->get_material(road_material)->set_texture(0, roads);
        mesh->get_material(ground_material)->set_texture(0, roads);
        static_cast<SceneSector*>(city.terrain_sectors[i])->set_plane(mesh);
    }
    if (roads) texture_array.release_texture(roads);

    Texture* blend = texture_array.get_texture(blend_atlas, Texture::kind_2d);
    LandTextureCache cache;
    cache.textures.assign(size_t(land_tex_res.count() + 1), nullptr);
    cache.looked_up.assign(cache.textures.size(), 0);
    const int n = city_sector_size;
    for (int x0 = 0; x0 < city.width; x0 += n)
        for (int y0 = 0; y0 < city.height; y0 += n) {
            const int x1 = std::min(x0 + n, int(city.width)) - 1, y1 = std::min(y0 + n, int(city.height)) - 1;
            build_sector_land(sector_at(x0, y0), city, x0, y0, x1, y1, blend, cache);
        }
    cache.release();
    if (blend) texture_array.release_texture(blend);

    for (int i = city.get_road_count(); i >= 1; --i)
        if (Road* road = city.get_road(i))
            build_road_piece(sector_at(road->cell_x, road->cell_y), city, *road);

    for (int i = city.get_building_count(); i >= 1; --i) {
        const Building* b = city.get_building(i);
        if (!b) continue;
        uint8_t land[8];
        get_cell_land(city, b->cell_x, b->cell_y, land);
        if (land[0] != 0) continue;
        const float x1 = cell_units * float(b->cell_x) - 10, y1 = cell_units * float(b->cell_y) - 10;
        const float x2 = cell_units * float(b->get_x2() + 1) + 10,
                    y2 = cell_units * float(b->get_y2() + 1) + 10;
        const float z = city.get_vertex(b->cell_x, b->cell_y)->height - 1.5f;
        const Corner corners[4] = {{{x1, y1, z}, {0, 0, 1}},
                                   {{x2, y1, z}, {0, 0, 1}},
                                   {{x1, y2, z}, {0, 0, 1}},
                                   {{x2, y2, z}, {0, 0, 1}}};
        const uint32_t colours[4] = {white, white, white, white};
        const float first[4][2] = {{0, 0}, {0, 0.001f}, {0.001f, 0}, {0.001f, 0.001f}};
        add_quad(sector_at(b->cell_x, b->cell_y)->get_plane(), corners, colours, first, nullptr,
                 ground_material);
    }

    for (int i = 0; i < city.terrain_sector_count; ++i) {
        Plane* mesh = static_cast<SceneSector*>(city.terrain_sectors[i])->get_plane();
        mesh->set_changed(Plane::all_changed);
        mesh->sort_triangles_by_material(true);
    }
}

void CityView::drop_city_meshes(City& city) {
    for (int i = 0; i < city.terrain_sector_count; ++i)
        static_cast<SceneSector*>(city.terrain_sectors[i])->set_plane(nullptr);
}

void CityView::add_water_layer(City& city) {
    water_sys.create_meshes(city.id);
}
