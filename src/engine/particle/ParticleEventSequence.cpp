#include "engine/particle/ParticleEventSequence.h"

#include <cmath>

#include "core/values/Misc.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"

namespace {

int compare_event_times(const void* a, const void* b) {
    const ParticleEvent* x = *static_cast<ParticleEvent* const*>(a);
    const ParticleEvent* y = *static_cast<ParticleEvent* const*>(b);
    return x->time < y->time ? -1 : x->time > y->time ? 1 : 0;
}

// A plane's vertex indices are 16-bit.
constexpr int plane_vertex_limit = 65536;

}  // namespace

void ParticleEventSequence::init() {
    if (created) return;
    particles = new ParticleList;
    events = new DynArray(sizeof(ParticleEvent*), 30);
    created = 1;
}

void ParticleEventSequence::deinit() {
    if (!created) return;
    for (int n = events->size(); n >= 1; --n) delete get_event(n);
    delete events;
    events = nullptr;
    delete particles;
    particles = nullptr;
    created = 0;
}

void ParticleEventSequence::set_most_particles(int32_t n) {
    most_particles = n < max_particles ? n : max_particles;
}

void ParticleEventSequence::kill_all_particles() {
    if (particles) particles->clear();
}

ParticleEvent* ParticleEventSequence::get_event(int n) const {
    return events ? static_cast<ParticleEvent*>(events->get_ptr(n)) : nullptr;
}

bool ParticleEventSequence::add_event(ParticleEvent* e) {
    if (!events || events->size() >= max_events) return false;
    events->add(&e);
    return true;
}

void ParticleEventSequence::resolve_event_times() {
    for (int n = get_event_count(); n >= 1; --n) {
        ParticleEvent* e = get_event(n);
        e->time = draw_float(e->time_range);
    }
}

void ParticleEventSequence::sort_events() {
    if (events) events->sort(compare_event_times);
}

void ParticleEventSequence::link_fades() {
    const int count = get_event_count();
    for (int i = 1; i <= count; ++i) {
        ParticleEvent* e = get_event(i);
        e->next_fade = 0;
        for (int j = i + 1; j <= count; ++j) {
            ParticleEvent* later = get_event(j);
            if (later->kind == e->kind && later->fade) {
                e->next_fade = int16_t(j);
                break;
            }
        }
    }
}

void ParticleEventSequence::update_particles(float dt, const Vector3& at) {
    if (!(dt > 0) || !created) return;
    for (int n = particles->size(); n >= 1; --n) {
        Particle* p = particles->get(n);
        if (!p) continue;
        if (!p->update(dt)) {
            particles->remove(n);
            continue;
        }
        Vector3 g = draw_vector(gravity);
        p->velocity.x += g.x * dt;
        p->velocity.y += g.y * dt;
        p->velocity.z += g.z * dt;
        apply_events(p);
    }
    float amount = draw_float(emit_rate) * dt;
    // Scripts may give any rate: no more than the limit is ever emitted.
    if (!(amount > -1e9f)) amount = 0;
    if (amount > 1e9f) amount = 1e9f;
    int n = int(amount);
    emission_remainder += amount - float(n);
    if (emission_remainder > 1) {
        int whole = int(emission_remainder);
        n += whole;
        emission_remainder -= float(whole);
    }
    for (int i = 0; i < n; ++i) {
        if (particles->get_live_count() >= most_particles) break;
        spawn_particle(at);
    }
}

void ParticleEventSequence::spawn_particle(const Vector3& at) {
    if (!created) return;
    Particle p;
    p.lifetime = draw_float(lifetime);
    Vector3 r = draw_vector(emit_radius);
    p.position = Vector3{at.x + r.x + offset.x, at.y + r.y + offset.y, at.z + r.z + offset.z};
    p.velocity = draw_vector(spawn_dir);
    const int count = get_event_count();
    int i = 1;
    for (; i <= count; ++i) {
        ParticleEvent* e = get_event(i);
        if (e->time != 0) break;
        e->apply(&p);
    }
    p.next_event = int16_t(i);
    particles->add(p);
}

void ParticleEventSequence::apply_events(Particle* p) {
    const int count = get_event_count();
    // The index is read as unsigned: count + 1 may be 32768.
    int i = uint16_t(p->next_event);
    if (i < 1) i = 1;
    // Timers that set each other's clocks back could loop for ever; a
    // schedule that runs once more after a timer applies each event at
    // most a few times.
    int budget = 4 * count + 4;
    while (i <= count && budget-- > 0) {
        ParticleEvent* e = get_event(i);
        if (e->time > p->event_clock) break;
        float clock = p->event_clock;
        e->apply(p);
        if (p->event_clock != clock) {
            int j = 1;
            while (j <= count && get_event(j)->time < p->event_clock) ++j;
            i = j <= count ? j : i + 1;
        } else {
            ++i;
        }
    }
    p->next_event = int16_t(uint16_t(i));
}

void ParticleEventSequence::append_particles_to_plane(Plane* plane, View3D* view) {
    if (!created || !plane || get_live_count() == 0) return;
    Texture* tex = texture_array.get_texture(texture, Texture::kind_2d);
    int m = plane->add_materials(1);
    if (Material* mat = plane->get_material(m)) {
        mat->set_texture(0, tex);
        mat->render_mode = render_mode;
        mat->texture_mode = stage_mode | color_op | alpha_op;
        mat->pass = pass;
    }
    Vector3 right{1, 0, 0}, up{0, 1, 0};
    if (view) {
        if (TransformNode* camera = view->get_camera_node()) {
            const Matrix* w = camera->get_world_matrix();
            matrix_get_x_axis(&right, w);
            matrix_get_y_axis(&up, w);
        }
    }
    for (int n = particles->size(); n >= 1; --n) {
        const Particle* p = particles->get(n);
        if (!p) continue;
        // Several sequences share the plane: stop before the indices wrap.
        if (plane->get_vertex_count() + 4 > plane_vertex_limit) break;
        int v = plane->add_vertices(4);
        auto* q = static_cast<Vertex24*>(plane->get_vertices()) + v;
        const float h = p->size / 2;
        const Vector3& c = p->position;
        const uint32_t colour = uint32_t(p->color.blue) | uint32_t(p->color.green) << 8 |
                                uint32_t(p->color.red) << 16 | uint32_t(p->color.alpha) << 24;
        const float sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, -1, 1};
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int k = 0; k < 4; ++k) {
            q[k].position = Vector3{c.x + (sx[k] * right.x + sy[k] * up.x) * h,
                                    c.y + (sx[k] * right.y + sy[k] * up.y) * h,
                                    c.z + (sx[k] * right.z + sy[k] * up.z) * h};
            q[k].colour = colour;
            q[k].uv[0] = uv[k][0];
            q[k].uv[1] = uv[k][1];
        }
        int t = plane->add_triangles(2);
        plane->set_triangle(t, m, v, v + 1, v + 2);
        plane->set_triangle(t + 1, m, v + 2, v + 1, v + 3);
    }
    plane->set_changed(Plane::all_changed);
    plane->sort_triangles_by_material(true);
    if (tex) texture_array.release_texture(tex);
}
