#include "engine/scene/SceneSector.h"

#include <algorithm>
#include <vector>

#include "core/values/Cpu.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/device/VertexShaderBuilder.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/scene/PointerList.h"
#include "engine/scene/Portal.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"

using namespace scene_lists;

namespace {
SceneSector::ClockSource clock_source = cpu_clock_mhz;
int cached_walker_limit = -1;
// The walkers of one collect call, shared by all sectors.
std::vector<Actor*> set_aside;
}  // namespace

SceneSector::WalkerHeadHook SceneSector::walker_head_hook = nullptr;

int SceneSector::walker_limit() {
    if (cached_walker_limit < 0) {
        int32_t mhz = clock_source ? clock_source() : 0;
        cached_walker_limit = std::max(5, int(int64_t(mhz) * 20 / 1000));
    }
    return cached_walker_limit;
}

void SceneSector::set_clock_source(ClockSource source) {
    clock_source = source;
    cached_walker_limit = -1;
}

void SceneSector::init(const BoundBox& b) {
    deinit();
    box = b;
    light_group = 0;
    visible = 1;
}

void SceneSector::deinit() {
    remove_all_actors();
    remove_all_lights();
    release(lights, light_count, light_capacity);
    while (portal_count > 0) remove_portal(portals[portal_count - 1]);
    release(portals, portal_count, portal_capacity);
    delete mesh;
    mesh = nullptr;
    clip_plane_count = 0;
}

void SceneSector::set_plane(Plane* m) {
    if (m == mesh) return;
    delete mesh;
    mesh = m;
}

// ---- actors ---------------------------------------------------------------------

void SceneSector::unlink(Actor* a) {
    SceneSector* s = a->sector;
    if (!s) return;
    if (a->prev_in_sector)
        a->prev_in_sector->next_in_sector = a->next_in_sector;
    else if (s->first_actor == a)
        s->first_actor = a->next_in_sector;
    if (a->next_in_sector)
        a->next_in_sector->prev_in_sector = a->prev_in_sector;
    else if (s->last_actor == a)
        s->last_actor = a->prev_in_sector;
    a->next_in_sector = a->prev_in_sector = nullptr;
}

void SceneSector::add_actor(Actor* a) {
    if (!a) return;
    if (a->sector != this) {
        unlink(a);
        a->prev_in_sector = last_actor;
        a->next_in_sector = nullptr;
        if (last_actor)
            last_actor->next_in_sector = a;
        else
            first_actor = a;
        last_actor = a;
    }
    a->set_sector(this);
}

void SceneSector::remove_actor(Actor* a) {
    if (!a) return;
    unlink(a);
    a->set_sector(nullptr);
}

void SceneSector::remove_all_actors() {
    Actor* a = first_actor;
    while (a) {
        Actor* next = a->next_in_sector;
        a->next_in_sector = a->prev_in_sector = nullptr;
        a->set_sector(nullptr);
        a = next;
    }
    first_actor = last_actor = nullptr;
}

// ---- lights and portals -----------------------------------------------------------

Light* SceneSector::add_light() {
    reserve_one(lights, light_count, light_capacity, 8);
    Light* l = new Light;
    lights[light_count++] = l;
    return l;
}

void SceneSector::remove_light(Light* l) {
    int i = find(lights, light_count, l);
    if (i < 0) return;
    delete l;
    remove_at(lights, light_count, i);
}

void SceneSector::remove_all_lights() {
    while (light_count > 0) delete lights[--light_count];
}

int SceneSector::add_portal(Portal* p) {
    reserve_one(portals, portal_count, portal_capacity, 8);
    portals[portal_count++] = p;
    return portal_count;
}

void SceneSector::remove_portal(Portal* p) {
    int i = find(portals, portal_count, p);
    if (i < 0) return;
    remove_at(portals, portal_count, i);
    // The other side forgets it too, so that nothing points at a deleted portal.
    SceneSector* other = p->other_side(this);
    if (other) {
        int k = find(other->portals, other->portal_count, p);
        if (k >= 0) remove_at(other->portals, other->portal_count, k);
    }
    delete p;
}

// ---- drawing ------------------------------------------------------------------------

void SceneSector::enable_lights() {
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active()) lights[i]->enable();
}

void SceneSector::disable_lights() {
    for (int i = light_count - 1; i >= 0; --i)
        if (lights[i]->is_active()) lights[i]->disable();
}

