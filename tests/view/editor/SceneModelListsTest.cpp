// The character model lists of the scene editor's placing modes: filtered
// by the place view's mode, each name listed once, a pick naming the first
// record of its name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CharacterTables.h"
#include "interior/placeview/PlaceView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorSettings.h"
#include "view/editor/ScriptedHost.h"

namespace {

using game_test::Row;
using game_test::text_table;
using List = std::vector<std::string>;

class SceneModelLists : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        const std::vector<Row> uniques = {
            {"MAN", "STORY", "GUIDO", "N"},  {"CHEF", "CHEF", "CHEF_A", "N"}, {"MAN", "STORY", "MARTA", "N"},
            {"CHEF", "CHEF", "CHEF_A", "N"}, {"CHEF", "CHEF", "CHEF_B", "N"},
        };
        const std::vector<Row> bodies = {
            {"CHEF", "CHEF", "BODY_C", "high", "N", "", "", ""},
            {"MAN", "CAPTAIN", "BODY_K", "high", "N", "", "", ""},
            {"CHEF", "CHEF", "BODY_C", "high", "N", "", "", ""},
        };
        const std::vector<Row> heads = {
            {"CHEF", "CHEF", "HEAD_C", "high", "N", ""},
            {"MAN", "BARMAN", "HEAD_B", "high", "N", ""},
            {"MAN", "PORTER", "HEAD_P", "high", "N", ""},
        };
        write_animation("COOK");
        write_animation("PEOPLE");
        for (const auto* rows : {&uniques, &bodies})
            for (const Row& r : *rows) write_model(r[2] + ".AM1");
        for (const Row& r : heads) write_model(r[2] + ".SMO");
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"ANIMATE",
                    game_test::animate_table({{"UNIT", "COOK", "N", "Y"}, {"UNIT", "PEOPLE", "N", "N"}})},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"CHEF", "M", "", "", "COOK", ""},
                                                                  {"MAN", "M", "", "", "PEOPLE", ""}})},
                   {"M_TEX", text_table({20, 8, 20, 3}, {})},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, uniques)},
                   {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, bodies)},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, heads)}});
        unit_res.init();
        animation_res.init();
        model_head_body_res.init();
        model_res.init();
        ASSERT_EQ(model_res.unique_count(), 5);
        set_place_edit_members(&members);
        place_edit_menu.set_host(&host);
        mode_before = place_view.mode.get();
    }
    void TearDown() override {
        place_view.mode.set(mode_before);
        place_edit_menu.set_host(nullptr);
        set_place_edit_members(nullptr);
        CharacterTables::TearDown();
    }

    PlaceEditMembers members;
    editor_test::ScriptedHost host;
    uint8_t mode_before = 0;
};

TEST_F(SceneModelLists, UniqueModelsByTheMode) {
    struct Row {
        uint8_t mode;
        List list;
        int pick;
        int16_t record;
        const char* name;
    } rows[] = {
        // Mode 7: chefs' models only, each name once; the pick names the first record.
        {7, {"CHEF_A", "CHEF_B"}, 0, 2, "CHEF_A"},
        {7, {"CHEF_A", "CHEF_B"}, 1, 5, "CHEF_B"},
        {6, {"GUIDO", "MARTA"}, 1, 3, "MARTA"},
        {0, {"GUIDO", "CHEF_A", "MARTA", "CHEF_B"}, 3, 5, "CHEF_B"},
    };
    for (const Row& r : rows) {
        place_view.mode.set(r.mode);
        host.entries = {r.pick};
        choose_unique_model(nullptr);
        EXPECT_EQ(host.list_titles.back(), "Choose a Unique Model");
        EXPECT_EQ(host.lists.back(), r.list) << int(r.mode);
        EXPECT_EQ(members.edit_unique_model, r.record) << int(r.mode);
        EXPECT_EQ(host.messages.back(), std::string("Selected unique model: ") + r.name);
    }
    const size_t told = host.messages.size();
    choose_unique_model(nullptr);  // none chosen
    EXPECT_EQ(members.edit_unique_model, 5);
    EXPECT_EQ(host.messages.size(), told);
}

TEST_F(SceneModelLists, HeadsThenBodiesByTheMode) {
    struct Row {
        uint8_t mode;
        List heads, bodies;
        int16_t head, body;
    } rows[] = {
        {8, {"HEAD_C"}, {"BODY_C"}, 1, 1},  // chefs
        {9, {}, {"BODY_K"}, 0, 2},          // captains
        {10, {"HEAD_B"}, {}, 2, 0},         // barmen
        {11, {"HEAD_P"}, {}, 3, 0},         // porters
        {0, {"HEAD_C", "HEAD_B", "HEAD_P"}, {"BODY_C", "BODY_K"}, 1, 1},
    };
    for (const Row& r : rows) {
        place_view.mode.set(r.mode);
        members.edit_head_model = members.edit_body_model = 0;
        host.lists.clear(), host.list_titles.clear(), host.messages.clear();
        host.entries = {0, 0};
        choose_head_and_body(nullptr);
        ASSERT_EQ(host.lists.size(), 2u);
        EXPECT_EQ(host.list_titles, (List{"Choose a Head Model", "Choose a Body Model"}));
        EXPECT_EQ(host.lists[0], r.heads) << int(r.mode);
        EXPECT_EQ(host.lists[1], r.bodies) << int(r.mode);
        EXPECT_EQ(members.edit_head_model, r.head) << int(r.mode);
        EXPECT_EQ(members.edit_body_model, r.body) << int(r.mode);
    }
    EXPECT_EQ(host.messages, (List{"Selected head model: HEAD_C", "Selected body model: BODY_C"}));
}

}  // namespace
