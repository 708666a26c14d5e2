#include "city/scenery/ShadowRes.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct ShadowRow {
    std::string name, left = "0", top = "0", right = "128", bottom = "128", aspect_w = "1", aspect_h = "1";
};

writers::Bytes shadow_table(const std::vector<ShadowRow>& rows) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXT", 'C', 32);
    w.field("LEFT", 'N', 4).field("TOP", 'N', 4).field("RIGHT", 'N', 4).field("BOTTOM", 'N', 4);
    w.field("SPARE", 'N', 1).field("ASPW", 'N', 4).field("ASPH", 'N', 4);
    for (const ShadowRow& r : rows)
        w.row({r.name, "Some   text  ", r.left, r.top, r.right, r.bottom, "3", r.aspect_w, r.aspect_h});
    return w.bytes();
}

class ShadowResTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        parameters("600", "100", "0");
    }
    void TearDown() override {
        shadow_res.deinit();
        shadow_res.forget_parameters();
        game_play_res.deinit();
        game_set.deinit();
        folder.reset();
    }
    void parameters(const std::string& max, const std::string& min, const std::string& min_alpha) {
        const std::string text =
            "{SHADOW}\r\n[maxDist]" + max + "\r\n[minDist]" + min + "\r\n[minAlpha]" + min_alpha + "\r\n";
        folder->write("RESOURCE/GAMEPLAY.RES",
                      writers::make_resx({{"SHADOW", writers::Bytes(text.begin(), text.end())}}));
        game_play_res.deinit();
        game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
        shadow_res.forget_parameters();
    }
    void load(const std::vector<ShadowRow>& rows) {
        folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"SHADOW", shadow_table(rows)}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        shadow_res.init();
    }
    // The vertices of the scene's shadow plane.
    const Vertex24* vertices() const {
        Plane* p = scene.get_temp_plane2();
        return p ? static_cast<const Vertex24*>(p->get_vertices()) : nullptr;
    }
    int vertex_count() const {
        Plane* p = scene.get_temp_plane2();
        return p ? p->get_vertex_count() : 0;
    }

    std::unique_ptr<test_support::ScratchFolder> folder;
    Scene scene;
};

TEST_F(ShadowResTest, RecordsReadTheirFieldsAndKindFromTheNamesLastLetter) {
    load({{"128x128c", "1", "2", "3", "4", "5", "6"}, {"LONGr"}, {"BIGR"}, {"ROUNDC"}, {"odd1"}, {""}});
    ASSERT_EQ(shadow_res.count(), 6);
    const ShadowInfo* s = shadow_res.get(1);
    EXPECT_EQ(s->id, 1);
    EXPECT_STREQ(s->name, "128x128c");
    EXPECT_STREQ(s->text, "Some text");
    EXPECT_EQ(s->left, 1);
    EXPECT_EQ(s->top, 2);
    EXPECT_EQ(s->right, 3);
    EXPECT_EQ(s->bottom, 4);
    EXPECT_EQ(s->spare, 3);
    EXPECT_EQ(s->aspect_w, 5);
    EXPECT_EQ(s->aspect_h, 6);
    const uint8_t kinds[] = {2, 1, 1, 2, 3, 3};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(shadow_res.get(n)->kind, kinds[n - 1]) << n;
}

TEST_F(ShadowResTest, FindsByNameInAnyCase) {
    load({{"64x64c"}, {"128x128c"}, {"128X128C"}});
    EXPECT_EQ(shadow_res.find_shadow("128X128C"), 2);
    EXPECT_EQ(shadow_res.find_shadow("128x128c"), 2);
    EXPECT_EQ(shadow_res.find_shadow("128x128"), 0);
    EXPECT_EQ(shadow_res.find_shadow(""), 0);
}

