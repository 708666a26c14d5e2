// The fog of a 3D view: the device's own fog, or one of two texture fogs
// that a vertex shader feeds (a distance ramp, and a layer of fog between
// two heights read from a table recomputed when the eye height changes).
#pragma once
#include <cstdint>

namespace gfx {
class Texture;
}

class Fog {
  public:
    enum Kind { FIXED = 16, DISTANCE = 32, LAYER = 64 };

    Fog() = default;
    ~Fog() { release(); }
    Fog(const Fog&) = delete;
    Fog& operator=(const Fog&) = delete;

    void init();
    void release();
    int ensure_distance_texture(int width, int height);
    int ensure_height_texture(int width, int height);
    static bool create_texture(gfx::Texture** texture, int width, int height);
    void set_distance(uint32_t colour, float start, float end);
    void set_layer(uint32_t colour, float density, float bottom, float top, float min_x, float min_y,
                   float min_z, float max_x, float max_y, float max_z);
    static int supported_kinds();
    void apply(int kind, int stage, float eye_x, float eye_y, float eye_height);
    static void disable();
    void fill_distance_texture();
    void fill_height_texture(float eye_height);

    gfx::Texture* get_distance_texture() const { return distance_texture; }
    gfx::Texture* get_layer_texture() const { return layer_texture; }
    int is_distance_valid() const { return distance_valid; }
    int is_layer_valid() const { return layer_valid; }
    float get_lowest() const { return lowest; }
    float get_highest() const { return highest; }
    float get_reach() const { return reach; }

  private:
    gfx::Texture* layer_texture = nullptr;
    int layer_height = 256, layer_width = 256;
    int layer_valid = 0;
    uint32_t layer_colour = 0;
    float layer_bottom = 0, density = 0, layer_top = 0;
    float lowest = 0, highest = 0, reach = 0;
    float filled_eye_height = 0;
    gfx::Texture* distance_texture = nullptr;
    int distance_height = 1, distance_width = 128;
    int distance_valid = 0;
    uint32_t fog_colour = 0;
    float fog_start = 0, fog_end = 0;
};
