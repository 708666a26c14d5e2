// The shadow sprites of people, interior items and decorations: the table
// "SHADOW" of the standard data set names rectangles of the shared texture
// "Shadow"; `draw_shadow` lays one sprite flat into a scene's shadow plane
// (its second temporary plane), faded out with the camera distance.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/Math3D.h"
#include "game/tables/ResTable.h"

class Scene;

struct ShadowInfo {
    int16_t id;
    char name[9];
    char text[33];
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    int16_t spare;
    int16_t aspect_w;
    int16_t aspect_h;
    uint8_t kind;  // 1 name ends in r/R, 2 in c/C, else 3

    // (u_left, v_top, u_right, v_bottom) within a texture of the size; a
    // side of 0 gives 0 and 1 on that axis.
    void get_tex_coords(int tex_width, int tex_height, float out[4]) const;
};

// The kind a record name gives: its last character r/R 1, c/C 2, else 3.
uint8_t shadow_kind_of(const char* name);

class ShadowRes : public ResTableOf<ShadowInfo> {
  public:
    static constexpr const char* table_name = "SHADOW";
    // Characters of a row the reader needs.
    static constexpr int row_chars = 65;
    static constexpr uint32_t shadow_stage_mode = 0x20002;
    static constexpr int shadow_blend_mode = 9;
    static constexpr int shadow_transparency = 2;

    constexpr ShadowRes() : ResTableOf("shadow_res") {}
    ~ShadowRes() { deinit(); }

    // The first record whose name equals `name` in any case, else 0.
    int find_shadow(const char* name) const;
    // The record of `kind` whose aspect is nearest width / depth; an exact
    // ratio stops the search, ties go to the higher number; 0 when none.
    int find_nearest(float width, float depth, int kind) const;

    // Adds one sprite to the scene's shadow plane; `a` and `b` are opposite
    // corners, reordered in place so that `a` holds the larger x and y.
    // A record number outside 1 to the count uses the whole texture.
    void draw_shadow(Scene* scene, float distance, int record, Vector3& a, Vector3& b, Color colour,
                     uint32_t stage_mode);

    // The alpha a sprite of full alpha `full` gets at `distance`, or -1 when
    // it falls below minAlpha and is not drawn.
    int faded_alpha(float distance, uint8_t full);

    // The "SHADOW" parameters are read on the first sprite and then kept;
    // tests and tools forget them to read them again, or set them.
    void forget_parameters() { parameters_read = 0; }
    void set_parameters(float max, float min, uint8_t alpha) {
        max_dist = max;
        min_dist = min;
        min_alpha = alpha;
        parameters_read = 1;
    }
    float get_max_dist() const { return max_dist; }
    float get_min_dist() const { return min_dist; }
    uint8_t get_min_alpha() const { return min_alpha; }

  protected:
    void load() override;

  private:
    void read_parameters();

    uint8_t parameters_read = 0;
    float max_dist = 0, min_dist = 0;
    uint8_t min_alpha = 0;
};

extern ShadowRes shadow_res;
