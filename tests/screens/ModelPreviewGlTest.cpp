// The small model preview on the real GL device with the kit's plate: the
// camera fit steps in until the model spans its share of the target, the
// view clears only depth inside its rectangle, and its actors come and go
// with the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "interior/InteriorTables.h"
#include "platform/gfx/Device.h"
#include "screens/KitGameGlFixture.h"
#include "screens/ModelPreview.h"
#include "ui/View2D.h"

namespace {

constexpr int vx1 = 60, vy1 = 80, vx2 = 180, vy2 = 200;
constexpr uint32_t picture = 0x2878C8;

class ModelPreviewGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        preview.init(0.5235988f, 100.0f);
        preview.set_viewport(vx1, vy1, vx2, vy2);
        preview.clear_scene(true);
        preview.add_lights(0xFFFFFFFF);
        const int type = item_res.find_item_type("Food Plate");
        const int record = type ? item_res.find_item_by_type_and_name(type, "plate01") : 0;
        ASSERT_GT(record, 0) << "the kit has its plate";
        plate = item_res.get_item(record);
        model = plate->get_model();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->get_model(), nullptr);
    }
    void TearDown() override {
        if (!IsSkipped()) preview.deinit();
        KitGameGlTest::TearDown();
    }
    // The projected length of (0, 0, -h) to (0, 0, h) at a distance.
    float span(float h, float distance) {
        CameraSetting c = preview.get_camera();
        c.distance = distance;
        preview.set_camera(c);
        int x1, y1, x2, y2;
        preview.get_view()->world_to_screen(Vector3{0, 0, -h}, &x1, &y1);
        preview.get_view()->world_to_screen(Vector3{0, 0, h}, &x2, &y2);
        return std::hypot(float(x2 - x1), float(y2 - y1));
    }
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        view_2d.draw_quad(0, 0, int16_t(enginegl::width - 1), int16_t(enginegl::height - 1),
                          Color().set(0x28, 0x78, 0xC8, 255), nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
        view_2d.render();
        preview.render();
        return frame();
    }

    ModelPreview preview;
    ItemInfo* plate = nullptr;
    ActorDef* model = nullptr;
};

