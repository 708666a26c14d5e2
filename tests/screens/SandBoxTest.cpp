// The sandbox set-up, its preview and the free game's start on the kit:
// the kit's cities "Paris", "Rome" and "Los Angeles" share one map with a
// player site ("Chez Armand", no AI name) and three AI-named restaurants.
#include "screens/frontend/SandBoxP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Date.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/ScenarioRes.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

class SandBoxTest : public game_test::KitGameSuite {
  protected:
    // The text tables, as the system object loads them.
    static void SetUpTestSuite() {
        KitGameSuite::SetUpTestSuite();
        if (folder)
            for (const TxtTable& t : txt_tables) (t.table->*t.load)();
    }
    static void TearDownTestSuite() {
        for (const TxtTable& t : txt_tables) t.table->deinit();
        KitGameSuite::TearDownTestSuite();
    }
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "no sample data";
        ManagerTest::SetUp();
        start();
        texture_array.init();
        game.init();
        testing::internal::CaptureStderr();
        game.load_resources();
        testing::internal::GetCapturedStderr();
        settings.wins = 0;
    }
    void TearDown() override {
        if (!folder) return;
        sand_box_panel.hide();
        end_game();
        settings.wins = 0;
        ManagerTest::TearDown();
    }

    SandBoxP& s = sand_box_panel;

    int entry_of(const char* city) {
        for (int n = 1; n <= s.get_city_entry_count(); ++n)
            if (std::strcmp(city_res.get(s.get_city_entry_record(n))->name, city) == 0) return n;
        return 0;
    }
    // Exactly these cities selected.
    void select_only(std::initializer_list<const char*> cities) {
        for (const char* c : cities)
            if (!s.is_city_entry_selected(entry_of(c))) s.click_city_entry(entry_of(c));
        for (int n = 1; n <= s.get_city_entry_count(); ++n) {
            bool wanted = false;
            for (const char* c : cities) wanted = wanted || n == entry_of(c);
            if (!wanted && s.is_city_entry_selected(n)) s.click_city_entry(n);
        }
    }
    void start_with(uint8_t cuisine, std::initializer_list<const char*> cities, int colour = SandBoxP::blue) {
        s.show();
        s.choose_cuisine(cuisine);
        select_only(cities);
        ASSERT_TRUE(s.go_to_page(2));
        s.set_company_name("Chez Nous");
        s.choose_colour(colour);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(s.press_start());
        stderr_text = testing::internal::GetCapturedStderr();
    }
    static City* city_named(const char* name) {
        for (int c = 1; c <= city_array.size(); ++c)
            if (City* city = city_array.get(c);
                city && std::strcmp(city_res.get(city->city_res_id)->name, name) == 0)
                return city;
        return nullptr;
    }
    static int player_firms_in(const City* city) {
        int n = 0;
        for (int f = 1; f <= firm_array.size(); ++f)
            if (Firm* firm = firm_array.get(f); firm && !firm->is_ai_firm() && firm->city_id == city->id) ++n;
        return n;
    }
    static UnitChef* player_chef() {
        for (int u = 1; u <= unit_array.size(); ++u)
            if (Unit* unit = unit_array.get(u))
                if (UnitChef* chef = unit->as_chef(); chef && chef->get_special_flag()) return chef;
        return nullptr;
    }

    std::string stderr_text;
};

// --- Start ---

TEST_F(SandBoxTest, FrenchInParisGivesOnePlayerRestaurantWithTheSpecialChef) {
    start_with(SandBoxP::french, {"Paris"});
    EXPECT_EQ(game.scenario, 0);
    EXPECT_EQ(game.duration, 12000);
    EXPECT_EQ(game_clock.year * 10000 + game_clock.month * 100 + game_clock.day, 20030101);
    EXPECT_EQ(game_clock.today, Date::julian_date(2003, 1, 1));
    EXPECT_EQ(game.deadline, Date::add_months(game_clock.today, 12000));
    ASSERT_EQ(city_array.size(), 1);
    City* paris = city_named("Paris");
    ASSERT_NE(paris, nullptr);
    EXPECT_EQ(player_firms_in(paris), 1);
    EXPECT_EQ(city_view.city_id, paris->id);
    Group* player = group_array.get(1);
    ASSERT_NE(player, nullptr);
    EXPECT_STREQ(player->get_name(), "Chez Nous");
    EXPECT_FLOAT_EQ(player->get_cash(), 500000.0f);
    UnitChef* chef = player_chef();
    ASSERT_NE(chef, nullptr);
    EXPECT_FLOAT_EQ(chef->get_skill(), 100.0f);
    EXPECT_TRUE(chef->is_special_chef());
    EXPECT_GT(recipe_array.size(), 0) << "the start recipes";
    // The AI-named dummies became rival restaurants; the screen is gone.
    int rivals = 0;
    for (int f = 1; f <= firm_array.size(); ++f)
        if (Firm* firm = firm_array.get(f); firm && firm->is_ai_firm()) ++rivals;
    EXPECT_EQ(rivals, 3);
    EXPECT_FALSE(s.is_shown());
}

