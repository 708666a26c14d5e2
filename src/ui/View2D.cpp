#include "ui/View2D.h"

#include <algorithm>
#include <cstdio>

#include "core/values/Misc.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "ui/ImageSet.h"

View2D view_2d;

namespace {

// Stage-mode and filter-mode words of the mode indices 0..4.
constexpr int colour_words[5] = {2, 1, 0, 3, 4};
constexpr int alpha_words[5] = {32, 16, 0, 48, 64};
constexpr int filter_words[5] = {1, 0, 48, 0, 0};

int word_of(const int (&table)[5], int index) {
    return index >= 0 && index < 5 ? table[index] : table[0];
}

uint32_t device_colour(Color c) {
    return uint32_t(c.alpha) << 24 | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
}

int quarter_turns(int rotation) {
    return ((rotation % 4) + 4) % 4;
}

// A value moving from `from` to `to` over `duration` ms since `start`
// (unsigned 32-bit times), truncated toward zero only once the step is added.
int tween(uint32_t start, uint32_t duration, int from, int to) {
    uint32_t elapsed = Misc::get_time() - start;
    if (elapsed >= duration) return to;
    return int(double(from) + double(elapsed) / double(duration) * double(to - from));
}

uint8_t fade_alpha(uint32_t start, uint32_t duration, bool in) {
    return uint8_t(in ? tween(start, duration, 0, 255) : tween(start, duration, 255, 0));
}

}  // namespace

int View2D::init() {
    View3D::init();
    CameraSetting c;
    c.projection_kind = 1;
    c.heading = 1.5707964f;
    c.pitch = -1.5707964f;
    c.distance = near_distance + 2.0f;
    c.scale = 1.0f;
    set_camera(c);
    set_viewport(&target_buf, &depth_buf, 0, 0, target_buf.get_width() - 1, target_buf.get_height() - 1);
    set_clear(0, 0, clear_colour);
    if (!own_scene) own_scene = new Scene;
    own_scene->init();
    float w = float(target_buf.get_width()), h = float(target_buf.get_height());
    Vector3 lo{-w, -h, 0}, hi{w, h, 16385.0f};
    own_scene->clear(&lo, &hi);
    sector = own_scene->add_sector();
    BoundBox box;
    box.min = lo;
    box.max = hi;
    sector->init(box);
    // The sector owns the quad mesh; the layer keeps a pointer to fill it.
    mesh = new Plane(4, 1);
    mesh->create(0, 0, 0, 1);
    mesh->render_category = Plane::flat_2d;
    sector->set_plane(mesh);
    own_scene->build_sector_tree();
    set_scene(own_scene);
    return 1;
}

void View2D::deinit() {
    delete own_scene;  // with its sector and the quad mesh
    own_scene = nullptr;
    sector = nullptr;
    mesh = nullptr;
    set_scene(nullptr);
    View3D::deinit();
}

gfx::Result View2D::render() {
    gfx::Result r = View3D::render();
    reset_quads();
    return r;
}

void View2D::reset_quads() {
    if (mesh) mesh->clear();
}

bool View2D::has_room(int vertices, int primitives) const {
    return mesh && mesh->get_vertex_count() + vertices <= max_vertices &&
           mesh->get_primitive_count() + primitives <= max_primitives;
}

Vertex2D* View2D::append_vertices(int n) {
    int first = mesh->add_vertices(n);
    return static_cast<Vertex2D*>(mesh->get_vertices()) + first;
}

int View2D::find_material(Texture* texture, int colour_mode, int alpha_mode, int filter_mode) {
    Material m;
    m.pass = 2;
    m.render_mode = 4;
    m.textures[0] = texture;
    if (texture) {
        m.texture_mode = 0x10000 | word_of(colour_words, colour_mode) | word_of(alpha_words, alpha_mode);
        m.filter_mode = word_of(filter_words, filter_mode);
    } else {
        m.texture_mode = 0x10000;
        m.filter_mode = 1;
    }
    int last = mesh->get_material_count() - 1;
    if (last >= 0 && mesh->get_material(last)->equals(m)) return last;
    int n = mesh->add_materials(1);
    Material* added = mesh->get_material(n);
    m.textures[0] = nullptr;
    *added = m;
    added->set_texture(0, texture);
    return n;
}

