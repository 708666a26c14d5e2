#include "engine/view/View3D.h"

#include <cmath>

#include "engine/device/DeviceManager.h"
#include "engine/device/Fog.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "platform/gfx/Device.h"
#include "shell/window/Settings.h"

View3D main_view;

namespace {

void on_camera_changed(void* view) {
    static_cast<View3D*>(view)->set_changed();
}

Matrix identity() {
    Matrix m;
    matrix_identity(&m);
    return m;
}

}  // namespace

// ---- life --------------------------------------------------------------------

void View3D::init() {
    if (!camera_node) camera_node = new TransformNode(this, on_camera_changed);
    camera = CameraSetting{};
    previous_camera = camera;
    view_kind = 0;
    near_distance = 1.0f;
    perspective_far = 8193.0f;
    orthographic_far = 16385.0f;
    far_distance = camera.projection_kind == 1 ? orthographic_far : perspective_far;
    clear_target = 1;
    clear_depth = 1;
    clear_colour.set(0, 0, 0, 255);
    changed = 1;
    set_white_material();
    fog_mode = 0;
    fog_on = 0;
    fog_start = 0;
    fog_end = 10000.0f;
    fog_volume[0] = 0.005f;
    fog_volume[1] = 0;
    fog_volume[2] = 0;
    fog_colour = uint32_t(clear_colour.alpha) << 24 | uint32_t(clear_colour.red) << 16 |
                 uint32_t(clear_colour.green) << 8 | clear_colour.blue;
    if (!fog) {
        fog = new Fog;
        fog->init();
    }
}

void View3D::deinit() {
    enable_render_order(0);
    delete camera_node;
    camera_node = nullptr;
    delete fog;
    fog = nullptr;
}

bool View3D::is_ready() const {
    return camera_node && target_buffer && depth_buffer;
}

void View3D::set_viewport(VgaBuf* target, VgaBuf* depth, int left, int top, int right, int bottom) {
    if (target) target_buffer = target;
    if (depth) depth_buffer = depth;
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
    width = x2 - x1 + 1;
    height = y2 - y1 + 1;
    changed = 1;
}

void View3D::set_near_far(float n, float pf, float of) {
    if (n > 0) near_distance = n;
    if (pf > 0) perspective_far = pf;
    if (of > 0) orthographic_far = of;
    changed = 1;
}

void View3D::set_clear(int target, int depth, Color colour) {
    clear_target = uint8_t(target ? 1 : 0);
    clear_depth = uint8_t(depth ? 1 : 0);
    clear_colour = colour;
}

void View3D::set_camera_limits(int min_x, int min_y, int max_x, int max_y, int min_z, int max_z) {
    const int v[6] = {min_x, min_y, max_x, max_y, min_z, max_z};
    for (int i = 0; i < 6; ++i) camera_limits[i] = float(v[i]);
}

// ---- camera ------------------------------------------------------------------

void View3D::set_camera(const CameraSetting& setting) {
    previous_camera = camera;
    camera = setting;
    changed = 1;
}

TransformNode* View3D::get_camera_node() {
    update_matrices();
    return camera_node;
}

const Matrix* View3D::get_camera_matrix() {
    update_matrices();
    return camera_node ? camera_node->get_world_matrix() : nullptr;
}

const Matrix* View3D::get_view_matrix() {
    update_matrices();
    return &render_view;
}

void View3D::update_draw_distance() {
    draw_distance = float(settings.draw_distance) * (far_distance - near_distance) * 0.001f;
}

int View3D::update_matrices() {
    if (camera_node) camera_node->update();
    if (!changed) return 0;
    viewport = {uint32_t(x1 > 0 ? x1 : 0),
                uint32_t(y1 > 0 ? y1 : 0),
                uint32_t(width > 0 ? width : 0),
                uint32_t(height > 0 ? height : 0),
                0.0f,
                1.0f};
    if (!camera_node) camera_node = new TransformNode(this, on_camera_changed);
    matrix_orientation(&camera_node->local, camera.heading, camera.pitch, camera.roll, camera.distance);
    matrix_multiply_translation(camera_node->local, camera.target);
    camera_node->set_changed();
    Matrix world = *camera_node->get_world_matrix();
    matrix_inverse(pick_view, world);
    Matrix flipped;
    matrix_flip_y(&flipped, &world);
    matrix_inverse(render_view, flipped);

    float w = float(width), h = float(height);
    if (camera.projection_kind == 0) {
        far_distance = perspective_far;
        matrix_perspective_fov_lh(&projection, std::atan(camera.lens), h != 0 ? w / h : 1.0f, near_distance,
                                  far_distance);
    } else if (camera.projection_kind == 1) {
        far_distance = orthographic_far;
        matrix_ortho_lh(&projection, w * camera.scale, h * camera.scale, near_distance, far_distance);
    }

    Matrix s = identity();
    s._11 = w / 2;
    s._22 = h / 2;
    s._33 = viewport.max_z - viewport.min_z;
    s._41 = w / 2;
    s._42 = h / 2;
    s._43 = viewport.min_z;
    Matrix pv;
    matrix_multiply(pv, pick_view, projection);
    matrix_multiply(screen_matrix, pv, s);

    float n = near_distance, f = far_distance, t, u;
    bool perspective = projection._34 != 0;
    if (perspective) {
        t = projection._34 / projection._11;
        u = projection._34 / projection._22;
    } else {
        t = 1 / projection._11;
        u = 1 / projection._22;
    }
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 8; ++i) {
        float d = i < 4 ? n : f, k = perspective ? d : 1.0f;
        Vector3 c{sx[i % 4] * t * k, sy[i % 4] * u * k, d};
        point_transform(frustum_corners[i], c, world);
    }
    frustum_box = BoundBox{};
    for (const Vector3& c : frustum_corners) frustum_box.add_point(&c);
    const Vector3* c = frustum_corners;
    plane_from_points(&frustum_planes[0], &c[0], &c[1], &c[2]);
    plane_from_points(&frustum_planes[1], &c[4], &c[7], &c[6]);
    plane_from_points(&frustum_planes[2], &c[1], &c[0], &c[4]);
    plane_from_points(&frustum_planes[3], &c[2], &c[1], &c[5]);
    plane_from_points(&frustum_planes[4], &c[3], &c[2], &c[6]);
    plane_from_points(&frustum_planes[5], &c[0], &c[3], &c[7]);

    update_draw_distance();
    changed = 0;
    return 1;
}

