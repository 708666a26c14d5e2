// The food menu book over the kit's game: the recipe texts and the book's
// three fonts loaded as the program's start loads them, and a restaurant
// "Chez Test" of the player's company selected; a frame of the book's
// passes.
#pragma once
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "screens/food/Food.h"
#include "ui/Font.h"
#include "view/city/CityView.h"

namespace screens_gl {

class FoodMenuGlTest : public KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        txt_recipe.load_recipe();
        ASSERT_EQ(font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0), 1);
        ASSERT_EQ(font_zapf.init("zapf chancery 20", 28, 28, 35, 33, 255, 1, 1, 0), 1);
        ASSERT_EQ(font_baker.init("baker signet 14", 20, 20, 48, 33, 255, 1, 1, 0), 1);
        game.scenario = 0;
        sys.now = 50000;
        if (city_array.size() < 1) city_array.add_city();
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
        firm = occupier_array.get(id)->as_firm();
        ASSERT_NE(firm, nullptr);
        firm->set_name("Chez Test");
        city_view.firm_under_selection = firm;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
        city_view.firm_under_selection = nullptr;
        if (firm) firm->deinit();
        for (Font* f : {&font_baker, &font_zapf, &font_verdana}) f->deinit();
        txt_recipe.deinit();
        KitGameGlTest::TearDown();
    }
    static void draw_frame() {
        food_menu_interface.process();
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) food_menu_interface.draw(layer, 1);
        view_2d.render();
    }

    Firm* firm = nullptr;
};

}  // namespace screens_gl