int SceneSector::gather_sorted(View3D* view, Actor*** out) {
    int n = 0;
    for (Actor* a = first_actor; a; a = a->next_in_sector) ++n;
    Actor** list = scene ? scene->sort_scratch(n) : nullptr;
    *out = list;
    if (!list) return 0;
    int k = 0;
    for (Actor* a = first_actor; a; a = a->next_in_sector)
        if (a->update_visibility(view)) list[k++] = a;
    std::stable_sort(list, list + k, [](const Actor* x, const Actor* y) {
        return x->get_view_distance() > y->get_view_distance();
    });
    return k;
}

void SceneSector::select_dot3_light(View3D* view) {
    const Matrix* m = view ? view->get_camera_matrix() : nullptr;
    if (!scene || !m) return;
    Vector3 forward{m->_31, m->_32, m->_33};
    bool taken = false;
    int slot = -1;
    for (int i = 0; i < light_count; ++i) {
        const Light& l = *lights[i];
        if (l.get_kind() != Light::DIRECTIONAL || !l.is_active()) continue;
        if (scene->offer_dot3_light(l, vec3_dot(&l.get_record().direction, &forward))) {
            taken = true;
            slot = l.get_slot();
        }
    }
    if (!taken) return;
    if (VertexShaderBuilder* builder = device_manager.get_vertex_shader_builder())
        builder->set_dot3_light(slot);
}

void SceneSector::render(View3D* view, int pass, int flag) {
    enable_lights();
    if (mesh && mesh->get_vertex_kind() == 5) select_dot3_light(view);
    if (mesh && mesh->textures_ready()) {
        bool draw =
            pass == 1 || (pass == 2 && ((flag == 1 && mesh->owner_flag) || (flag == 0 && !mesh->owner_flag)));
        if (draw) {
            if (mesh->get_shadow_mode() != 0)
                render_shadow_receiver(mesh, view, pass);
            else
                mesh->render(view, pass);
        }
    }
    bool actors = !(pass == 2 && flag == 1) && !(pass == 1 && view->get_render_order());
    if (actors && view->distance_cull && !view->box_within_draw_distance(box)) actors = false;
    if (actors) {
        if (pass == 1) {
            for (Actor* a = first_actor; a; a = a->next_in_sector)
                if (a->update_visibility(view)) a->render(view, 1);
        } else {
            Actor** list;
            int n = gather_sorted(view, &list);
            for (int i = 0; i < n; ++i) list[i]->render(view, 2);
        }
    }
    disable_lights();
}

void SceneSector::collect(RenderOrder* order, View3D* view, int pass) {
    if (!order) return;
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active())
            lights[i]->render_order_hint = order->add_light(lights[i]->render_order_hint, *lights[i]);
    light_set = order->add_light_set(light_set, this);
    order->get_key()->light_set = light_set;
    if (view->distance_cull && !view->box_within_draw_distance(box)) return;
    if (pass == 1) {
        set_aside.clear();
        for (Actor* a = first_actor; a; a = a->next_in_sector) {
            if (!a->update_visibility(view)) continue;
            if (a->get_owner_kind() == walker_body_kind)
                set_aside.push_back(a);
            else if (a->get_owner_kind() != walker_head_kind)
                a->queue_render(order, view, 1);
        }
        // Farthest first, then taken from the nearest.
        std::stable_sort(set_aside.begin(), set_aside.end(), [](const Actor* x, const Actor* y) {
            return x->get_view_distance() > y->get_view_distance();
        });
        const int limit = walker_limit();
        for (auto it = set_aside.rbegin(); it != set_aside.rend(); ++it) {
            if (++view->frame_actor_counter > limit) break;
            (*it)->queue_render(order, view, 1);
            if (walker_head_hook)
                if (Actor* head = walker_head_hook(view, *it)) head->queue_render(order, view, 1);
        }
        set_aside.clear();
    } else {
        Actor** list;
        int n = gather_sorted(view, &list);
        for (int i = 0; i < n; ++i) list[i]->queue_render(order, view, 2);
    }
}

void SceneSector::render_reflections(View3D* view) {
    if (!view || view->test_box(box) == 0) return;
    if (mesh && mesh->textures_ready() && mesh->has_reflection()) mesh->render_reflection(view);
    for (Actor* a = first_actor; a; a = a->get_next_in_sector()) {
        if (!a->is_ready()) continue;
        Sphere s;
        a->get_bounding_sphere(&s, false);
        Plane* m = a->get_mesh();
        if (view->test_sphere_margin(s, 0) != 0 && m->textures_ready() && m->has_reflection())
            m->render_reflection(view);
    }
}
