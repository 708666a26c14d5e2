// Faces into cells, stacked cells merged, cells into the engine mesh; the
// editing operations of the building tool.
#include <strings.h>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "city/buildings/BuildingMesh.h"
#include "engine/math/Math3D.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/TextureArray.h"

namespace {

// One third of a 256-texel band, as single precision has it.
constexpr float third = 85.333336f;
constexpr float atlas = 1024.0f;

struct CellVertex {
    float position[3];
    float normal[3];
    uint32_t colour;  // device byte order: blue, green, red, alpha
    float u, v;
};
static_assert(sizeof(CellVertex) == 36);

struct Cell {
    CellVertex v[4];  // upper left, lower left, upper right, lower right
    const char* texture;
    uint8_t variant;
};

using CellList = std::vector<Cell>;

// v top and bottom of a cell of band `band` of `bands`, false when the kind
// and style have none.
bool band_v(const BuildingMeshFace& f, int band, int bands, float* top, float* bottom) {
    switch (f.kind) {
        case 1:
            if (f.style < 1 || f.style > 3) return false;
            *top = (512.5f + 88.0f * float(f.style - 1)) / atlas;
            *bottom = (591.5f + 88.0f * float(f.style - 1)) / atlas;
            return true;
        case 2:
            if (f.style == 1) {
                *top = (512.0f - float(f.rows) * third + 0.5f) / atlas;
                *bottom = 511.5f / atlas;
            } else if (f.style == 3) {
                *top = (1024.0f - float(f.rows) * third + 0.5f) / atlas;
                *bottom = 1023.5f / atlas;
            } else {
                return false;
            }
            return true;
        case 3: {
            int k = band == bands - 1 ? (f.rows + 2) % 3 + 1 : 3;
            *top = (256.0f - float(k) * third + 0.5f) / atlas;
            *bottom = 255.5f / atlas;
            return true;
        }
        default:
            return false;
    }
}

int lerp_channel(int a, int b, float t) {
    return a + int(float(b - a) * t);
}

Color colour_at(const BuildingMeshFace& f, float t, float s) {
    const uint8_t* c[4];
    for (int i = 0; i < 4; ++i) c[i] = &f.color[i].red;
    uint8_t out[4];
    for (int ch = 0; ch < 4; ++ch) {
        int top = lerp_channel(c[0][ch], c[2][ch], t);
        int bottom = lerp_channel(c[1][ch], c[3][ch], t);
        out[ch] = uint8_t(lerp_channel(top, bottom, s));
    }
    return Color{}.set(out[0], out[1], out[2], out[3]);
}

uint32_t device_colour(const Color& c) {
    return uint32_t(c.blue) | uint32_t(c.green) << 8 | uint32_t(c.red) << 16 | uint32_t(c.alpha) << 24;
}

void point_at(const BuildingMeshFace& f, float t, float s, float out[3]) {
    const Vector3* p = f.vertex;
    float top[3] = {p[0].x + (p[2].x - p[0].x) * t, p[0].y + (p[2].y - p[0].y) * t,
                    p[0].z + (p[2].z - p[0].z) * t};
    float bottom[3] = {p[1].x + (p[3].x - p[1].x) * t, p[1].y + (p[3].y - p[1].y) * t,
                       p[1].z + (p[3].z - p[1].z) * t};
    for (int i = 0; i < 3; ++i) out[i] = top[i] + (bottom[i] - top[i]) * s;
}

bool same_position(const CellVertex& a, const CellVertex& b) {
    return a.position[0] == b.position[0] && a.position[1] == b.position[1] && a.position[2] == b.position[2];
}

bool same_model(const Cell& a, const Cell& b) {
    return a.variant == b.variant && strcasecmp(a.texture, b.texture) == 0;
}

bool uniform(const Cell& c) {
    return c.v[0].colour == c.v[1].colour && c.v[0].colour == c.v[2].colour && c.v[0].colour == c.v[3].colour;
}

int64_t cell_count(const BuildingMeshFace& f) {
    if (f.columns < 1 || f.rows < 1) return 0;
    return int64_t((f.rows - 1) / 3 + 1) * f.columns;
}

// The cells of one face into their lists; false when its kind and style
// have no band.
bool cut_face(const BuildingMeshFace& f, CellList& general, CellList& top, CellList& middle,
              CellList& bottom) {
    if (cell_count(f) == 0) return true;
    Vector3 n;
    f.get_normal(&n);
    const int c = f.columns;
    const int bands = (f.rows - 1) / 3 + 1;
    const float u_left = (128.0f * float(f.variant) + 0.5f) / atlas;
    const float u_right = (128.0f * float(f.variant + 1) - 1.0f + 0.5f) / atlas;
    for (int a = 0; a < bands; ++a) {
        float v_top, v_bottom;
        if (!band_v(f, a, bands, &v_top, &v_bottom)) return false;
        const float s0 = std::fmax(1.0f - 3.0f * float(a) / float(f.rows), 0.0f);
        const float s1 = std::fmax(1.0f - 3.0f * float(a + 1) / float(f.rows), 0.0f);
        for (int j = 0; j < c; ++j) {
            const float t0 = float(j) / float(c), t1 = float(j + 1) / float(c);
            Cell cell{};
            cell.texture = f.texture;
            cell.variant = f.variant;
            const float ts[4] = {t0, t0, t1, t1}, ss[4] = {s1, s0, s1, s0};
            const float us[4] = {u_left, u_left, u_right, u_right},
                        vs[4] = {v_top, v_bottom, v_top, v_bottom};
            for (int k = 0; k < 4; ++k) {
                CellVertex& v = cell.v[k];
                point_at(f, ts[k], ss[k], v.position);
                v.normal[0] = n.x;
                v.normal[1] = n.y;
                v.normal[2] = n.z;
                v.colour = f.selected ? device_colour(Color{}.set(0, 0, 255, 136))
                                      : device_colour(colour_at(f, ts[k], ss[k]));
                v.u = us[k];
                v.v = vs[k];
            }
            CellList* list = &general;
            if (!f.selected && f.style == 1) {
                if (f.kind == 1)
                    list = &bottom;
                else if (f.kind == 2)
                    list = &middle;
                else if (f.kind == 3 && a == 0)
                    list = &top;
            }
            if (list != &general && !uniform(cell)) list = &general;
            list->push_back(cell);
        }
    }
    return true;
}

// Takes the last matching cell out of `list`; false when none matches.
template <typename Match>
bool take_last(CellList& list, Match match, Cell* out) {
    for (size_t i = list.size(); i-- > 0;)
        if (match(list[i])) {
            *out = list[i];
            list.erase(list.begin() + long(i));
            return true;
        }
    return false;
}

void merge_stacks(CellList& top, CellList& middle, CellList& bottom) {
    for (size_t m = middle.size(); m-- > 0;) {
        Cell& M = middle[m];
        Cell T, B;
        bool has_top = take_last(
            top,
            [&](const Cell& t) {
                return same_model(t, M) && same_position(t.v[1], M.v[0]) && same_position(t.v[3], M.v[2]) &&
                       t.v[1].colour == M.v[0].colour;
            },
            &T);
        bool has_bottom = take_last(
            bottom,
            [&](const Cell& b) {
                return same_model(b, M) && same_position(b.v[0], M.v[1]) && same_position(b.v[2], M.v[3]) &&
                       b.v[0].colour == M.v[1].colour;
            },
            &B);
        if (has_top) {
            M.v[0] = T.v[0];
            M.v[2] = T.v[2];
        }
        if (has_bottom) {
            M.v[1] = B.v[1];
            M.v[3] = B.v[3];
        }
    }
}

// The plane's material equal to a fresh one of this texture, added when none is.
int find_material(Plane& plane, const char* texture) {
    Material m;
    m.texture_mode = 0x20010;
    if (Texture* t = texture_array.get_texture(texture, 1)) {
        m.set_texture(0, t);
        texture_array.release_texture(t);
    }
    int found = -1;
    for (int i = plane.get_material_count() - 1; i >= 0; --i)
        if (plane.get_material(i)->equals(m)) {
            found = i;
            break;
        }
    if (found < 0) {
        found = plane.add_materials(1);
        plane.get_material(found)->copy(m);
    }
    m.release_textures();
    return found;
}

}  // namespace