// The home city's template fits the map's player site: no line is left out
// and no box is shown (boxes print to stderr).
struct HomeStart {
    uint8_t cuisine;
    const char* city;
};
class SandBoxHomeStart : public SandBoxTest, public testing::WithParamInterface<HomeStart> {};

TEST_P(SandBoxHomeStart, ShowsNoMessageBox) {
    start_with(GetParam().cuisine, {GetParam().city});
    EXPECT_EQ(stderr_text, "");
    City* city = city_named(GetParam().city);
    ASSERT_NE(city, nullptr);
    EXPECT_GE(player_firms_in(city), 1);
    EXPECT_NE(player_chef(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SandBoxHomeStart,
                         testing::Values(HomeStart{SandBoxP::french, "Paris"}, HomeStart{SandBoxP::italian, "Rome"},
                                         HomeStart{SandBoxP::steak, "Los Angeles"}));

TEST_F(SandBoxTest, TwoCitiesBothLoadedTheRestaurantOnlyInTheHomeCity) {
    start_with(SandBoxP::italian, {"Paris", "Rome"});
    ASSERT_EQ(city_array.size(), 2);
    City* paris = city_named("Paris");
    City* rome = city_named("Rome");
    ASSERT_TRUE(paris && rome);
    EXPECT_EQ(player_firms_in(rome), 1);
    EXPECT_EQ(player_firms_in(paris), 0);
    EXPECT_EQ(city_view.city_id, rome->id);
}

TEST_F(SandBoxTest, MusicHasNoHomeCityTheLastSelectedIsIt) {
    s.show();
    s.choose_cuisine(SandBoxP::steak);
    select_only({"Rome", "Los Angeles"});
    ASSERT_TRUE(s.go_to_page(2));
    s.choose_theme(SandBoxP::music);
    EXPECT_EQ(s.get_kind(), SandBoxP::music);
    s.set_company_name("Jukebox");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(s.press_start());
    testing::internal::GetCapturedStderr();
    City* la = city_named("Los Angeles");
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(player_firms_in(la), 3) << "the three player sites of the kit's Los Angeles";
    EXPECT_EQ(player_firms_in(city_named("Rome")), 0);
    // One chef, in the restaurant of the site with the highest id.
    int chefs = 0, highest = 0;
    for (int f = 1; f <= firm_array.size(); ++f)
        if (Firm* firm = firm_array.get(f); firm && !firm->is_ai_firm())
            highest = std::max<int>(highest, firm->id);
    for (int u = 1; u <= unit_array.size(); ++u)
        if (Unit* unit = unit_array.get(u); unit && unit->as_chef() && unit->as_chef()->get_special_flag()) {
            ++chefs;
            ASSERT_NE(unit->as_chef()->get_firm(), nullptr);
            EXPECT_EQ(unit->as_chef()->get_firm()->id, highest);
        }
    EXPECT_EQ(chefs, 1);
}

TEST_F(SandBoxTest, RedGivesAYellowRivalEveryOtherColourARedOne) {
    const int32_t red = int32_t(Color().set(255, 0, 0, 255).get_value());
    const int32_t yellow = int32_t(Color().set(255, 255, 0, 255).get_value());
    struct Case {
        int colour;
        int32_t player, rival;
    } cases[] = {
        {SandBoxP::blue, int32_t(Color().set(0, 0, 255, 255).get_value()), red},
        {SandBoxP::brown, int32_t(Color().set(128, 64, 0, 255).get_value()), red},
        {SandBoxP::red, red, yellow},
        {SandBoxP::green, int32_t(Color().set(0, 255, 0, 255).get_value()), red},
        {SandBoxP::yellow, yellow, red},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SandBoxP::player_colour(c.colour), c.player) << c.colour;
        EXPECT_EQ(SandBoxP::rival_colour(c.colour), c.rival) << c.colour;
    }
    start_with(SandBoxP::french, {"Paris"}, SandBoxP::red);
    ASSERT_NE(group_array.get(2), nullptr);
    EXPECT_EQ(group_array.get(1)->get_colour(), red);
    EXPECT_EQ(group_array.get(2)->get_colour(), yellow);
    EXPECT_EQ(group_array.get(2)->get_type(), Group::type_ai);
}

TEST_F(SandBoxTest, BlankNamesRefuseTheNextPageAndStart) {
    s.show();
    s.set_player_name("   ");
    EXPECT_FALSE(s.go_to_page(2));
    EXPECT_EQ(s.get_page(), 1);
    s.set_player_name("Lou");
    ASSERT_TRUE(s.go_to_page(2));
    s.set_company_name(" ");
    EXPECT_FALSE(s.press_start());
    EXPECT_TRUE(s.is_shown());
}

TEST_F(SandBoxTest, ATemplateWithoutAChefSpotMakesNoChefAndSaysWhich) {
    start_with(SandBoxP::french, {"Paris"});
    City* paris = city_named("Paris");
    ASSERT_NE(paris, nullptr);
    // A restaurant of no storeys: its template offers no spot for the chef.
    const int16_t id =
        occupier_array.add_firm(paris->id, 1, 1, 0, 3, 0, 0, 1, 2, 0, SandBoxP::french, "Bare", 0, 0, 0);
    ASSERT_NE(occupier_array.get_firm(id), nullptr);
    ASSERT_EQ(occupier_array.get_firm(id)->get_floor_count(), 0);
    const int units = unit_array.size();
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.create_player_chef(id), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("template"), std::string::npos) << said;
    EXPECT_EQ(unit_array.size(), units);
}

