// The tools' preview state of the city view's modes: the item and set
// placement tools make tag-kind-5 previews of the records' models on
// entering (once, and only for a record that exists) and drop them on
// leaving; the move tool drops what it carries; the room editor starts and
// ends with a clear state; the editor tools forget their highlights, marks,
// points and previews.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "ViewFixture.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/decor/Decor.h"
#include "engine/model/Actor.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/PlacementFixture.h"
#include "interior/rooms/RoomArray.h"
#include "view/city/CityView.h"

namespace {

using namespace placement_test;

class SquareLoader : public ModelLoader {
  public:
    ActorDef* load_static(const char*, const char*) override { return viewtest::ground_square(8); }
    void free_model(ActorDef* model) override { delete model; }
};

class CityViewToolTest : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        for (const char* code : {"TABLE", "CHAIR", "LAMP", "COUNTER"})
            folder->write(std::string("MODEL/INTERIOR/ITEM/") + code + ".SMO", {1});
        item_res.set_loader(&loader);
        city_view = CityView();
        city_view.reset_tools();
        city_view.set_city(city_id);
        city_view.enter_firm_floor(firm->id, 1);
    }
    void TearDown() override {
        city_view.deactivate(true);
        city_view = CityView();
        city_view.set_city(0);
        BaseView::free_actor_tags();
        item_res.set_loader(nullptr);
        PlacementFixture::TearDown();
    }
    static Actor* actor(int32_t n) { return BaseView::actor_list.get(n); }
    static int live_actors() { return BaseView::actor_list.get_used_count(); }
    SquareLoader loader;
};

TEST_F(CityViewToolTest, PlacingAnItemShowsOnePreviewOfItsRecordUntilTheToolIsLeft) {
    ASSERT_EQ(city_view.item_id, lamp) << "the tool starts with item 3";
    city_view.set_mode(2);
    Actor* preview = actor(city_view.item_preview);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->get_owner_kind(), ItemInfo::actor_kind);
    EXPECT_EQ(preview->get_owner(), item_res.get_item(lamp));
    EXPECT_EQ(live_actors(), 1);

    city_view.set_mode(1);
    EXPECT_EQ(city_view.item_preview, 0);
    EXPECT_EQ(live_actors(), 0);

    // Entering with a preview kept makes no second one.
    city_view.item_preview =
        city_view.add_tagged_actor(item_res.get_item(lamp)->get_model(), ItemInfo::actor_kind, nullptr)
            ->get_list_number();
    const int32_t kept = city_view.item_preview;
    city_view.set_mode(2);
    EXPECT_EQ(city_view.item_preview, kept);
    EXPECT_EQ(live_actors(), 1);
    city_view.set_mode(1);
    EXPECT_EQ(live_actors(), 0);

    for (int16_t record : {int16_t(0), int16_t(record_count + 1)}) {
        SCOPED_TRACE(record);
        city_view.item_id = record;
        city_view.set_mode(2);
        EXPECT_EQ(city_view.item_preview, 0);
        city_view.set_mode(1);
    }
    EXPECT_EQ(live_actors(), 0);
}

TEST_F(CityViewToolTest, PlacingASetShowsAPreviewPerMemberAndLeavingDropsThemAll) {
    struct Case {
        int16_t set;
        int members;
    };
    for (const Case c : {Case{table_set, 5}, Case{corner_set, 3}, Case{int16_t(3), 0}}) {
        SCOPED_TRACE(c.set);
        city_view.set_id = c.set;
        city_view.set_mode(5);
        const ItemSet* set = c.members ? item_set_res.get_set(c.set) : nullptr;
        for (int i = 0; i < int(std::size(city_view.set_preview)); ++i) {
            Actor* a = actor(city_view.set_preview[i]);
            EXPECT_EQ(a != nullptr, i < c.members) << "slot " << i;
            if (a) {
                EXPECT_EQ(a->get_owner(), item_res.get_item(set->items[i].item));
            }
        }
        EXPECT_EQ(live_actors(), c.members);
        city_view.set_mode(1);
        for (int32_t n : city_view.set_preview) EXPECT_EQ(n, 0);
        EXPECT_EQ(live_actors(), 0);
    }
}

TEST_F(CityViewToolTest, LeavingTheMoveToolDropsTheCarriedPreviewsAndCompanions) {
    struct Case {
        const char* name;
        bool item;
    };
    for (const Case c : {Case{"an item", true}, Case{"a set", false}}) {
        SCOPED_TRACE(c.name);
        city_view.set_mode(4);
        EXPECT_EQ(city_view.moved_value, 0);
        ActorDef* model = item_res.get_item(lamp)->get_model();
        auto preview = [&] {
            return city_view.add_tagged_actor(model, ItemInfo::actor_kind, nullptr)->get_list_number();
        };
        if (c.item) {
            city_view.moving_item = 1;
            city_view.item_preview = preview();
        } else {
            city_view.moving_set = 1;
            city_view.set_preview[0] = preview();
            city_view.set_preview[1] = preview();
        }
        city_view.companions.resize(2);
        city_view.companions[0].preview = preview();
        city_view.companions[1].preview = preview();
        city_view.set_mode(1);
        EXPECT_EQ(live_actors(), 0);
        EXPECT_EQ(city_view.moving_item, 0);
        EXPECT_EQ(city_view.moving_set, 0);
        EXPECT_TRUE(city_view.companions.empty());
        EXPECT_EQ(city_view.item_preview, 0);
        EXPECT_EQ(city_view.set_preview[0], 0);
    }
}

