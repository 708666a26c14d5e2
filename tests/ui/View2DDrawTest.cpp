// The quad mesh the 2D layer's drawing calls build, on the recording device.
#include <gtest/gtest.h>

#include <cmath>

#include "Layer2DFixture.h"
#include "engine/mesh/Material.h"

using namespace layertest;

namespace {

Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return Color().set(r, g, b, a);
}

TEST_F(Layer2DTest, QuadCornersLieHalfAPixelOutsideItsPixels) {
    ASSERT_EQ(layer.draw_quad(10, 20, 10, 20, rgba(1, 2, 3, 4), nullptr, 0, 0, 0, -1, -1, -1, -1, 0), 1);
    ASSERT_EQ(mesh().get_vertex_count(), 4);
    ASSERT_EQ(mesh().get_primitive_count(), 2);
    const float want[4][2] = {{-310.5f, -220.5f}, {-309.5f, -220.5f}, {-309.5f, -219.5f}, {-310.5f, -219.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vertex(i)->x, want[i][0]) << i;
        EXPECT_FLOAT_EQ(vertex(i)->y, want[i][1]) << i;
        EXPECT_EQ(vertex(i)->z, 0.0f);
        EXPECT_EQ(vertex(i)->colour, 0x04010203u);  // alpha, red, green, blue
        EXPECT_EQ(vertex(i)->u, 0.0f);
    }
    const uint16_t* ix = mesh().get_indices();
    const uint16_t triangles[6] = {0, 3, 1, 1, 3, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ix[i], triangles[i]);
    const Material* m = material_of_primitive(0);
    EXPECT_EQ(m->pass, 2);
    EXPECT_EQ(m->render_mode, 4);
    EXPECT_EQ(m->texture_mode, 0x10000);
    EXPECT_EQ(m->filter_mode, 1);
    EXPECT_EQ(m->textures[0], nullptr);
    EXPECT_EQ(mesh().render_category, Plane::flat_2d);
}

TEST_F(Layer2DTest, ModeIndicesGiveTheStageAndFilterWords) {
    Texture2D* t = make_texture("MODES", 8, 8);
    struct Case {
        int colour, alpha, filter;
        int texture_word, filter_word;
    } cases[] = {
        {0, 0, 0, 0x10022, 1}, {1, 1, 1, 0x10011, 0}, {2, 2, 2, 0x10000, 48},
        {3, 3, 3, 0x10033, 0}, {4, 4, 4, 0x10044, 0}, {3, 0, 1, 0x10023, 0},
    };
    for (const Case& c : cases) {
        layer.reset_quads();
        ASSERT_EQ(layer.draw_quad(0, 0, 3, 3, rgba(0, 0, 0, 255), t, c.colour, c.alpha, c.filter, -1, -1, -1,
                                  -1, 0),
                  1);
        const Material* m = material_of_primitive(0);
        EXPECT_EQ(m->texture_mode, c.texture_word) << c.colour << c.alpha << c.filter;
        EXPECT_EQ(m->filter_mode, c.filter_word) << c.colour << c.alpha << c.filter;
        EXPECT_EQ(m->textures[0], t);
    }
    layer.reset_quads();
    t->release();
}

TEST_F(Layer2DTest, TextureCoordinatesPullTheRightAndBottomInByHalfATexel) {
    Texture2D* t = make_texture("COORDS", 64, 32);
    struct Case {
        int16_t sx1, sy1, sx2, sy2;
        float lu, tv, ru, bv;
    } cases[] = {
        {8, 4, 15, 11, 8 / 64.0f, 4 / 32.0f, 16 / 64.0f - 0.5f / 64, 12 / 32.0f - 0.5f / 32},
        {-1, -1, -1, -1, 0, 0, 1 - 0.5f / 64, 1 - 0.5f / 32},
        {0, 0, 63, 31, 0, 0, 1 - 0.5f / 64, 1 - 0.5f / 32},
    };
    for (const Case& c : cases) {
        layer.reset_quads();
        ASSERT_EQ(layer.draw_quad(0, 0, 7, 7, rgba(0, 0, 0, 0), t, 0, 0, 0, c.sx1, c.sy1, c.sx2, c.sy2, 0),
                  1);
        const float want[4][2] = {{c.lu, c.tv}, {c.ru, c.tv}, {c.ru, c.bv}, {c.lu, c.bv}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(vertex(i)->u, want[i][0]) << c.sx1 << " corner " << i;
            EXPECT_FLOAT_EQ(vertex(i)->v, want[i][1]) << c.sx1 << " corner " << i;
        }
    }
    layer.reset_quads();
    t->release();
}

