// The interior edit bar on the real GL device with the kit's data: the
// entry icons in their frames, the information box's rating bars cut to
// their values, the swatch of a floor texture tiled into the mask's disc, a
// room's ready-made swatch and the restaurant kind's icon, at their pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KitGameGlFixture.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/math/BoundBox.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "game/GameInterface.h"
#include "game/world/ItemSetRes.h"
#include "game/world/TextureRes.h"
#include "interior/InteriorTables.h"
#include "platform/gfx/Device.h"
#include "screens/design/Design.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/InteriorIcons.h"
#include "writers/InteriorImages.h"

namespace {

class InterInGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_display_mode(1); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        txt_inter.load_inter();
        txt_help3.load_help3();
        sys.now = 50000;
        ASSERT_TRUE(interior_panel_res.is_loaded());
        ASSERT_GT(item_set_res.get_set_count(), 0);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        interior_panel.hide();
        mouse.held[0] = 0;
        mouse.tracks[0] = {};
        txt_inter.deinit();
        txt_help3.deinit();
        set_display_mode(0);
        KitGameGlTest::TearDown();
    }
    std::vector<uint32_t> draw_bar() {
        clear_frame();
        draw_2d([&](uint8_t layer) { interior_panel.draw(layer); });
        return frame();
    }
    static uint32_t bar_colour(const char* name) {
        return writers::sheet_colour(writers::interior_bar_pictures(), name) & 0xFFFFFF;
    }
    static uint32_t icon_colour(const std::string& name) {
        return writers::interior_icon_colour(name) & 0xFFFFFF;
    }
    static void pick(std::deque<Button>& list, int& selected, int value) {
        for (int n = 1; n <= int(list.size()); ++n)
            if (list[size_t(n - 1)].get_user_value() == value) {
                if (selected) list[size_t(selected - 1)].set_up();
                list[size_t(n - 1)].set_down();
                selected = n;
            }
    }
    // The category and group by value, the entries built for them.
    static void open_page(int category, int group) {
        InterIn& p = interior_panel;
        pick(p.category_buttons, p.selected_category, category);
        p.build_group_list(false);
        pick(p.group_buttons, p.selected_group, group);
        p.build_entry_list();
    }
};

TEST_F(InterInGlTest, TheSetPageShowsItsIconsAndTheInformationBoxItsBarsCutToTheirValues) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    p.Panel::show();
    ASSERT_FALSE(p.item_buttons.empty());
    const int set = p.item_buttons[0].get_user_value();
    const std::string icon = std::string("_") + item_set_res.get_set(set)->code;
    const InterIn::EntryInfo info = p.entry_info();
    ASSERT_EQ(info.bar_count, 2) << "the kit's table and chairs have decor and comfort";
    std::vector<uint32_t> px = draw_bar();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const Button& first = p.item_buttons[0];
    EXPECT_EQ(at(first.x1 + 28, first.y1 + 28), icon_colour(icon)) << "the icon stretched over its button";
    EXPECT_EQ(at(first.x1, first.y1 + 28), bar_colour("sdisp_dn")) << "the selected entry's mark";
    const Button& second = p.item_buttons[1];
    EXPECT_EQ(at(second.x1 + 28, second.y1 + 28),
              icon_colour(std::string("_") + item_set_res.get_set(second.get_user_value())->code));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const int x = p.x1 + 120 + 105 * k, w = InterIn::bar_width(info.bar_value[k]);
        ASSERT_GT(w, 1);
        EXPECT_EQ(at(x + 1, p.y2 - 23), bar_colour("abar")) << "the bar's first column";
        EXPECT_EQ(at(x + w, p.y2 - 23), bar_colour("abar")) << "its last";
        EXPECT_EQ(at(x + w + 1, p.y2 - 23), bar_colour("aback")) << "the back beyond it";
    }
    EXPECT_EQ(at(p.x1 + 20, p.y1 + 150), bar_colour("dollar")) << "a priced set";
}

