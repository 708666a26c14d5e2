// The city view's frame: the simulation steps in their order, the screens of
// the four drawing passes in theirs (no bars under the main menu, the chef
// panel only while shown), the game's pop-up window in layers 1, 2 and 4,
// the 3D steps only while the view can render, the frame's temporary
// meshes; interior culling pushed and popped; selection by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "city/BuildingFixture.h"
#include "city/CityWorld.h"
#include "core/data/GameSet.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "support/RecordingManager.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "view/LetterboxOverlay.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

std::vector<std::pair<const Panel*, int>> draws;
void record_draw(const Panel* p, uint8_t layer) {
    draws.emplace_back(p, layer);
}
// The panels drawn in the layer, in order.
std::vector<const Panel*> drawn_in(int layer) {
    std::vector<const Panel*> out;
    for (auto [p, l] : draws)
        if (l == layer) out.push_back(p);
    return out;
}
std::vector<const TickStep*> steps;
void record_step(const TickStep* s) {
    steps.push_back(s);
}

class CityViewFrameTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        city_view = CityView();
        city_view.set_city(city_id);
        draws.clear();
        steps.clear();
    }
    void TearDown() override {
        Panel::set_draw_watcher(nullptr);
        TickStep::set_watcher(nullptr);
        city_view.deactivate(true);
        city_view = CityView();
        city_view.set_city(0);
        room_array.delete_all();
        floor_array.delete_all();
        BuildingFixture::TearDown();
    }
};

TEST_F(CityViewFrameTest, ProcessRunsTheStreetsAroundTheCityAndRestaurants) {
    TickStep::set_watcher(record_step);
    city_view.process();
    const std::vector<const TickStep*> expected = {&city_view.process_step, &visitor_array.process_step,
                                                   &walker_array.process_step};
    std::vector<const TickStep*> seen;
    for (const TickStep* s : steps)
        if (std::find(expected.begin(), expected.end(), s) != expected.end()) seen.push_back(s);
    EXPECT_EQ(seen, expected);
}

// Pass A of one layer with the main menu hidden and the chef panel not shown.
const std::vector<const Panel*>& pass_a() {
    static const std::vector<const Panel*> screens = {&main_menu,
                                                      &cinematics_panel,
                                                      &sand_box_panel,
                                                      &credits_screen,
                                                      &mini_map,
                                                      &option_menu,
                                                      &top_menu_bar,
                                                      &bot_menu_bar,
                                                      &customer_panel,
                                                      &interior_panel,
                                                      &win_lose_screen,
                                                      &recipe_menu_interface,
                                                      &food_menu_interface,
                                                      &restaurant_panel,
                                                      &adventure_panel,
                                                      &end_of_month_report,
                                                      &close_firm_panel,
                                                      &tips_panel,
                                                      &cook_cont_reg_panel,
                                                      &report_panel,
                                                      &report_management_panel,
                                                      &report_list_panel,
                                                      &report_report_panel,
                                                      &report_goal_panel,
                                                      &building_resturant_rename_panel,
                                                      &building_resturant_building_detail_panel,
                                                      &building_resturant_independent_panel,
                                                      &building_resturant_franchise_panel,
                                                      &upgrade_exterior_panel,
                                                      &message_panel,
                                                      &item_detail_panel,
                                                      &buy_ingredients_panel,
                                                      &offer_favor_food_panel,
                                                      &customer_dialog_panel};
    return screens;
}

TEST_F(CityViewFrameTest, ThePassesDrawEveryScreenInItsOrderOverLayersOneTwoAndFour) {
    Panel::set_draw_watcher(record_draw);
    city_view.render();
    std::vector<std::pair<const Panel*, int>> expected;
    for (int layer : {1, 2, 4})
        for (const Panel* p : pass_a()) expected.emplace_back(p, layer);
    expected.emplace_back(&demo_screen, 0);
    for (int layer : {1, 2, 4})
        for (const Panel* p :
             std::vector<const Panel*>{&beverage_panel, &chef_assignment_panel,
                                       &customer_dialog_select_chef_panel, &game_option_menu})
            expected.emplace_back(p, layer);
    for (int layer : {1, 2, 4}) expected.emplace_back(&tutorial_panel, layer);
    EXPECT_EQ(draws, expected);
}

