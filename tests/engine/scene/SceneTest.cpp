// The scene on the recording device: content ownership, the sector tree, the
// nearest-first sort, the order of passes and the sectors' actor lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/device/Light.h"
#include "engine/device/VertexShaderBuilder.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/SkyBox.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Portal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/RecordingManager.h"

using namespace test_support;
using namespace meshtest;

namespace {

BoundBox box_at(float x, float y, float z, float half = 1.0f) {
    BoundBox b;
    b.min = Vector3{x - half, y - half, z - half};
    b.max = Vector3{x + half, y + half, z + half};
    return b;
}

// A mesh of n vertices around a point, one triangle of material 0 in the pass.
Plane* marker_mesh(int n, const Vector3& at, int pass) {
    Plane* p = new Plane(1, 0);
    p->create(n, 1, 1, 1);
    Vertex1* v = vertices1(*p);
    for (int i = 0; i < n; ++i)
        v[i] = Vertex1{at.x + float(i % 2), at.y + float(i / 2 % 2), at.z, 0, 0, -1, 0xFFFFFFFFu, 0, 0};
    p->set_triangle(0, 0, 0, 1, 2);
    p->get_material(0)->pass = pass;
    return p;
}

int leaves(const SectorTreeNode* n) {
    if (!n) return 0;
    if (n->sector) {
        EXPECT_EQ(n->sector->tree_node, n);
        return 1;
    }
    EXPECT_EQ(n->left->parent, n);
    EXPECT_EQ(n->right->parent, n);
    return leaves(n->left) + leaves(n->right);
}

TEST(SceneContentTest, TreeSplitsCoincidentCentresAndIsDroppedOnChange) {
    struct Case {
        const char* name;
        std::vector<Vector3> centres;
    };
    const Case cases[] = {
        {"one sector", {{0, 0, 0}}},
        {"coincident centres", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}},
        {"a line", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
        {"two equal and one apart", {{0, 0, 0}, {0, 0, 0}, {0, 0, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.init();
        for (const Vector3& v : c.centres) scene.add_sector()->init(box_at(v.x, v.y, v.z));
        scene.build_sector_tree();
        ASSERT_NE(scene.get_sector_tree(), nullptr);
        EXPECT_EQ(leaves(scene.get_sector_tree()), int(c.centres.size()));
        SceneSector* extra = scene.add_sector();
        EXPECT_EQ(scene.get_sector_tree(), nullptr);
        scene.build_sector_tree();
        EXPECT_EQ(leaves(scene.get_sector_tree()), int(c.centres.size()) + 1);
        scene.remove_sector(extra);
        EXPECT_EQ(scene.get_sector_tree(), nullptr);
        EXPECT_EQ(scene.get_sector_count(), int(c.centres.size()));
    }
}

TEST(SceneContentTest, ActorsAreListedOnceAndSectorsKeepTheirListsInOrder) {
    Scene scene;
    scene.init();
    Actor a, b, c;
    EXPECT_EQ(scene.add_actor(&a), &a);
    EXPECT_EQ(scene.add_actor(&a), &a);
    scene.add_actor(&b);
    EXPECT_EQ(scene.get_actor_count(), 2);
    EXPECT_EQ(scene.get_actor(1), &a);
    EXPECT_EQ(scene.get_actor(0), nullptr);
    EXPECT_EQ(scene.get_actor(3), nullptr);
    EXPECT_EQ(a.get_scene(), &scene);
    scene.remove_actor(&a);
    EXPECT_EQ(a.get_scene(), nullptr);
    EXPECT_EQ(scene.get_actor(1), &b);
    scene.remove_all_actors();

    SceneSector* s1 = scene.add_sector();
    SceneSector* s2 = scene.add_sector();
    s1->add_actor(&a);
    s1->add_actor(&b);
    s1->add_actor(&c);
    s2->add_actor(&b);  // moved: s1 keeps a, c in order; s2 gets b at its tail
    EXPECT_EQ(s1->get_first_actor(), &a);
    EXPECT_EQ(a.get_next_in_sector(), &c);
    EXPECT_EQ(c.get_prev_in_sector(), &a);
    EXPECT_EQ(s1->get_last_actor(), &c);
    EXPECT_EQ(s2->get_first_actor(), &b);
    EXPECT_EQ(b.get_sector(), s2);
    EXPECT_EQ(b.get_scene(), &scene);
    s2->add_actor(&c);
    EXPECT_EQ(s2->get_last_actor(), &c);
    EXPECT_EQ(c.get_prev_in_sector(), &b);
    EXPECT_EQ(s1->get_last_actor(), &a);
    s2->remove_actor(&a);  // in another sector: unlinked from it all the same
    EXPECT_EQ(s1->get_first_actor(), nullptr);
    EXPECT_EQ(a.get_sector(), nullptr);
    scene.remove_sector(s2);
    EXPECT_EQ(b.get_sector(), nullptr);
    EXPECT_EQ(c.get_sector(), nullptr);
    EXPECT_EQ(c.get_prev_in_sector(), nullptr);
}

TEST(SceneContentTest, RemovingASectorDeletesItsPortalsOnBothSides) {
    Scene scene;
    scene.init();
    SceneSector* s1 = scene.add_sector();
    SceneSector* s2 = scene.add_sector();
    s1->init(box_at(0, 0, -1));
    s2->init(box_at(0, 0, 1));
    Portal* p = new Portal;
    p->set_quad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0});
    ASSERT_TRUE(p->link(s1, 1, s2, 1));
    EXPECT_FALSE(Portal().link(s1, 1, nullptr, 1));
    EXPECT_EQ(p->other_side(s1), s2);
    EXPECT_EQ(p->other_side(s2), s1);
    scene.remove_sector(s1);
    EXPECT_EQ(s2->get_portal_count(), 0);
}

class SceneRenderTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        view.init();
        view.x2 = view.width = 640;
        view.y2 = view.height = 480;
        view.set_scene(&scene);
        scene.init();
        dev->clear_log();
    }
    void TearDown() override {
        scene.deinit();
        view.deinit();
        ManagerTest::TearDown();
    }
    // The vertex counts of the draws, in order.
    std::vector<int> drawn() const {
        std::vector<int> out;
        for (auto& l : dev->log) {
            unsigned type, min, count;
            if (sscanf(l.c_str(), "draw_indexed_primitive %u %u %u", &type, &min, &count) == 3)
                out.push_back(int(count));
        }
        return out;
    }
    // A point `depth` ahead of the camera at the origin.
    Vector3 ahead(float depth) {
        const Matrix* m = view.get_camera_matrix();
        return Vector3{m->_31 * depth, m->_32 * depth, m->_33 * depth};
    }
    SceneSector* sector_at(float depth, Plane* mesh) {
        SceneSector* s = scene.add_sector();
        Vector3 c = ahead(depth);
        s->init(box_at(c.x, c.y, c.z, 2));
        s->set_plane(mesh);
        return s;
    }
    View3D view;
    Scene scene;
};