// ---- rendering ---------------------------------------------------------------

bool View3D::can_render() const {
    return camera_node && scene && target_buffer && depth_buffer && x1 >= 0 && y1 >= 0 &&
           x2 < target_buffer->get_width() && y2 < target_buffer->get_height() &&
           device_manager.get_device() && device_manager.test_device() == 0;
}

void View3D::update_render_order() {
    update_matrices();
    update_draw_distance();
    if (!render_order) return;
    render_order->begin_frame();
    if (scene) scene->collect_render_order(render_order, this);
    render_order->end_frame();
}

void View3D::enable_render_order(int flag) {
    if (flag && !render_order) {
        render_order = new RenderOrder;
        render_order->use_pools();
    } else if (!flag && render_order) {
        delete render_order;
        render_order = nullptr;
    }
}

void View3D::set_view_params(const float params[6]) {
    for (int i = 0; i < 6; ++i) view_params[i] = params[i];
}

void View3D::get_view_params(float out[6]) const {
    for (int i = 0; i < 6; ++i) out[i] = view_params[i];
}

void View3D::set_white_material() {
    gfx::Device* device = device_manager.get_device();
    if (!device) return;
    gfx::Material m{};
    m.diffuse = {1, 1, 1, 1};
    m.ambient = {1, 1, 1, 1};
    device->set_material(&m);
}

gfx::Result View3D::render() {
    update_matrices();
    update_draw_distance();
    gfx::Device* device = device_manager.get_device();
    if (!device) return gfx::ERR_INVALID_CALL;
    device->set_transform(gfx::TS_VIEW, &render_view);
    device->set_transform(gfx::TS_PROJECTION, &projection);
    device->set_viewport(&viewport);
    uint32_t flags = (clear_target ? gfx::CLEAR_TARGET : 0) | (clear_depth ? gfx::CLEAR_ZBUFFER : 0);
    if (flags) {
        // The colour record as the device's alpha, red, green, blue value.
        uint32_t colour = uint32_t(clear_colour.alpha) << 24 | uint32_t(clear_colour.red) << 16 |
                          uint32_t(clear_colour.green) << 8 | clear_colour.blue;
        device->clear(0, nullptr, flags, colour, 1.0f, 0);
    }
    if (!scene) return gfx::OK;
    gfx::Result r = device->begin_scene();
    if (gfx::failed(r)) return r;
    scene->render(this);
    set_white_material();
    device->end_scene();
    if (reflection_option && has_stencil_buffer()) scene->render_reflections(this);
    previous_camera = camera;
    return gfx::OK;
}

gfx::Format View3D::get_depth_format() const {
    gfx::Surface* s = depth_buffer ? depth_buffer->get_surface() : nullptr;
    gfx::SurfaceDesc desc;
    if (!s || gfx::failed(s->get_desc(&desc))) return gfx::FMT_UNKNOWN;
    return desc.format;
}

bool View3D::has_stencil_buffer() const {
    gfx::Format f = get_depth_format();
    return f == gfx::FMT_D24S8 || f == gfx::FMT_D24X4S4 || f == gfx::FMT_D15S1;
}

// ---- coordinates -------------------------------------------------------------

