#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/device/VertexShaderBuilder.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/mesh/SkyBox.h"
#include "engine/model/Actor.h"
#include "engine/scene/PointerList.h"
#include "engine/scene/Portal.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

using namespace scene_lists;

Scene main_scene;
Scene::DayLightHook Scene::day_light_hook = nullptr;

void Scene::init() {
    deinit();
    sector_count = 0;
    light_count = 0;
    flags = 0;
}

void Scene::deinit() {
    clear();
    if (scratch) mem_del(scratch);
    scratch = nullptr;
    scratch_capacity = 0;
    release(visible, visible_count, visible_capacity);
    release(sectors, sector_count, sector_capacity);
    release(lights, light_count, light_capacity);
    release(actors, actor_count, actor_capacity);
}

void Scene::clear(const Vector3* min, const Vector3* max) {
    drop_sector_tree();
    while (sector_count > 0) delete sectors[--sector_count];
    visible_count = 0;
    remove_all_lights();
    delete sky_box;
    sky_box = nullptr;
    delete sun_plane;
    sun_plane = nullptr;
    if (min) bounds.min = *min;
    if (max) bounds.max = *max;
    free_temp_plane();
    free_temp_plane2();
    remove_all_actors();
}

// ---- content ------------------------------------------------------------------------

void Scene::set_sky_box(SkyBox* box) {
    if (box == sky_box) return;
    delete sky_box;
    sky_box = box;
}

void Scene::set_sun_plane(Plane* plane) {
    if (plane == sun_plane) return;
    delete sun_plane;
    sun_plane = plane;
}

void Scene::set_temp_plane(Plane* plane) {
    if (plane == temp_planes[0]) return;
    delete temp_planes[0];
    temp_planes[0] = plane;
}

void Scene::set_temp_plane2(Plane* plane) {
    if (plane == temp_planes[1]) return;
    delete temp_planes[1];
    temp_planes[1] = plane;
}

Actor* Scene::add_actor(Actor* a) {
    if (!a || find(actors, actor_count, a) >= 0) return a;
    reserve_one(actors, actor_count, actor_capacity, 16);
    actors[actor_count++] = a;
    a->set_scene(this);
    return a;
}

void Scene::remove_actor(Actor* a) {
    int i = find(actors, actor_count, a);
    if (i < 0) return;
    a->set_scene(nullptr);
    remove_at(actors, actor_count, i);
}

void Scene::remove_all_actors() {
    while (actor_count > 0) remove_actor(actors[actor_count - 1]);
}

SceneSector* Scene::add_sector() {
    SceneSector* s = new SceneSector;
    s->set_scene(this);
    reserve_one(sectors, sector_count, sector_capacity, 8);
    sectors[sector_count++] = s;
    drop_sector_tree();
    return s;
}

void Scene::remove_sector(SceneSector* s) {
    int i = find(sectors, sector_count, s);
    if (i < 0) return;
    drop_sector_tree();
    // The visible list must not keep a deleted sector.
    int k = find(visible, visible_count, s);
    if (k >= 0) remove_at(visible, visible_count, k);
    delete s;
    remove_at(sectors, sector_count, i);
}

Light* Scene::add_light() {
    reserve_one(lights, light_count, light_capacity, 8);
    Light* l = new Light;
    lights[light_count++] = l;
    return l;
}

void Scene::remove_light(Light* l) {
    int i = find(lights, light_count, l);
    if (i < 0) return;
    delete l;
    remove_at(lights, light_count, i);
}

void Scene::remove_all_lights() {
    while (light_count > 0) delete lights[--light_count];
}

void Scene::enable_lights() {
    for (int i = 0; i < light_count; ++i)
        if (lights[i]->is_active()) lights[i]->enable();
}

void Scene::disable_lights() {
    for (int i = light_count - 1; i >= 0; --i)
        if (lights[i]->is_active()) lights[i]->disable();
}

Actor** Scene::sort_scratch(int n) {
    if (n > scratch_capacity) {
        while (scratch_capacity < n) scratch_capacity += 128;
        scratch =
            static_cast<Actor**>(mem_resize(scratch, uint32_t(scratch_capacity) * uint32_t(sizeof(Actor*))));
    }
    return scratch;
}

// ---- the sector tree -------------------------------------------------------------------

static void box_centre(const SceneSector* s, Vector3* out) {
    s->get_box().get_centre(out);
}