int View2D::draw_quad(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour, Texture* texture,
                      int colour_mode, int alpha_mode, int filter_mode, int16_t source_x1, int16_t source_y1,
                      int16_t source_x2, int16_t source_y2, int rotation) {
    if (texture && !texture->is_ready()) return 0;
    float left = to_x(x1 - 0.5f), right = to_x(x2 + 0.5f);
    float top = to_y(y1 - 0.5f), bottom = to_y(y2 + 0.5f);
    float lu = 0, tv = 0, ru = 0, bv = 0;
    if (texture && texture->width > 0 && texture->height > 0) {
        float tw = float(texture->width), th = float(texture->height);
        lu = source_x1 == -1 ? 0.0f : float(source_x1) / tw;
        tv = source_y1 == -1 ? 0.0f : float(source_y1) / th;
        ru = source_x2 == -1 ? 1.0f : float(source_x2 + 1) / tw;
        bv = source_y2 == -1 ? 1.0f : float(source_y2 + 1) / th;
        ru -= 0.5f / tw;
        bv -= 0.5f / th;
    }
    if (!has_room(4, 2)) return 0;
    int material = find_material(texture, colour_mode, alpha_mode, filter_mode);
    const float corners[4][2] = {{lu, tv}, {ru, tv}, {ru, bv}, {lu, bv}};
    const float positions[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    int first = mesh->get_vertex_count();
    Vertex2D* v = append_vertices(4);
    uint32_t c = device_colour(colour);
    int turn = quarter_turns(rotation);
    for (int i = 0; i < 4; ++i) {
        const float* uv = corners[(turn + i) % 4];
        v[i] = Vertex2D{positions[i][0], positions[i][1], 0, c, uv[0], uv[1]};
    }
    int t = mesh->add_triangles(2);
    mesh->set_triangle(t, material, first, first + 3, first + 1);
    mesh->set_triangle(t + 1, material, first + 1, first + 3, first + 2);
    return 1;
}

int View2D::draw_texture(int16_t x, int16_t y, Texture* texture, Color colour, int colour_mode,
                         int alpha_mode, int filter_mode, int16_t source_x1, int16_t source_y1,
                         int16_t source_x2, int16_t source_y2, int rotation, int16_t x2, int16_t y2) {
    if (!texture || !texture->is_ready()) return 0;
    int sx1 = source_x1 == -1 ? 0 : source_x1, sy1 = source_y1 == -1 ? 0 : source_y1;
    int sx2 = source_x2 == -1 ? texture->width - 1 : source_x2;
    int sy2 = source_y2 == -1 ? texture->height - 1 : source_y2;
    int w = sx2 - sx1 + 1, h = sy2 - sy1 + 1;
    if (quarter_turns(rotation) & 1) std::swap(w, h);
    int16_t right = x2 != -1 ? x2 : int16_t(x + w - 1);
    int16_t bottom = y2 != -1 ? y2 : int16_t(y + h - 1);
    return draw_quad(x, y, right, bottom, colour, texture, colour_mode, alpha_mode, filter_mode, source_x1,
                     source_y1, source_x2, source_y2, rotation);
}

int View2D::draw_image(int16_t x, int16_t y, const char* name, const ImageSet* set, Color colour,
                       int colour_mode, int alpha_mode, int filter_mode, int16_t offset_x1, int16_t offset_y1,
                       int16_t offset_x2, int16_t offset_y2, int added_rotation, int16_t x2, int16_t y2) {
    if (!name || !set || !set->is_loaded()) return 0;
    const ImageEntry* e = set->find(name);
    if (!e) return 0;
    Texture* texture = texture_array.find_texture(e->texture_file);
    if (!texture || !texture->is_ready()) return 0;
    int sx1 = e->x1 == -1 ? 0 : e->x1, sy1 = e->y1 == -1 ? 0 : e->y1;
    int sx2 = e->x2 == -1 ? texture->width - 1 : e->x2;
    int sy2 = e->y2 == -1 ? texture->height - 1 : e->y2;
    const int base_x1 = sx1, base_y1 = sy1;
    if (offset_x1 != -1) sx1 += offset_x1;
    if (offset_y1 != -1) sy1 += offset_y1;
    if (offset_x2 != -1) sx2 = base_x1 + offset_x2;
    if (offset_y2 != -1) sy2 = base_y1 + offset_y2;
    int rotation = e->rotation + added_rotation;
    int w = sx2 - sx1 + 1, h = sy2 - sy1 + 1;
    if (quarter_turns(rotation) & 1) std::swap(w, h);
    int16_t right = x2 != -1 ? x2 : int16_t(x + w - 1);
    int16_t bottom = y2 != -1 ? y2 : int16_t(y + h - 1);
    return draw_quad(x, y, right, bottom, colour, texture, colour_mode, alpha_mode, filter_mode, int16_t(sx1),
                     int16_t(sy1), int16_t(sx2), int16_t(sy2), rotation);
}

int View2D::draw_image_scaled(int16_t x, int16_t y, const char* name, const ImageSet* set, Color colour,
                              int colour_mode, int alpha_mode, int filter_mode, int16_t offset_x1,
                              int16_t offset_y1, int16_t offset_x2, int16_t offset_y2, int added_rotation,
                              int16_t x2, int16_t y2) {
    float fx, fy;
    int16_t sx, sy, sx2, sy2;
    scale_rect_to_screen(x, y, x2, y2, &fx, &fy, &sx, &sy, &sx2, &sy2);
    return draw_image(sx, sy, name, set, colour, colour_mode, alpha_mode, filter_mode, offset_x1, offset_y1,
                      offset_x2, offset_y2, added_rotation, sx2, sy2);
}

int View2D::draw_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour, int16_t t,
                       Texture* texture, int colour_mode, int alpha_mode, int filter_mode, int16_t source_x1,
                       int16_t source_y1, int16_t source_x2, int16_t source_y2, int rotation) {
    const int16_t sides[4][4] = {
        {x1, y1, int16_t(x2 - t), int16_t(y1 + t - 1)},
        {x1, int16_t(y1 + t), int16_t(x1 + t - 1), y2},
        {int16_t(x1 + t), int16_t(y2 - t + 1), x2, y2},
        {int16_t(x2 - t + 1), y1, x2, int16_t(y2 - t)},
    };
    for (const auto& p : sides)
        if (!draw_quad(p[0], p[1], p[2], p[3], colour, texture, colour_mode, alpha_mode, filter_mode,
                       source_x1, source_y1, source_x2, source_y2, rotation))
            return 0;
    return 1;
}