TEST_F(CityViewFrameTest, NoBarsUnderTheMainMenuAndTheChefPanelOnlyWhileShown) {
    struct Case {
        bool main_menu_up;
        bool chef_shown;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "main menu " << c.main_menu_up << " chef " << c.chef_shown);
        if (c.main_menu_up) main_menu.show();
        if (c.chef_shown) chef_panel.show();
        draws.clear();
        Panel::set_draw_watcher(record_draw);
        city_view.render();
        Panel::set_draw_watcher(nullptr);
        main_menu.hide();
        chef_panel.hide();
        std::vector<const Panel*> expected = pass_a();
        if (c.chef_shown)
            expected.insert(std::find(expected.begin(), expected.end(), &bot_menu_bar) + 1, &chef_panel);
        if (c.main_menu_up)
            for (const Panel* bar : std::vector<const Panel*>{&top_menu_bar, &bot_menu_bar})
                expected.erase(std::find(expected.begin(), expected.end(), bar));
        for (int layer : {1, 2, 4}) {
            std::vector<const Panel*> got = drawn_in(layer);
            got.resize(std::min(got.size(), expected.size()));
            EXPECT_EQ(got, expected) << "layer " << layer;
        }
    }
}

std::vector<int> popup_layers;
int record_popup(Button*, uint8_t layer) {
    popup_layers.push_back(layer);
    return 1;
}

TEST_F(CityViewFrameTest, TheGamesPopUpWindowIsDrawnInLayersOneTwoAndFourAndThenTakesInput) {
    // The window's OK button drawn by a callback instead of its pictures.
    Button& ok = rt_popup_window.get_ok_button();
    ASSERT_EQ(ok.create_rect(100, 100, 140, 120, record_popup, 1, 0, 0, 1, 1), 1);
    popup_layers.clear();
    city_view.render();
    EXPECT_TRUE(popup_layers.empty()) << "closed: not drawn";
    rt_popup_window.open();
    city_view.render();
    rt_popup_window.close();
    ok.deinit();
    EXPECT_EQ(popup_layers, (std::vector<int>{1, 2, 4}));
}

// The panels and the pop-up windows (by their OK buttons) of one frame, in
// the order drawn.
std::vector<std::pair<const void*, int>> frame_draws;
void record_frame_panel(const Panel* p, uint8_t layer) {
    frame_draws.emplace_back(p, layer);
}
int record_frame_popup(Button* ok, uint8_t layer) {
    frame_draws.emplace_back(ok, layer);
    return 1;
}

TEST_F(CityViewFrameTest, TheScreensPopUpWindowsTakeTheirPlacesInPassesBAndC) {
    PopUpWin* const popups[] = {&food_menu_interface.popup,    &report_management_panel.popup,
                                &offer_favor_food_panel.popup, &beverage_panel.licence_popup,
                                &beverage_panel.message_popup, &rt_popup_window,
                                &second_popup_window};
    for (PopUpWin* p : popups) {
        ASSERT_EQ(p->get_ok_button().create_rect(100, 100, 140, 120, record_frame_popup, 1, 0, 0, 1, 1), 1);
        p->open();
    }
    frame_draws.clear();
    Panel::set_draw_watcher(record_frame_panel);
    city_view.render();
    Panel::set_draw_watcher(nullptr);
    for (PopUpWin* p : popups) {
        p->close();
        p->get_ok_button().deinit();
    }
    auto ok = [](PopUpWin& p) -> const void* { return &p.get_ok_button(); };
    // Pass B for each layer, then pass C for each, then the tutorial.
    const std::vector<const void*> pass_b = {ok(food_menu_interface.popup),
                                             &beverage_panel,
                                             &chef_assignment_panel,
                                             ok(report_management_panel.popup),
                                             ok(offer_favor_food_panel.popup),
                                             &customer_dialog_select_chef_panel,
                                             &game_option_menu};
    const std::vector<const void*> pass_c = {ok(beverage_panel.licence_popup),
                                             ok(beverage_panel.message_popup), ok(rt_popup_window),
                                             ok(second_popup_window)};
    std::vector<std::pair<const void*, int>> expected;
    for (int layer : {1, 2, 4})
        for (const void* p : pass_b) expected.emplace_back(p, layer);
    for (int layer : {1, 2, 4})
        for (const void* p : pass_c) expected.emplace_back(p, layer);
    for (int layer : {1, 2, 4}) expected.emplace_back(&tutorial_panel, layer);
    const auto after_pass_a =
        std::find(frame_draws.begin(), frame_draws.end(), std::pair<const void*, int>(&demo_screen, 0));
    ASSERT_NE(after_pass_a, frame_draws.end());
    const std::vector<std::pair<const void*, int>> after(after_pass_a + 1, frame_draws.end());
    EXPECT_EQ(after, expected);
}

