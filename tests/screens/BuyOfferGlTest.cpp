// The buy-ingredients panel and the offer-favourite-food dialog on the real
// GL device with the kit's game: the panel's rows at their pixels and its
// zoom's model rendered after the 2D pass inside the zoom's view, gone
// with OK; the dialog's three pictures, each inside its own view, drawn
// over the dialog's picture.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <functional>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "interior/goods/InventoryItem.h"
#include "platform/gfx/Device.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"
#include "writers/BuyOfferImages.h"

namespace {

using enginegl::height;
using enginegl::width;

class BuyOfferGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override {
        use_window_mode();
        set_actor_hooks(&hooks);
    }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sys.now = 100000;
        if (city_array.size() < 1) city_array.add_city();
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
        shop = occupier_array.get(id)->as_firm();
        ASSERT_NE(shop, nullptr);
        city_view.firm_under_selection = shop;
        if (!group_array.get(1)) group_array.add_group(Group::type_player, "You");
        group_array.get(1)->set_cash(1000);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        buy_ingredients_panel.hide();
        offer_favor_food_panel.hide();
        customer_panel.shown_unit = 0;
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        recipe_array.delete_all();
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
    }
    UnitChef* add_chef() {
        const int16_t u = unit_array.add_unit(Unit::type_chef);
        shop->add_staff_id(u);
        UnitChef* c = unit_array.get(u)->as_chef();
        c->look.body = int16_t(model_res.find_body("BODY_MAN", 0));
        c->look.head = int16_t(model_res.find_head("HEAD_M", 0));
        return c;
    }
    // A frame as the views draw it: the 2D pass, then the screen's 3D view.
    std::vector<uint32_t> draw_frame(Screen& s) {
        clear_frame();
        texture_array.wait_for_loads();
        draw_2d([&](uint8_t layer) { s.draw(layer); });
        s.render_view();
        return frame();
    }
    // A left press and its release on a button, each offered to the screen.
    static void click(Button& b, const std::function<void()>& offer) {
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        offer();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        offer();
        screen_input::reset_input();
    }
    // Pixels of the rectangle that differ from the colour.
    static int others(const std::vector<uint32_t>& px, int x1, int y1, int x2, int y2, uint32_t colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += (px[size_t(y) * width + size_t(x)] & 0xFFFFFF) != colour;
        return n;
    }

    screens_gl::GameClockHooks hooks;
    Firm* shop = nullptr;
};

