// The customer screen on the real GL device with the kit's game loaded, at
// 800 x 600: the list view's rows and gauges at their pixels, then one
// customer's view with the portrait rendered between the passes, its
// figure inside the frame "CUSTDISP" and the frame around it intact, and
// nothing of either under the offer dialog; the order tab's pictures.
#include <gtest/gtest.h>

#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "engine/device/DeviceManager.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorHooks.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "game/world/BeverageRes.h"
#include "platform/gfx/Device.h"
#include "screens/KitGameGlFixture.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"
#include "writers/CustomerImages.h"
#include "writers/PreviewImages.h"

namespace {

using enginegl::width;

class CustomInGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override {
        use_window_mode();
        set_actor_hooks(&hooks);
    }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(customer_panel_res.is_loaded());
        ASSERT_GT(model_res.body_count(), 0);
        sys.now = 100000;
        saved_draw_distance = settings.draw_distance;
        settings.draw_distance = 653;

        if (city_array.size() < 1) city_array.add_city();
        const int group = group_array.add_group(Group::type_player, "You");
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(group), 1, 0, 0, "", 0, 0, 0);
        shop = occupier_array.get(id)->as_firm();
        ASSERT_NE(shop, nullptr);
        city_view.firm_under_selection = shop;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        customer_panel.hide();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
        settings.draw_distance = saved_draw_distance;
    }
    UnitCustomer* add_customer() {
        const int16_t u = unit_array.add_unit(1);
        UnitCustomer* c = unit_array.get(u)->as_customer();
        c->look.body = int16_t(model_res.find_body("BODY_WOMAN", 0));
        c->look.head = int16_t(model_res.find_head("HEAD_F", 0));
        shop->add_staff_id(u);
        return c;
    }
    // The frame as the city view draws it: pass A, the screens' 3D views,
    // nothing of pass B.
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        texture_array.wait_for_loads();
        draw_2d([](uint8_t layer) { customer_panel.draw(layer); });
        customer_panel.render_view();
        return frame();
    }
    static uint32_t colour(const char* name) { return writers::customer_colour(name) & 0xFFFFFF; }

    screens_gl::GameClockHooks hooks;
    int16_t saved_draw_distance = 0;
    Firm* shop = nullptr;
};

TEST_F(CustomInGlTest, TheListsRowsAndGaugesThenThePortraitInsideItsFrame) {
    add_customer();
    add_customer();
    customer_panel.load_images();
    customer_panel.set_open();
    customer_panel.show_list();
    customer_panel.show();
    std::vector<uint32_t> px = draw_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * width + size_t(x)] & 0xFFFFFF; };

    // Rows of 16 pixels from y 72, odd rows dark; the satisfaction gauge at
    // x 136 spans rows top + 3 to top + 12, half full for a guest who has
    // neither eaten nor complained.
    EXPECT_EQ(at(20, 72 + 1), colour("LISTDARK")) << "first row";
    EXPECT_EQ(at(20, 88 + 1), colour("LISTLIGH")) << "second row";
    for (int top : {72, 88}) {
        EXPECT_NE(at(139, top + 4), colour("SBAR_P")) << "the upper half of a 50 gauge stays empty";
        EXPECT_EQ(at(139, top + 12), colour("SBAR_P"));
    }
    EXPECT_EQ(at(200, 40), colour("panelTp")) << "the frame";

    customer_panel.select(customer_panel.entries[0].unit, 1);
    const Actor* body = customer_panel.get_portrait().get_body();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(customer_panel.get_portrait().get_head(), nullptr);
    if (body->get_anim()) {
        EXPECT_EQ(body->get_action(), CustomIn::portrait_action);
    }
    px = draw_frame();
    const uint32_t frame_colour = colour("CUSTDISP");
    int figure = 0, inside = 0, frame_off = 0;
    for (int y = 104; y < 160; ++y)
        for (int x = 24; x < 96; ++x) {
            const bool in_view = x >= CustomIn::portrait_x1 && x <= CustomIn::portrait_x2 &&
                                 y >= CustomIn::portrait_y1 && y <= CustomIn::portrait_y2;
            if (in_view) {
                ++inside;
                figure += at(x, y) != frame_colour;
            } else {
                frame_off += at(x, y) != frame_colour;
            }
        }
    EXPECT_GT(figure, inside / 20) << "the figure covers part of the view";
    EXPECT_LT(figure, inside) << "the view cleared only depth: the frame's picture shows around the figure";
    EXPECT_EQ(frame_off, 0) << "nothing drawn outside the view";
    EXPECT_EQ(at(60, 85), colour("NAMEBAR"));
    EXPECT_EQ(at(30, 176), colour("WHITLINE"));

    // Under the offer dialog neither the panel nor its portrait is drawn.
    offer_favor_food_panel.show();
    px = draw_frame();
    int drawn = 0;
    for (int y = CustomIn::portrait_y1; y <= CustomIn::portrait_y2; ++y)
        for (int x = CustomIn::portrait_x1; x <= CustomIn::portrait_x2; ++x) drawn += at(x, y) != 0;
    EXPECT_EQ(drawn, 0);
    offer_favor_food_panel.hide();

    customer_panel.hide();
    px = draw_frame();
    EXPECT_EQ(at(60, 130), 0u) << "hidden: the empty scene draws nothing";
}

}  // namespace

namespace {

// The order tab's first two lines: a dish of a live recipe shows its
// picture of "RECIPREV", a drink its picture of "BEVEPREV".
TEST_F(CustomInGlTest, TheOrderTabShowsTheDishAndDrinkPictures) {
    const int16_t recipe = recipe_array.add_recipe(1, 1, 0);
    ASSERT_GT(recipe, 0);
    const RecipeRecord* record = recipe_res.get_recipe(1);
    const BeverageRecord* drink = beverage_res.get(1);
    ASSERT_NE(drink, nullptr);
    UnitCustomer* c = add_customer();
    c->selected_count = 2;
    *c->get_slot(1) = CustomerFoodSlot{};
    c->get_slot(1)->item = recipe;
    c->get_slot(1)->kind = int8_t(record->type);
    c->get_slot(1)->state = CustomerFoodSlot::ordered;
    *c->get_slot(2) = CustomerFoodSlot{};
    c->get_slot(2)->item = 1;
    c->get_slot(2)->kind = 6;
    c->get_slot(2)->state = CustomerFoodSlot::ordered;
    customer_panel.load_images();
    customer_panel.set_open();
    customer_panel.show();
    customer_panel.build_list();
    customer_panel.select(customer_panel.entries[0].unit, 1);
    customer_panel.tab = CustomIn::tab_order;
    const std::vector<uint32_t> px = draw_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * width + size_t(x)] & 0xFFFFFF; };
    const uint32_t dish = writers::recipe_preview_colour(record->dish_picture) & 0xFFFFFF;
    const uint32_t cola = writers::beverage_preview_colour(drink->code) & 0xFFFFFF;
    ASSERT_NE(dish, 0u) << "the kit has a picture for " << record->dish_picture;
    ASSERT_NE(cola, 0u) << "the kit has a picture for " << drink->code;
    EXPECT_EQ(at(40, 194 + 20), dish);
    EXPECT_EQ(at(40, 194 + 47 + 20), cola);
    recipe_array.delete_all();
}

}  // namespace
