#include "BuildingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/data/GameSet.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

class BuildingTest : public BuildingFixture {};

TEST_F(BuildingTest, InitStoresTheTypeAndDefaultsTheViewAndSale) {
    const struct { int16_t view, stored; } cases[] = {{0, 50}, {30, 30}, {-5, -5}};
    for (const auto& c : cases) {
        const Building* b = add_building(1, 1, 0, house_1x1, 2, c.view);
        EXPECT_EQ(b->view_value, c.stored) << c.view;
        EXPECT_EQ(b->sale_type, 1);
        EXPECT_EQ(b->building_name_id, 0);
        EXPECT_EQ(b->building_type, house_1x1);
        EXPECT_EQ(b->storeys, 2);
        EXPECT_FLOAT_EQ(b->level_factor, 1.0f) << "no land-level bitmap";
        occupier_array.remove(b->id);
    }
}

TEST_F(BuildingTest, WindowLightsOnePerStoreyAndOneMoreAllAlike) {
    const struct { int16_t storeys, count; } cases[] = {{3, 4}, {0, 1}, {-1, 0}, {-7, 0}};
    for (const auto& c : cases) {
        const Building* b = add_building(2, 2, 0, house_1x1, c.storeys);
        EXPECT_EQ(b->window_light_count, c.count) << c.storeys;
        if (c.count == 0) {
            EXPECT_EQ(b->window_lights, nullptr) << "negative storeys give no array";
        } else {
            ASSERT_NE(b->window_lights, nullptr);
            for (int i = 0; i < c.count; ++i) {
                EXPECT_EQ(b->window_lights[i], b->window_lights[0]);
                EXPECT_GE(b->window_lights[i], 0);
                EXPECT_LE(b->window_lights[i], 14);
            }
        }
        occupier_array.remove(b->id);
    }
}

TEST_F(BuildingTest, SizesComeFromTheTableByFacing) {
    const struct {
        uint8_t facing;
        int8_t x, y;
    } cases[] = {{0, 3, 4}, {2, 4, 3}, {4, 3, 4}, {6, 4, 3}};
    for (const auto& c : cases) {
        const Building* b = add_building(5, 5, c.facing, tall_3x4, 1);
        EXPECT_EQ(b->get_size_x(), c.x) << int(c.facing);
        EXPECT_EQ(b->get_size_y(), c.y) << int(c.facing);
        occupier_array.remove(b->id);
    }
    // A type outside the table has no footprint rather than a fatal lookup.
    Building* stray = add_building(5, 5, 0, 99, 1);
    EXPECT_EQ(stray->get_size_x(), 0);
    EXPECT_EQ(stray->get_size_y(), 0);
}

TEST_F(BuildingTest, TransformByRotationTurnsTheOwnBoxOntoTheFootprint) {
    city->get_vertex(4, 3)->height = 10.0f;
    // The own-axes box of a 2 x 3 footprint, 0..512 along the front and
    // 0..768 inwards; turned and moved to the corner origin it covers the
    // footprint's cells exactly.
    const BuildingBox own{0, 0, 5, 512, 768, 40};
    const struct {
        uint8_t facing;
        BuildingBox turned;  // before the corner origin
    } cases[] = {
        {0, {0, 0, 5, 512, 768, 40}},
        {2, {-768, 0, 5, 0, 512, 40}},
        {4, {-512, -768, 5, 0, 0, 40}},
        {6, {0, -512, 5, 768, 0, 40}},
    };
    for (const auto& c : cases) {
        Building* b = add_building(4, 3, c.facing, tall_3x4, 1);
        // Facings 2 and 6 use the table's 3 x 4 turned; the box is the caller's.
        float origin[3];
        b->get_corner_origin(origin, 0);
        BuildingBox out{};
        b->transform_by_rotation(out, own, 2.5f);
        SCOPED_TRACE(int(c.facing));
        EXPECT_FLOAT_EQ(out.x0, c.turned.x0 + origin[0]);
        EXPECT_FLOAT_EQ(out.y0, c.turned.y0 + origin[1]);
        EXPECT_FLOAT_EQ(out.x1, c.turned.x1 + origin[0]);
        EXPECT_FLOAT_EQ(out.y1, c.turned.y1 + origin[1]);
        EXPECT_FLOAT_EQ(out.z0, 5 + 10 + 2.5f) << "z moved by the terrain and the lift";
        EXPECT_FLOAT_EQ(out.z1, 40 + 10 + 2.5f);
        float lifted[16];
        b->get_lifted_matrix(lifted, 2.5f);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(lifted[i], b->matrix[i] + (i == 14 ? 2.5f : 0.0f)) << i;
        occupier_array.remove(b->id);
    }
}

