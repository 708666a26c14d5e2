// A sector's stencil shadows: the receiver stamps the stencil buffer, the
// actors' shadow volumes count into it (front faces up, back faces down) and
// a screen quad darkens what stays stamped above the receiver's value.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

namespace {

gfx::Device* device() {
    return device_manager.get_device();
}

void state(gfx::RenderState s, uint32_t v) {
    if (gfx::Device* d = device()) d->set_render_state(s, v);
}

float colour_length_sq(const Light& l) {
    float r = l.settings.colour.red, g = l.settings.colour.green, b = l.settings.colour.blue;
    return r * r + g * g + b * b;
}

bool is_identity(const Matrix& m) {
    Matrix id;
    matrix_identity(&id);
    return std::memcmp(&m, &id, sizeof m) == 0;
}

struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 28);

}  // namespace

int SceneSector::stencil_depth(View3D* view) const {
    if (!scene || !scene->has_shadows() || !view) return 0;
    gfx::Format f = view->get_depth_format();
    return f == gfx::FMT_D24S8 ? 8 : f == gfx::FMT_D24X4S4 ? 4 : 0;
}

int SceneSector::shadow_alpha(float m, float D, float A) {
    if (D <= 0) return 0;
    return int(m * 255.0f / D * (1.0f - A / (A + D)) + 0.5f);
}

void SceneSector::render_shadow_receiver(Plane* m, View3D* view, int pass) {
    if (!m || !m->has_pass(pass)) return;
    int depth = stencil_depth(view);
    bool stamp = depth > 0 && first_actor;
    if (stamp) {
        state(gfx::RS_STENCILENABLE, 1);
        if (gfx::Device* d = device()) d->clear(0, nullptr, gfx::CLEAR_STENCIL, 0, 1.0f, 0);
        state(gfx::RS_STENCILFUNC, gfx::CMP_ALWAYS);
        state(gfx::RS_STENCILPASS, gfx::STENCILOP_REPLACE);
        state(gfx::RS_STENCILZFAIL, gfx::STENCILOP_KEEP);
        state(gfx::RS_STENCILFAIL, gfx::STENCILOP_KEEP);
        state(gfx::RS_STENCILREF, 1u << (depth - 1));
        state(gfx::RS_STENCILMASK, 0xFFFFFFFFu);
        state(gfx::RS_STENCILWRITEMASK, 0xFFFFFFFFu);
    }
    m->render(view, pass);
    if (stamp) {
        render_shadows(view, scene->light_array(), scene->get_light_count(), depth);
        state(gfx::RS_STENCILENABLE, 0);
    }
}

void SceneSector::sum_light_colours(Light* const* list, int count, float* D, float* A) {
    *D = *A = 0;
    for (int i = 0; i < count; ++i)
        (list[i]->get_kind() == Light::AMBIENT ? *A : *D) += colour_length_sq(*list[i]);
}

void SceneSector::darken_stencilled(View3D* view, int alpha, int depth) {
    float x1 = float(view->x1), y1 = float(view->y1);
    float x2 = x1 + float(view->width), y2 = y1 + float(view->height);
    uint32_t colour = uint32_t(alpha & 0xFF) << 24;
    // Anticlockwise on the screen: the volumes leave clockwise faces culled.
    ScreenVertex quad[6] = {{x1, y1, 0, 1, colour, 0, 0}, {x1, y2, 0, 1, colour, 0, 0},
                            {x2, y1, 0, 1, colour, 0, 0}, {x2, y1, 0, 1, colour, 0, 0},
                            {x1, y2, 0, 1, colour, 0, 0}, {x2, y2, 0, 1, colour, 0, 0}};
    device_manager.set_render_mode(13);
    device_manager.set_texture_mode(0x20011);
    uint32_t start = device_manager.write_vertices_0(quad, 6);
    device_manager.flush_state_cache();
    state(gfx::RS_STENCILREF, 1u << (depth - 1));
    state(gfx::RS_STENCILFUNC, gfx::CMP_LESS);
    state(gfx::RS_FOGENABLE, 0);
    device_manager.draw_primitive(gfx::PT_TRIANGLELIST, start, 2);
}

void SceneSector::render_shadows(View3D* view, Light* const* given, int count, int depth) {
    std::vector<Light*> taken;
    for (int i = 0; i < count; ++i)
        if (given[i] && given[i]->is_active()) taken.push_back(given[i]);
    const size_t own_from = taken.size();
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active()) taken.push_back(lights[i]);
    float D, A;
    sum_light_colours(taken.data(), int(taken.size()), &D, &A);
    for (size_t k = 0; k < taken.size(); ++k) {
        Light* l = taken[k];
        bool casts = k >= own_from || l->casts_shadows();
        if (!casts || l->get_kind() == Light::AMBIENT) continue;
        state(gfx::RS_STENCILFUNC, gfx::CMP_ALWAYS);
        int volumes = 0;
        if (draw_shadow_volumes(view, l, &volumes)) {
            darken_stencilled(view, shadow_alpha(colour_length_sq(*l), D, A), depth);
        } else {
            state(gfx::RS_CULLMODE, gfx::CULL_CW);
            state(gfx::RS_ZBIAS, 0);
        }
    }
}