TEST_F(CityViewFrameTest, TheFramesTemporaryMeshesAreDroppedAndEmptiedAfterTheFrame) {
    Scene* scene = city->scene;
    ASSERT_NE(scene, nullptr);
    auto* first = new Plane(4, 0);
    first->create(0, 0, 0, 1);
    auto* second = new Plane(4, 0);
    second->create(0, 0, 0, 1);
    second->add_materials(1);
    second->add_vertices(4);
    scene->set_temp_plane(first);
    scene->set_temp_plane2(second);
    city_view.render();
    EXPECT_EQ(scene->get_temp_plane(), nullptr);
    ASSERT_EQ(scene->get_temp_plane2(), second) << "the second stays, empty";
    EXPECT_EQ(second->get_vertex_count(), 0);
    EXPECT_EQ(second->get_material_count(), 0);
    scene->free_temp_plane2();
}

// The 3D steps on the recording device: rendered while the view can render,
// skipped (the screens still drawn) while the device is lost.
class CityViewRenderTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        fixture.set_up();
        view.init();
        attach(target, gfx::FMT_X8R8G8B8, gfx::USAGE_RENDERTARGET);
        attach(depth, gfx::FMT_D24S8, gfx::USAGE_DEPTHSTENCIL);
        view.set_viewport(&target, &depth, 0, 0, 639, 479);
        city_view.view = &view;
        view.set_scene(fixture.scene());
    }
    void TearDown() override {
        city_view.view = &main_view;
        Panel::set_draw_watcher(nullptr);
        view.deinit();
        fixture.tear_down();
        ManagerTest::TearDown();
    }
    static void attach(VgaBuf& buffer, gfx::Format format, uint32_t usage) {
        auto* s = new gfx::Surface(640, 480, format, usage, gfx::POOL_DEFAULT);
        buffer.attach_surface(s);
        s->release();
    }
    // The city of the building fixture, without a test of its own.
    struct City : BuildingFixture {
        void set_up() {
            SetUp();
            city_view = CityView();
            city_view.set_city(city_id);
        }
        void tear_down() {
            city_view = CityView();
            city_view.set_city(0);
            TearDown();
        }
        Scene* scene() const { return city->scene; }
        void TestBody() override {}
    } fixture;
    View3D view;
    VgaBuf target, depth;
};

TEST_F(CityViewRenderTest, TheSceneIsDrawnOnlyWhileTheViewCanRender) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "device lost" : "device ready");
        dev->script.cooperative_level = lost ? gfx::ERR_DEVICE_LOST : gfx::OK;
        EXPECT_EQ(view.can_render(), !lost);
        draws.clear();
        Panel::set_draw_watcher(record_draw);
        dev->clear_log();
        city_view.pre_render();
        city_view.render();
        Panel::set_draw_watcher(nullptr);
        EXPECT_EQ(dev->count("begin_scene"), lost ? 0u : 1u);
        EXPECT_EQ(drawn_in(4).size(), pass_a().size() + 5) << "the screens are drawn either way";
    }
    dev->script.cooperative_level = gfx::OK;
}