TEST_F(BuildingTest, TransformByRotationOfTheFullFootprintMatchesItsCells) {
    for (const uint8_t facing : {0, 2, 4, 6}) {
        Building* b = add_building(4, 3, facing, tall_3x4, 1);
        // The table's width 3 and depth 4 in own axes.
        BuildingBox out{};
        b->transform_by_rotation(out, BuildingBox{0, 0, 0, 3 * 256, 4 * 256, 0}, 0);
        SCOPED_TRACE(int(facing));
        EXPECT_FLOAT_EQ(std::min(out.x0, out.x1), b->cell_x * 256.0f);
        EXPECT_FLOAT_EQ(std::max(out.x0, out.x1), (b->get_x2() + 1) * 256.0f);
        EXPECT_FLOAT_EQ(std::min(out.y0, out.y1), b->cell_y * 256.0f);
        EXPECT_FLOAT_EQ(std::max(out.y0, out.y1), (b->get_y2() + 1) * 256.0f);
        occupier_array.remove(b->id);
    }
}

// Frames of fading from a new building: (levels after each frame).
std::vector<int> fade_levels(Building& b, int frames, float frame_ms, int speed) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        b.step_fade(frame_ms, speed, false);
        out.push_back(b.fade_level);
    }
    return out;
}

TEST_F(BuildingTest, FadeAddsTwoAFrameAndEndsAfter128SteppedFrames) {
    Building* b = add_building(1, 1, 0, house_1x1, 1);
    ASSERT_EQ(b->fade_level, 0);
    const std::vector<int> levels = fade_levels(*b, 130, 20.0f, 1);
    EXPECT_EQ(levels[0], 0) << "the first frame only starts the counter";
    for (int frame = 1; frame <= 127; ++frame) EXPECT_EQ(levels[size_t(frame)], 2 * frame) << frame;
    EXPECT_EQ(levels[128], 255) << "the 128th stepped frame reaches the end";
    EXPECT_EQ(levels[129], 255) << "and stays there";
}

TEST_F(BuildingTest, FadeStepByFrameTimeSpeedAndPeriod) {
    const struct {
        int16_t type;
        float frame_ms;
        int speed;
        std::vector<int> levels;  // after frames 1, 2, 3
    } cases[] = {
        {house_1x1, 20, 1, {0, 2, 4}},
        {house_1x1, 20, 0, {0, 2, 4}},   // paused counts as speed 1
        {house_1x1, 20, 2, {0, 5, 10}},  // 20 x 0.255 x 2 x 0.5 = 5.1
        {house_1x1, 40, 1, {0, 5, 10}},
        {house_1x1, 3, 1, {0, 0, 0}},           // steps below 1 truncate to nothing
        {hold_2x2, 20, 1, {2, 4, 6}},           // a period of 1 steps from the first frame
        {no_fade_2x2, 20, 1, {255, 255, 255}},  // a period of 0 ends at once
    };
    for (const auto& c : cases) {
        Building* b = add_building(1, 1, 0, c.type, 1);
        EXPECT_EQ(fade_levels(*b, 3, c.frame_ms, c.speed), c.levels)
            << "type " << c.type << " " << c.frame_ms << " ms speed " << c.speed;
        occupier_array.remove(b->id);
    }
}