int View2D::draw_nine_part_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem,
                                 const ImageSet* set, Color colour, int colour_mode, int alpha_mode,
                                 int filter_mode) {
    if (!stem || !set || !set->is_loaded()) return 0;
    struct Tile {
        bool present = false;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    } p[9];
    char names[9][16];
    const ImageEntry* e[9];
    for (int i = 0; i < 9; ++i) {
        std::snprintf(names[i], sizeof names[i], "%.8s%d", stem, i);
        e[i] = set->find(names[i]);
    }
    auto corner = [&](int i, int left, int top) {
        if (!e[i]) return;
        p[i] = Tile{true, left, top, left + e[i]->width - 1, top + e[i]->height - 1};
    };
    if (e[0]) corner(0, x1, y1);
    if (e[2]) corner(2, x2 - e[2]->width + 1, y1);
    if (e[6]) corner(6, x1, y2 - e[6]->height + 1);
    if (e[8]) corner(8, x2 - e[8]->width + 1, y2 - e[8]->height + 1);
    auto between = [&](int i, bool needs, int a, int b, int c, int d) {
        if (needs) p[i] = Tile{true, a, b, c, d};
    };
    between(1, p[0].present && p[2].present, p[0].x2 + 1, p[0].y1, p[2].x1 - 1, p[2].y2);
    between(3, p[0].present && p[6].present, p[0].x1, p[0].y2 + 1, p[6].x2, p[6].y1 - 1);
    between(5, p[2].present && p[8].present, p[2].x1, p[2].y2 + 1, p[8].x2, p[8].y1 - 1);
    between(7, p[6].present && p[8].present, p[6].x2 + 1, p[6].y1, p[8].x1 - 1, p[8].y2);
    between(4, p[0].present && p[8].present, p[0].x2 + 1, p[0].y2 + 1, p[8].x1 - 1, p[8].y1 - 1);
    int drawn = 0;
    for (int i = 0; i < 9; ++i) {
        const Tile& q = p[i];
        if (!q.present || q.x2 < q.x1 || q.y2 < q.y1) continue;
        drawn += draw_image(int16_t(q.x1), int16_t(q.y1), names[i], set, colour, colour_mode, alpha_mode,
                            filter_mode, -1, -1, -1, -1, 0, int16_t(q.x2), int16_t(q.y2));
    }
    return drawn;
}

