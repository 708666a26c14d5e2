#include "engine/scene/Portal.h"

#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"

void Portal::set_quad(const Vector3& c0, const Vector3& c1, const Vector3& c2, const Vector3& c3) {
    Vector3 a, b, c, n1, n2;
    vec3_subtract(&a, &c1, &c0);
    vec3_subtract(&b, &c2, &c1);
    vec3_subtract(&c, &c3, &c2);
    vec3_cross(&n1, &a, &b);
    vec3_cross(&n2, &b, &c);
    corners[0] = c0;
    corners[1] = c1;
    corners[2] = c2;
    corners[3] = c3;
    if (vec3_dot(&n1, &n2) < 0) {
        corners[1] = c2;
        corners[2] = c1;
    }
    plane_from_points(&plane, &corners[0], &corners[1], &corners[2]);
    box.set_point(&corners[0]);
    for (int i = 1; i < 4; ++i) box.add_point(&corners[i]);
}

bool Portal::link(SceneSector* a, int enterable_a, SceneSector* b, int enterable_b) {
    if (!a || !b) return false;
    a->add_portal(this);
    b->add_portal(this);
    Vector3 centre;
    a->get_box().get_centre(&centre);
    if (plane_dot_coord(&plane, &centre) >= 0) {
        front = a, front_enterable = uint8_t(enterable_a ? 1 : 0);
        back = b, back_enterable = uint8_t(enterable_b ? 1 : 0);
    } else {
        front = b, front_enterable = uint8_t(enterable_b ? 1 : 0);
        back = a, back_enterable = uint8_t(enterable_a ? 1 : 0);
    }
    return true;
}

SceneSector* Portal::other_side(const SceneSector* s) const {
    if (!s) return nullptr;
    if (s == front) return back;
    if (s == back) return front;
    return nullptr;
}

static Vector3 camera_position(View3D* view) {
    const Matrix* m = view->get_camera_matrix();
    return m ? Vector3{m->_41, m->_42, m->_43} : Vector3{0, 0, 0};
}

bool Portal::can_see_through(const SceneSector* from, View3D* view) const {
    if (!view) return false;
    if (from == front || from == back) {
        Vector3 p = camera_position(view);
        float distance = plane_dot_coord(&plane, &p);
        if (from == front && !(back_enterable && distance > 0)) return false;
        if (from == back && from != front && !(front_enterable && distance < 0)) return false;
    }
    return view->test_box_no_near(box) != 0;
}

bool Portal::edges_face_away(const Vector3& eye) const {
    Vector3 centre{0, 0, 0};
    for (const Vector3& c : corners) vec3_add_to(&centre, &c);
    vec3_scale_by(&centre, 0.25f);
    PlaneEq first;
    plane_from_points(&first, &eye, &corners[0], &corners[1]);
    return plane_dot_coord(&first, &centre) < 0;
}

// The plane through the eye and the edge from corner k to the next.
PlaneEq Portal::edge_plane(const Vector3& eye, int k, bool negate) const {
    PlaneEq e;
    plane_from_points(&e, &eye, &corners[k], &corners[(k + 1) % 4]);
    return negate ? PlaneEq{-e.a, -e.b, -e.c, -e.d} : e;
}

bool Portal::within_planes(const PlaneEq* planes, int count) const {
    for (int i = 0; i < count; ++i) {
        float nearest, farthest;
        plane_box_extents(&planes[i], &box, &nearest, &farthest);
        if (farthest < 0) return false;
    }
    return true;
}

bool Portal::clip(const SceneSector* from, View3D* view, const PlaneEq* from_planes, int from_count,
                  PlaneEq* out, int* out_count, int out_room) const {
    if (!other_side(from) || !can_see_through(from, view)) return false;
    if (from_count > 32) from_count = 32;  // the masks hold 32 planes
    uint32_t frustum_mask[4] = {}, plane_mask[4] = {};
    for (int k = 0; k < 4; ++k) {
        for (int f = 1; f <= 5; ++f)
            if (plane_dot_coord(&view->frustum_planes[f], &corners[k]) < 0) frustum_mask[k] |= 1u << f;
        for (int i = 0; i < from_count; ++i)
            if (plane_dot_coord(&from_planes[i], &corners[k]) < 0) plane_mask[k] |= 1u << i;
    }
    int n = 0;
    uint32_t keep = 0;
    auto append = [&](const PlaneEq& p) {
        if (n < out_room) out[n++] = p;
    };
    // Edge planes only for a perspective camera; kept planes for either.
    const bool perspective = view->camera.projection_kind == 0;
    Vector3 eye = camera_position(view);
    const bool negate = perspective && edges_face_away(eye);
    for (int k = 0; k < 4; ++k) {
        int j = (k + 1) % 4;
        if (uint32_t shared = plane_mask[k] & plane_mask[j])
            keep |= shared;
        else if (perspective && !(frustum_mask[k] & frustum_mask[j]))
            append(edge_plane(eye, k, negate));
    }
    for (int i = 0; i < from_count; ++i)
        if (keep & (1u << i)) append(from_planes[i]);
    *out_count = n;
    return true;
}

bool Portal::setup_view(const SceneSector* from, View3D* view, View3D* portal_view) const {
    if (!portal_view || !other_side(from) || !can_see_through(from, view)) return false;
    if (!portal_view->is_ready()) portal_view->init();
    portal_view->set_camera(view->camera);
    portal_view->set_viewport(view->target_buffer, view->depth_buffer, view->x1, view->y1, view->x2,
                              view->y2);
    portal_view->set_near_far(view->near_distance, view->perspective_far, view->orthographic_far);
    portal_view->set_clear(view->clear_target, view->clear_depth, view->clear_colour);
    portal_view->set_scene(view->get_scene());
    portal_view->set_view_params(view->view_params);
    portal_view->view_kind = view->view_kind;
    for (int i = 0; i < 6; ++i) portal_view->camera_limits[i] = view->camera_limits[i];
    portal_view->set_fog_on(view->get_fog_on());
    portal_view->set_fog_mode(view->get_fog_mode());
    portal_view->fog_colour = view->fog_colour;
    portal_view->set_fog_range(view->fog_start, view->fog_end);
    portal_view->set_fog_volume(view->fog_volume[0], view->fog_volume[1], view->fog_volume[2]);
    portal_view->set_distance_cull(view->distance_cull);
    portal_view->update_matrices();
    portal_view->clear_clip_planes();
    Vector3 eye = camera_position(view);
    const bool negate = edges_face_away(eye);
    for (int k = 0; k < 4; ++k) portal_view->add_clip_plane(edge_plane(eye, k, negate));
    return true;
}