TEST_F(ModelPreviewGlTest, TheFitStepsInUntilTheModelSpansItsShareOrTheNearestDistance) {
    const float radius = model->get_model()->get_radius();
    ASSERT_GT(radius, 0.0f);
    const struct {
        const char* name;
        float start, h, ratio, target;
    } cases[] = {
        {"the plate in an item's box", 300, radius, 0.9f, 115},
        {"the plate in a set's box", 200, radius, 0.7f, 95},
        {"a speck stops at the nearest distance", 300, 0.001f, 0.9f, 115},
        {"a big model keeps the start", 300, 200, 0.9f, 115},
        {"a building preview from far out", 3500, 40, 0.9f, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float d = preview.fit_camera(c.start, c.h, c.ratio, c.target);
        EXPECT_EQ(preview.get_camera().distance, d);
        EXPECT_LE(d, c.start);
        EXPECT_GE(d, ModelPreview::nearest_distance);
        EXPECT_EQ(std::fmod(c.start - d, 5.0f), 0.0f) << "in steps of 5";
        if (d > ModelPreview::nearest_distance) EXPECT_GE(span(c.h, d) / c.target, c.ratio);
        if (d < c.start) EXPECT_LT(span(c.h, d + 5) / c.target, c.ratio) << "one step further out was short";
    }
    EXPECT_EQ(preview.fit_camera(300, 0.001f, 0.9f, 115), ModelPreview::nearest_distance);
    EXPECT_EQ(preview.fit_camera(1750, 0.001f, 0.8f, 164, 5), 5.0f) << "a nearer floor of its caller's";
    EXPECT_EQ(preview.fit_camera(300, 200, 0.9f, 115), 300.0f);
}

TEST_F(ModelPreviewGlTest, ThePlateIsDrawnInsideTheViewOverThePicture) {
    int32_t number = 0;
    Actor* a = preview.add_actor(model, ItemInfo::actor_kind, plate, &number);
    ASSERT_NE(a, nullptr);
    a->set_position(Vector3{-model->get_model()->get_centre().x, -model->get_model()->get_centre().y,
                            -model->get_model()->get_centre().z});
    preview.fit_camera(300, model->get_model()->get_radius(), 0.9f, 115);
    const std::vector<uint32_t> px = draw_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    int inside = 0, outside = 0, kept = 0;
    for (int y = vy1 - 10; y <= vy2 + 10; ++y)
        for (int x = vx1 - 10; x <= vx2 + 10; ++x) {
            const bool in = x >= vx1 && x <= vx2 && y >= vy1 && y <= vy2;
            const bool drawn = at(x, y) != picture;
            if (in) {
                inside += drawn;
                kept += !drawn;
            } else {
                outside += drawn;
            }
        }
    EXPECT_EQ(outside, 0) << "nothing drawn outside the view";
    EXPECT_GT(inside, 50) << "the plate is drawn";
    EXPECT_GT(kept, 50) << "only depth was cleared";

    preview.remove_actor(number);
    const std::vector<uint32_t> empty = draw_frame();
    int left = 0;
    for (int y = vy1; y <= vy2; ++y)
        for (int x = vx1; x <= vx2; ++x) left += empty[size_t(y) * enginegl::width + size_t(x)] != picture;
    EXPECT_EQ(left, 0) << "a removed actor is gone from the view";
}

TEST_F(ModelPreviewGlTest, ActorsComeFlattenedAndGoWithTheirNumbers) {
    int32_t first = 0, second = 0, none = 7;
    Actor* a = preview.add_actor(model, ItemInfo::actor_kind, plate, &first);
    Actor* b = preview.add_actor(model, 33, nullptr, &second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(preview.add_actor(nullptr, 5, nullptr, &none), nullptr);
    EXPECT_EQ(none, 0);
    EXPECT_NE(a->get_mesh(), model->get_main_mesh()) << "a mesh of its own";
    EXPECT_TRUE(a->is_shown());
    EXPECT_EQ(a->get_owner_kind(), ItemInfo::actor_kind);
    EXPECT_EQ(a->get_owner(), plate);
    for (int i = 0; i < a->get_mesh()->get_material_count(); ++i) {
        const Material* m = a->get_mesh()->get_material(i);
        EXPECT_EQ(m->ambient, 0xFFFFFFFFu);
        EXPECT_EQ(m->specular, 0u);
        EXPECT_EQ(m->specular_power, 0.0f);
    }
    ModelPreview::flatten_materials(*b, 0xFFFFFFFF, 25.0f);
    EXPECT_EQ(b->get_mesh()->get_material(0)->specular, 0xFFFFFFFFu);
    EXPECT_EQ(b->get_mesh()->get_material(0)->specular_power, 25.0f);
    EXPECT_EQ(preview.get_scene()->get_actor_count(), 2);
    EXPECT_EQ(preview.get_scene()->get_light_count(), 2);

    preview.remove_actor(first);
    preview.remove_actor(first);
    preview.remove_actor(0);
    preview.remove_actor(99);
    EXPECT_EQ(preview.get_actor(first), nullptr);
    EXPECT_EQ(preview.get_actor(second), b);
    EXPECT_EQ(preview.get_scene()->get_actor_count(), 1);

    preview.clear_scene(false);
    EXPECT_EQ(preview.get_scene()->get_light_count(), 0) << "a clear without bounds drops the lights";
    preview.deinit();
    preview.deinit();
    EXPECT_EQ(preview.get_scene(), nullptr);
}

TEST(ModelPreviewTest, ADragTurnsByItsOffsetHeldTo170Degrees) {
    const struct {
        int press, cursor;
        float angle;
    } cases[] = {
        {100, 100, 0.0f}, {140, 100, 0.1f}, {100, 140, -0.1f}, {5000, 0, 2.9670597f}, {0, 5000, -2.9670597f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ModelPreview::drag_angle(c.press, c.cursor), c.angle);
}

}  // namespace