int View2D::draw_point(int16_t x, int16_t y, Color colour) {
    if (!has_room(1, 1)) return 0;
    int material = find_material(nullptr, 0, 0, 0);
    int first = mesh->get_vertex_count();
    *append_vertices(1) = Vertex2D{to_x(x), to_y(y), 0, device_colour(colour), 0, 0};
    mesh->set_point(mesh->add_triangles(1), material, first);
    return 1;
}

int View2D::draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color start_colour, Color end_colour) {
    draw_point(x2, y2, end_colour);
    if (!has_room(2, 1)) return 0;
    int material = find_material(nullptr, 0, 0, 0);
    int first = mesh->get_vertex_count();
    Vertex2D* v = append_vertices(2);
    v[0] = Vertex2D{to_x(x1), to_y(y1), 0, device_colour(start_colour), 0, 0};
    v[1] = Vertex2D{to_x(x2), to_y(y2), 0, device_colour(end_colour), 0, 0};
    mesh->set_line(mesh->add_triangles(1), material, first, first + 1);
    return 1;
}

int View2D::draw_triangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3, Color c1,
                          Color c2, Color c3) {
    if (!has_room(3, 1)) return 0;
    const int16_t xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    const Color cs[3] = {c1, c2, c3};
    int16_t min_x = std::min({x1, x2, x3}), max_x = std::max({x1, x2, x3});
    int16_t min_y = std::min({y1, y2, y3}), max_y = std::max({y1, y2, y3});
    auto spread = [](int16_t v, int16_t lo, int16_t hi) {
        float f = float(v);
        if (v == lo) f -= 0.5f;
        if (v == hi) f += 0.5f;
        return f;
    };
    int material = find_material(nullptr, 0, 0, 0);
    int first = mesh->get_vertex_count();
    Vertex2D* v = append_vertices(3);
    for (int i = 0; i < 3; ++i)
        v[i] = Vertex2D{to_x(spread(xs[i], min_x, max_x)),
                        to_y(spread(ys[i], min_y, max_y)),
                        0,
                        device_colour(cs[i]),
                        0,
                        0};
    mesh->set_triangle(mesh->add_triangles(1), material, first, first + 1, first + 2);
    return 1;
}

int View2D::draw_image_fade_in(uint32_t start, uint32_t duration, int16_t x, int16_t y, const char* name,
                               const ImageSet* set, Color colour, int colour_mode, int alpha_mode,
                               int filter_mode, int16_t offset_x1, int16_t offset_y1, int16_t offset_x2,
                               int16_t offset_y2, int rotation, int16_t x2, int16_t y2, uint8_t nine_part) {
    colour.alpha = fade_alpha(start, duration, true);
    if (nine_part)
        return draw_nine_part_frame(x, y, x2, y2, name, set, colour, colour_mode, alpha_mode, filter_mode);
    return draw_image(x, y, name, set, colour, colour_mode, alpha_mode, filter_mode, offset_x1, offset_y1,
                      offset_x2, offset_y2, rotation, x2, y2);
}

int View2D::draw_image_fade_out(uint32_t start, uint32_t duration, int16_t x, int16_t y, const char* name,
                                const ImageSet* set, Color colour, int colour_mode, int alpha_mode,
                                int filter_mode, int16_t offset_x1, int16_t offset_y1, int16_t offset_x2,
                                int16_t offset_y2, int rotation, int16_t x2, int16_t y2, uint8_t nine_part) {
    colour.alpha = fade_alpha(start, duration, false);
    if (nine_part)
        return draw_nine_part_frame(x, y, x2, y2, name, set, colour, colour_mode, alpha_mode, filter_mode);
    return draw_image(x, y, name, set, colour, colour_mode, alpha_mode, filter_mode, offset_x1, offset_y1,
                      offset_x2, offset_y2, rotation, x2, y2);
}

int View2D::draw_image_slide(uint32_t start, uint32_t duration, int16_t from_x, int16_t from_y, int16_t to_x,
                             int16_t to_y, const char* name, const ImageSet* set, Color colour,
                             int colour_mode, int alpha_mode, int filter_mode, int16_t offset_x1,
                             int16_t offset_y1, int16_t offset_x2, int16_t offset_y2, int rotation,
                             int16_t x2, int16_t y2) {
    int16_t x = int16_t(tween(start, duration, from_x, to_x)),
            y = int16_t(tween(start, duration, from_y, to_y));
    return draw_image(x, y, name, set, colour, colour_mode, alpha_mode, filter_mode, offset_x1, offset_y1,
                      offset_x2, offset_y2, rotation, x2, y2);
}

