// One scene drawn through one camera into a rectangle of a render target:
// camera matrices, frustum and clip planes, draw distance, fog values handed
// to its fog object, render, and picking between screen and world.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/BoundBox.h"
#include "engine/view/CameraSetting.h"
#include "platform/gfx/Types.h"

class Fog;
class RenderOrder;
class Scene;
class SceneSector;
class TransformNode;
class VgaBuf;

class View3D {
  public:
    static constexpr int max_clip_planes = 6;

    View3D() = default;
    ~View3D() { deinit(); }
    View3D(const View3D&) = delete;
    View3D& operator=(const View3D&) = delete;

    void init();
    void deinit();
    bool is_ready() const;
    void set_viewport(VgaBuf* target, VgaBuf* depth, int x1, int y1, int x2, int y2);
    void set_near_far(float near_distance, float perspective_far_distance, float orthographic_far_distance);
    void set_clear(int target, int depth, Color colour);
    void set_scene(Scene* s) { scene = s; }
    Scene* get_scene() const { return scene; }
    void set_distance_cull(int flag) { distance_cull = uint8_t(flag ? 1 : 0); }
    // On: the scene's mirror passes follow each frame, when the depth buffer
    // has a stencil part.
    void set_reflection_option(int flag) { reflection_option = flag; }
    // The depth buffer's format; FMT_UNKNOWN without one.
    gfx::Format get_depth_format() const;
    // True for a depth buffer of D24S8, D24X4S4 or D15S1.
    bool has_stencil_buffer() const;
    // On makes a render order when there is none; off frees it.
    void enable_render_order(int flag);
    RenderOrder* get_render_order() const { return render_order; }
    void set_view_params(const float params[6]);
    void get_view_params(float out[6]) const;
    void set_camera_limits(int min_x, int min_y, int max_x, int max_y, int min_z, int max_z);

    void set_camera(const CameraSetting& setting);
    void get_camera(CameraSetting* out) const { *out = camera; }
    const CameraSetting& get_previous_camera() const { return previous_camera; }
    TransformNode* get_camera_node();
    const Matrix* get_camera_matrix();
    const Matrix* get_view_matrix();
    void set_changed() { changed = 1; }
    int update_matrices();

    bool can_render() const;
    void update_render_order();
    gfx::Result render();

    bool viewport_from_screen(int x, int y, int* vx, int* vy) const;
    bool screen_from_viewport(int vx, int vy, int* x, int* y) const;
    bool world_to_screen(const Vector3& point, int* vx, int* vy, float* depth = nullptr);
    void screen_to_ray(int vx, int vy, Vector3 out[2]);

    int test_box(const BoundBox& box);
    int test_box_no_near(const BoundBox& box);
    int test_sphere(const Vector3& centre, float radius);
    int test_sphere_margin(const Sphere& sphere, float margin) {
        return test_sphere(sphere.centre, sphere.radius + margin);
    }
    bool within_draw_distance(const Sphere& sphere) const;
    bool box_within_draw_distance(const BoundBox& box) const;
    float distance_to(const Vector3& point);
    void add_clip_plane(const PlaneEq& p);
    void clear_clip_planes() { clip_plane_count = 0; }
    void get_clip_plane(int i, PlaneEq* out) const { *out = clip_planes[i]; }
    void get_frustum_plane(int i, PlaneEq* out) const { *out = frustum_planes[i]; }
    int get_clip_plane_count() const { return clip_plane_count; }

    void set_fog_on(int on) { fog_on = on; }
    int get_fog_on() const { return fog_on; }
    void set_fog_mode(int mode) { fog_mode = mode; }
    int get_fog_mode() const { return fog_mode; }
    void set_fog_range(float start, float end);
    void set_fog_volume(float a, float b, float c);
    void set_fog_color(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void apply_fog(int stage);
    int get_fog_state() const { return fog_on ? fog_mode : 0; }
    // What the meshes add to their device state flags: the fog state, and
    // 0x1000 while the view draws a mirror image.
    int get_state_flags() const { return get_fog_state() | (mirror ? mirror_flag : 0); }
    static constexpr int mirror_flag = 0x1000;

    // Read by the owners, the scene and the tests.
    TransformNode* camera_node = nullptr;
    Scene* scene = nullptr;
    VgaBuf* target_buffer = nullptr;
    VgaBuf* depth_buffer = nullptr;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t width = 0, height = 0;
    int32_t view_kind = 0;
    float camera_limits[6] = {};
    float near_distance = 0;
    float far_distance = 0;
    float perspective_far = 0;
    float orthographic_far = 0;
    Fog* fog = nullptr;
    int32_t fog_mode = 0;
    int32_t fog_on = 0;
    float fog_start = 0, fog_end = 0;
    float fog_volume[3] = {};
    uint32_t fog_colour = 0;  // as a device colour value
    CameraSetting previous_camera;
    CameraSetting camera;
    float draw_distance = 0;
    uint8_t distance_cull = 0;
    uint8_t clear_target = 0, clear_depth = 0;
    Color clear_colour;
    RenderOrder* render_order = nullptr;
    // Set: meshes keep full detail (no level-of-detail switch).
    uint8_t full_detail = 0;
    uint8_t mirror = 0;
    float view_params[6] = {};
    uint8_t changed = 0;
    Matrix pick_view{};
    Matrix projection{};
    Matrix screen_matrix{};
    Matrix render_view{};
    gfx::Viewport viewport;
    Vector3 frustum_corners[8] = {};
    BoundBox frustum_box;
    PlaneEq frustum_planes[6] = {};
    PlaneEq clip_planes[max_clip_planes] = {};
    int32_t clip_plane_count = 0;
    // Per-frame counters the scene zeroes: sectors and actors handled.
    int32_t frame_counter = 0;
    // On: the scene floods through portals from the camera's sector, which
    // it writes to the start sector.
    uint8_t portal_mode = 0;
    SceneSector* start_sector = nullptr;
    uint16_t frame_actor_counter = 0;
    int32_t reflection_option = 0;

  private:
    void update_draw_distance();
    void set_white_material();
};

extern View3D main_view;
