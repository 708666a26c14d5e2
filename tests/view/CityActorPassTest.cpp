// The city view's actor passes: the restaurants' doors (none for a computer
// restaurant), the shown floor's items and the stairs of the one below (never
// type 108), the building upgrades by storey, the staggering of unseen cars
// and walkers, and the upgrade storeys.
#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "engine/model/Actor.h"
#include "engine/scene/SceneSector.h"
#include "interior/PlacementFixture.h"
#include "view/city/CityView.h"

namespace {

using namespace placement_test;

class CityActorPassTest : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        city_view = CityView();
        model = viewtest::ground_square(8);
        for (int16_t r : {entrance, bench, staircase}) item_res.get_item(r)->cache.model = model;
        city_view.set_city(city_id);
    }
    void TearDown() override {
        viewtest::release_city_actors();
        for (int16_t r : {entrance, bench, staircase}) item_res.get_item(r)->cache.model = nullptr;
        for (int n = 1; n <= firm_upgrade_item_res.count(); ++n)
            firm_upgrade_item_res.get(n)->model.model = nullptr;
        PlacementFixture::TearDown();
        delete model;
    }
    Item* place(Floor* floor, int16_t record, int x, int y) {
        return item_array.get(floor->add_item(record, 0, x, y, 0));
    }
    static Actor* actor_of(const Item* item) {
        Actor* a = BaseView::actor_list.get(item->actor_id);
        return a && a->get_owner() == item ? a : nullptr;
    }
    void show(Floor* floor) {
        city_view.firm_under_selection = firm;
        city_view.floor_id = floor->id;
    }

    ActorDef* model = nullptr;
};

TEST_F(CityActorPassTest, ThePlayersRestaurantGetsItsDoorAndAComputersDoesNot) {
    Item* door = place(ground, entrance, 4, 0);
    ASSERT_NE(door, nullptr);
    firm->set_door(door->id);
    Firm* rival = add_firm(8, 0, 0, building_test::rest_3x2, 1, 2, 0);
    ASSERT_TRUE(rival->is_ai_firm());
    Item* rival_door = place(rival->get_floor(1), entrance, 4, 0);
    rival->set_door(rival_door->id);

    city_view.update_firm_item_actors();
    Actor* a = actor_of(door);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_owner_kind(), BaseView::kind_item);
    EXPECT_EQ(door->placed, 1);
    // In a grown sector of the city, at the door's cells through the first floor.
    ASSERT_EQ(city->object_sector_count, 1);
    EXPECT_EQ(a->get_sector(), city->object_sectors[0]);
    float p[3] = {16 * 4 + 8 * 2, 8, 0};
    float out_low[3], out_high[3];
    ground->transform_box(p, p, out_low, out_high);
    EXPECT_NEAR(a->get_position().x, out_low[0], 1e-3);
    EXPECT_NEAR(a->get_position().y, out_low[1], 1e-3);
    EXPECT_EQ(actor_of(rival_door), nullptr);

    // Made once.
    city_view.update_firm_item_actors();
    EXPECT_EQ(actor_of(door), a);
}

TEST_F(CityActorPassTest, TheShownFloorsItemsAndTheStairsBelowGetActorsButNeverType108) {
    Item* stairs = place(ground, staircase, 4, 4);
    Item* below_bench = place(ground, bench, 20, 20);
    Item* bench_up = place(upper, bench, 4, 4);
    Item* hidden = place(upper, bench, 10, 4);
    ASSERT_TRUE(stairs && below_bench && bench_up && hidden);
    hidden->item_type = 108;
    show(upper);
    city_view.update_firm_item_actors();
    EXPECT_NE(actor_of(stairs), nullptr);
    EXPECT_EQ(actor_of(below_bench), nullptr);
    EXPECT_NE(actor_of(bench_up), nullptr);
    EXPECT_EQ(actor_of(hidden), nullptr);
    EXPECT_EQ(city_view.item_tint_flag, 1);
}

TEST_F(CityActorPassTest, AnUpgradeOnTheShownStoreyWaitsWhileTheWallsAreDown) {
    const int16_t middle = add_upgrade_record(-1, 2, 0, 1, 1);
    const int16_t top = add_upgrade_record(-1, 3, 0, 1, 1);
    firm_upgrade_item_res.get(middle)->model.model = model;
    firm_upgrade_item_res.get(top)->model.model = model;
    firm_upgrade_array.add_upgrade(middle, firm->id);
    firm_upgrade_array.add_upgrade(top, firm->id);
    ASSERT_EQ(firm->get_upgrade_count(), 2);
    auto actors = [&] {
        int n = 0;
        for (int u = 0; u < firm->get_upgrade_count(); ++u) n += firm->upgrade_actors[u] != 0;
        return n;
    };
    struct Case {
        const char* what;
        Floor* shown;
        int8_t mode;
        int expected;
    };
    const Case cases[] = {
        {"storey 2 shown, walls down", upper, 0, 0},
        {"storey 2 shown, walls up", upper, 2, 1},
        {"storey 1 shown", ground, 2, 0},
        {"the city only", nullptr, 0, 2},
    };
    for (const Case& c : cases) {
        city_view.purge_building_actors();
        city_view.occupier_id = firm->id;
        city_view.purge_building_actors();
        city_view.firm_under_selection = c.shown ? firm : nullptr;
        city_view.floor_id = c.shown ? c.shown->id : 0;
        city_view.bar_display_mode = c.mode;
        city_view.update_building_upgrade_actors();
        EXPECT_EQ(actors(), c.expected) << c.what;
        for (int u = 0; u < firm->get_upgrade_count(); ++u)
            if (Actor* a = BaseView::actor_list.get(firm->upgrade_actors[u])) {
                EXPECT_EQ(a->get_owner_kind(), BaseView::kind_building_upgrade) << c.what;
                EXPECT_NE(a->get_sector(), nullptr) << c.what;
            }
    }
}

TEST_F(CityActorPassTest, UpgradeStoreysByPositionCode) {
    struct Case {
        int code, storeys, storey;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 1}, Case{3, 1, 2}, Case{1, 2, 1}, Case{2, 2, 2},
                          Case{3, 2, 3}, Case{3, 5, 3}})
        EXPECT_EQ(CityView::upgrade_storey(c.code, c.storeys), c.storey) << c.code << " of " << c.storeys;
}

TEST_F(CityActorPassTest, UnseenCarsAreUpdatedInTurnsOfCountOver20) {
    // How many of 60 frames update an unseen car (index 7), and a seen one.
    struct Case {
        int count;
        bool seen;
        int frames;
    };
    for (const Case& c : {Case{19, false, 60}, Case{19, true, 60}, Case{39, false, 60}, Case{60, false, 20},
                          Case{60, true, 60}, Case{200, false, 6}}) {
        int due = 0;
        for (uint32_t frame = 1; frame <= 60; ++frame)
            due += CityView::stagger_due(7, c.count, frame, c.seen);
        EXPECT_EQ(due, c.frames) << c.count << (c.seen ? " seen" : " unseen");
    }
    // Staggered by index: of three neighbours one is due each frame.
    for (uint32_t frame = 0; frame < 3; ++frame) {
        int due = 0;
        for (int i = 0; i < 3; ++i) due += CityView::stagger_due(i, 60, frame, false);
        EXPECT_EQ(due, 1);
    }
}

}  // namespace