TEST_F(SceneRenderTest, VisibleSectorsAreSortedNearestFirstAndBehindIsSkipped) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    SceneSector* far = sector_at(60 * dz, nullptr);
    SceneSector* behind = sector_at(-30 * dz, nullptr);
    SceneSector* near = sector_at(10 * dz, nullptr);
    SceneSector* middle = sector_at(30 * dz, nullptr);
    SceneSector* hidden = sector_at(20 * dz, nullptr);
    hidden->set_visible(0);
    scene.find_visible_sectors(&view);
    ASSERT_EQ(scene.get_visible_count(), 3);
    EXPECT_EQ(scene.get_visible(0), near);
    EXPECT_EQ(scene.get_visible(1), middle);
    EXPECT_EQ(scene.get_visible(2), far);
    (void)behind;
}

TEST_F(SceneRenderTest, PassTwoDrawsRoadsFirstThenTheRestFarthestFirst) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    Plane* road = marker_mesh(6, ahead(20), 2);
    road->owner_flag = 1;
    sector_at(20 * dz, road);
    sector_at(10 * dz, marker_mesh(3, ahead(10), 2));
    sector_at(40 * dz, marker_mesh(4, ahead(40), 2));
    sector_at(30 * dz, marker_mesh(5, ahead(30), 1));  // opaque: pass 1
    scene.render(&view);
    EXPECT_EQ(drawn(), (std::vector<int>{5, 6, 4, 3}));
}