int View2D::draw_image_stretch(uint32_t start, uint32_t duration, int16_t from_x2, int16_t to_x2, int16_t x,
                               int16_t y, const char* name, const ImageSet* set, Color colour,
                               int colour_mode, int alpha_mode, int filter_mode, int16_t offset_x1,
                               int16_t offset_y1, int16_t offset_x2, int16_t offset_y2, int rotation, int16_t,
                               int16_t) {
    int16_t edge = int16_t(tween(start, duration, from_x2, to_x2));
    return draw_image(x, y, name, set, colour, colour_mode, alpha_mode, filter_mode, offset_x1, offset_y1,
                      offset_x2, offset_y2, rotation, edge, -1);
}

// ---- rectangle scaling --------------------------------------------------------

int scale_rect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, double fx, double fy, int16_t* out_x1,
               int16_t* out_y1, int16_t* out_x2, int16_t* out_y2) {
    double w = double(x2 - x1 + 1), h = double(y2 - y1 + 1);
    int nx1 = Misc::round(fx * (x1 + w / 2) - fx * w / 2);
    int ny1 = Misc::round(fy * (y1 + h / 2) - fy * h / 2);
    *out_x1 = int16_t(nx1);
    *out_y1 = int16_t(ny1);
    *out_x2 = int16_t(nx1 + Misc::round(fx * w) - 1);
    *out_y2 = int16_t(ny1 + Misc::round(fy * h) - 1);
    return 1;
}

int scale_rect_to_screen(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float* factor_x, float* factor_y,
                         int16_t* out_x1, int16_t* out_y1, int16_t* out_x2, int16_t* out_y2) {
    if (display_mode.screen_mode == 0) {
        *factor_x = *factor_y = 1.0f;
        *out_x1 = x1;
        *out_y1 = y1;
        *out_x2 = x2;
        *out_y2 = y2;
        return 1;
    }
    *factor_x = float(settings.screen_width) / 640.0f;
    *factor_y = float(settings.screen_height) / 480.0f;
    return scale_rect(x1, y1, x2, y2, *factor_x, *factor_y, out_x1, out_y1, out_x2, out_y2);
}

int scale_rect_from_mode(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int design_mode, int16_t* out_x1,
                         int16_t* out_y1, int16_t* out_x2, int16_t* out_y2) {
    if (design_mode == display_mode.screen_mode) {
        *out_x1 = x1;
        *out_y1 = y1;
        *out_x2 = x2;
        *out_y2 = y2;
        return 1;
    }
    double dw = design_mode == 0 ? 640 : design_mode == 1 ? 800 : 1024;
    double dh = design_mode == 0 ? 480 : design_mode == 1 ? 600 : 768;
    return scale_rect(x1, y1, x2, y2, settings.screen_width / dw, settings.screen_height / dh, out_x1, out_y1,
                      out_x2, out_y2);
}

int View2D::scale_points_to_screen(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                                   float* factor_x, float* factor_y, int16_t* out_x1, int16_t* out_y1,
                                   int16_t* out_x2, int16_t* out_y2, int16_t* out_x3, int16_t* out_y3) {
    int16_t* out[6] = {out_x1, out_y1, out_x2, out_y2, out_x3, out_y3};
    const int16_t in[6] = {x1, y1, x2, y2, x3, y3};
    if (display_mode.screen_mode == 0) {
        *factor_x = *factor_y = 1.0f;
        for (int i = 0; i < 6; ++i) *out[i] = in[i];
        return 1;
    }
    int16_t lo[2] = {std::min({x1, x2, x3}), std::min({y1, y2, y3})};
    int16_t hi[2] = {std::max({x1, x2, x3}), std::max({y1, y2, y3})};
    int16_t slo[2], shi[2];
    scale_rect_to_screen(lo[0], lo[1], hi[0], hi[1], factor_x, factor_y, &slo[0], &slo[1], &shi[0], &shi[1]);
    for (int i = 0; i < 6; ++i) {
        int a = i & 1;
        int v = in[i];
        if (v == lo[a])
            *out[i] = slo[a];
        else if (v == hi[a])
            *out[i] = shi[a];
        else
            *out[i] =
                int16_t(slo[a] + int(double(v - lo[a]) / double(hi[a] - lo[a]) * double(shi[a] - slo[a])));
    }
    return 1;
}