TEST_F(InterInGlTest, AFloorTexturesSwatchIsTiledIntoTheMasksDiscAndARoomHasItsOwn) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    open_page(4, InterIn::group_floors);
    ASSERT_FALSE(p.item_buttons.empty());
    const TextureRecord& t = *floor_texture_res.get_texture(p.item_buttons[0].get_user_value());
    p.Panel::show();
    std::vector<uint32_t> px = draw_bar();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    ASSERT_NE(p.get_swatch(), nullptr) << "made once from " << t.name << " and the mask";
    const int sx = p.x1 + 17, sy = p.y1 + 41, half = writers::swatch_size / 2;
    ASSERT_TRUE(writers::swatch_mask_opaque(half, half));
    ASSERT_FALSE(writers::swatch_mask_opaque(1, 1));
    const uint32_t inside = at(sx + half, sy + half);
    EXPECT_NE(inside, bar_colour("back_lt")) << "the texture's colour inside the disc";
    EXPECT_EQ(at(sx + 1, sy + 1), bar_colour("back_lt")) << "the bar's back outside it";
    const Texture* made = p.get_swatch();
    px = draw_bar();
    EXPECT_EQ(p.get_swatch(), made) << "not made again on the next draw";
    EXPECT_EQ(at(sx + half, sy + half), inside);

    open_page(4, InterIn::group_rooms);
    ASSERT_FALSE(p.item_buttons.empty());
    EXPECT_EQ(p.get_swatch(), nullptr) << "released with the list";
    const std::string code = p.item_buttons[0].get_caption() + 1;
    px = draw_bar();
    EXPECT_EQ(at(sx + half, sy + half), icon_colour("!" + code)) << "the room's ready-made swatch";
}

TEST_F(InterInGlTest, ATexturesKindShowsItsIcon) {
    InterIn& p = interior_panel;
    // A dining room's walls: the kit's French brick wall is offered there.
    p.set_edit_mode(2);
    open_page(9, InterIn::group_walls);
    int brick = -1;
    for (size_t n = 0; n < p.item_buttons.size(); ++n)
        if (wall_texture_res.get_texture(p.item_buttons[n].get_user_value())->restaurant_kind == 1)
            brick = int(n);
    ASSERT_GE(brick, 0);
    pick(p.item_buttons, p.selected_item, p.item_buttons[size_t(brick)].get_user_value());
    p.Panel::show();
    std::vector<uint32_t> px = draw_bar();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    EXPECT_EQ(at(p.x1 + 85 + 11, p.y1 + 41 + 11), bar_colour("french"));
}

// The sixth lesson furnishes a toilet and a dining room with a door, a
// mirror and a flower stand each: their item lists offer the kit's doors
// first, then those two.
TEST_F(InterInGlTest, TheDiningAndToiletListsOfferTheRoomDoorsFirst) {
    InterIn& p = interior_panel;
    for (const int kind : {2, 3}) {
        p.set_edit_mode(int16_t(kind));
        ASSERT_EQ(p.category_value(), kind + 5) << "the room's item page, kind " << kind;
        std::vector<int> types;
        for (const Button& b : p.item_buttons)
            types.push_back(item_res.get_item(b.get_user_value())->item_type);
        ASSERT_GE(types.size(), 4u) << kind;
        EXPECT_TRUE((types[0] == 54 && types[1] == 55) || (types[0] == 55 && types[1] == 54))
            << "both doors ahead of the rest, kind " << kind;
        for (const int wanted : {112, 113})
            EXPECT_NE(std::find(types.begin(), types.end(), wanted), types.end())
                << wanted << ", kind " << kind;
    }
}

// ---- The 3D preview ----

TEST_F(InterInGlTest, ASetStandsOnItsCellsAndAnItemOnItsSphereCentreEachFittedToTheView) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    const ItemSet& set = *item_set_res.get_set(p.item_buttons[0].get_user_value());
    ASSERT_EQ(p.get_set_actor_count(), std::min<int>(set.item_count, InterIn::max_set_actors));
    EXPECT_EQ(p.get_preview_actor(), 0);
    for (int i = 0; i < p.get_set_actor_count(); ++i) {
        SCOPED_TRACE(i);
        const Actor* a = p.get_preview().get_actor(p.get_set_actor(i));
        ASSERT_NE(a, nullptr);
        const ItemSetEntry& e = set.items[i];
        const ItemInfo& info = *item_res.get_item(e.item);
        const int f = e.direction % 8;
        EXPECT_FLOAT_EQ(a->get_position().x,
                        (float(info.get_size_x(f)) / 2 + float(e.x) - float(set.size_1) / 2) * 16);
        EXPECT_FLOAT_EQ(a->get_position().y,
                        (float(info.get_size_y(f)) / 2 + float(e.y) - float(set.size_2) / 2) * 16);
        EXPECT_EQ(a->get_owner_kind(), ItemInfo::actor_kind);
    }
    const float set_distance = p.get_preview().get_camera().distance;
    EXPECT_LE(set_distance, InterIn::set_fit_start);
    EXPECT_GE(set_distance, 20.0f);
    EXPECT_EQ(p.get_preview().get_scene()->get_actor_count(), p.get_set_actor_count());

    open_page(3, 17);
    ASSERT_FALSE(p.item_buttons.empty());
    p.build_preview();
    EXPECT_EQ(p.get_set_actor_count(), 0) << "the set's actors went";
    Actor* a = p.get_preview().get_actor(p.get_preview_actor());
    ASSERT_NE(a, nullptr);
    Sphere sphere;
    a->get_bounding_sphere(&sphere, false);
    EXPECT_FLOAT_EQ(a->get_position().x, -sphere.centre.x) << "the sphere's centre at the origin";
    EXPECT_FLOAT_EQ(a->get_position().z, -sphere.centre.z);
    EXPECT_EQ(p.get_preview().get_camera().target.z, 0.0f);
    EXPECT_EQ(p.get_preview().get_scene()->get_actor_count(), 1);
    // A model too small for 70 % of 95 pixels: the fit stops at 20, after
    // 56 steps from 300 (at most 57 projections) and 36 from 200.
    EXPECT_EQ(
        p.get_preview().fit_camera(InterIn::item_fit_start, 0.001f, InterIn::fit_ratio, InterIn::fit_pixels),
        20.0f);
    EXPECT_EQ(
        p.get_preview().fit_camera(InterIn::set_fit_start, 0.001f, InterIn::fit_ratio, InterIn::fit_pixels),
        20.0f);
}