TEST_F(ShadowResTest, NearestAspect) {
    load({{"a1c", "0", "0", "1", "1", "2", "1"},     // ratio 2
          {"a2c", "0", "0", "1", "1", "1", "1"},     // ratio 1
          {"a3c", "0", "0", "1", "1", "4", "2"},     // ratio 2 again
          {"zeroc", "0", "0", "1", "1", "3", "0"},   // no depth: passed over
          {"a5r", "0", "0", "1", "1", "3", "1"},     // another kind
          {"a6c", "0", "0", "1", "1", "3", "2"}});  // ratio 1.5
    struct Case {
        float w, d;
        int kind, want;
    } cases[] = {
        {2, 1, 2, 3},     // exact ratio: the highest-numbered match stops the search
        {1, 1, 2, 2},     // exact
        {1.7f, 1, 2, 6},  // nearest
        {1.75f, 1, 2, 6}, // tie between 1.5 and 2: the higher number
        {100, 1, 2, 3},   // far out: still the nearest
        {3, 1, 1, 5},     // only the kind asked for
        {3, 1, 3, 0},     // no record of the kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(shadow_res.find_nearest(c.w, c.d, c.kind), c.want) << c.w << "/" << c.d << " kind " << c.kind;
}

TEST_F(ShadowResTest, TexCoordsFromTheTextureSize) {
    ShadowInfo s{};
    s.left = 64;
    s.top = 32;
    s.right = 128;
    s.bottom = 64;
    float uv[4];
    s.get_tex_coords(256, 128, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.25f);
    EXPECT_FLOAT_EQ(uv[1], 0.25f);
    EXPECT_FLOAT_EQ(uv[2], 0.5f);
    EXPECT_FLOAT_EQ(uv[3], 0.5f);
    s.get_tex_coords(0, 0, uv);
    EXPECT_EQ(uv[0], 0.0f);
    EXPECT_EQ(uv[1], 0.0f);
    EXPECT_EQ(uv[2], 1.0f);
    EXPECT_EQ(uv[3], 1.0f);
    s.get_tex_coords(0x10000 + 256, 128, uv);  // taken as 16-bit: 256
    EXPECT_FLOAT_EQ(uv[0], 0.25f);
}

TEST_F(ShadowResTest, AlphaFadesFromMinDistToMaxDist) {
    struct Case {
        const char *max, *min, *min_alpha;
        float distance;
        int want;  // -1: not drawn
    } cases[] = {
        {"600", "100", "0", 0, 255},     {"600", "100", "0", 100, 255}, {"600", "100", "0", 350, 127},
        {"600", "100", "0", 600, 0},     {"600", "100", "0", 9000, 0},  {"600", "100", "127", 350, 127},
        {"600", "100", "128", 350, -1},  {"600", "100", "1", 600, -1},
        // No fading range: full alpha up to minDist, none beyond.
        {"100", "100", "0", 100, 255},   {"100", "100", "0", 101, 0},   {"50", "100", "0", 80, 255},
        {"50", "100", "1", 150, -1},
    };
    for (const Case& c : cases) {
        parameters(c.max, c.min, c.min_alpha);
        EXPECT_EQ(shadow_res.faded_alpha(c.distance, 255), c.want)
            << c.min << ".." << c.max << " min alpha " << c.min_alpha << " at " << c.distance;
    }
}

TEST_F(ShadowResTest, ParametersAreReadOnceOnTheFirstSprite) {
    EXPECT_EQ(shadow_res.faded_alpha(350, 255), 127);
    parameters("600", "100", "0");
    const std::string text = "{SHADOW}\r\n[maxDist]1000\r\n[minDist]0\r\n[minAlpha]0\r\n";
    folder->write("RESOURCE/GAMEPLAY.RES", writers::make_resx({{"SHADOW", writers::Bytes(text.begin(), text.end())}}));
    EXPECT_EQ(shadow_res.faded_alpha(350, 255), 127);  // read here
    game_play_res.deinit();
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    EXPECT_EQ(shadow_res.faded_alpha(350, 255), 127);  // kept
    EXPECT_FLOAT_EQ(shadow_res.get_max_dist(), 600);
}

TEST_F(ShadowResTest, SpriteVerticesReorderTheCorners) {
    load({{"128x128c"}});
    Vector3 a{10, 20, 7}, b{30, 5, 9};
    Color white;
    white.set(255, 255, 255, 255);
    shadow_res.draw_shadow(&scene, 350, 1, a, b, white, ShadowRes::shadow_stage_mode);
    EXPECT_EQ(a.x, 30);
    EXPECT_EQ(a.y, 20);
    EXPECT_EQ(a.z, 7);
    EXPECT_EQ(b.x, 10);
    EXPECT_EQ(b.y, 5);
    EXPECT_EQ(b.z, 9);
    ASSERT_EQ(vertex_count(), 4);
    const Vertex24* v = vertices();
    const float want[4][5] = {{30, 20, 0, 0}, {10, 20, 0, 1}, {30, 5, 1, 0}, {10, 5, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].position.x, want[i][0]) << i;
        EXPECT_EQ(v[i].position.y, want[i][1]) << i;
        EXPECT_EQ(v[i].position.z, 7) << i;
        // No "Shadow" texture: the whole texture.
        EXPECT_EQ(v[i].uv[0], want[i][2]) << i;
        EXPECT_EQ(v[i].uv[1], want[i][3]) << i;
        EXPECT_EQ(v[i].colour, 0x7FFFFFFFu) << i;
    }
    Plane* p = scene.get_temp_plane2();
    EXPECT_EQ(p->get_vertex_kind(), 4);
    ASSERT_EQ(p->get_material_count(), 1);
    const Material* m = p->get_material(0);
    EXPECT_EQ(m->render_mode, 9);
    EXPECT_EQ(m->pass, 2);
    EXPECT_EQ(m->texture_mode, 0x20002);
    ASSERT_EQ(p->get_primitive_count(), 2);
    const uint16_t* idx = p->get_indices();
    const uint16_t tris[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[i], tris[i]) << i;
}