static float axis_of(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

SectorTreeNode* Scene::build_node(SceneSector** list, int start, int end, SectorTreeNode* parent) {
    if (start >= end) return nullptr;
    SectorTreeNode* node = new SectorTreeNode;
    node->parent = parent;
    node->box = list[start]->get_box();
    BoundBox centres;
    Vector3 c;
    box_centre(list[start], &c);
    centres.set_point(&c);
    for (int i = start + 1; i < end; ++i) {
        node->box.merge(&list[i]->get_box());
        box_centre(list[i], &c);
        centres.add_point(&c);
    }
    centres.get_centre(&node->split_point);
    float sx = centres.max.x - centres.min.x, sy = centres.max.y - centres.min.y,
          sz = centres.max.z - centres.min.z;
    node->split_axis = (sx >= sy && sx >= sz) ? 0 : (sy >= sz ? 1 : 2);
    if (end - start == 1) {
        node->sector = list[start];
        list[start]->tree_node = node;
        return node;
    }
    int split;
    if (sx > 0 || sy > 0 || sz > 0) {
        float at = axis_of(node->split_point, node->split_axis);
        int i = start, last = end;
        while (i < last) {
            box_centre(list[i], &c);
            if (axis_of(c, node->split_axis) < at)
                ++i;
            else
                std::swap(list[i], list[--last]);
        }
        split = i;
    } else {
        split = (start + end) / 2;
    }
    // Rounding can leave a side empty; a middle split keeps the tree finite.
    if (split <= start || split >= end) split = (start + end) / 2;
    node->left = build_node(list, start, split, node);
    node->right = build_node(list, split, end, node);
    return node;
}

void Scene::build_sector_tree() {
    if (tree || sector_count == 0) return;
    SceneSector** list =
        static_cast<SceneSector**>(mem_add_zeroed(uint32_t(sector_count) * uint32_t(sizeof(SceneSector*))));
    std::copy(sectors, sectors + sector_count, list);
    tree = build_node(list, 0, sector_count, nullptr);
    mem_del(list);
}

void Scene::delete_node(SectorTreeNode* node) {
    if (!node) return;
    delete_node(node->left);
    delete_node(node->right);
    if (node->sector) node->sector->tree_node = nullptr;
    delete node;
}

void Scene::drop_sector_tree() {
    delete_node(tree);
    tree = nullptr;
}

// ---- visibility ------------------------------------------------------------------------

void Scene::append_visible(SceneSector* s) {
    if (visible_count >= visible_capacity) {
        visible_capacity = std::max(sector_capacity, visible_count + 1);
        visible = static_cast<SceneSector**>(
            mem_resize(visible, uint32_t(visible_capacity) * uint32_t(sizeof(SceneSector*))));
    }
    visible[visible_count++] = s;
}

void Scene::walk(SectorTreeNode* node, View3D* view, bool inside) {
    if (!node) return;
    if (!inside) {
        int r = view->test_box(node->box);
        if (r == 0) return;
        inside = r == 2;
    }
    if (node->sector) {
        if (node->sector->is_visible()) append_visible(node->sector);
        return;
    }
    walk(node->left, view, inside);
    walk(node->right, view, inside);
}

void Scene::find_visible_sectors(View3D* view) {
    visible_count = 0;
    build_sector_tree();
    walk(tree, view, false);
    const Matrix* m = view->get_camera_matrix();
    if (!m || visible_count < 2) return;
    Vector3 position{m->_41, m->_42, m->_43};
    Vector3 forward{m->_31, m->_32, m->_33};
    PlaneEq& plane = sort_plane;
    plane_from_point_normal(&plane, &position, &forward);
    struct Keyed {
        float key;
        SceneSector* sector;
    };
    Keyed* keyed = static_cast<Keyed*>(mem_add_zeroed(uint32_t(visible_count) * uint32_t(sizeof(Keyed))));
    for (int i = 0; i < visible_count; ++i) {
        Vector3 corner;
        keyed[i] = Keyed{plane_box_nearest(&plane, &visible[i]->get_box(), &corner), visible[i]};
    }
    std::sort(keyed, keyed + visible_count, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (int i = 0; i < visible_count; ++i) visible[i] = keyed[i].sector;
    mem_del(keyed);
}

void Scene::set_sectors_visible(SceneSector* const* list, int count, int flag) {
    for (int i = 0; i < count; ++i)
        if (list[i]) list[i]->set_visible(flag);
}

void Scene::collect_in_box(const SectorTreeNode* node, const BoundBox& box, SceneSector** out, int room,
                           int* n) {
    if (!node || *n >= room || !node->box.intersects(&box)) return;
    if (node->sector) {
        out[(*n)++] = node->sector;
        return;
    }
    collect_in_box(node->left, box, out, room, n);
    collect_in_box(node->right, box, out, room, n);
}

int Scene::find_sectors_in_box(const BoundBox& box, SceneSector** out, int room) {
    build_sector_tree();
    int n = 0;
    if (out) collect_in_box(tree, box, out, room, &n);
    return n;
}

// ---- the dot3 light ---------------------------------------------------------------------

bool Scene::offer_dot3_light(const Light& l, float a) {
    if (a > dot3.best) {
        if (dot3.taken) {
            dot3.second_best = dot3.best;
        } else {
            dot3.taken = 1;
        }
        if (dot3.counted < 2) ++dot3.counted;
        const gfx::Light8& r = l.get_record();
        dot3.direction = r.direction;
        dot3.diffuse[0] = r.diffuse.r;
        dot3.diffuse[1] = r.diffuse.g;
        dot3.diffuse[2] = r.diffuse.b;
        dot3.diffuse[3] = r.diffuse.a;
        dot3.best = a;
        return true;
    }
    if (a > dot3.second_best) dot3.second_best = a;
    return false;
}

void Scene::select_dot3_light(View3D* view) {
    dot3 = Dot3Record{};
    const Matrix* m = view ? view->get_camera_matrix() : nullptr;
    if (!m) return;
    Vector3 forward{m->_31, m->_32, m->_33};
    int slot = -1;
    for (int i = 0; i < light_count; ++i) {
        const Light& l = *lights[i];
        if (l.get_kind() != Light::DIRECTIONAL || !l.is_active()) continue;
        if (offer_dot3_light(l, vec3_dot(&l.get_record().direction, &forward))) slot = l.get_slot();
    }
    if (VertexShaderBuilder* builder = device_manager.get_vertex_shader_builder())
        builder->set_dot3_light(slot);
}

// ---- the portal flood ------------------------------------------------------------------

SceneSector* Scene::find_camera_sector(View3D* view) const {
    const Matrix* m = view->get_camera_matrix();
    if (!m) return nullptr;
    Vector3 p{m->_41, m->_42, m->_43};
    SceneSector* found = nullptr;
    for (int i = 0; i < sector_count; ++i)
        if (sectors[i]->get_box().contains_point(&p)) found = sectors[i];
    return found;
}

void Scene::remove_visible_at(int i) {
    remove_at(visible, visible_count, i);
}

void Scene::flood_portals(View3D* view, SceneSector* start) {
    for (int i = 0; i < sector_count; ++i) {
        SceneSector* s = sectors[i];
        s->reach_count = 0;
        s->processed = 0;
        s->resolved = 0;
        for (int k = 0; k < s->get_portal_count(); ++k) {
            Portal* p = s->get_portal(k);
            p->done = 0;
            p->open = 0;
        }
    }
    visible_count = 0;
    if (!start) return;
    append_visible(start);
    int n = std::min(view->get_clip_plane_count(), int(SceneSector::max_clip_planes));
    for (int i = 0; i < n; ++i) view->get_clip_plane(i, &start->clip_planes[i]);
    start->clip_plane_count = n;
    start->reach_count = 1;
    start->resolved = 1;
    build_sector_tree();

    // Spread: every sector seen through an unopened portal joins once.
    for (int i = 0; i < visible_count; ++i) {
        SceneSector* s = visible[i];
        for (int k = 0; k < s->get_portal_count(); ++k) {
            Portal* p = s->get_portal(k);
            SceneSector* t = p->other_side(s);
            if (!t || p->open || !p->can_see_through(s, view)) continue;
            if (t->reach_count == 0) append_visible(t);
            p->open = 1;
            p->direction = t == p->back ? 1 : 0;
            ++t->reach_count;
        }
    }
    settle(view);
}

// True when the open portal leads from s into t.
static bool leads_into(const Portal* p, const SceneSector* s, const SceneSector* t) {
    return p->direction == 1 ? (p->front == s && p->back == t) : (p->back == s && p->front == t);
}

void Scene::settle(View3D* view) {
    int resolved = 1;
    int first = 0;
    while (resolved < visible_count) {
        int changes = 0;
        int next_first = -1;
        int i = first;
        while (i < visible_count) {
            SceneSector* s = visible[i];
            if (s->reach_count == 0) {
                for (int k = 0; k < s->get_portal_count(); ++k) {
                    Portal* p = s->get_portal(k);
                    SceneSector* t = p->other_side(s);
                    if (t && p->open && leads_into(p, s, t)) {
                        p->open = 0;
                        --t->reach_count;
                    }
                }
                if (s->resolved) --resolved;
                remove_visible_at(i);
                ++changes;
                continue;
            }
            if (s->resolved && !s->processed) {
                s->processed = 1;
                for (int k = 0; k < s->get_portal_count(); ++k) {
                    Portal* p = s->get_portal(k);
                    SceneSector* t = p->other_side(s);
                    if (p->done || !t) continue;
                    if (!t->resolved && p->open && leads_into(p, s, t)) {
                        if (!p->within_planes(s->clip_planes, s->clip_plane_count)) {
                            p->open = 0;
                            --t->reach_count;
                        } else if (t->reach_count == 1) {
                            int count = 0;
                            if (!p->clip(s, view, s->clip_planes, s->clip_plane_count, t->clip_planes, &count,
                                         SceneSector::max_clip_planes))
                                count = 0;
                            t->clip_plane_count = count;
                            t->resolved = 1;
                            ++resolved;
                        }
                        p->done = 1;
                        ++changes;
                    } else if (p->open && leads_into(p, t, s) && t->reach_count == 0) {
                        p->open = 0;
                        --s->reach_count;
                        p->done = 1;
                        ++changes;
                    } else {
                        s->processed = 0;  // looked at again in a later sweep
                    }
                }
            }
            if (next_first < 0 && !s->processed) next_first = i;
            ++i;
        }
        if (resolved >= visible_count) break;
        first = next_first < 0 ? 0 : next_first;
        if (changes == 0) {
            // Reached through several portals: drawn unclipped. The next
            // sector not yet resolved is taken.
            int at = first;
            while (at < visible_count && visible[at]->resolved) ++at;
            if (at >= visible_count) break;
            visible[at]->clip_plane_count = 0;
            visible[at]->resolved = 1;
            ++resolved;
            first = at;
        }
    }
}

// ---- drawing -------------------------------------------------------------------------------

void Scene::reset_view_counters(View3D* view) {
    view->frame_counter = 0;
    view->frame_actor_counter = 0;
}

void Scene::draw_sector(SceneSector* s, View3D* view, int pass, int flag) {
    bool clipped = view->portal_mode && s->clip_plane_count > 0;
    for (int i = 0; clipped && i < s->clip_plane_count; ++i) view->add_clip_plane(s->clip_planes[i]);
    if (s->get_plane() && s->get_plane()->get_vertex_kind() == 5) select_dot3_light(view);
    if (s->get_light_group() != light_group) {
        if (s->get_light_group() != 0)
            disable_lights();
        else
            enable_lights();
        light_group = s->get_light_group();
    }
    s->render(view, pass, flag);
    if (clipped) view->clear_clip_planes();
}

void Scene::draw_temp_planes(View3D* view, int pass) {
    for (Plane* p : temp_planes)
        if (p && p->textures_ready()) p->render(view, pass);
}

void Scene::draw_free_actors(View3D* view, int pass) {
    for (int i = 0; i < actor_count; ++i)
        if (actors[i]->is_shown() && actors[i]->is_ready()) actors[i]->render(view, pass);
}

void Scene::render(View3D* view) {
    if (!view) return;
    bool perspective = view->camera.projection_kind == 0;
    const Matrix* cam = view->get_camera_matrix();
    if (perspective && sky_box && cam && sky_box->textures_ready()) {
        if (TransformNode* node = sky_box->get_root_frame()) {
            node->local._41 = 0.9f * cam->_41;
            node->local._42 = 0.9f * cam->_42;
            node->local._43 = 0.9f * cam->_43;
            node->set_changed();
        }
        sky_box->render(view, 1);
    }
    // The day light is updated for the view whatever its camera.
    if (day_light_hook && sun_plane && sun_plane->textures_ready())
        if (day_light_hook(view) != -1 && perspective) sun_plane->render(view, 2);

    enable_lights();
    light_group = 0;

    SceneSector* start = view->portal_mode ? find_camera_sector(view) : nullptr;
    if (view->portal_mode) view->start_sector = start;
    if (start)
        flood_portals(view, start);
    else
        find_visible_sectors(view);
    reset_view_counters(view);

    for (int i = 0; i < visible_count; ++i) draw_sector(visible[i], view, 1, 0);
    if (RenderOrder* order = view->get_render_order()) order->render(this, view, 1);

    draw_temp_planes(view, 1);
    draw_free_actors(view, 1);
    draw_temp_planes(view, 2);

    reset_view_counters(view);
    for (int flag = 1; flag >= 0; --flag)
        for (int i = visible_count - 1; i >= 0; --i) draw_sector(visible[i], view, 2, flag);
    draw_free_actors(view, 2);

    if (start)
        for (int i = 0; i < visible_count; ++i) visible[i]->clip_plane_count = 0;
    if (light_group == 0) disable_lights();
}

void Scene::collect_render_order(RenderOrder* order, View3D* view) {
    if (!order || !view) return;
    find_visible_sectors(view);
    reset_view_counters(view);
    for (int i = 0; i < visible_count; ++i) visible[i]->collect(order, view, 1);
}

void Scene::render_reflections(View3D* view) {
    if (!view) return;
    for (int i = 0; i < sector_count; ++i) sectors[i]->render_reflections(view);
}
