// The kit's tables and dialogue texts as the game loads them for the story
// square's script, with the standard
// built-ins, the game's script hooks and the cinematics panel open. The
// panel's picture built-in is a test's own: without a device none is loaded.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "city/decor/DecorArray.h"
#include "game/KitTablesFixture.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/RoomRes.h"
#include "script/DlgRes.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "unit/UnitArray.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"

namespace builtins_test {

class StorySquareTest : public game_test::KitTablesTest {
  protected:
    void SetUp() override {
        KitTablesTest::SetUp();
        if (IsSkipped()) return;
        item_set_res.init();
        Place::load_constants();
        dialog_text_res.load("SCRIPT\\EXTRACTED\\extracted_script.res");
        builtin_index::register_standard();
        builtin_index::register_body("set_cinematics_text_texture_name", picture_body());
        set_script_hooks(&game_script_hooks);
        settings.screen_width = 800;
        settings.screen_height = 600;
        cinematics_panel.open(0, 0, 800, 600, 0, 1, 1);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            cinematics_panel.close();
            set_script_hooks(nullptr);
            builtin_index::register_standard();
            place_view.open_place(0);
            floor_array.delete_all();
            unit_array.clear();
            decor_array.deinit();
            curve_array.clear();
            dialog_text_res.free();
            Place::free_constants();
            item_set_res.deinit();
        }
        KitTablesTest::TearDown();
    }
    // The body of the built-in that names the caption's picture.
    virtual builtin_index::Body picture_body() {
        return [](ScriptFunctionCall&, uint8_t, void*) {};
    }
    std::vector<ResTable*> tables() const override {
        return {&animation_res, &model_head_body_res, &model_res, &room_res, &item_res, &place_name_res};
    }

    test_support::FakeClock clock{10000};
};

}  // namespace builtins_test