TEST_F(SceneRenderTest, SkyBoxOnlyForAPerspectiveCameraAndAtNineTenthsOfItsPlace) {
    struct Case {
        const char* name;
        int projection;
        bool drawn;
    };
    const Case cases[] = {{"perspective", 0, true}, {"orthographic", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSetting cam;
        cam.projection_kind = c.projection;
        cam.target = Vector3{100, -200, 50};
        view.set_camera(cam);
        SkyBox* sky = new SkyBox(1, 0);
        sky->set_cube(false);  // one frame to place it
        sky->build(10, 0, 0x3F);
        scene.set_sky_box(sky);
        dev->clear_log();
        scene.render(&view);
        size_t n = dev->count("draw_indexed_primitive") + dev->count("draw_primitive ");
        EXPECT_EQ(n > 0, c.drawn);
        const Matrix& at = sky->get_root_frame()->local;
        const Vector3 want = c.drawn ? Vector3{90, -180, 45} : Vector3{0, 0, 0};
        EXPECT_FLOAT_EQ(at._41, want.x);
        EXPECT_FLOAT_EQ(at._42, want.y);
        EXPECT_FLOAT_EQ(at._43, want.z);
    }
}

int day_light_result = 0;
int day_light_calls = 0;
int fake_day_light(View3D*) {
    ++day_light_calls;
    return day_light_result;
}

TEST_F(SceneRenderTest, SunPlaneOnlyWhileTheDayLightShinesOnAPerspectiveCamera) {
    struct Case {
        const char* name;
        int projection;
        int day_light;
        bool drawn;
    };
    const Case cases[] = {{"within its hours", 0, 3, true},
                          {"outside its hours", 0, -1, false},
                          {"orthographic camera", 1, 3, false}};
    scene.set_sun_plane(marker_mesh(7, Vector3{50, 0, 0}, 2));
    Scene::day_light_hook = fake_day_light;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSetting cam;
        cam.projection_kind = c.projection;
        view.set_camera(cam);
        day_light_result = c.day_light;
        day_light_calls = 0;
        dev->clear_log();
        scene.render(&view);
        EXPECT_EQ(day_light_calls, 1) << "the day light follows every view";
        EXPECT_EQ(drawn(), c.drawn ? std::vector<int>{7} : std::vector<int>{});
    }
    Scene::day_light_hook = nullptr;
    day_light_calls = 0;
    scene.render(&view);
    EXPECT_EQ(day_light_calls, 0);
}

TEST_F(SceneRenderTest, SceneLightsAreLeftOffWhateverTheLastGroup) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.enabled = 1;
    sun->update();
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        scene.drop_sector_tree();
        while (scene.get_sector_count() > 0) scene.remove_sector(scene.get_sector(1));
        sector_at(10 * dz, nullptr)->set_light_group(uint8_t(group));
        dev->clear_log();
        scene.render(&view);
        auto lines = lines_with("light_enable");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(lines.back().size() - 2), " 0");
        EXPECT_EQ(scene.get_light_group(), group);
    }
}

}  // namespace