// --- Set-up ---

TEST_F(SandBoxTest, CuisinesPreselectTheirHomeCityAndAMissingOneChangesNothing) {
    s.show();
    struct Case {
        uint8_t kind;
        const char* city;
    } cases[] = {{SandBoxP::italian, "Rome"}, {SandBoxP::steak, "Los Angeles"}, {SandBoxP::french, "Paris"}};
    for (const Case& c : cases) {
        s.choose_cuisine(c.kind);
        for (int n = 1; n <= s.get_city_entry_count(); ++n)
            EXPECT_EQ(s.is_city_entry_selected(n), n == entry_of(c.city)) << c.city << " entry " << n;
    }
    // A home city the table lacks: the selection stays as it was.
    CityRecord* rome = city_res.get(city_res.find_city("Rome"));
    std::strcpy(rome->name, "Roma2");
    s.choose_cuisine(SandBoxP::italian);
    std::strcpy(rome->name, "Rome");
    EXPECT_TRUE(s.is_city_entry_selected(entry_of("Paris")));
    EXPECT_EQ(SandBoxP::home_city_for_kind(SandBoxP::music), 0);
}

// Each city of the table is listed once, under the same record the
// campaign's scenarios name.
TEST_F(SandBoxTest, TheCityListNamesEachCityOnce) {
    s.show();
    std::vector<std::string> shown;
    for (int n = 1; n <= s.get_city_entry_count(); ++n)
        shown.push_back(city_res.get(s.get_city_entry_record(n))->display_name);
    std::vector<std::string> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"Los Angeles", "Paris", "Rome"}))
        << testing::PrintToString(shown);
    ASSERT_GE(scenario_res.get_count(), 2);
    for (int n : {1, 2}) ASSERT_FALSE(scenario_res.get_scenario(n)->cities.empty()) << "scenario " << n;
    EXPECT_EQ(scenario_res.get_scenario(1)->cities[0].city, SandBoxP::home_city_for_kind(SandBoxP::french));
    EXPECT_EQ(scenario_res.get_scenario(2)->cities[0].city, SandBoxP::home_city_for_kind(SandBoxP::italian));
}

TEST_F(SandBoxTest, TheOnlySelectedCityStaysSelected) {
    s.show();
    select_only({"Paris"});
    const int paris = entry_of("Paris"), rome = entry_of("Rome");
    s.click_city_entry(paris);
    EXPECT_TRUE(s.is_city_entry_selected(paris));
    s.click_city_entry(rome);
    EXPECT_TRUE(s.is_city_entry_selected(paris));
    EXPECT_TRUE(s.is_city_entry_selected(rome));
    s.click_city_entry(paris);
    EXPECT_FALSE(s.is_city_entry_selected(paris));
    EXPECT_TRUE(s.is_city_entry_selected(rome));
}