TEST_F(BuyOfferGlTest, ThePanelsRowsAndItsZoomRenderedAfterThe2DPass) {
    UnitChef* buyer = add_chef();
    Unit* seller = unit_array.get(unit_array.add_unit(Unit::type_chef));
    const int16_t beef = int16_t(ingred_res.find_ingredient("BEEF"));
    seller->add_inventory_item(InventoryItem::kind_ingredient, beef, 4, 80, 8.0f);
    seller->add_inventory_item(InventoryItem::kind_ingredient, int16_t(ingred_res.find_ingredient("TOMATO")),
                               6, 60, 2.5f);
    BIngreIn& panel = buy_ingredients_panel;
    panel.set_int(buyer->unit_number);
    panel.show(int16_t(seller->unit_number));
    std::vector<uint32_t> px = draw_frame(panel);
    auto at = [&](int x, int y) { return px[size_t(y) * width + size_t(x)] & 0xFFFFFF; };
    const auto colour = [](const char* name) {
        return writers::sheet_colour(writers::buy_ingredients_pictures(), name) & 0xFFFFFF;
    };
    ASSERT_EQ(panel.row_count(), 2);
    const int x0 = panel.x1, y0 = panel.y1;
    EXPECT_EQ(at(x0 + 200, y0 + 32 + 34), colour("dark")) << "row 1";
    EXPECT_EQ(at(x0 + 200, y0 + 68 + 34), colour("light")) << "row 2";
    EXPECT_EQ(at(x0 + 210 + 5, y0 + 235 + 5), colour("okDs")) << "nothing chosen: Buy disabled";
    EXPECT_EQ(at(x0 + 20 + 4, y0 + 48 + 36 + 4), colour("starW")) << "the second row's first star";
    EXPECT_EQ(at(x0 + 225 + 6, y0 + 52 + 6), colour("up_u")) << "the first row's plus";

    // The zoom on the beef, which comes on a plate.
    panel.build_preview();
    panel.zoom_popup.open();
    ASSERT_NE(panel.preview.get_actor(panel.ingredient_actor), nullptr);
    ASSERT_NE(panel.preview.get_actor(panel.plate_actor), nullptr);
    const std::vector<uint32_t> with_model = draw_frame(panel);
    const int vx = (width - BIngreIn::zoom_size) / 2, vy = (height - BIngreIn::zoom_size) / 2 - 80;

    // OK closes the zoom and its actors go.
    click(panel.zoom_popup.get_ok_button(), [&] { panel.on_detect(0); });
    EXPECT_FALSE(panel.zoom_popup.is_open());
    EXPECT_EQ(panel.ingredient_actor, 0);
    EXPECT_EQ(panel.plate_actor, 0);

    // The same zoom without its model: what the model drew.
    panel.zoom_popup.open();
    const std::vector<uint32_t> without = draw_frame(panel);
    int model = 0, outside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool differs =
                with_model[size_t(y) * width + size_t(x)] != without[size_t(y) * width + size_t(x)];
            const bool in_view = x >= vx && x < vx + 300 && y >= vy && y < vy + 230;
            (in_view ? model : outside) += differs;
        }
    EXPECT_GT(model, 200) << "the beef and its plate inside the zoom's view";
    EXPECT_EQ(outside, 0) << "nothing outside it";
    panel.zoom_popup.close();

    // Bought: OK on the message closes the panel.
    panel.get_row(0)->amount = 1;
    draw_frame(panel);
    panel.buy();
    ASSERT_TRUE(panel.bought_popup.is_open());
    draw_frame(panel);
    click(panel.bought_popup.get_ok_button(), [&] { panel.on_detect(0); });
    EXPECT_FALSE(panel.is_shown());
    EXPECT_EQ(panel.hide_time, sys.now);
}

TEST_F(BuyOfferGlTest, TheDialogsThreePicturesInsideTheirViews) {
    UnitChef* cook = add_chef();
    const int16_t u = unit_array.add_unit(1);
    UnitCustomer* guest = unit_array.get(u)->as_customer();
    guest->look.body = int16_t(model_res.find_body("BODY_WOMAN", 0));
    guest->look.head = int16_t(model_res.find_head("HEAD_F", 0));
    shop->add_staff_id(u);
    guest->wanted_recipe = 1;
    ASSERT_GT(recipe_array.add_recipe(1, 1, 0), 0);
    customer_panel.shown_unit = u;
    OfferFd& dialog = offer_favor_food_panel;
    dialog.show();
    dialog.chef_unit = int16_t(cook->unit_number);
    dialog.build_chef_preview();
    ASSERT_NE(dialog.get_customer_view().get_body(), nullptr);
    ASSERT_NE(dialog.get_chef_view().get_body(), nullptr);
    const std::vector<uint32_t> px = draw_frame(dialog);
    const uint32_t panel = writers::sheet_colour(writers::offer_food_pictures(), "panel") & 0xFFFFFF;
    const int x0 = dialog.x1, y0 = dialog.y1;
    EXPECT_EQ((px[size_t(y0 + 40) * width + size_t(x0 + 200)] & 0xFFFFFF), panel);
    for (int top : {18, 82, 146}) {
        const int drawn = others(px, x0 + 254, y0 + top, x0 + 322, y0 + top + 52, panel);
        EXPECT_GT(drawn, 30) << "a picture at " << top;
        EXPECT_LT(drawn, 69 * 53) << "only depth cleared: the panel shows around it at " << top;
    }
    EXPECT_EQ(others(px, x0 + 324, y0 + 18, x0 + 332, y0 + 200, panel), 0) << "nothing beside the views";

    // The answer's OK closes the dialog.
    dialog.price = 5.0f;
    dialog.press_ok();
    ASSERT_TRUE(dialog.popup.is_open());
    draw_frame(dialog);
    dialog.popup.draw(1);
    click(dialog.popup.get_ok_button(), [&] { dialog.detect(0); });
    EXPECT_FALSE(dialog.is_shown());
}

}  // namespace
