// Baked lights: summed into a mesh's vertex colours once, never switched on
// on the device.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"

namespace {

// Byte offset of the colour in a vertex of the kind; -1 for none.
int colour_offset(int kind) {
    switch (kind) {
        case 1:
        case 2:
        case 5:
            return 24;
        case 4:
            return 12;
        default:
            return -1;
    }
}

Vector3 light_position(const Light& l) {
    if (TransformNode* n = l.get_node()) {
        Vector3 p;
        matrix_get_translation(&p, n->get_world_matrix());
        return p;
    }
    return l.settings.position;
}

Vector3 light_direction(const Light& l) {
    Vector3 d;
    if (TransformNode* n = l.get_node()) {
        matrix_get_z_axis(&d, n->get_world_matrix());
    } else {
        Matrix o;
        matrix_orientation(&o, l.settings.angle1, l.settings.angle2, 0, l.settings.distance);
        matrix_get_z_axis(&d, &o);
    }
    return d;
}

}  // namespace

void SceneSector::bake_lights(Plane* m, uint32_t base) {
    if (!m) return;
    const int kind = m->get_vertex_kind();
    const int offset = colour_offset(kind);
    int stride = 0;
    uint8_t* vertices = static_cast<uint8_t*>(m->get_vertices(&stride));
    if (offset < 0 || !vertices) return;
    const bool normals = kind == 1 || kind == 2 || kind == 5;
    const int base_r = int(base & 0xFF), base_g = int(base >> 8 & 0xFF), base_b = int(base >> 16 & 0xFF);

    std::vector<Light*> taken;
    for (int i = 0; i < light_count; ++i) {
        Light* l = lights[i];
        if (!l->settings.enabled || !l->is_baked()) continue;
        l->update();
        if (l->get_kind() == Light::POINT && m->render_category == Plane::actor_mesh && m->get_actor()) {
            Sphere s;
            m->get_actor()->get_bounding_sphere(&s, false);
            Vector3 d, lp = light_position(*l);
            vec3_subtract(&d, &s.centre, &lp);
            if (vec3_length(&d) > s.radius + l->settings.range) continue;
        }
        taken.push_back(l);
    }

    auto write = [&](uint8_t* v, int r, int g, int b) {
        uint32_t c;
        std::memcpy(&c, v + offset, 4);
        c = (c & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        std::memcpy(v + offset, &c, 4);
    };
    const int n = m->get_vertex_count();
    if (taken.empty()) {
        for (int i = 0; i < n; ++i) write(vertices + size_t(i) * size_t(stride), base_r, base_g, base_b);
        m->set_changed(4);
        return;
    }

    const TransformNode* frame = m->get_root_frame();
    const bool through_frame = frame && !m->is_baked();
    Matrix world;
    matrix_identity(&world);
    if (through_frame) world = *m->get_root_frame()->get_world_matrix();
    for (int i = 0; i < n; ++i) {
        uint8_t* v = vertices + size_t(i) * size_t(stride);
        Vector3 p, nrm{0, 0, 0};
        std::memcpy(&p, v, 12);
        if (normals) std::memcpy(&nrm, v + 12, 12);
        if (through_frame) {
            Vector3 q{p.x * world._11 + p.y * world._21 + p.z * world._31 + world._41,
                      p.x * world._12 + p.y * world._22 + p.z * world._32 + world._42,
                      p.x * world._13 + p.y * world._23 + p.z * world._33 + world._43};
            Vector3 r{nrm.x * world._11 + nrm.y * world._21 + nrm.z * world._31,
                      nrm.x * world._12 + nrm.y * world._22 + nrm.z * world._32,
                      nrm.x * world._13 + nrm.y * world._23 + nrm.z * world._33};
            p = q;
            nrm = r;
        }
        float r = float(base_r), g = float(base_g), b = float(base_b);
        for (Light* l : taken) {
            float f = 0;
            const Light::Settings& s = l->settings;
            if (l->get_kind() == Light::AMBIENT) {
                f = s.intensity;
            } else if (l->get_kind() == Light::DIRECTIONAL && normals) {
                Vector3 d = light_direction(*l);
                f = vec3_dot(&nrm, &d) * s.intensity;
            } else if (l->get_kind() == Light::POINT && normals) {
                Vector3 lp = light_position(*l), to;
                vec3_subtract(&to, &lp, &p);
                float distance = vec3_length(&to);
                if (distance < s.range && distance > 0) {
                    vec3_scale_by(&to, 1.0f / distance);
                    f = vec3_dot(&nrm, &to) * (1.0f - distance / s.range) * s.intensity;
                }
            }
            if (f <= 0) continue;
            r = std::min(255.0f, r + f * float(s.colour.red));
            g = std::min(255.0f, g + f * float(s.colour.green));
            b = std::min(255.0f, b + f * float(s.colour.blue));
        }
        write(v, int(r), int(g), int(b));
    }
    m->set_changed(4);
}