void BuildingMeshFace::get_normal(Vector3* out) const {
    Vector3 a, b;
    vec3_subtract(&a, &vertex[1], &vertex[0]);
    vec3_subtract(&b, &vertex[2], &vertex[0]);
    cross_product(*out, a, b);
    vector_normalize(*out);
}

void BuildingMeshFace::get_bounds(BoundBox* out) const {
    out->set_point(&vertex[0]);
    for (int c = 1; c < 4; ++c) out->add_point(&vertex[c]);
}

void BuildingMeshFace::cycle_style() {
    if (kind == 1 && style >= 1 && style <= 3)
        style = uint8_t(style % 3 + 1);
    else if (kind == 2 && (style == 1 || style == 3))
        style = uint8_t(4 - style);
}

void BuildingMesh::build(Plane& plane) const {
    CellList general, top, middle, bottom;
    int64_t cells = 0;
    for (int n = faces.size(); n >= 1; --n)
        if (const BuildingMeshFace* f = get_face(int16_t(n))) cells += cell_count(*f);
    // A mesh beyond 16-bit vertex numbers builds nothing, like a face without a band.
    if (cells > max_cells) return;
    for (int n = faces.size(); n >= 1; --n) {
        const BuildingMeshFace* f = get_face(int16_t(n));
        if (f && !cut_face(*f, general, top, middle, bottom)) return;
    }
    merge_stacks(top, middle, bottom);
    for (CellList* list : {&top, &middle, &bottom})
        for (size_t i = list->size(); i-- > 0;) general.push_back((*list)[i]);

    const int count = int(general.size());
    if (count > 0) {
        int v = plane.add_vertices(4 * count);
        int t = plane.add_triangles(2 * count);
        int stride = 0;
        // Cells of one name get one material: looked up once per name.
        std::vector<std::pair<const char*, int>> known;
        for (int i = count - 1; i >= 0; --i) {
            const Cell& cell = general[size_t(i)];
            int material = -1;
            for (const auto& [name, index] : known)
                if (std::strcmp(name, cell.texture) == 0) material = index;
            if (material < 0) {
                material = find_material(plane, cell.texture);
                known.emplace_back(cell.texture, material);
            }
            auto* bytes = static_cast<uint8_t*>(plane.get_vertices(&stride));
            for (int k = 0; k < 4; ++k)
                std::memcpy(bytes + int64_t(v + k) * stride, &cell.v[k], sizeof(CellVertex));
            plane.set_triangle(t, material, v, v + 1, v + 2);
            plane.set_triangle(t + 1, material, v + 2, v + 1, v + 3);
            v += 4;
            t += 2;
        }
    }
    plane.set_changed(Plane::all_changed);
    plane.sort_triangles_by_material(true);
}