TEST_F(Layer2DTest, RotationOneSwapsTheSizeAndShiftsTheCorners) {
    Texture2D* t = make_texture("ROT", 16, 8);
    ASSERT_EQ(layer.draw_texture(100, 50, t, rgba(0, 0, 0, 255), 0, 0, 0, -1, -1, -1, -1, 1), 1);
    // 16 x 8 turned is 8 wide and 16 high: pixels 100..107, 50..65.
    EXPECT_FLOAT_EQ(vertex(2)->x, 107.5f - 320);
    EXPECT_FLOAT_EQ(vertex(2)->y, 65.5f - 240);
    const float ru = 1 - 0.5f / 16, bv = 1 - 0.5f / 8;
    const float want[4][2] = {{ru, 0}, {ru, bv}, {0, bv}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vertex(i)->u, want[i][0]) << i;
        EXPECT_FLOAT_EQ(vertex(i)->v, want[i][1]) << i;
    }
    layer.reset_quads();
    // Rotation 2 keeps the size; an explicit right and bottom edge stretch.
    ASSERT_EQ(layer.draw_texture(0, 0, t, rgba(0, 0, 0, 255), 0, 0, 0, -1, -1, -1, -1, 2, 31, -1), 1);
    EXPECT_FLOAT_EQ(vertex(2)->x, 31.5f - 320);
    EXPECT_FLOAT_EQ(vertex(2)->y, 7.5f - 240);
    EXPECT_FLOAT_EQ(vertex(0)->u, ru);
    layer.reset_quads();
    t->release();
}