namespace {

// A receiver in a sector with an actor: stamps the stencil buffer, counts the
// actor's volume up and down and darkens through a quad.
TEST_F(SceneRenderTest, ShadowReceiverCountsVolumesAndDarkens) {
    place_camera(view, 0, 0, 0);
    gfx::Surface* depth =
        new gfx::Surface(640, 480, gfx::FMT_D24S8, gfx::USAGE_DEPTHSTENCIL, gfx::POOL_DEFAULT);
    VgaBuf depth_buffer;
    depth_buffer.attach_surface(depth);
    depth->release();
    view.depth_buffer = &depth_buffer;

    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.enabled = 1;
    sun->set_casts_shadows(1);
    sun->update();
    Plane* ground = marker_mesh(3, ahead(20), 1);
    ground->set_shadow_mode(1);
    SceneSector* s = sector_at(20, ground);
    // The actor: a triangle facing the light.
    Matrix o;
    matrix_orientation(&o, sun->settings.angle1, sun->settings.angle2, 0, sun->settings.distance);
    Vector3 u{o._11, o._12, o._13}, v{o._21, o._22, o._23}, c = ahead(20);
    auto* caster = new Plane(1, 0);
    caster->create(3, 1, 1, 1);
    Vertex1* vx = vertices1(*caster);
    vx[0] = Vertex1{c.x, c.y, c.z, 0, 0, 1, 0, 0, 0};
    vx[1] = Vertex1{c.x + v.x, c.y + v.y, c.z + v.z, 0, 0, 1, 0, 0, 0};
    vx[2] = Vertex1{c.x + u.x, c.y + u.y, c.z + u.z, 0, 0, 1, 0, 0, 0};
    caster->set_triangle(0, 0, 0, 1, 2);
    ActorDef def;
    const float bounds[4] = {c.x, c.y, c.z, 2};
    def.create_from_plane(caster, bounds);
    Actor actor;
    actor.set_def(&def);
    actor.create(true);
    s->add_actor(&actor);

    for (bool shadows : {false, true}) {
        SCOPED_TRACE(shadows);
        scene.set_shadows(shadows);
        dev->clear_log();
        s->render(&view, 1, 0);
        auto states = lines_with("set_render_state");
        auto has = [&](const std::string& l) {
            return std::find(states.begin(), states.end(), l) != states.end();
        };
        EXPECT_EQ(has("set_render_state 52 1"), shadows);  // STENCILENABLE on
        EXPECT_EQ(has("set_render_state 55 4"), shadows);  // STENCILPASS INCRSAT
        EXPECT_EQ(has("set_render_state 55 5"), shadows);  // STENCILPASS DECRSAT
        EXPECT_EQ(has("set_render_state 56 2"), shadows);  // STENCILFUNC LESS for the quad
        EXPECT_EQ(dev->count("clear "), shadows ? 1u : 0u);
        if (shadows) {  // switched off again after the pass
            auto on = std::find(states.rbegin(), states.rend(), "set_render_state 52 1");
            EXPECT_NE(std::find(states.rbegin(), on, "set_render_state 52 0"), on);
        }
    }
    s->remove_actor(&actor);
    view.depth_buffer = nullptr;
}

// The dot3 light: the active directional light best aligned with the camera's
// forward axis; a sector's own lights win only when better aligned still.
class Dot3Test : public SceneRenderTest {
  protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        place_camera(view, 0, 0, 0);
        // The builder is made by the first flush.
        device_manager.set_vertex_kind(1);
        device_manager.flush_state_cache();
        builder = device_manager.get_vertex_shader_builder();
        ASSERT_NE(builder, nullptr);
    }
    // A light whose direction turns away from the camera's forward axis by
    // `heading` radians.
    static Light* directional(Light* l, float heading, bool enabled = true) {
        l->create(Light::DIRECTIONAL);
        l->settings.angle1 = heading;
        l->settings.angle2 = 0;  // level, as the camera looks
        l->settings.enabled = enabled ? 1 : 0;
        l->settings.colour.set(10, 20, 30, 255);
        l->update();
        return l;
    }
    float alignment(const Light* l) {
        Vector3 f = ahead(1);
        return vec3_dot(&l->get_record().direction, &f);
    }
    VertexShaderBuilder* builder = nullptr;
};