void BuildingMesh::get_bounds(BoundBox* box) const {
    bool first = true;
    for (int n = faces.size(); n >= 1; --n) {
        const BuildingMeshFace* f = get_face(int16_t(n));
        if (!f) continue;
        BoundBox b;
        f->get_bounds(&b);
        if (first)
            *box = b;
        else
            box->merge(&b);
        first = false;
    }
}

void BuildingMesh::set_selected(uint8_t flag) {
    for (int n = faces.size(); n >= 1; --n)
        if (BuildingMeshFace* f = get_face(int16_t(n))) f->selected = flag;
}

void BuildingMesh::toggle_selected() {
    for (int n = faces.size(); n >= 1; --n)
        if (BuildingMeshFace* f = get_face(int16_t(n))) f->selected ^= 1;
}

int BuildingMesh::split_face(int16_t n, const Vector3& p) {
    BuildingMeshFace* face = get_face(n);
    if (!face || face->columns <= 1) return 0;
    const BuildingMeshFace F = *face;
    const int c = F.columns;
    const float dx = F.vertex[3].x - F.vertex[0].x, dy = F.vertex[3].y - F.vertex[0].y;
    float at = std::fabs(dy) < std::fabs(dx) ? float(c) * (p.x - F.vertex[0].x) / dx
                                             : float(c) * (p.y - F.vertex[0].y) / dy;
    int i = std::isfinite(at) ? int(std::fmax(std::fmin(at, float(c - 1)), 0.0f)) : 0;
    // The ground point k columns along, at the height of corner `corner`.
    auto P = [&](int k, int corner) {
        return Vector3{F.vertex[0].x + float(k) * dx / float(c), F.vertex[0].y + float(k) * dy / float(c),
                       F.vertex[corner].z};
    };
    auto add = [&](Vector3 c0, Vector3 c1, Vector3 c2, Vector3 c3, int columns, bool single) {
        const Vector3 corners[4] = {c0, c1, c2, c3};
        BuildingMeshFace* f =
            add_face(corners, F.kind, F.style, int16_t(columns), F.rows, F.texture, F.variant, F.selected);
        if (single) f->cycle_style();
    };
    const Vector3* v = F.vertex;
    if (i == 0) {
        add(v[0], v[1], P(1, 2), P(1, 3), 1, true);
        add(P(1, 0), P(1, 1), v[2], v[3], c - 1, false);
    } else if (i == c - 1) {
        add(v[0], v[1], P(i, 2), P(i, 3), c - 1, false);
        add(P(i, 0), P(i, 1), v[2], v[3], 1, true);
    } else {
        add(v[0], v[1], P(i, 2), P(i, 3), i, false);
        add(P(i, 0), P(i, 1), P(i + 1, 2), P(i + 1, 3), 1, true);
        add(P(i + 1, 0), P(i + 1, 1), v[2], v[3], c - i - 1, false);
    }
    remove_face(n);
    return 1;
}