TEST_F(SandBoxTest, CapitalStartsAt500000AndStaysInsideTheLimits) {
    s.show();
    EXPECT_EQ(s.get_capital(), 500000);
    s.change_capital(1);
    EXPECT_EQ(s.get_capital(), 510000);
    for (int i = 0; i < 300; ++i) s.change_capital(1);
    EXPECT_EQ(s.get_capital(), 2000000);
    for (int i = 0; i < 300; ++i) s.change_capital(-1);
    EXPECT_EQ(s.get_capital(), 100000);
    s.hide();
    s.show();
    EXPECT_EQ(s.get_capital(), 500000);
}

TEST_F(SandBoxTest, PlayerCharactersOnlyAfterAWinAndTheNameResetsAtShow) {
    s.show();
    const int chefs = s.get_character_count();
    EXPECT_GE(chefs, 1);
    for (int n = 1; n <= chefs; ++n) EXPECT_GE(s.get_character(n), 1);
    s.set_player_name("Someone");
    s.hide();
    settings.wins = 1;
    s.show();
    EXPECT_EQ(s.get_character_count(), chefs + 1) << "the type-12 character";
    EXPECT_STREQ(s.get_player_name(), txt_sandb.sandb_sandboxp_13());
    EXPECT_EQ(s.get_character_index(), 1);
    s.step_character(-1);
    EXPECT_EQ(s.get_character_index(), chefs + 1) << "wraps to the last";
    s.step_character(1);
    EXPECT_EQ(s.get_character_index(), 1);
}

// A chef is offered when its preview action is 0 or more: none is -1.
TEST_F(SandBoxTest, ChefsWithAnIdleActionOfZeroAreOfferedAndNoneAreNot) {
    std::vector<UniqueModel*> chefs;
    for (int32_t n = 1; n <= model_res.unique_count(); ++n)
        if (model_res.get_unique_model(n)->unit_kind == 2) chefs.push_back(model_res.get_unique_model(n));
    ASSERT_EQ(chefs.size(), 2u) << "the kit's two chefs";
    const int16_t kept[2] = {chefs[0]->idle_action, chefs[1]->idle_action};
    const struct {
        int16_t actions[2];
        std::vector<int16_t> offered;
    } cases[] = {{{0, -1}, {chefs[0]->number}},
                 {{-1, 3}, {chefs[1]->number}},
                 {{0, 0}, {chefs[0]->number, chefs[1]->number}}};
    for (const auto& c : cases) {
        for (int i = 0; i < 2; ++i) chefs[size_t(i)]->idle_action = c.actions[i];
        s.show();
        std::vector<int16_t> offered;
        for (int n = 1; n <= s.get_character_count(); ++n) offered.push_back(s.get_character(n));
        s.hide();
        EXPECT_EQ(offered, c.offered) << c.actions[0] << ", " << c.actions[1];
    }
    for (int i = 0; i < 2; ++i) chefs[size_t(i)]->idle_action = kept[i];
}

TEST_F(SandBoxTest, NamesComeByKindAndArrowsShowOnlyForMoreThanOneEntry) {
    s.show();
    s.on_draw(7);
    EXPECT_EQ(s.character_arrows_shown(), s.get_character_count() > 1);
    struct Case {
        uint8_t cuisine, theme;
        int names;
        const char* first;
    } cases[] = {{SandBoxP::french, 0, 2, "Bistro Lumiere"},
                 {SandBoxP::italian, 0, 1, "Osteria del Ponte"},
                 {SandBoxP::steak, SandBoxP::steak, 2, "Prime Steak House"},
                 {SandBoxP::steak, SandBoxP::music, 1, "Rock Diner"},
                 {SandBoxP::steak, SandBoxP::seafood, 1, "Harbour Fish House"}};
    for (const Case& c : cases) {
        s.go_to_page(1);
        s.choose_cuisine(c.cuisine);
        ASSERT_TRUE(s.go_to_page(2));
        if (c.cuisine == SandBoxP::steak) s.choose_theme(c.theme);
        EXPECT_EQ(s.get_name_count(), c.names) << c.first;
        EXPECT_STREQ(s.get_company_name(), c.first);
        s.on_draw(7);
        EXPECT_EQ(s.name_arrows_shown(), c.names > 1) << c.first;
    }
    // The next name wraps round the list.
    s.go_to_page(1);
    s.choose_cuisine(SandBoxP::french);
    s.go_to_page(2);
    s.step_name(1);
    EXPECT_STREQ(s.get_company_name(), "Chez Zelmora");
    s.step_name(1);
    EXPECT_STREQ(s.get_company_name(), "Bistro Lumiere");
    s.step_name(-1);
    EXPECT_STREQ(s.get_company_name(), "Chez Zelmora");
}