TEST_F(Dot3Test, BestAlignedSceneLightIsChosenAndTheSecondKept) {
    Light* wide = directional(scene.add_light(), 1.0f);
    Light* best = directional(scene.add_light(), 0.3f);
    Light* away = directional(scene.add_light(), 2.0f);
    directional(scene.add_light(), 0.0f, false);  // off: never chosen
    Light* point = scene.add_light();
    point->create(Light::POINT);
    point->settings.enabled = 1;
    point->update();
    ASSERT_GT(alignment(best), alignment(wide));
    ASSERT_GT(alignment(wide), alignment(away));
    scene.enable_lights();
    scene.select_dot3_light(&view);
    const Dot3Record* r = scene.get_dot3_record();
    EXPECT_EQ(r->taken, 1);
    EXPECT_EQ(r->counted, 2);
    EXPECT_FLOAT_EQ(r->best, alignment(best));
    EXPECT_FLOAT_EQ(r->second_best, alignment(wide));
    EXPECT_FLOAT_EQ(r->diffuse[1], 20 / 255.0f);
    ASSERT_GE(best->get_slot(), 0);
    EXPECT_EQ(builder->get_dot3_light(), best->get_slot());

    // A sector light continues the choice: better aligned, it wins; worse,
    // the scene's choice stays.
    SceneSector* s = scene.add_sector();
    Light* own_worse = directional(s->add_light(), 0.6f);
    own_worse->enable();
    s->select_dot3_light(&view);
    EXPECT_EQ(builder->get_dot3_light(), best->get_slot());
    EXPECT_FLOAT_EQ(r->second_best, alignment(own_worse));
    Light* own_better = directional(s->add_light(), 0.1f);
    own_better->enable();
    s->select_dot3_light(&view);
    EXPECT_EQ(builder->get_dot3_light(), own_better->get_slot());
    EXPECT_FLOAT_EQ(r->best, alignment(own_better));
    EXPECT_FLOAT_EQ(r->second_best, alignment(best));
    EXPECT_EQ(r->counted, 2);
    own_worse->disable();
    own_better->disable();
    scene.disable_lights();

    // Without an active directional light the builder is told none.
    for (int i = 0; i < scene.get_light_count(); ++i) scene.get_light(i)->settings.enabled = 0;
    scene.select_dot3_light(&view);
    EXPECT_EQ(scene.get_dot3_record()->taken, 0);
    EXPECT_EQ(builder->get_dot3_light(), -1);
}