bool View3D::viewport_from_screen(int x, int y, int* vx, int* vy) const {
    *vx = x - x1;
    *vy = y - y1;
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

bool View3D::screen_from_viewport(int vx, int vy, int* x, int* y) const {
    *x = vx + x1;
    *y = vy + y1;
    return 0 <= vx && vx < width && 0 <= vy && vy < height;
}

bool View3D::world_to_screen(const Vector3& point, int* vx, int* vy, float* depth) {
    update_matrices();
    const Matrix& m = screen_matrix;
    float x = point.x * m._11 + point.y * m._21 + point.z * m._31 + m._41;
    float y = point.x * m._12 + point.y * m._22 + point.z * m._32 + m._42;
    float z = point.x * m._13 + point.y * m._23 + point.z * m._33 + m._43;
    float w = point.x * m._14 + point.y * m._24 + point.z * m._34 + m._44;
    if (w != 0) {
        x /= w;
        y /= w;
        z /= w;
    }
    *vx = int(x);
    *vy = int(y);
    if (depth) *depth = z;
    return 0 <= *vx && *vx < width && 0 <= *vy && *vy < height && z < 1.0f;
}

void View3D::screen_to_ray(int vx, int vy, Vector3 out[2]) {
    update_matrices();
    float cx = float(width) / 2, cy = float(height) / 2;
    const Matrix& p = projection;
    float n = near_distance, f = far_distance;
    Vector3 a, b;
    if (p._34 != 0) {
        float x = (float(vx) - cx) / cx * p._34 / p._11, y = (float(vy) - cy) / cy * p._34 / p._22;
        a = {x * n, y * n, n};
        b = {x * f, y * f, f};
    } else {
        float x = (float(vx) - cx) / cx / p._11, y = (float(vy) - cy) / cy / p._22;
        a = {x, y, n};
        b = {x, y, f};
    }
    Matrix world = camera_node ? *camera_node->get_world_matrix() : identity();
    point_transform(out[0], a, world);
    point_transform(out[1], b, world);
}

// ---- visibility --------------------------------------------------------------

namespace {

// 0 behind a plane, 1 crossing some, 2 inside all.
int classify_box(const BoundBox& box, const PlaneEq* planes, int count, int result) {
    for (int i = 0; i < count; ++i) {
        float nearest, farthest;
        BoundBox::plane_range(&planes[i], &box, &nearest, &farthest);
        if (farthest < 0) return 0;
        if (nearest < 0) result = 1;
    }
    return result;
}

int classify_sphere(const Vector3& c, float r, const PlaneEq* planes, int count, int result) {
    for (int i = 0; i < count; ++i) {
        float d = plane_dot_coord(&planes[i], &c);
        if (d < -r) return 0;
        if (d < r) result = 1;
    }
    return result;
}

}  // namespace

int View3D::test_box(const BoundBox& box) {
    update_matrices();
    if (!box.intersects(&frustum_box)) return 0;
    int r = classify_box(box, clip_planes, clip_plane_count, 2);
    return r ? classify_box(box, frustum_planes, 6, r) : 0;
}

int View3D::test_box_no_near(const BoundBox& box) {
    update_matrices();
    int r = classify_box(box, clip_planes, clip_plane_count, 2);
    return r ? classify_box(box, frustum_planes + 1, 5, r) : 0;
}

int View3D::test_sphere(const Vector3& centre, float radius) {
    update_matrices();
    int r = classify_sphere(centre, radius, clip_planes, clip_plane_count, 2);
    return r ? classify_sphere(centre, radius, frustum_planes, 6, r) : 0;
}

bool View3D::within_draw_distance(const Sphere& s) const {
    return plane_dot_coord(&frustum_planes[0], &s.centre) - s.radius < draw_distance;
}

bool View3D::box_within_draw_distance(const BoundBox& box) const {
    Sphere s;
    box.get_centre(&s.centre);
    Vector3 diagonal;
    vec3_subtract(&diagonal, &box.max, &box.min);
    s.radius = vec3_length(&diagonal) * 0.5f;
    return within_draw_distance(s);
}

float View3D::distance_to(const Vector3& point) {
    update_matrices();
    return plane_dot_coord(&frustum_planes[0], &point);
}

void View3D::add_clip_plane(const PlaneEq& p) {
    if (clip_plane_count < max_clip_planes) clip_planes[clip_plane_count++] = p;
}

// ---- fog ---------------------------------------------------------------------

void View3D::set_fog_range(float start, float end) {
    fog_start = start;
    fog_end = end;
    if (fog) fog->set_distance(fog_colour, fog_start, fog_end);
}

void View3D::set_fog_volume(float a, float b, float c) {
    fog_volume[0] = a;
    fog_volume[1] = b;
    fog_volume[2] = c;
    if (!fog) return;
    BoundBox box;
    if (scene) box = scene->bounds;
    fog->set_layer(fog_colour, a, c, b, box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z);
}

void View3D::set_fog_color(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    fog_colour = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    set_fog_range(fog_start, fog_end);
    set_fog_volume(fog_volume[0], fog_volume[1], fog_volume[2]);
}

void View3D::apply_fog(int stage) {
    if (fog_on && fog)
        fog->apply(fog_mode, stage, camera.target.x, camera.target.y, camera.target.z);
    else
        Fog::disable();
}