TEST_F(SandBoxTest, TexturesGoTenSecondsAfterTheHide) {
    sys.now = 1000;
    s.show();
    s.on_draw(7);
    Texture* sheet = texture_array.find_texture("SandBoxP");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(texture_array.find_texture("gradient"), nullptr);
    // A reference of the test's own keeps the sheet countable.
    texture_array.add_ref(sheet);
    const int held = sheet->ref_count;
    s.hide();
    sys.now = 1000 + 10000;
    s.process();
    EXPECT_EQ(sheet->ref_count, held) << "not before 10000 ms";
    sys.now = 1000 + 10001;
    s.process();
    EXPECT_EQ(sheet->ref_count, held - 1);
    s.on_draw(7);
    EXPECT_EQ(sheet->ref_count, held) << "taken again at the next draw";
    texture_array.release_texture(sheet);
    sys.now = 0;
}

// --- Preview ---

TEST_F(SandBoxTest, PreviewShowsTheCharacterThenTheFrontAndNothingWithoutCities) {
    s.show();
    EXPECT_NE(s.get_character_actor(), nullptr);
    EXPECT_EQ(s.get_preview_actor_count(), 0);
    ASSERT_TRUE(s.go_to_page(2));
    EXPECT_EQ(s.get_character_actor(), nullptr);
    // French: the chain's latest front (its first removed), the roof sign,
    // the kind's 4 x 4 restaurant building and the door.
    ASSERT_EQ(s.get_preview_actor_count(), 4);
    int doors = 0;
    for (int n = 1; n <= 4; ++n) {
        Actor* a = s.get_preview_actor(n);
        if (a->get_owner_kind() == SandBoxP::actor_door) {
            ++doors;
            const Vector3 at = a->get_position();
            EXPECT_FLOAT_EQ(at.y, -376.0f);
            EXPECT_STRCASEEQ(static_cast<ItemInfo*>(a->get_owner())->code, "L_door");
            continue;
        }
        ASSERT_EQ(a->get_owner_kind(), SandBoxP::actor_upgrade);
        const auto* u = static_cast<const FirmUpgradeRecord*>(a->get_owner());
        EXPECT_STRNE(u->code, "FR_FRONT44") << "replaced by FR_FRONTB44";
        if (std::strcmp(u->code, "FR_ROOF44") == 0) {
            EXPECT_FLOAT_EQ(a->get_position().z, 320.0f);
        }
    }
    EXPECT_EQ(doors, 1);
    s.choose_theme(SandBoxP::music);
    EXPECT_EQ(s.get_preview_actor_count(), 3) << "MU_FRONT44, MU_BLDG44 and MU_door";
    s.hide();
    EXPECT_EQ(s.get_preview_actor_count(), 0);
    EXPECT_EQ(s.get_preview_scene().get_actor_count(), 0);
}

TEST_F(SandBoxTest, TurningWrapsTheFirstAngleAndStopsTheSecond) {
    s.show();
    View3D* v = s.get_preview_view();
    ASSERT_NE(v, nullptr);
    CameraSetting c;
    v->get_camera(&c);
    c.heading = 3.1f;
    c.pitch = 0.1f;
    v->set_camera(c);
    mouse.modifiers = 0;
    mouse.dz = 0;
    mouse.right_held = 1;
    mouse.left_held = 0;
    mouse.tracks[1].press_x = 400;
    mouse.tracks[1].press_y = 300;
    mouse.x = 600;  // dx 0.1
    mouse.y = 500;  // dy 0.1
    s.rotate_preview();
    v->get_camera(&c);
    EXPECT_NEAR(c.heading, 3.2f - 2 * 3.14159265f, 1e-4);
    EXPECT_FLOAT_EQ(c.pitch, 0.0f);
    mouse.y = 100;  // dy -0.1 raises the second angle
    for (int i = 0; i < 30; ++i) s.rotate_preview();
    v->get_camera(&c);
    EXPECT_NEAR(c.pitch, 1.5707963f, 1e-6);
    mouse.modifiers = 0x1;  // Shift: nothing
    const CameraSetting before = c;
    s.rotate_preview();
    v->get_camera(&c);
    EXPECT_EQ(c.heading, before.heading);
    mouse.modifiers = 0;
    mouse.right_held = 0;
}

}  // namespace