TEST_F(BuildingTest, APeriodOfOneFadesInAndItsCounterStaysSmall) {
    Building* b = add_building(1, 1, 0, hold_2x2, 1);
    const std::vector<int> levels = fade_levels(*b, 300, 20.0f, 1);
    EXPECT_EQ(levels[126], 254);
    EXPECT_EQ(levels[127], 255) << "shown after 128 frames";
    b->fade_level = 0;
    for (int i = 0; i < 300; ++i) {
        b->step_fade(1.0f, 1, false);  // steps of 0: the level stays, the counter must not run on
        ASSERT_GE(b->fade_counter, 0);
        ASSERT_LE(b->fade_counter, 1);
    }
    occupier_array.remove(b->id);
}

TEST_F(BuildingTest, UpdateFadeTakesTheSystemsFrameTimeAndSpeed) {
    Building* b = add_building(1, 1, 0, house_1x1, 1);
    const uint32_t frame_ms = sys.frame_ms;
    const int16_t speed = sys.speed;
    sys.frame_ms = 40;
    sys.speed = 2;
    b->update_fade();
    b->update_fade();
    EXPECT_EQ(b->fade_level, 10) << "40 x 0.255 x 2 x 0.5";
    sys.frame_ms = frame_ms;
    sys.speed = speed;
}

TEST_F(BuildingTest, TheCityViewStepsTheFadeOfTheShownCitysRestaurantsOnly) {
    Building* plain = add_building(1, 1, 0, house_1x1, 1);
    Firm* own = add_firm(6, 4, 0, rest_3x2, 1, 1, 0);
    const uint32_t frame_ms = sys.frame_ms;
    const int16_t speed = sys.speed;
    const int16_t shown = city_view.city_id;
    sys.frame_ms = 40;
    sys.speed = 2;
    city_view.city_id = int16_t(city_id + 1);  // another city is shown
    city_view.pre_render();
    EXPECT_EQ(own->fade_level, 0);
    city_view.city_id = city_id;
    city_view.pre_render();
    city_view.pre_render();
    EXPECT_EQ(own->fade_level, 10) << "two frames of 40 ms at speed 2";
    EXPECT_EQ(plain->fade_level, 0) << "only restaurants fade in";
    sys.frame_ms = frame_ms;
    sys.speed = speed;
    city_view.city_id = shown;
}

TEST_F(BuildingTest, DefaultUpgradesOfAPlainBuildingAreTheForSaleOnesOfItsSize) {
    const int16_t fits = add_upgrade_record(5, 1, 0, 2, 2);
    add_upgrade_record(5, 1, 1, 2, 2);  // bought, not given
    add_upgrade_record(5, 1, 0, 3, 2);  // another size
    add_upgrade_record(0, 1, 0, 2, 2);  // a restaurant's
    const int16_t first_floor = add_upgrade_record(5, 2, 0, 2, 2);
    const int16_t roof = add_upgrade_record(5, 3, 0, 2, 2);
    const Building* one_storey = add_building(1, 1, 0, shop_2x2, 1);
    EXPECT_EQ(upgrade_records(*one_storey), std::to_string(fits) + " " + std::to_string(roof));
    const Building* two_storeys = add_building(5, 5, 2, shop_2x2, 2);
    EXPECT_EQ(upgrade_records(*two_storeys),
              std::to_string(fits) + " " + std::to_string(first_floor) + " " + std::to_string(roof));
    // Upgrade and actor entries in step, each upgrade naming its building.
    ASSERT_NE(two_storeys->upgrade_actors, nullptr);
    for (int n = 1; n <= two_storeys->get_upgrade_count(); ++n) {
        EXPECT_EQ(two_storeys->get_upgrade(n)->building_id, two_storeys->id);
        EXPECT_EQ(two_storeys->upgrade_actors[n - 1], 0);
    }
}

