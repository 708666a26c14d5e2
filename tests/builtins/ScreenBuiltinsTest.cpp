// The built-ins for the story's screens and the cinematic overlay run from
// scripts: the fades holding a WAIT from the first drawn frame, captions by
// dialogue entry name, cut and squeezed, the credits after the ending
// scene only, and the screens opened for their seller, buyer and recipe.
#include <gtest/gtest.h>

#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/placeview/PlaceViewFixture.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "script/DlgRes.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "view/city/CityView.h"

namespace {

using test_support::FakeClock;

class ScreenBuiltins : public placeview_test::PlaceViewTest {
  protected:
    void SetUp() override {
        PlaceViewTest::SetUp();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        settings.screen_width = 800;
        settings.screen_height = 600;
        ASSERT_EQ(cinematics_panel.open(0, 0, 800, 600, 0, 1, 1), 1);
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        cinematics_panel.close();
        dialog_text_res.free();
        for (Screen* s : std::initializer_list<Screen*>{&buy_ingredients_panel, &recipe_menu_interface,
                                                        &customer_dialog_panel, &customer_panel})
            s->hide();
        PlaceViewTest::TearDown();
    }
    // Compiles the statements as a place script; false on a compile error.
    ScriptStatementCompile& compile(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        return *script;
    }
    int32_t frame() { return script->run(3, place); }

