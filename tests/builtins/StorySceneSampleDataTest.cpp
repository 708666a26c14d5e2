// The kit's story scene: the "Intro" place's script and the cinematic it
// includes name every scene built-in, and its first frame on a shown place
// of the kit's tables builds the square from its floor map, furnishes and
// lights it, puts its two characters of unique models into it and opens
// the letterbox with its first caption.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIndex.h"
#include "builtins/StorySquareFixture.h"
#include "city/decor/DecorArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "engine/model/AnimDef.h"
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
#include "script/ScriptCalls.h"
#include "script/ScriptStatementCompile.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"

namespace {

// The picture the scene names; without a device none is loaded.
std::string picture;
void record_picture(ScriptFunctionCall& call, uint8_t, void*) {
    picture = builtin_args::read_text(call, 1);
}

std::string read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StoryScene : public builtins_test::StorySquareTest {
  protected:
    builtin_index::Body picture_body() override { return record_picture; }
};

TEST_F(StoryScene, TheScriptsNameEverySceneBuiltin) {
    const std::string scene = read_file("SCRIPT/RPG/PLACE/Intro.txt") + read_file("SCRIPT/RPG/Cinematic.txt");
    ASSERT_FALSE(scene.empty());
    const char* const scene_builtins[] = {
        "load_floor_map", "set_floor_loc", "add_item", "del_item", "add_set", "del_set", "add_unit",
        "set_unit", "set_unit_item", "unset_unit_item", "del_unit", "set_player_unit", "add_light",
        "del_light", "add_curve_straight", "add_curve_bezier", "del_curve", "add_decor", "adjust_decor",
        "add_area", "del_area", "unit_is_in_area", "item_is_clicked", "unit_is_clicked", "decor_is_clicked",
        "create_subplace", "goto_subplace", "set_script_name", "show_unit_arrow", "hide_unit_arrow",
        // and of the cinematic
        "open_cinematics", "close_cinematics", "set_cinematics_dialog", "unset_cinematics_dialog",
        "set_cinematics_background_fade", "set_cinematics_text_fade", "set_cinematics_text_texture_name",
        "set_cinematics_display_black_bars_flag", "load_animation", "unload_animation", "play_music",
        "play_sound", "stop_sound"};
    for (const char* name : scene_builtins)
        EXPECT_NE(scene.find(std::string("FUNC(\"") + name + "\""), std::string::npos) << name;
}

TEST_F(StoryScene, TheFirstFrameBuildsTheSquare) {
    Place* place = floor_array.get(floor_array.create_place(0, 50, 50))->as_place();
    place->name_record = int16_t(place_name_res.find_name("Intro"));
    place_view.open_place(place->id);
    place->set_script_name("PLACE\\Intro.txt");
    place->process_script();

    EXPECT_EQ(place->get_kind(0, 0), cell::WALL_CAN_SHARE) << "the floor map's low wall";
    EXPECT_EQ(place->get_kind(24, 0), cell::OPEN) << "its gap to the street";
    EXPECT_EQ(place->get_kind(9, 9), cell::BLOCKED_UNIT) << "the fountain";
    EXPECT_EQ(place->get_kind(24, 32), cell::BLOCKED_ITEM);
    EXPECT_EQ(place->get_kind(35, 11), cell::BLOCKED_UNIT);
    EXPECT_EQ(place->get_light_count(), 2);
    EXPECT_EQ(place->get_decor_count(), 3) << "the ground and walls, the kiosk and the bench";
    EXPECT_EQ(place->get_curve_count(), 1) << "one of the two curves deleted";
    // The table, two chairs, a plant, the set of a table and four chairs
    // and the hedge of 44 plants.
    EXPECT_EQ(place->get_item_count(), 4 + 5 + 44);
    ASSERT_EQ(place->get_sub_place_count(), 1);
    EXPECT_STREQ(place->get_sub_place(1)->get_script_name(), "PLACE\\IntroRoom.TXT");
    EXPECT_EQ(place_view.get_place(), place) << "back on the main place";

    ASSERT_EQ(place->get_unit_count(), 2);
    const Unit* guide = unit_array.get(place->player_unit);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->type, 13) << "a unique model";
    EXPECT_EQ(guide->get_loc_x(), 22);
    EXPECT_EQ(guide->get_loc_y(), 25);
    EXPECT_STREQ(const_cast<Unit*>(guide)->as_player()->get_script_name(), "AVATAR\\Guide.txt");

    EXPECT_TRUE(cinematics_panel.is_visible());
    EXPECT_TRUE(cinematics_panel.are_bars_shown());
    EXPECT_STREQ(cinematics_panel.get_dialog(), "Paris, in the spring.");
    EXPECT_EQ(picture, "INTROCAP");
}

// A definition kept as its header is loaded in full and freed back to its
// header by name; a name no definition carries loads nothing.
TEST_F(StoryScene, AnimationsLoadAndUnloadByName) {
    AnimDef* walker = animation_res.find_animation("WALKER", nullptr, nullptr);
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(walker->get_state(), AnimDef::state_header);
    struct Row {
        const char* call;
        uint8_t state;
    } rows[] = {
        {"FUNC(\"load_animation\", \"NO_SUCH_ANIMATION\")", AnimDef::state_header},
        {"FUNC(\"load_animation\", \"walker\")", AnimDef::state_loaded},
        {"FUNC(\"unload_animation\", \"NO_SUCH_ANIMATION\")", AnimDef::state_loaded},
        {"FUNC(\"unload_animation\", \"WALKER\")", AnimDef::state_header},
    };
    for (const Row& r : rows) {
        ScriptStatementCompile s;
        ASSERT_TRUE(s.compile((std::string("\"t\" { ") + r.call + " }").c_str())) << r.call;
        s.run(4, nullptr);
        EXPECT_EQ(walker->get_state(), r.state) << r.call;
    }
}

}  // namespace
