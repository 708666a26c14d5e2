// The place-building tools on a 32 x 32 city: the footprint and preview of
// a kind, placing and Shift + right deleting; the script file kept relative
// to the game's folder (a file outside it refused like a cancel); names
// from the place-name table with the clash warnings; the access type; a
// place model's decoration turned into a place building; the hover texts.
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "EditorToolFixture.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "engine/model/Actor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "platform/system/Path.h"
#include "support/ScratchFolder.h"
#include "view/ViewFixture.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorInfoTexts.h"
#include "view/editor/EditorTools.h"
#include "writers/NameTables.h"

namespace {

using namespace editor_test;

constexpr uint32_t free_mark = 0x660000FFu, taken_mark = 0x66FF0000u;

// A host answering the name list with a set choice and keeping the messages.
struct ScriptedHost : EditorHost {
    int choice = 0;
    std::vector<std::string> messages;
    std::vector<std::string> listed;
    void message(const char* text) override { messages.emplace_back(text); }
    int choose_name(const char*, const char* const* list) override {
        listed.clear();
        for (; *list; ++list) listed.emplace_back(*list);
        return choice;
    }
};

// The file the chooser answers; empty for a cancel.
std::string chooser_answer;
int scripted_chooser(const EditorFileDialog&, std::string& chosen) {
    chosen = chooser_answer;
    return chooser_answer.empty() ? 0 : 1;
}

class PlaceBuildingToolsTest : public EditorToolFixture {
  protected:
    PlaceBuildingToolsTest() { side = 32; }
    void SetUp() override {
        folder.write("RESOURCE/PLACE.DBF",
                     writers::place_table().row({"HALL", "3", "2"}).row({"TWO", "4", "2"}).bytes());
        folder.write("RESOURCE/PLACENAM.DBF", writers::place_name_table()
                                                  .row({"PARK", "The park", "1", "1", "N"})
                                                  .row({"HARBOUR", "The harbour", "1", "1", "N"})
                                                  .row({"MARKET", "The market", "1", "1", "N"})
                                                  .bytes());
        folder.write("MODEL/EXTERIOR/DECOR/TWO.SMO", {});
        folder.write("MODEL/EXTERIOR/DECOR/BENCH.SMO", {});
        plat::forget_path_cache();
        place_res.init();
        place_name_res.init();
        ASSERT_EQ(place_res.count(), 2);
        for (int n = 1; n <= 2; ++n) place_res.get(n)->cache.model = viewtest::ground_square(200);
        EditorToolFixture::SetUp();
        city_edit_menu.set_host(&host);
        EditorFileDialog::set_chooser(scripted_chooser);
        chooser_answer.clear();
    }
    void TearDown() override {
        view.set_mode(0);
        for (int n = CityView::actor_list.size(); n >= 1; --n) view.clear_actor_link(n);
        CityView::actor_list.deinit();
        EditorFileDialog::set_chooser(nullptr);
        city_edit_menu.set_host(nullptr);
        decor_array.deinit();
        decor_info_array.deinit();
        EditorToolFixture::TearDown();
        floor_array.delete_all();
        place_name_res.deinit();
        place_res.deinit();
        plat::forget_path_cache();
    }
    // A place building with its actor seen in the last frame, a square of
    // 400 units at the footprint's middle, 20 above the ground.
    PlaceBui* add_building(int16_t kind, int x, int y, int16_t city = 0) {
        const int16_t id =
            occupier_array.add_place_building(city ? city : view.city_id, int16_t(x), int16_t(y), 0, kind);
        auto* b = occupier_array.get(id)->as_place_building();
        if (!city) show(b);
        return b;
    }
    void show(PlaceBui* b) {
        Actor* a = view.create_place_building_actor(place_res.get_model(b->place_type), b);
        ASSERT_NE(a, nullptr);
        a->set_position_xyz(float(b->cell_x + b->get_x2() + 1) * 128,
                            float(b->cell_y + b->get_y2() + 1) * 128, 20);
        a->update_visibility(&camera, 1);
    }
    void right_double_click(int cx, int cy, uint16_t modifiers) {
        mouse.event_modifiers = modifiers;
        move_to(cx, cy);
        event(InputEventType::RightPress, 1, 2);
        run();
        mouse.event_modifiers = 0;
    }
    Actor* preview() const {
        return editor_tool::preview_actor(view.place_building_preview, PlaceRecord::actor_kind);
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    ScriptedHost host;
};

TEST_F(PlaceBuildingToolsTest, AKindIsPreviewedOverItsFootprintAndPlacedOnFreeCells) {
    view.set_mode(41);
    move_to(10, 20);
    run();
    EXPECT_EQ(preview(), nullptr) << "no kind chosen";

    view.edit_place_kind = 1;  // 3 x 2
    view.edit_decor_z = 30;
    run();
    ASSERT_NE(preview(), nullptr);
    const Vector3 at = preview()->get_position();
    EXPECT_FLOAT_EQ(at.x, 2944);
    EXPECT_FLOAT_EQ(at.y, 5376);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_EQ(quads_over(10, 20, 12, 21, free_mark), 1);

    double_click(10, 20);
    ASSERT_EQ(city->get_place_building_count(), 1);
    const PlaceBui* b = city->get_place_building(1);
    EXPECT_EQ(b->cell_x, 10);
    EXPECT_EQ(b->cell_y, 20);
    EXPECT_EQ(b->rotation, 0);
    EXPECT_EQ(b->place_type, 1);
    EXPECT_EQ(b->get_x2(), 12);
    EXPECT_EQ(b->get_y2(), 21);

    struct Case {
        const char* what;
        int x, y;
    } refused[] = {{"overlapping the new building", 11, 21}, {"partly outside the map", 30, 5}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        double_click(c.x, c.y);
        EXPECT_EQ(city->get_place_building_count(), 1);
        EXPECT_EQ(quads_over(c.x, c.y, c.x + 2, c.y + 1, taken_mark), 1);
    }
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    double_click(2, 2);
    mouse.event_modifiers = 0;
    EXPECT_EQ(city->get_place_building_count(), 1) << "a modifier held";

    const int32_t shown = view.place_building_preview;
    view.set_mode(10);
    EXPECT_EQ(CityView::actor_list.get(shown), nullptr);
    EXPECT_EQ(view.edit_place_kind, 0);
}

TEST_F(PlaceBuildingToolsTest, ShiftAndARightPressDeleteTheBuildingUnderIt) {
    PlaceBui* b = add_building(1, 4, 4);
    const int16_t id = b->id;
    view.set_mode(41);
    move_to(5, 4);
    event(InputEventType::RightPress, 1, 1);
    run();
    EXPECT_FALSE(occupier_array.is_deleted(id)) << "no Shift";
    mouse.event_modifiers = Mouse::mod_left_shift;
    event(InputEventType::RightPress, 1, 1);
    run();
    mouse.event_modifiers = 0;
    EXPECT_TRUE(occupier_array.is_deleted(id));
}

TEST_F(PlaceBuildingToolsTest, TheScriptNameIsThePathBelowTheGamesFolder) {
    const std::string game = folder.root().string();
    struct Case {
        const char* what;
        std::string current, answer;
        const char* stored;  // null: refused
    } cases[] = {
        {"inside the game's folder", game, game + "/SCRIPT/RPG/A.TXT", "SCRIPT\\RPG\\A.TXT"},
        {"the folder a root that ends in a separator", "/", game + "/SCRIPT/RPG/A.TXT", nullptr},
        {"outside the folder", game, "/elsewhere/SCRIPT/RPG/A.TXT", nullptr},
        {"a name that only starts like the folder", game, game + "X/A.TXT", nullptr},
        {"a path climbing out", game, game + "/SCRIPT/../../A.TXT", nullptr},
        {"cancelled", game, "", nullptr},
    };
    // At the root every file lies below it, and keeps all of its path.
    std::string from_root = game.substr(1) + "/SCRIPT/RPG/A.TXT";
    for (char& c : from_root)
        if (c == '/') c = '\\';
    cases[1].stored = from_root.c_str();

    view.set_mode(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceBui* b = add_building(1, 4, 4);
        ASSERT_EQ(chdir(c.current.c_str()), 0);
        chooser_answer = c.answer;
        double_click(5, 4);
        ASSERT_EQ(chdir(game.c_str()), 0);
        const Place* place = b->get_place();
        if (c.stored) {
            ASSERT_NE(place, nullptr);
            EXPECT_STREQ(place->get_script_name(), c.stored);
            EXPECT_EQ(place->script_flag, 1);
        } else {
            EXPECT_EQ(place, nullptr) << "refused like a cancelled dialog: no place made";
        }
        occupier_array.remove(b->id);
    }
}

TEST_F(PlaceBuildingToolsTest, TheContestScriptAndTheRightDoubleClicksThatTakeThemOff) {
    const std::string game = folder.root().string();
    PlaceBui* b = add_building(1, 4, 4);
    view.set_mode(42);
    view.edit_place_a = 1;
    chooser_answer = game + "/SCRIPT/RPG/CONTEST.TXT";
    double_click(5, 4);
    ASSERT_NE(b->get_place(), nullptr);
    EXPECT_STREQ(b->get_place()->cook_cont.get_script_name(), "SCRIPT\\RPG\\CONTEST.TXT");
    EXPECT_STREQ(b->get_place()->get_script_name(), "") << "the place's own script untouched";

    right_double_click(5, 4, 0);
    EXPECT_TRUE(Place::is_contest_active(b->get_place())) << "no Shift";
    right_double_click(5, 4, Mouse::mod_left_shift);
    ASSERT_NE(b->get_place(), nullptr);
    EXPECT_FALSE(Place::is_contest_active(b->get_place()));

    view.edit_place_a = 0;
    right_double_click(5, 4, Mouse::mod_right_shift);
    EXPECT_EQ(b->get_place(), nullptr) << "the place deleted";
}

TEST_F(PlaceBuildingToolsTest, ANameAnotherCitysPlaceUsesIsWarnedAboutAndStillGiven) {
    const int16_t other = city_array.add_city(8, 8, 0);
    PlaceBui* there = add_building(2, 1, 1, other);
    there->create_place(150, 150)->name_record = 2;
    PlaceBui* here = add_building(1, 4, 4);
    view.set_mode(43);

    struct Case {
        const char* what;
        int choice;
        int16_t name;
        size_t messages;
    } cases[] = {
        {"cancelled", 0, 0, 0},
        {"past the list", 4, 0, 0},
        {"a free name", 1, 1, 0},
        {"the other city's name", 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.choice = c.choice;
        host.messages.clear();
        double_click(5, 4);
        EXPECT_EQ(host.listed, (std::vector<std::string>{"PARK", "HARBOUR", "MARKET"}));
        const Place* place = here->get_place();
        EXPECT_EQ(place ? place->name_record : 0, c.name);
        ASSERT_EQ(host.messages.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(host.messages[0], "WARNING! Another place building is assigned with the same name!");
            EXPECT_EQ(host.messages[1], "City: \tPlace Building: TWO");
        }
    }
    EXPECT_EQ(editor_info::place_name_text(*here), "Place Building Name: HARBOUR");

    right_double_click(5, 4, Mouse::mod_left_shift);
    EXPECT_EQ(here->get_place()->name_record, 0);
    PlaceBui* bare = add_building(1, 10, 10);
    right_double_click(11, 10, Mouse::mod_left_shift);
    EXPECT_EQ(bare->get_place(), nullptr) << "a building without a place gets none";
    EXPECT_EQ(editor_info::place_name_text(*bare), "Place Building Name: No name assigned\n");
}

TEST_F(PlaceBuildingToolsTest, TheAccessTypeAndItsHoverText) {
    PlaceBui* b = add_building(1, 4, 4);
    view.set_mode(44);
    view.edit_place_b = 2;
    double_click(5, 4);
    EXPECT_EQ(b->access_type, 2);
    const std::pair<int, const char*> texts[] = {{0, "Place Building Access Type: Scenario Only"},
                                                 {1, "Place Building Access Type: SandBox Game Only"},
                                                 {2, "Place Building Access Type: Scenario & SandBox Game"},
                                                 {3, ""}};
    for (const auto& [type, text] : texts) EXPECT_EQ(editor_info::place_access_text(type), text);
}

TEST_F(PlaceBuildingToolsTest, TheBuildingsHoverTextNamesItsPlaceAndScripts) {
    PlaceBui* b = add_building(1, 4, 12);
    EXPECT_EQ(editor_info::place_building_text(*b),
              "Place Building: HALL\nLoc X: 4\tLoc Y: 12\nDirection: 0\n"
              "Place Name: No name assigned\nScript: No script assigned\n"
              "Cooking Contest Script: No script assigned\n");
    Place* place = b->create_place(150, 150);
    place->set_script_name("SCRIPT\\RPG\\A.TXT");
    place->cook_cont.set_script_name("SCRIPT\\RPG\\C.TXT");
    place->name_record = 3;
    EXPECT_EQ(editor_info::place_building_text(*b),
              "Place Building: HALL\nLoc X: 4\tLoc Y: 12\nDirection: 0\n"
              "Place Name: MARKET\nScript: SCRIPT\\RPG\\A.TXT\nCooking Contest Script: SCRIPT\\RPG\\C.TXT\n");
}

TEST_F(PlaceBuildingToolsTest, APlaceModelsDecorationTurnedByAQuarterBecomesAPlaceBuilding) {
    DecorInfo* two = decor_info_array.look_up("TWO", "");
    DecorInfo* bench = decor_info_array.look_up("BENCH", "");
    ASSERT_NE(two, nullptr);
    ASSERT_NE(bench, nullptr);
    two->model = viewtest::ground_square(60);
    bench->model = viewtest::ground_square(60);
    decor_info_array.add_ref(two);  // kept past the decorations the cases remove
    decor_info_array.add_ref(bench);
    auto add = [&](DecorInfo* info, float x, float y, float angle) {
        Decor* d = decor_array.get(decor_array.add_decor(view.city_id, 0, info));
        d->position[0] = x, d->position[1] = y, d->position[2] = 20;
        d->angle = angle;
        view.setup_decor_actor(d);
        CityView::actor_list.get(d->actor_id)->update_visibility(&camera, 1);
        return d->id;
    };
    view.set_mode(45);
    struct Case {
        const char* what;
        DecorInfo* info;
        float angle;
        bool converted;
    } cases[] = {
        {"no place model", bench, 1.5707964f, false},
        {"an odd eighth", two, 0.7853982f, false},
        {"a quarter turn", two, 1.5707964f, true},
    };
    const float px = 10.5f * editor_test::cell, py = 20.5f * editor_test::cell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = add(c.info, px, py, c.angle);
        double_click(10, 20);
        EXPECT_EQ(decor_array.is_deleted(id), c.converted);
        EXPECT_EQ(city->get_place_building_count(), c.converted ? 1 : 0);
        if (!c.converted) decor_array.remove_decor(id);
    }
    // 4 x 2 turned is 2 x 4: the corner half of that (1 and 2 cells) below
    // and left of the decoration's cell 10.5, 20.5.
    const PlaceBui* b = city->get_place_building(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rotation, 2);
    EXPECT_EQ(b->place_type, 2);
    EXPECT_EQ(b->cell_x, 9);
    EXPECT_EQ(b->cell_y, 18);
    EXPECT_EQ(b->get_x2(), 10);
    EXPECT_EQ(b->get_y2(), 21);

    const int32_t blocked = add(two, px, py, 1.5707964f);
    double_click(10, 20);
    EXPECT_FALSE(decor_array.is_deleted(blocked)) << "its footprint is taken: it stays a decoration";
}

}  // namespace
