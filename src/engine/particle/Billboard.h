// A textured, coloured quad that its owner turns towards the camera each
// frame: lamp glows, the sun and moon, markers. Owns its mesh.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/Math3D.h"

class Plane;
class View3D;

class Billboard {
  public:
    // Orientation modes: facing the camera, flat on the ground, upright.
    enum : int32_t { mode_xyz = 0, mode_xy_on_z = 1, mode_yz_on_z = 2 };

    Billboard() = default;
    virtual ~Billboard() { deinit(0); }
    Billboard(const Billboard&) = delete;
    Billboard& operator=(const Billboard&) = delete;

    void create(const Vector3& position, float width, float height, const char* texture, int32_t mode,
                Color colour, float camera_pull, float follow_x, float follow_y, float follow_z,
                int32_t render_mode, int32_t stage_mode, int32_t pass);
    void deinit(uint8_t keep_plane);
    void orient_to_camera(View3D* view);

    void set_position(const Vector3& p) { position = p; }
    void set_width(float w) { width = w; }
    void set_height(float h) { height = h; }
    void set_colors(Color colour);

    Plane* get_plane() const { return plane; }
    const Vector3& get_position() const { return position; }
    float get_width() const { return width; }
    float get_height() const { return height; }
    // The colour of vertex 0 as stored (device byte order).
    uint32_t get_color() const;
    Vector3 get_world_position(View3D* view) const;
    bool is_created() const { return created != 0; }

  private:
    uint8_t created = 0;
    Plane* plane = nullptr;
    Vector3 position{0, 0, 0};
    float width = 0;
    float height = 0;
    int32_t mode = 0;
    float camera_pull = 0;
    float follow[3] = {0, 0, 0};
};
