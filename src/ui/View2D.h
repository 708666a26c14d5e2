// The 2D drawing layer: a 3D view with an orthographic camera in which one
// unit is one pixel of the back buffer, over a scene of its own whose one
// sector holds the quad mesh. Each drawing call appends to that mesh; the
// views render and empty it once per batch of screens.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/view/View3D.h"

class ImageSet;
class Plane;
class Scene;
class SceneSector;
class Texture;

// One vertex of the quad mesh (vertex kind 4).
struct Vertex2D {
    float x, y, z;
    uint32_t colour;  // blue, green, red, alpha in memory
    float u, v;
};
static_assert(sizeof(Vertex2D) == 24);

class View2D : public View3D {
  public:
    static constexpr int max_vertices = 16384;
    static constexpr int max_primitives = 10922;

    View2D() = default;
    ~View2D() { deinit(); }

    int init();
    void deinit();
    bool can_render() const { return View3D::can_render(); }
    // Renders the scene, then empties the mesh.
    gfx::Result render();
    void reset_quads();

    int draw_quad(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour, Texture* texture,
                  int colour_mode, int alpha_mode, int filter_mode, int16_t source_x1, int16_t source_y1,
                  int16_t source_x2, int16_t source_y2, int rotation);
    int draw_texture(int16_t x, int16_t y, Texture* texture, Color colour, int colour_mode, int alpha_mode,
                     int filter_mode, int16_t source_x1 = -1, int16_t source_y1 = -1, int16_t source_x2 = -1,
                     int16_t source_y2 = -1, int rotation = 0, int16_t x2 = -1, int16_t y2 = -1);
    int draw_image(int16_t x, int16_t y, const char* name, const ImageSet* set, Color colour,
                   int colour_mode = 0, int alpha_mode = 0, int filter_mode = 0, int16_t offset_x1 = -1,
                   int16_t offset_y1 = -1, int16_t offset_x2 = -1, int16_t offset_y2 = -1,
                   int added_rotation = 0, int16_t x2 = -1, int16_t y2 = -1);
    int draw_image_scaled(int16_t x, int16_t y, const char* name, const ImageSet* set, Color colour,
                          int colour_mode = 0, int alpha_mode = 0, int filter_mode = 0,
                          int16_t offset_x1 = -1, int16_t offset_y1 = -1, int16_t offset_x2 = -1,
                          int16_t offset_y2 = -1, int added_rotation = 0, int16_t x2 = -1, int16_t y2 = -1);
    int draw_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour, int16_t thickness,
                   Texture* texture, int colour_mode, int alpha_mode, int filter_mode, int16_t source_x1 = -1,
                   int16_t source_y1 = -1, int16_t source_x2 = -1, int16_t source_y2 = -1, int rotation = 0);
    int draw_nine_part_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem,
                             const ImageSet* set, Color colour, int colour_mode = 0, int alpha_mode = 0,
                             int filter_mode = 0);
    int draw_point(int16_t x, int16_t y, Color colour);
    int draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color start_colour, Color end_colour);
    int draw_triangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3, Color c1,
                      Color c2, Color c3);

    // Timed pictures; times are milliseconds of Misc::get_time.
    int draw_image_fade_in(uint32_t start, uint32_t duration, int16_t x, int16_t y, const char* name,
                           const ImageSet* set, Color colour, int colour_mode, int alpha_mode,
                           int filter_mode, int16_t offset_x1, int16_t offset_y1, int16_t offset_x2,
                           int16_t offset_y2, int rotation, int16_t x2, int16_t y2, uint8_t nine_part);
    int draw_image_fade_out(uint32_t start, uint32_t duration, int16_t x, int16_t y, const char* name,
                            const ImageSet* set, Color colour, int colour_mode, int alpha_mode,
                            int filter_mode, int16_t offset_x1, int16_t offset_y1, int16_t offset_x2,
                            int16_t offset_y2, int rotation, int16_t x2, int16_t y2, uint8_t nine_part);
    int draw_image_slide(uint32_t start, uint32_t duration, int16_t from_x, int16_t from_y, int16_t to_x,
                         int16_t to_y, const char* name, const ImageSet* set, Color colour, int colour_mode,
                         int alpha_mode, int filter_mode, int16_t offset_x1, int16_t offset_y1,
                         int16_t offset_x2, int16_t offset_y2, int rotation, int16_t x2, int16_t y2);
    int draw_image_stretch(uint32_t start, uint32_t duration, int16_t from_x2, int16_t to_x2, int16_t x,
                           int16_t y, const char* name, const ImageSet* set, Color colour, int colour_mode,
                           int alpha_mode, int filter_mode, int16_t offset_x1, int16_t offset_y1,
                           int16_t offset_x2, int16_t offset_y2, int rotation, int16_t ignored1 = 0,
                           int16_t ignored2 = 0);

    static int scale_points_to_screen(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                                      float* factor_x, float* factor_y, int16_t* out_x1, int16_t* out_y1,
                                      int16_t* out_x2, int16_t* out_y2, int16_t* out_x3, int16_t* out_y3);

    Plane* get_mesh() const { return mesh; }
    Scene* own_scene = nullptr;

  private:
    int find_material(Texture* texture, int colour_mode, int alpha_mode, int filter_mode);
    bool has_room(int vertices, int primitives) const;
    Vertex2D* append_vertices(int n);
    float to_x(float x) const { return x - float(width) * 0.5f; }
    float to_y(float y) const { return y - float(height) * 0.5f; }

    Plane* mesh = nullptr;
    SceneSector* sector = nullptr;
};

// Rectangles drawn for one screen layout mapped to another; each returns 1.
int scale_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double factor_x, double factor_y,
               int16_t* out_x1, int16_t* out_y1, int16_t* out_x2, int16_t* out_y2);
int scale_rect_to_screen(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float* factor_x, float* factor_y,
                         int16_t* out_x1, int16_t* out_y1, int16_t* out_x2, int16_t* out_y2);
int scale_rect_from_mode(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int design_mode, int16_t* out_x1,
                         int16_t* out_y1, int16_t* out_x2, int16_t* out_y2);

extern View2D view_2d;