TEST_F(Dot3Test, ABumpMeshedSectorMakesTheChoiceWhileTheSceneDraws) {
    Light* sun = directional(scene.add_light(), 0.2f);
    struct Case {
        const char* name;
        int vertex_kind;
        bool chosen;
    };
    const Case cases[] = {{"bump vertices", 5, true}, {"plain vertices", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (scene.get_sector_count() > 0) scene.remove_sector(scene.get_sector(1));
        Plane* mesh = new Plane(c.vertex_kind, 0);
        mesh->create(3, 1, 1, 1);
        mesh->set_triangle(0, 0, 0, 1, 2);
        sector_at(10, mesh);
        builder->set_dot3_light(-7);
        scene.render(&view);
        // The sun's slot while it was on: the first one.
        EXPECT_EQ(builder->get_dot3_light(), c.chosen ? 0 : -7);
    }
    EXPECT_EQ(sun->get_slot(), -1) << "switched off after the frame";
}

// The mirror passes follow a frame only with the option on and a stencil
// part in the depth buffer.
TEST_F(SceneRenderTest, ReflectionsFollowTheFrameOnlyWithAStencilDepthBuffer) {
    place_camera(view, 0, 0, 0);
    Plane* mirror = marker_mesh(3, ahead(10), 1);
    mirror->get_material(0)->render_mode = 14;
    mirror->get_material(0)->set_reflection(0xFFFFFFFFu, 0.5f);
    sector_at(10, mirror);
    struct Case {
        const char* name;
        gfx::Format format;
        int option;
        bool reflected;
    };
    const Case cases[] = {{"D24S8", gfx::FMT_D24S8, 1, true},
                          {"D24X4S4", gfx::FMT_D24X4S4, 1, true},
                          {"D15S1", gfx::FMT_D15S1, 1, true},
                          {"D16: no stencil", gfx::FMT_D16, 1, false},
                          {"D24X8: no stencil", gfx::FMT_D24X8, 1, false},
                          {"option off", gfx::FMT_D24S8, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Surface* depth =
            new gfx::Surface(640, 480, c.format, gfx::USAGE_DEPTHSTENCIL, gfx::POOL_DEFAULT);
        VgaBuf depth_buffer;
        depth_buffer.attach_surface(depth);
        depth->release();
        view.depth_buffer = &depth_buffer;
        view.set_reflection_option(c.option);
        dev->clear_log();
        ASSERT_EQ(view.render(), gfx::OK);
        // The mirror pass is a scene of its own, after the frame's.
        EXPECT_EQ(dev->count("begin_scene"), c.reflected ? 2u : 1u);
        view.depth_buffer = nullptr;
    }
}

// Stencil shadows over a list of sectors: every shadow-casting scene light
// counts the sectors' volumes, and only a light that drew some darkens.
TEST_F(SceneRenderTest, ShadowsOverASectorListDarkenOncePerLightThatDrewVolumes) {
    place_camera(view, 0, 0, 0);
    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.enabled = 1;
    sun->set_casts_shadows(1);
    sun->update();
    Light* quiet = scene.add_light();  // casts no shadows
    quiet->create(Light::DIRECTIONAL);
    quiet->settings.enabled = 1;
    quiet->update();
    Light* sky = scene.add_light();
    sky->create(Light::AMBIENT);
    sky->settings.enabled = 1;
    sky->set_casts_shadows(1);
    sky->update();

    // Two sectors, each with an actor: a triangle facing the sun.
    Matrix o;
    matrix_orientation(&o, sun->settings.angle1, sun->settings.angle2, 0, sun->settings.distance);
    Vector3 u{o._11, o._12, o._13}, v{o._21, o._22, o._23};
    std::vector<SceneSector*> sectors;
    ActorDef defs[2];
    Actor actors[2];
    for (int i = 0; i < 2; ++i) {
        Vector3 c = ahead(20.0f + 10 * i);
        auto* caster = new Plane(1, 0);
        caster->create(3, 1, 1, 1);
        Vertex1* vx = vertices1(*caster);
        vx[0] = Vertex1{c.x, c.y, c.z, 0, 0, 1, 0, 0, 0};
        vx[1] = Vertex1{c.x + v.x, c.y + v.y, c.z + v.z, 0, 0, 1, 0, 0, 0};
        vx[2] = Vertex1{c.x + u.x, c.y + u.y, c.z + u.z, 0, 0, 1, 0, 0, 0};
        caster->set_triangle(0, 0, 0, 1, 2);
        const float bounds[4] = {c.x, c.y, c.z, 2};
        defs[i].create_from_plane(caster, bounds);
        actors[i].set_def(&defs[i]);
        actors[i].create(true);
        sectors.push_back(sector_at(20.0f + 10 * i, nullptr));
        sectors.back()->add_actor(&actors[i]);
    }
    auto darkening_quads = [&] { return dev->count("draw_primitive "); };
    struct Case {
        const char* name;
        int count;
        size_t quads;
    };
    const Case cases[] = {{"both sectors", 2, 1}, {"none given", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dev->clear_log();
        scene.render_shadows_stencil(&view, sectors.data(), c.count, 8);
        EXPECT_EQ(darkening_quads(), c.quads);
        // Each sector's volume counted up and down: two indexed draws each.
        EXPECT_EQ(dev->count("draw_indexed_primitive"), size_t(2 * c.count));
    }
    for (int i = 0; i < 2; ++i) sectors[size_t(i)]->remove_actor(&actors[i]);
}

TEST_F(SceneRenderTest, KeptQueriesSeeTheTreeAndTheSortPlane) {
    place_camera(view, 0, 0, 0);
    SceneSector* near = sector_at(10, nullptr);
    SceneSector* far = sector_at(40, nullptr);
    SceneSector* list[2] = {near, far};
    scene.set_sectors_visible(list, 2, 0);
    scene.find_visible_sectors(&view);
    EXPECT_EQ(scene.get_visible_count(), 0);
    scene.set_sectors_visible(list, 2, 1);
    scene.find_visible_sectors(&view);
    ASSERT_EQ(scene.get_visible_count(), 2);
    // The sort measured from the camera along its forward axis.
    Vector3 p = ahead(40);
    EXPECT_NEAR(plane_dot_coord(&scene.get_sort_plane(), &p), 40.0f, 1e-3f);

    SceneSector* found[4] = {};
    Vector3 c = ahead(40);
    BoundBox probe;
    probe.set_point(&c);
    EXPECT_EQ(scene.find_sectors_in_box(probe, found, 4), 1);
    EXPECT_EQ(found[0], far);
    Vector3 n = ahead(10);
    probe.add_point(&n);
    EXPECT_EQ(scene.find_sectors_in_box(probe, found, 4), 2);
    EXPECT_EQ(scene.find_sectors_in_box(probe, found, 1), 1) << "never past the room";
    Vector3 aside{500, 500, 500};
    probe.set_point(&aside);
    EXPECT_EQ(scene.find_sectors_in_box(probe, found, 4), 0);
}

}  // namespace