// An AI company's restaurant takes the upgrades of the AI kind of its storeys
// but keeps the kind it was given (maps and saves write it).
TEST_F(BuildingTest, RestaurantsTakeTheUpgradesOfTheirKindAndAiOnesTheAiKinds) {
    const int16_t steak = add_upgrade_record(0, 1, 0, 3, 2);
    const int16_t steak_first = add_upgrade_record(0, 2, 0, 3, 2);
    const int16_t ai_one = add_upgrade_record(6, 1, 0, 3, 2);
    const int16_t ai_two = add_upgrade_record(7, 1, 0, 3, 2);
    add_upgrade_record(5, 1, 0, 3, 2);
    const struct {
        int16_t company, firm_storeys;
        uint8_t kind;
        std::string upgrades;
        int fade;
    } cases[] = {
        {1, 1, 0, std::to_string(steak), 0},
        {1, 2, 0, std::to_string(steak) + " " + std::to_string(steak_first), 0},
        {2, 1, 0, std::to_string(ai_one), 255},
        {2, 2, 3, std::to_string(ai_two), 255},
    };
    for (const auto& c : cases) {
        Firm* f = add_firm(6, 4, 2, rest_3x2, c.firm_storeys, c.company, c.kind);
        SCOPED_TRACE(testing::Message() << "company " << c.company << " storeys " << c.firm_storeys);
        EXPECT_EQ(upgrade_records(*f), c.upgrades);
        EXPECT_EQ(f->get_restaurant_kind(), c.kind);
        EXPECT_EQ(f->fade_level, c.fade);
        // The site is the footprint at set-up: 3 x 2 turned east.
        EXPECT_EQ(f->get_site_x(), 6);
        EXPECT_EQ(f->get_site_y(), 4);
        EXPECT_EQ(f->get_site_size_x(), 2);
        EXPECT_EQ(f->get_site_size_y(), 3);
        EXPECT_STREQ(f->get_name(), "Chez Test");
        occupier_array.remove(f->id);
    }
    EXPECT_EQ(firm_upgrade_array.get_used_count(), 0) << "removing a restaurant deletes its upgrades";
}

TEST_F(BuildingTest, AddUpgradeRefusesDuplicatesAndReplacesThePredecessor) {
    const int16_t awning = add_upgrade_record(0, 1, 1, 3, 2);
    const int16_t big_awning = add_upgrade_record(0, 1, 2, 3, 2, awning);
    const int16_t sign = add_upgrade_record(0, 3, 1, 3, 2);
    Firm* f = add_firm(2, 2, 0, rest_3x2, 1, 1, 0);
    const int16_t a = firm_upgrade_array.add_upgrade(awning, f->id);
    const int16_t s = firm_upgrade_array.add_upgrade(sign, f->id);
    EXPECT_NE(a, 0);
    EXPECT_EQ(firm_upgrade_array.add_upgrade(awning, f->id), 0) << "already owned";
    EXPECT_EQ(upgrade_records(*f), std::to_string(awning) + " " + std::to_string(sign));
    const int16_t big = firm_upgrade_array.add_upgrade(big_awning, f->id);
    EXPECT_EQ(upgrade_records(*f), std::to_string(sign) + " " + std::to_string(big_awning));
    EXPECT_EQ(big, a) << "the predecessor's number is free first and taken again";
    EXPECT_TRUE(firm_upgrade_array.get(s));
    // A plain building replaces nothing; an occupier that is no building gets nothing.
    Building* b = add_building(8, 8, 0, rest_3x2, 1);
    firm_upgrade_array.add_upgrade(awning, b->id);
    firm_upgrade_array.add_upgrade(big_awning, b->id);
    EXPECT_EQ(upgrade_records(*b), std::to_string(awning) + " " + std::to_string(big_awning));
    const int16_t plot = occupier_array.add_empty_space(city_id, 0, 10, 1, 1, 0, 0);
    EXPECT_EQ(firm_upgrade_array.add_upgrade(sign, plot), 0);
    EXPECT_EQ(firm_upgrade_array.add_upgrade(sign, 999), 0);
}