void Scene::render_shadows_stencil(View3D* view, SceneSector* const* list, int count, int depth) {
    if (!view || depth <= 0) return;
    std::vector<Light*> taken;
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active()) taken.push_back(lights[i]);
    float D, A;
    SceneSector::sum_light_colours(taken.data(), int(taken.size()), &D, &A);
    for (Light* l : taken) {
        if (!l->casts_shadows() || l->get_kind() == Light::AMBIENT) continue;
        state(gfx::RS_STENCILFUNC, gfx::CMP_ALWAYS);
        bool drawn = false;
        for (int i = 0; i < count; ++i) {
            int volumes = 0;
            if (list[i] && list[i]->draw_shadow_volumes(view, l, &volumes)) drawn = true;
        }
        if (drawn) {
            SceneSector::darken_stencilled(view, SceneSector::shadow_alpha(colour_length_sq(*l), D, A),
                                           depth);
        } else {
            state(gfx::RS_CULLMODE, gfx::CULL_CW);
            state(gfx::RS_ZBIAS, 0);
        }
    }
}

bool SceneSector::draw_shadow_volumes(View3D* view, Light* light, int* volume_count) {
    if (volume_count) *volume_count = 0;
    if (!light || light->get_kind() == Light::AMBIENT) return false;
    RenderOrder order;
    order.use_pools();
    Material material;
    material.render_mode = 12;
    material.texture_mode = 1;
    material.pass = 2;
    order.begin_frame();
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active()) lights[i]->render_order_hint = order.add_light(0, *lights[i]);
    int set = order.add_light_set(0, this);
    order.select_bucket(0);
    RenderOrder::Key* key = order.get_key();
    key->light_set = set;
    key->vertex_kind = 1;
    key->state_flags = 0;
    key->material = order.add_material(0, material);
    key->primitive_code = 4;
    order.set_key(false);

    bool added = false;
    int inside_count = 0;
    for (Actor* a = first_actor; a; a = a->get_next_in_sector()) {
        Plane* m = a->get_mesh();
        if (!a->is_ready() || !m->textures_ready()) continue;
        Sphere s;
        a->get_bounding_sphere(&s, true);
        if (view->test_sphere_margin(s, 3 * s.radius) == 0) continue;
        uint8_t* vertices;
        uint16_t* indices;
        int vertex_count = 0, triangles = 0;
        uint8_t inside = 0;
        Matrix transform;
        m->build_shadow_volume(view, *light, &vertices, &vertex_count, &indices, &triangles, &inside,
                               &transform);
        if (!vertices || triangles <= 0) continue;
        add_shadow_geometry(&order, is_identity(transform) ? nullptr : &transform, vertices, indices,
                            vertex_count, triangles * 3);
        added = true;
        if (inside) ++inside_count;
    }
    if (volume_count) *volume_count = inside_count;
    if (!added) return false;
    order.end_frame();
    state(gfx::RS_ZBIAS, 1);
    state(gfx::RS_CULLMODE, gfx::CULL_CW);
    state(gfx::RS_STENCILPASS, gfx::STENCILOP_INCRSAT);
    order.render(scene, view, 2);
    state(gfx::RS_CULLMODE, gfx::CULL_CCW);
    state(gfx::RS_STENCILPASS, gfx::STENCILOP_DECRSAT);
    order.render(scene, view, 2);
    state(gfx::RS_CULLMODE, gfx::CULL_CW);
    state(gfx::RS_ZBIAS, 0);
    return true;
}

void SceneSector::add_shadow_geometry(RenderOrder* order, const Matrix* transform, const uint8_t* vertices,
                                      const uint16_t* indices, int vertex_count, int index_count) {
    if (!order || !vertices || !indices || vertex_count <= 0 || index_count <= 0) return;
    index_count -= index_count % 3;
    if (vertex_count <= max_run_vertices && index_count <= max_run_indices) {
        order->add_indexed(vertices, vertex_count, 0, vertex_count, indices, 0, index_count, index_count / 3,
                           transform);
        return;
    }
    if (vertex_count <= max_run_vertices) {
        const int run = 32766 - 32766 % 3;
        for (int at = 0; at < index_count; at += run) {
            int end = std::min(index_count, at + run);
            order->add_indexed(vertices, vertex_count, 0, vertex_count, indices, at, end, (end - at) / 3,
                               transform);
        }
        return;
    }
    // Runs of whole triangles whose vertex range stays below 16384.
    int at = 0;
    while (at < index_count) {
        int lo = 0xFFFF, hi = -1, end = at;
        while (end < index_count) {
            int tlo = std::min({int(indices[end]), int(indices[end + 1]), int(indices[end + 2]), lo});
            int thi = std::max({int(indices[end]), int(indices[end + 1]), int(indices[end + 2]), hi});
            if (thi - tlo >= 0x4000 || end - at + 3 > max_run_indices) break;
            lo = tlo, hi = thi, end += 3;
        }
        if (end == at) {  // one triangle spanning more than the range: left out
            at += 3;
            continue;
        }
        order->add_indexed(vertices, vertex_count, lo, hi + 1, indices, at, end, (end - at) / 3, transform);
        at = end;
    }
}