TEST_F(Layer2DTest, ThePastLimitQuadIsDroppedUntilTheLayerIsRendered) {
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(layer.draw_quad(0, 0, 1, 1, rgba(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1, 0), 1)
            << i;
    EXPECT_EQ(mesh().get_vertex_count(), View2D::max_vertices);
    EXPECT_EQ(layer.draw_quad(0, 0, 1, 1, rgba(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1, 0), 0);
    EXPECT_EQ(layer.draw_point(0, 0, rgba(0, 0, 0, 255)), 0);
    EXPECT_EQ(mesh().get_vertex_count(), View2D::max_vertices);
    EXPECT_EQ(mesh().get_material_count(), 1);
    ASSERT_TRUE(layer.can_render());
    EXPECT_EQ(layer.render(), gfx::OK);
    EXPECT_EQ(mesh().get_vertex_count(), 0);
    EXPECT_EQ(mesh().get_primitive_count(), 0);
    EXPECT_EQ(mesh().get_material_count(), 0);
    EXPECT_EQ(layer.draw_quad(0, 0, 1, 1, rgba(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1, 0), 1);
    layer.reset_quads();

    // Lines hold one vertex in two: the primitive limit comes first.
    for (int i = 0; i < View2D::max_primitives; ++i)
        ASSERT_EQ(layer.draw_point(1, 1, rgba(0, 0, 0, 255)), 1) << i;
    EXPECT_EQ(layer.draw_point(1, 1, rgba(0, 0, 0, 255)), 0);
    EXPECT_EQ(layer.draw_triangle(0, 0, 1, 0, 0, 1, {}, {}, {}), 0);
    layer.reset_quads();
}

TEST_F(Layer2DTest, ConsecutiveEqualMaterialsShareOne) {
    Texture2D* a = make_texture("A", 8, 8);
    Texture2D* b = make_texture("B", 8, 8);
    int refs = a->ref_count;
    auto quad = [&](Texture* t, int colour_mode) {
        return layer.draw_quad(0, 0, 1, 1, rgba(0, 0, 0, 255), t, colour_mode, 0, 0, -1, -1, -1, -1, 0);
    };
    quad(a, 0);
    quad(a, 0);
    EXPECT_EQ(mesh().get_material_count(), 1);
    EXPECT_EQ(a->ref_count, refs + 1);  // one reference for the shared material
    quad(b, 0);
    quad(a, 0);
    quad(a, 2);
    quad(nullptr, 0);
    quad(nullptr, 4);  // the modes do not matter without a texture
    EXPECT_EQ(mesh().get_material_count(), 5);
    const uint16_t* pm = mesh().get_primitive_materials();
    const uint16_t want[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(pm[i], want[i]) << i;
    layer.reset_quads();
    EXPECT_EQ(a->ref_count, refs);
    a->release();
    b->release();
}

TEST_F(Layer2DTest, TextureNotReadyDrawsNothing) {
    Texture2D* empty = texture_array.new_texture_2d();
    empty->set_name("EMPTY");
    EXPECT_EQ(layer.draw_quad(0, 0, 1, 1, rgba(0, 0, 0, 255), empty, 0, 0, 0, -1, -1, -1, -1, 0), 0);
    EXPECT_EQ(layer.draw_texture(0, 0, empty, rgba(0, 0, 0, 255), 0, 0, 0), 0);
    EXPECT_EQ(layer.draw_texture(0, 0, nullptr, rgba(0, 0, 0, 255), 0, 0, 0), 0);
    EXPECT_EQ(mesh().get_vertex_count(), 0);
    empty->release();
}

TEST_F(Layer2DTest, FrameIsAPinwheelOfFourQuads) {
    ASSERT_EQ(layer.draw_frame(10, 20, 29, 39, rgba(0, 0, 0, 255), 2, nullptr, 0, 0, 0), 1);
    ASSERT_EQ(mesh().get_vertex_count(), 16);
    const int want[4][4] = {{10, 20, 27, 21}, {10, 22, 11, 39}, {12, 38, 29, 39}, {28, 20, 29, 37}};
    for (int q = 0; q < 4; ++q) {
        EXPECT_FLOAT_EQ(vertex(4 * q)->x, want[q][0] - 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q)->y, want[q][1] - 0.5f - 240) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q + 2)->x, want[q][2] + 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(vertex(4 * q + 2)->y, want[q][3] + 0.5f - 240) << q;
    }
}

TEST_F(Layer2DTest, LineDrawsItsEndPixelFirstThenAGradient) {
    ASSERT_EQ(layer.draw_line(1, 2, 5, 2, rgba(255, 0, 0, 255), rgba(0, 0, 255, 255)), 1);
    ASSERT_EQ(mesh().get_vertex_count(), 3);
    ASSERT_EQ(mesh().get_primitive_count(), 2);
    EXPECT_EQ(mesh().primitive_type(0), 1);
    EXPECT_EQ(mesh().primitive_type(1), 2);
    EXPECT_FLOAT_EQ(vertex(0)->x, 5 - 320.0f);
    EXPECT_EQ(vertex(0)->colour, 0xFF0000FFu);
    EXPECT_EQ(vertex(1)->colour, 0xFFFF0000u);
    EXPECT_EQ(vertex(2)->colour, 0xFF0000FFu);
    EXPECT_EQ(mesh().get_material_count(), 1);
}

TEST_F(Layer2DTest, TriangleMovesItsExtremesOutByHalfAPixel) {
    ASSERT_EQ(layer.draw_triangle(0, 0, 10, 4, 4, 10, {}, {}, {}), 1);
    const float want[3][2] = {{-0.5f, -0.5f}, {10.5f, 4}, {4, 10.5f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(vertex(i)->x, want[i][0] - 320) << i;
        EXPECT_FLOAT_EQ(vertex(i)->y, want[i][1] - 240) << i;
    }
}

TEST(ScaleRect, DesignRectanglesFollowTheScreen) {
    struct Case {
        int mode, w, h;
        int16_t in[4];
        int16_t out[4];
        float fx, fy;
    } cases[] = {
        {0, 640, 480, {0, 0, 639, 479}, {0, 0, 639, 479}, 1, 1},
        {2, 1024, 768, {0, 0, 639, 479}, {0, 0, 1023, 767}, 1.6f, 1.6f},
        {1, 800, 600, {0, 0, 639, 479}, {0, 0, 799, 599}, 1.25f, 1.25f},
        // 1.25 x (10 + 1.5) - 1.25 x 1.5 = 12.5: halves go away from zero.
        {1, 800, 600, {10, 10, 12, 12}, {13, 13, 16, 16}, 1.25f, 1.25f},
        {1, 800, 600, {-10, -10, -8, -8}, {-13, -13, -10, -10}, 1.25f, 1.25f},
    };
    for (const Case& c : cases) {
        set_display_mode(c.mode);
        settings.screen_width = c.w;
        settings.screen_height = c.h;
        float fx, fy;
        int16_t o[4];
        ASSERT_EQ(
            scale_rect_to_screen(c.in[0], c.in[1], c.in[2], c.in[3], &fx, &fy, &o[0], &o[1], &o[2], &o[3]),
            1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(o[i], c.out[i]) << c.mode << " " << c.in[0] << " field " << i;
        EXPECT_FLOAT_EQ(fx, c.fx);
        EXPECT_FLOAT_EQ(fy, c.fy);
    }
    // A 1024 x 768 design on a 640 x 480 screen, and one already current.
    set_display_mode(0);
    settings.screen_width = 640;
    settings.screen_height = 480;
    int16_t o[4];
    scale_rect_from_mode(0, 0, 1023, 767, 2, &o[0], &o[1], &o[2], &o[3]);
    EXPECT_EQ(o[2], 639);
    EXPECT_EQ(o[3], 479);
    scale_rect_from_mode(5, 6, 7, 8, 0, &o[0], &o[1], &o[2], &o[3]);
    EXPECT_EQ(o[0], 5);
    EXPECT_EQ(o[3], 8);
    // Points of a triangle follow their bounding box.
    set_display_mode(2);
    settings.screen_width = 1024;
    settings.screen_height = 768;
    float fx, fy;
    int16_t p[6];
    View2D::scale_points_to_screen(0, 0, 639, 240, 320, 479, &fx, &fy, &p[0], &p[1], &p[2], &p[3], &p[4],
                                   &p[5]);
    const int16_t want[6] = {0, 0, 1023, 384, 512, 767};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p[i], want[i]) << i;
    set_display_mode(0);
    settings.screen_width = 640;
    settings.screen_height = 480;
}

}  // namespace
