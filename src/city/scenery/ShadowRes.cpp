#include "city/scenery/ShadowRes.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"

ShadowRes shadow_res;

namespace {

bool same_name(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (Misc::upper_char(*a) != Misc::upper_char(*b)) return false;
        if (!*a) return true;
    }
}

// Blue, green, red, alpha in memory.
uint32_t device_order(Color c, uint8_t alpha) {
    return uint32_t(c.blue) | uint32_t(c.green) << 8 | uint32_t(c.red) << 16 | uint32_t(alpha) << 24;
}

}  // namespace

uint8_t shadow_kind_of(const char* name) {
    const size_t n = std::strlen(name);
    if (n == 0) return 3;
    const char last = name[n - 1];
    if (last == 'r' || last == 'R') return 1;
    if (last == 'c' || last == 'C') return 2;
    return 3;
}

void ShadowInfo::get_tex_coords(int tex_width, int tex_height, float out[4]) const {
    const int16_t w = int16_t(tex_width), h = int16_t(tex_height);
    out[0] = w != 0 ? float(left) / float(w) : 0.0f;
    out[2] = w != 0 ? float(right) / float(w) : 1.0f;
    out[1] = h != 0 ? float(top) / float(h) : 0.0f;
    out[3] = h != 0 ? float(bottom) / float(h) : 1.0f;
}

void ShadowRes::load() {
    records.load_from_set(table_name, row_chars, [](const TableRow& row, ShadowInfo& s, int32_t n) {
        s.id = int16_t(n);
        row.text(s.name, 0, 8);
        row.text(s.text, 8, 32);
        s.left = int16_t(row.integer(40, 4));
        s.top = int16_t(row.integer(44, 4));
        s.right = int16_t(row.integer(48, 4));
        s.bottom = int16_t(row.integer(52, 4));
        s.spare = int16_t(row.integer(56, 1));
        s.aspect_w = int16_t(row.integer(57, 4));
        s.aspect_h = int16_t(row.integer(61, 4));
        s.kind = shadow_kind_of(s.name);
    });
    if (records.count() > INT16_MAX) {
        records.free();
        err.run("Error Loading %s: too many records.", table_name);
    }
}

int ShadowRes::find_shadow(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (same_name(get(n)->name, name)) return n;
    return 0;
}

int ShadowRes::find_nearest(float width, float depth, int kind) const {
    const float ratio = width / depth;
    float best = 9999.0f;
    int found = 0;
    for (int32_t n = count(); n >= 1; --n) {
        const ShadowInfo* s = get(n);
        if (s->kind != kind || s->aspect_h == 0) continue;
        const float r = float(s->aspect_w) / float(s->aspect_h);
        if (r == ratio) return n;
        const float off = std::fabs(r - ratio);
        if (off < best) {
            best = off;
            found = n;
        }
    }
    return found;
}

void ShadowRes::read_parameters() {
    max_dist = game_play_res.get_float("SHADOW", "maxDist");
    min_dist = game_play_res.get_float("SHADOW", "minDist");
    min_alpha = uint8_t(game_play_res.get_int("SHADOW", "minAlpha"));
    parameters_read = 1;
}

int ShadowRes::faded_alpha(float distance, uint8_t full) {
    if (!parameters_read) read_parameters();
    uint8_t alpha;
    if (max_dist > min_dist) {
        const float d = float(Misc::clamp_double(distance, min_dist, max_dist));
        alpha = uint8_t(int32_t(float(full) * (max_dist - d) / (max_dist - min_dist)));
    } else {
        // No fading range: full alpha up to minDist, none beyond.
        alpha = distance <= min_dist ? full : 0;
    }
    return alpha < min_alpha ? -1 : alpha;
}

void ShadowRes::draw_shadow(Scene* scene, float distance, int record, Vector3& a, Vector3& b, Color colour,
                            uint32_t stage_mode) {
    const int alpha = faded_alpha(distance, colour.alpha);
    if (alpha < 0) return;

    Plane* plane = scene->get_temp_plane2();
    if (!plane) {
        plane = new (std::nothrow) Plane(4, 0);
        if (!plane) err.mem();
        plane->create(0, 0, 0, 1);
        scene->set_temp_plane2(plane);
    }
    // Indices are 16-bit: a full plane takes no more sprites this frame.
    if (plane->get_vertex_count() + 4 > Plane::no_index) return;

    int m = plane->get_material_count() - 1;
    if (m < 0) {
        m = plane->add_materials(1);
        Material* mat = plane->get_material(m);
        Texture* tex = texture_array.get_texture("Shadow", Texture::kind_2d);
        mat->set_texture(0, tex);
        if (tex) texture_array.release_texture(tex);
        mat->pass = shadow_transparency;
        mat->render_mode = shadow_blend_mode;
        mat->texture_mode = int32_t(stage_mode);
    }

    float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const Texture* tex = plane->get_material(m)->textures[0];
    if (tex && tex->is_ready() && record >= 1 && record <= count())
        get(record)->get_tex_coords(tex->width, tex->height, uv);

    if (b.x > a.x) std::swap(a.x, b.x);
    if (b.y > a.y) std::swap(a.y, b.y);
    const float z = a.z;
    const uint32_t c = device_order(colour, uint8_t(alpha));
    const Vertex24 quad[4] = {
        {{a.x, a.y, z}, c, {uv[0], uv[1]}},
        {{b.x, a.y, z}, c, {uv[0], uv[3]}},
        {{a.x, b.y, z}, c, {uv[2], uv[1]}},
        {{b.x, b.y, z}, c, {uv[2], uv[3]}},
    };
    const int first = plane->add_vertices(4);
    auto* v = static_cast<Vertex24*>(plane->get_vertices());
    for (int i = 0; i < 4; ++i) v[first + i] = quad[i];
    const int t = plane->add_triangles(2);
    plane->set_triangle(t, m, first, first + 1, first + 2);
    plane->set_triangle(t + 1, m, first + 2, first + 1, first + 3);
    plane->set_changed(Plane::all_changed);
    plane->sort_triangles_by_material(true);
}