TEST_F(CityViewFrameTest, InteriorCullingIsPushedAndPoppedAround) {
    Firm* firm = add_firm(0, 0, 0, rest_3x2, 1, 1, 0);
    const int16_t saved_mode = sys.view_mode;
    sys.view_mode = view_modes::city;
    city_view.enter_firm_floor(firm->id, 1);
    Actor building;
    building.set_owner(BaseView::kind_place_building, nullptr);
    city_view.hide_interior_actors = 0;
    city_view.push_interior_culling(1);
    EXPECT_TRUE(city_view.hides_interior_actor(&building));
    EXPECT_EQ(city_view.saved_hide_interior_actors, 0);
    city_view.pop_interior_culling();
    EXPECT_EQ(city_view.hide_interior_actors, 0);
    EXPECT_FALSE(city_view.hides_interior_actor(&building));
    sys.view_mode = int8_t(saved_mode);
}

// Two CITY records, "Alpha" without a live city and "Beta" with two; two
// restaurant names, "Chez Nous" carried by two restaurants.
class CityViewByNameTest : public CityViewFrameTest {
  protected:
    void SetUp() override {
        CityViewFrameTest::SetUp();
        folder->write(
            "RESOURCE/STD.SET",
            writers::make_data_set("STD", "Test data",
                                   {{"CITY", city_test::city_table({city_test::town, city_test::town})}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        city_res.init();
        ASSERT_EQ(city_res.count(), 2);
        std::strcpy(city_res.get(1)->name, "Alpha");
        std::strcpy(city_res.get(2)->name, "Beta");
        first_beta = city_array.add_city(8, 8, 2);
        last_beta = city_array.add_city(8, 8, 2);
        writers::DbfWriter names;
        names.field("NAME", 'C', 32).field("TEXT", 'C', 64);
        names.row({"Chez Nous", ""}).row({"Other", ""});
        folder->write("RESOURCE/RESTNAME.DBF", names.bytes());
        restaurant_name_res.init();
        for (int16_t record : {1, 2, 1, 2}) {
            Firm* f = add_firm(int16_t(firms.size() * 4), 6, 0, rest_3x2, 1, 1, 0);
            f->set_name_record(record);
            firms.push_back(f);
        }
    }
    void TearDown() override {
        restaurant_name_res.deinit();
        city_res.deinit();
        CityViewFrameTest::TearDown();
    }
    int16_t first_beta = 0, last_beta = 0;
    std::vector<Firm*> firms;
};

TEST_F(CityViewByNameTest, ACityIsShownByItsRecordsNameTheLastLiveOneFirst) {
    EXPECT_EQ(city_view.set_city_by_name(nullptr), 0);
    EXPECT_EQ(city_view.set_city_by_name("Nowhere"), 0);
    EXPECT_EQ(city_view.set_city_by_name("Alpha"), 0) << "no live city of the record";
    EXPECT_EQ(city_view.city_id, city_id);
    EXPECT_EQ(city_view.set_city_by_name("Beta"), last_beta);
    EXPECT_EQ(city_view.city_id, last_beta);
    city_array.remove_city(last_beta);
    EXPECT_EQ(city_view.set_city_by_name("Beta"), first_beta);
}

TEST_F(CityViewByNameTest, ARestaurantIsEnteredByItsNameTheLastOneFirst) {
    city_view.enter_firm_by_name(nullptr, 1);
    city_view.enter_firm_by_name("Nobody's", 1);
    EXPECT_EQ(city_view.get_firm(), nullptr);
    EXPECT_EQ(city_view.city_mode, 0);
    city_view.enter_firm_by_name("Chez Nous", 1);
    EXPECT_EQ(city_view.get_firm(), firms[2]);
    EXPECT_EQ(city_view.floor_id, firms[2]->get_floor(1)->id);
    EXPECT_EQ(city_view.city_mode, 1);
}

}  // namespace