TEST_F(InterInGlTest, ThePreviewTurnsWithTheFramesAndByADragInsideItsViewOnly) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    p.Panel::show();
    ModelPreview& view = p.get_preview();
    const float start = view.get_camera().heading;
    sys.frame_ms = 1000;
    p.process();
    EXPECT_NEAR(view.get_camera().heading, start - 0.3f, 1e-5f) << "0.3 radians a second";
    sys.frame_ms = 0;
    const float turned = view.get_camera().heading;
    // The press inside the view, the cursor 200 pixels left of it: half a radian.
    const int16_t px = int16_t(p.x1 + 60), py = int16_t(p.y1 + 80);
    mouse.held[0] = 1;
    mouse.tracks[0].press_x = px, mouse.tracks[0].press_y = py;
    mouse.x = int16_t(px - 200), mouse.y = py;
    EXPECT_EQ(p.on_detect(0), 1);
    EXPECT_NEAR(view.get_camera().heading, turned - 0.5f, 1e-5f);
    const struct {
        int x, y;
    } outside[] = {
        {p.x1 + 19, p.y1 + 80}, {p.x1 + 106, p.y1 + 80}, {p.x1 + 60, p.y1 + 43}, {p.x1 + 200, p.y1 + 80}};
    const float before = view.get_camera().heading;
    for (const auto& o : outside) {
        mouse.tracks[0].press_x = int16_t(o.x), mouse.tracks[0].press_y = int16_t(o.y);
        p.on_detect(0);
        EXPECT_EQ(view.get_camera().heading, before) << "a press on the edge or outside turns nothing";
    }
    mouse.held[0] = 0;
    mouse.tracks[0].press_x = px, mouse.tracks[0].press_y = py;
    p.on_detect(0);
    EXPECT_EQ(view.get_camera().heading, before) << "not without the button held";
}

TEST_F(InterInGlTest, AfterHidingAndShowingThePreviewHasItsTwoLightsAndTheModel) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    p.show();
    Scene* scene = p.get_preview().get_scene();
    ASSERT_EQ(scene->get_light_count(), 2);
    p.hide();
    EXPECT_EQ(scene->get_light_count(), 0) << "a hide empties the scene, lights and all";
    EXPECT_EQ(scene->get_actor_count(), 0);
    EXPECT_FALSE(p.has_preview());
    p.set_edit_mode(InterIn::open_floor);
    p.show();
    EXPECT_EQ(scene->get_light_count(), 2);
    EXPECT_EQ(scene->get_actor_count(), p.get_set_actor_count());
    EXPECT_GT(p.get_set_actor_count(), 0);
}

TEST_F(InterInGlTest, ThePreviewDrawsTheItemInsideItsViewportBetweenThePasses) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    open_page(3, 17);
    p.build_preview();
    ASSERT_NE(p.get_preview_actor(), 0);
    p.Panel::show();
    clear_frame();
    draw_2d([&](uint8_t layer) { p.draw(layer); });
    p.render_view();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const uint32_t back = bar_colour("back_lt");
    int model = 0;
    for (int y = p.y1 + 44; y < p.y1 + 130; ++y)
        for (int x = p.x1 + 20; x < p.x1 + 106; ++x)
            if (at(x, y) != back) ++model;
    EXPECT_GT(model, 50) << "the model inside the viewport";
    for (int y = p.y1 + 36; y < p.y1 + 42; ++y)
        for (int x = p.x1 + 8; x < p.x1 + 80; ++x) ASSERT_EQ(at(x, y), back) << x << "," << y;
    for (int y = p.y1 + 44; y < p.y1 + 130; ++y)
        ASSERT_EQ(at(p.x1 + 12, y), back) << "left of the view, " << y;
}

}  // namespace
