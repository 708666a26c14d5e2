// The recipe book over the kit's game: the recipe texts and the kit's
// Verdana loaded, no restaurant selected and the player's company there;
// the book, its recipes, ingredients and the company cleared afterwards.
#pragma once
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"
#include "core/text/TxtRes.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/GroupArray.h"
#include "screens/food/Food.h"
#include "view/city/CityView.h"

namespace screens_gl {

class RecipeBookGlTest : public KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        txt_recipe.load_recipe();
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        sys.now = 50000;
        city_view.firm_under_selection = nullptr;
        if (group_array.size() < 1) group_array.add_group(1, "Player");
    }
    void TearDown() override {
        if (IsSkipped()) return;
        recipe_menu_interface.hide();
        recipe_menu_interface.clear_state();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        group_array.delete_all();
        txt_recipe.deinit();
        KitGameGlTest::TearDown();
    }
};

}  // namespace screens_gl
