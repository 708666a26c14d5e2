// Candidates drawn from the kit's character tables: the body of the kind,
// the head of its gender (a chef's named like its body), names of the
// city's country and gender outside the reserved pairs; the kit's "STAFF".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CharacterPeople.h"
#include "game/characters/CityRes.h"
#include "game/characters/CountryRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/tables/StaffConstants.h"
#include "support/SampleData.h"
#include "unit/UnitRes.h"

namespace {

class StaffPeopleTest : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
        load_staff_constants();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        unit_res.init();
        animation_res.init();
        country_res.init();
        recipe_res.init();
        model_head_body_res.init();
        model_res.init();
        unit_name_res.init();
        staff_res.init();
        city_res.init();
        game.scenario = 0;
        game_clock.minute = 600;
        misc.set_seed(5);
        const int player = group_array.add_group(Group::type_player, "You");
        for (int c = 1; c <= city_res.count(); ++c) {
            city_array.add_city();
            city_array.get(c)->city_res_id = int16_t(c);
            occupier_array.add_firm(int16_t(c), 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
        }
    }
    void TearDown() override {
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        city_res.deinit();
        staff_res.deinit();
        unit_name_res.deinit();
        model_res.deinit();
        model_head_body_res.deinit();
        recipe_res.deinit();
        country_res.deinit();
        animation_res.deinit();
        unit_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

char class_gender(int model_class) {
    return model_res.get_class(model_class)->gender;
}

TEST_F(StaffPeopleTest, TheKitsStaffNameTheirModelsAndNames) {
    const int armand =
        staff_res.find_by_names(unit_name_res.find_name("Armand"), unit_name_res.find_name("LeBoeuf"));
    ASSERT_NE(armand, 0);
    const StaffRecord& a = *staff_res.get_staff_info(armand);
    EXPECT_EQ(a.head, 0);
    EXPECT_EQ(a.model, model_res.find_unique_model("ARMAND", 0));
    EXPECT_STREQ(a.name, "Armand LeBoeuf");
    EXPECT_EQ(staff_res.is_name_free(a.first_name, a.last_name), 0);
    const int mario =
        staff_res.find_by_names(unit_name_res.find_name("Mario"), unit_name_res.find_name("Corleone"));
    ASSERT_NE(mario, 0);
    EXPECT_EQ(staff_res.get_staff_info(mario)->head, model_res.find_head("HEAD_CHEF", 0));
    EXPECT_EQ(staff_res.get_staff_info(mario)->model, model_res.find_body("BODY_CHEF", 0));
    EXPECT_EQ(staff_res.is_name_free(staff_res.get_staff_info(mario)->first_name,
                                     staff_res.get_staff_info(mario)->last_name),
              1);
    for (int32_t n = 1; n <= staff_res.get_table_count(); ++n) {
        EXPECT_NE(staff_res.get_staff_info(n)->kind, 0) << n;
        EXPECT_NE(staff_res.get_staff_info(n)->model, 0) << n;
    }
}

TEST_F(StaffPeopleTest, CandidatesAreDrawnFromTheirKindGenderAndCountry) {
    staff_res.refresh(true);
    ASSERT_GT(staff_res.get_record_count(), staff_res.get_table_count());
    for (int32_t n = staff_res.get_table_count() + 1; n <= staff_res.get_record_count(); ++n) {
        SCOPED_TRACE(n);
        const StaffRecord& r = *staff_res.get_staff_info(n);
        const BodyModel& body = *model_res.get_body(r.model);
        EXPECT_EQ(body.unit_kind, r.kind);
        const bool chef = r.kind == StaffRes::chef;
        if (chef) {
            EXPECT_EQ(r.gender, 'M');
            if (r.head) {
                EXPECT_EQ(strncasecmp(model_res.get_head(r.head)->model_name, body.model_name, 9), 0);
            }
        } else {
            EXPECT_EQ(r.gender, class_gender(body.model_class));
            ASSERT_NE(r.head, 0);
            const HeadModel& head = *model_res.get_head(r.head);
            EXPECT_EQ(head.unit_kind, r.kind);
            EXPECT_EQ(class_gender(head.model_class), r.gender);
        }
        const int country = city_res.get(r.city)->country;
        ASSERT_NE(r.first_name, 0);
        const UnitNameRecord& first = *unit_name_res.get_record(r.first_name);
        const UnitNameRecord& last = *unit_name_res.get_record(r.last_name);
        EXPECT_TRUE(first.first_name);
        EXPECT_FALSE(last.first_name);
        EXPECT_EQ(first.country, country);
        EXPECT_EQ(last.country, country);
        EXPECT_EQ(first.gender, chef || r.gender == 'M' ? 1 : 2);
        EXPECT_EQ(first.reserved, 0);
        EXPECT_EQ(staff_res.is_name_free(r.first_name, r.last_name), 1);
        EXPECT_EQ(std::string(r.name), std::string(first.display_name) + " " + last.display_name);
    }
}

TEST_F(StaffPeopleTest, ACityOfACountryWithoutNamesGivesNamelessCandidates) {
    // Every name made reserved: no name can be given.
    for (int32_t n = 1; n <= unit_name_res.count(); ++n) unit_name_res.get_record(n)->reserved = 1;
    staff_res.refresh(true);
    ASSERT_GT(staff_res.get_record_count(), staff_res.get_table_count());
    for (int32_t n = staff_res.get_table_count() + 1; n <= staff_res.get_record_count(); ++n) {
        EXPECT_EQ(staff_res.get_staff_info(n)->first_name, 0);
        EXPECT_STREQ(staff_res.get_staff_info(n)->name, "");
    }
}

}  // namespace