TEST_F(ShadowResTest, SpritesShareOnePlaneAndMaterialAndColourIsInDeviceOrder) {
    load({{"128x128c"}});
    Vector3 a{0, 0, 0}, b{1, 1, 0};
    Color c;
    c.set(0x10, 0x20, 0x30, 200);
    shadow_res.draw_shadow(&scene, 0, 1, a, b, c, 0x20002);
    shadow_res.draw_shadow(&scene, 0, 0, a, b, c, 0x1234);  // record 0: whole texture, no fault
    shadow_res.draw_shadow(&scene, 0, 99, a, b, c, 0x1234);
    shadow_res.draw_shadow(&scene, 600, 1, a, b, c, 0x1234);  // alpha 0 is drawn with minAlpha 0
    Plane* p = scene.get_temp_plane2();
    ASSERT_EQ(p->get_vertex_count(), 16);
    ASSERT_EQ(p->get_material_count(), 1);
    EXPECT_EQ(p->get_material(0)->texture_mode, 0x20002);  // from the call that made it
    EXPECT_EQ(vertices()[0].colour, 0xC8102030u);  // alpha, red, green, blue from the top byte
    EXPECT_EQ(vertices()[12].colour, 0x00102030u);
    const uint16_t* idx = p->get_indices();
    EXPECT_EQ(idx[3 * 7 + 2], 15);
    parameters("600", "100", "1");
    shadow_res.draw_shadow(&scene, 600, 1, a, b, c, 0x1234);
    EXPECT_EQ(p->get_vertex_count(), 16);
}

TEST_F(ShadowResTest, AnEmptyTableLoads) {
    load({});
    EXPECT_TRUE(shadow_res.is_loaded());
    EXPECT_EQ(shadow_res.count(), 0);
    EXPECT_EQ(shadow_res.find_shadow("128x128c"), 0);
    EXPECT_EQ(shadow_res.find_nearest(1, 1, 2), 0);
}

class ShadowKitTest : public test_support::SampleDataTest {};

TEST_F(ShadowKitTest, TheKitsTableHasThePersonShadowAndFadingParameters) {
    if (IsSkipped()) return;
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    shadow_res.init();
    const int person = shadow_res.find_shadow("128x128c");
    ASSERT_GT(person, 0);
    EXPECT_EQ(shadow_res.get(person)->kind, 2);
    EXPECT_GT(shadow_res.find_nearest(2, 1, 1), 0);
    EXPECT_GT(game_play_res.get_float("SHADOW", "maxDist"), game_play_res.get_float("SHADOW", "minDist"));
    shadow_res.deinit();
    shadow_res.forget_parameters();
    game_set.deinit();
    game_play_res.deinit();
}

}  // namespace