    FakeClock clock{10000};
    std::unique_ptr<ScriptStatementCompile> script;
};

// A fade of mode 0 passes in the frame it was set; one of mode 255 or 1
// holds until its delay and duration have passed after the first draw.
TEST_F(ScreenBuiltins, FadesHoldTheWaitFromTheFirstDrawnFrame) {
    struct Row {
        const char* call;
        uint32_t done_after;  // ms after the first draw; 0: in the same frame
    } rows[] = {
        {"set_cinematics_background_fade\", 0, 2000, 500", 0},
        {"set_cinematics_background_fade\", 7, 2000, 500", 0},
        {"set_cinematics_background_fade\", 255, 2000, 500", 2500},
        {"set_cinematics_background_fade\", 1, 1000, 0", 1000},
        {"set_cinematics_text_fade\", 0, 1000, 200", 0},
        {"set_cinematics_text_fade\", -1, 1000, 200", 1200},
        {"set_cinematics_text_fade\", 1, 300, 0", 300},
    };
    for (const Row& r : rows) {
        FakeClock::now = 10000;
        compile(std::string("WAIT { FUNC(\"") + r.call + ") }");
        if (!r.done_after) {
            EXPECT_EQ(frame(), 1) << r.call;
            continue;
        }
        EXPECT_EQ(frame(), 0) << r.call;
        FakeClock::now = 15000;  // time before the first draw does not count
        EXPECT_EQ(frame(), 0) << r.call;
        cinematics_panel.draw(7);
        FakeClock::now = 15000 + r.done_after - 1;
        EXPECT_EQ(frame(), 0) << r.call;
        FakeClock::now = 15000 + r.done_after;
        EXPECT_EQ(frame(), 1) << r.call;
    }
}

TEST_F(ScreenBuiltins, CaptionsByEntryNameCutAndSqueezed) {
    const std::string long_text(450, 'x');
    folder->write_text(
        "SCRIPT/EXTRACTED/extracted_script.res",
        "001\r\nGREETING\r\nWelcome   to Paris.\r\n~\r\n002\r\nLONG\r\n" + long_text + "\r\n~\r\n");
    struct Row {
        bool texts_loaded;
        const char* argument;
        std::string shown;
    } rows[] = {
        {true, "greeting", "Welcome to Paris."},
        {true, "LONG", std::string(400, 'x')},
        {true, "Three   blanks  here", "Three blanks here"},
        {true, "", ""},
        {false, "GREETING", "GREETING"},
    };
    for (const Row& r : rows) {
        dialog_text_res.free();
        if (r.texts_loaded) {
            ASSERT_EQ(dialog_text_res.load("SCRIPT\\EXTRACTED\\extracted_script.res"), 1);
        }
        cinematics_panel.set_dialog("before");
        compile(std::string("FUNC(\"set_cinematics_dialog\", \"") + r.argument + "\")");
        frame();
        EXPECT_EQ(std::string(cinematics_panel.get_dialog()), r.shown) << r.argument;
    }
    compile("FUNC(\"unset_cinematics_dialog\")");
    frame();
    EXPECT_STREQ(cinematics_panel.get_dialog(), "");
}

TEST_F(ScreenBuiltins, ClosingTheCinematicsOpensTheCreditsOnlyInTheEndingScene) {
    struct Row {
        const char* scene;
        int view_mode;
        bool credits;
    } rows[] = {
        {"Ending", view_modes::place, true},
        {"ENDING", view_modes::place, true},
        {"Hall", view_modes::place, false},
        {"Ending", view_modes::city, false},
    };
    for (const Row& r : rows) {
        name_place(place, r.scene);
        sys.view_mode = r.view_mode;
        main_menu.show();
        credits_screen.hide();
        compile("FUNC(\"open_cinematics\") FUNC(\"set_cinematics_display_black_bars_flag\", 257)");
        frame();
        EXPECT_TRUE(cinematics_panel.is_visible()) << r.scene;
        EXPECT_TRUE(cinematics_panel.are_bars_shown()) << "257 is 1 as a byte";
        compile("FUNC(\"close_cinematics\")");
        frame();
        EXPECT_FALSE(cinematics_panel.is_visible()) << r.scene;
        EXPECT_EQ(credits_screen.is_shown(), r.credits) << r.scene << " " << r.view_mode;
        EXPECT_EQ(main_menu.is_shown(), !r.credits) << r.scene << " " << r.view_mode;
    }
    sys.view_mode = view_modes::city;
}

TEST_F(ScreenBuiltins, ScreensOpenForTheirSellerBuyerRecipeAndChef) {
    UnitLook look;
    const int16_t seller = place->add_unit(12, 5, 5, look, 0, 0);
    const int16_t recipe = recipe_array.add_recipe(0, 0, 0);
    recipe_array.get(recipe)->record = 3;
    compile("FUNC(\"open_ingredients_panel\", 0) FUNC(\"open_recipe_menu\", " + std::to_string(recipe) + ")");
    script->run(1, unit_array.get(seller));
    EXPECT_TRUE(buy_ingredients_panel.is_shown());
    EXPECT_EQ(buy_ingredients_panel.seller_unit, seller) << "0 is the unit that runs the script";
    EXPECT_TRUE(recipe_menu_interface.is_shown());
    EXPECT_EQ(recipe_menu_interface.get_flag(), 1);
    EXPECT_EQ(recipe_menu_interface.script_view, 1);
    EXPECT_EQ(recipe_menu_interface.contest_view, 0);

    compile(
        "FUNC(\"set_ingredients_panel_buyer\", 65543) FUNC(\"open_customer_dialog_panel\")\n"
        "FUNC(\"disable_customer_dialog_panel_chef_select\")");
    frame();
    // Opening chooses the speaking chef; the script reads whom it holds.
    customer_dialog_panel.set_chosen_chef(42);
    compile("INT c c = FUNC(\"get_customer_dialog_panel_chef_recno\")");
    frame();
    EXPECT_EQ(buy_ingredients_panel.buyer_unit, 7) << "a 16-bit unit number";
    EXPECT_TRUE(customer_dialog_panel.is_shown());
    EXPECT_FALSE(customer_dialog_panel.get_chef_select_button().is_visible());
    EXPECT_EQ(script->find_variable("c")->get_value().integer, 42);
    compile("FUNC(\"enable_customer_dialog_panel_chef_select\") FUNC(\"close_customer_dialog_panel\")");
    frame();
    EXPECT_TRUE(customer_dialog_panel.get_chef_select_button().is_visible());
    EXPECT_FALSE(customer_dialog_panel.is_shown());

    customer_panel.show();
    compile("FUNC(\"close_city_view_interfaces\")");
    frame();
    EXPECT_FALSE(customer_panel.is_shown());
    recipe_array.delete_recipe(recipe);
}

}  // namespace