TEST_F(BuildingTest, RemoveUpgradeTakesItOffItsBuildingAndDeinitDeletesWithoutCallingBack) {
    const int16_t r1 = add_upgrade_record(0, 1, 1, 3, 2), r2 = add_upgrade_record(0, 3, 1, 3, 2),
                  r3 = add_upgrade_record(0, 1, 2, 3, 2);
    Firm* f = add_firm(2, 2, 0, rest_3x2, 1, 1, 0);
    const int16_t u1 = firm_upgrade_array.add_upgrade(r1, f->id);
    const int16_t u2 = firm_upgrade_array.add_upgrade(r2, f->id);
    const int16_t u3 = firm_upgrade_array.add_upgrade(r3, f->id);
    firm_upgrade_array.remove_upgrade(u2);
    EXPECT_EQ(upgrade_records(*f), std::to_string(r1) + " " + std::to_string(r3));
    EXPECT_TRUE(firm_upgrade_array.is_deleted(u2));
    firm_upgrade_array.remove_upgrade(u2);  // gone already: nothing
    EXPECT_EQ(f->get_upgrade_count(), 2);
    f->deinit();
    EXPECT_EQ(f->get_upgrade_count(), 0);
    EXPECT_TRUE(firm_upgrade_array.is_deleted(u1));
    EXPECT_TRUE(firm_upgrade_array.is_deleted(u3));
    EXPECT_EQ(f->upgrade_actors, nullptr);
    EXPECT_EQ(f->window_lights, nullptr);
    f->deinit();  // a second run finds nothing to do
    EXPECT_EQ(firm_upgrade_array.get_used_count(), 0);
}

// A one-triangle model in one colour.
ActorDef* triangle_model(uint32_t argb) {
    return flat_model({{0, 0, 0}, {100, 0, 0}, {0, 0, 100}}, {{0, 1, 2}}, argb);
}

std::set<int> alphas(const Plane& mesh) {
    std::set<int> out;
    int stride = 0;
    const auto* bytes = static_cast<const uint8_t*>(mesh.get_vertices(&stride));
    for (int i = 0; i < mesh.get_vertex_count(); ++i) out.insert(bytes[size_t(i) * size_t(stride) + 27]);
    return out;
}

TEST_F(BuildingTest, ApplyFadeBlendsEveryMaterialAndSetsTheVertexAlpha) {
    ActorDef* def = triangle_model(0xFF80C040);
    const int number = city_view.actor_list.add(def, false);
    Actor* actor = city_view.actor_list.get(number);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(actor->get_mesh(), nullptr);
    Plane& mesh = *actor->get_mesh();
    Building* b = add_building(1, 1, 0, house_1x1, 1);
    b->fade_level = 128;
    b->apply_fade_to_actor(number);
    for (int i = 0; i < mesh.get_material_count(); ++i) {
        EXPECT_EQ(mesh.get_material(i)->render_mode, 2) << i;
        EXPECT_EQ(mesh.get_material(i)->pass, 2) << i;
        EXPECT_EQ(mesh.get_material(i)->texture_mode, 0x20000) << i;
    }
    EXPECT_EQ(alphas(mesh), std::set<int>{128});
    b->fade_level = 255;
    b->apply_fade_to_actor(number);
    EXPECT_EQ(alphas(mesh), std::set<int>{255});
    EXPECT_EQ(mesh.get_material(0)->render_mode, 2) << "only facade textures go back to opaque";
    b->apply_fade_to_actor(0);  // no such actor: nothing
    city_view.actor_list.deinit();
    delete def;
}