TEST_F(CityViewToolTest, TheRoomEditorStartsAndEndsClearAndGivesBackTheWallDisplay) {
    city_view.bar_display_mode = 0;
    city_view.room_selected = 4;
    city_view.edit_xb = 9;
    city_view.set_mode(9);
    EXPECT_EQ(city_view.room_selected, 0);
    EXPECT_EQ(city_view.edit_xb, 0);
    city_view.bar_display_mode = 2;  // the bottom bar's toggle while editing
    city_view.room_moving = 1;
    city_view.corner_drag = 3;
    city_view.set_mode(7);
    EXPECT_EQ(city_view.room_moving, 0);
    EXPECT_EQ(city_view.corner_drag, 0);
    EXPECT_EQ(city_view.bar_display_mode, 0);
    city_view.room_dragging = 1;
    city_view.set_mode(1);
    EXPECT_EQ(city_view.room_dragging, 0);
}

TEST_F(CityViewToolTest, EditorToolsForgetTheirHighlightsMarksAndPoints) {
    ActorDef* model = item_res.get_item(lamp)->get_model();
    // Mode 14: the highlighted decoration's actor goes (made again later).
    Decor decor;
    decor.actor_id = city_view.add_tagged_actor(model, Decor::actor_kind, &decor)->get_list_number();
    city_view.set_mode(14);
    city_view.edit_decor_selected = &decor;
    city_view.set_mode(10);
    EXPECT_EQ(decor.actor_id, 0);
    EXPECT_EQ(city_view.edit_decor_selected, nullptr);

    // Mode 26: the inspected actor goes with its effect's number.
    city_view.set_mode(26);
    city_view.edit_selected_actor = city_view.add_tagged_actor(model, 40, nullptr)->get_list_number();
    city_view.edit_particle_actor = 7;
    city_view.set_mode(10);
    EXPECT_EQ(city_view.edit_selected_actor, 0);
    EXPECT_EQ(city_view.edit_particle_actor, 0);

    // Mode 41: the place building's preview and kind.
    city_view.set_mode(41);
    city_view.place_building_preview = city_view.add_tagged_actor(model, 29, nullptr)->get_list_number();
    city_view.edit_place_kind = 3;
    city_view.set_mode(10);
    EXPECT_EQ(city_view.place_building_preview, 0);
    EXPECT_EQ(city_view.edit_place_kind, 0);
    EXPECT_EQ(live_actors(), 0);

    // Modes 27 to 29: the clicked curve points, the curves shown, the box stage.
    city_view.set_mode(27);
    city_view.edit_curve_count = 3;
    city_view.set_mode(28);
    EXPECT_EQ(city_view.edit_curve_count, 0);
    EXPECT_EQ(city_view.edit_curve_show, 1);
    city_view.set_mode(29);
    city_view.edit_cbox_stage = 2;
    city_view.set_mode(10);
    EXPECT_EQ(city_view.edit_cbox_stage, 0);

    // Modes 33, 36, 37 and 38: the marks of their occupier kind only.
    const int16_t dummy_building =
        occupier_array.add_dummy_building(city_id, 10, 8, 0, building_test::house_1x1, 1, 0, 1, 0, 0);
    const int16_t dummy_firm =
        occupier_array.add_dummy_firm(city_id, 12, 8, 0, building_test::house_1x1, 1, 2, 0, 1, 0, 0, 0, 2);
    const int16_t space = occupier_array.add_empty_space(city_id, 14, 8, 1, 1, 0, 0);
    auto mark = [](int16_t id) -> uint8_t& {
        Occupier* o = occupier_array.get(id);
        if (DummyBuilding* b = o->as_dummy_building()) return b->editor_selected;
        if (DummyFirm* f = o->as_dummy_firm()) return f->editor_selected;
        return o->as_empty_space()->editor_selected;
    };
    struct Case {
        int mode;
        int16_t cleared;
    };
    for (const Case c : {Case{33, dummy_building}, Case{36, dummy_firm}, Case{37, space}, Case{38, space}}) {
        SCOPED_TRACE(c.mode);
        for (int16_t id : {dummy_building, dummy_firm, space}) mark(id) = 1;
        city_view.set_mode(c.mode);
        city_view.set_mode(10);
        for (int16_t id : {dummy_building, dummy_firm, space})
            EXPECT_EQ(mark(id), id == c.cleared ? 0 : 1) << id;
    }
}

}  // namespace