TEST_F(BuildingTest, AddingOrRemovingAnUpgradeClearsEveryUpgradeActorOfTheBuilding) {
    const int16_t r1 = add_upgrade_record(0, 1, 1, 3, 2), r2 = add_upgrade_record(0, 3, 1, 3, 2),
                  r3 = add_upgrade_record(0, 1, 2, 3, 2);
    Firm* f = add_firm(2, 2, 0, rest_3x2, 1, 1, 0);
    firm_upgrade_array.add_upgrade(r1, f->id);
    const int16_t u2 = firm_upgrade_array.add_upgrade(r2, f->id);
    ActorDef* def = triangle_model(0xFFFFFFFF);
    // The city view's actors of both upgrades.
    for (int n = 1; n <= 2; ++n) f->upgrade_actors[n - 1] = city_view.actor_list.add(def, false);
    const int first = f->upgrade_actors[0], second = f->upgrade_actors[1];
    firm_upgrade_array.remove_upgrade(u2);
    ASSERT_EQ(f->get_upgrade_count(), 1);
    EXPECT_EQ(f->upgrade_actors[0], 0) << "the view makes the remaining one again";
    EXPECT_EQ(city_view.actor_list.get(first), nullptr);
    EXPECT_EQ(city_view.actor_list.get(second), nullptr);
    f->upgrade_actors[0] = city_view.actor_list.add(def, false);
    const int again = f->upgrade_actors[0];
    firm_upgrade_array.add_upgrade(r3, f->id);
    ASSERT_EQ(f->get_upgrade_count(), 2);
    EXPECT_EQ(f->upgrade_actors[0], 0);
    EXPECT_EQ(f->upgrade_actors[1], 0);
    EXPECT_EQ(city_view.actor_list.get(again), nullptr);
    // Deinit clears the actors that are still there.
    f->upgrade_actors[1] = city_view.actor_list.add(def, false);
    const int last = f->upgrade_actors[1];
    occupier_array.remove(f->id);
    EXPECT_EQ(city_view.actor_list.get(last), nullptr);
    city_view.actor_list.deinit();
    delete def;
}

}  // namespace

namespace {

using namespace building_test;

// The kit's building and upgrade tables.
class KitUpgradesTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        for (const char* file : {"RESOURCE/STD.SET", "RESOURCE/BUILDING.DBF"})
            folder->write(file, test_support::read_file(std::filesystem::path(sample) / file));
        building_res.init();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        firm_upgrade_item_res.init();
    }
    void TearDown() override {
        firm_upgrade_item_res.deinit();
        game_set.deinit();
        BuildingFixture::TearDown();
    }
};

TEST_F(KitUpgradesTest, TableRecordsAndTheUpgradesTheKitsBuildingsComeWith) {
    ASSERT_GE(firm_upgrade_item_res.count(), 7);
    const FirmUpgradeRecord& big =
        *firm_upgrade_item_res.get(firm_upgrade_item_res.find_upgrade("st_awnbig32"));
    EXPECT_EQ(big.kind, 0);
    EXPECT_EQ(big.stars, 2);
    EXPECT_FLOAT_EQ(big.price, 2500.0f);
    EXPECT_EQ(big.replaces, firm_upgrade_item_res.find_upgrade("ST_AWNING32"));
    const FirmUpgradeRecord& balcony =
        *firm_upgrade_item_res.get(firm_upgrade_item_res.find_upgrade("FR_BALC22"));
    EXPECT_EQ(balcony.placement, FirmUpgradeRecord::placement_first_floor);
    EXPECT_EQ(balcony.kind, 1);
    EXPECT_EQ(firm_upgrade_item_res.get(firm_upgrade_item_res.find_upgrade("AI2_SIGN32"))->placement,
              FirmUpgradeRecord::placement_roof);
    EXPECT_EQ(firm_upgrade_item_res.get(firm_upgrade_item_res.find_upgrade("AI1_SIGN32"))->kind, 6);
    EXPECT_EQ(firm_upgrade_item_res.find_upgrade("NONE"), 0);

    auto codes = [](const Building& b) {
        std::string out;
        for (int n = 1; n <= b.get_upgrade_count(); ++n)
            out += std::string(out.empty() ? "" : " ") +
                   firm_upgrade_item_res.get(b.get_upgrade(n)->record)->code;
        return out;
    };
    // Kit type 1 is a 3 x 2 restaurant, type 7 a 2 x 2 house.
    EXPECT_EQ(codes(*add_firm(1, 1, 0, 1, 1, 1, 0)), "ST_DOOR32");
    EXPECT_EQ(codes(*add_firm(5, 1, 0, 1, 1, 2, 0)), "AI1_SIGN32");
    EXPECT_EQ(codes(*add_firm(9, 1, 0, 1, 2, 2, 0)), "AI2_SIGN32");
    EXPECT_EQ(codes(*add_building(1, 6, 0, 7, 2)), "SALE_SIGN22");
}

}  // namespace
