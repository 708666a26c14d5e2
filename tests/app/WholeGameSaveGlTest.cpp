// The whole game on the kit saved in the middle of a meal and loaded into a
// freshly emptied model, in the running game: sections 1.6 to 2.16 written
// again give the same bytes but for what a load changes on purpose (scene
// links, the units' parties and clip look-ups, places' curves, walkers whose
// pose restarts, messages read again), a second load and save gives exactly
// the same sections, and the guests' meals go on after the load; the same
// after the game has run across a month's change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "HeldShot.h"
#include "KitGameGl.h"
#include "core/memory/File.h"
#include "core/values/Date.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "save/GameFile.h"
#include "save/SaveSections.h"
#include "screens/ingame/InGame.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitServer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kit_game::KitGame;
using namespace held_shot;

constexpr int guest_count = 3;
constexpr int body_sections = 40;

class WholeGameSaveGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

Bytes write_body() {
    File f;
    f.create_memory(1);
    EXPECT_EQ(GameFile::write_body(f), 1);
    return f.take_memory();
}

// The body's sections, each from its marker to the next.
std::vector<Bytes> sections_of(const Bytes& body) {
    const Bytes marker = {4, 0, 0xEE, 0xEB, 0xAC, 0x2F};
    std::vector<size_t> at;
    for (size_t i = 0; i + marker.size() <= body.size(); ++i)
        if (std::equal(marker.begin(), marker.end(), body.begin() + long(i))) at.push_back(i);
    std::vector<Bytes> out;
    for (size_t k = 0; k + 1 < at.size(); ++k)
        out.emplace_back(body.begin() + long(at[k]), body.begin() + long(at[k + 1]));
    return out;
}

const char* section_name(int k) {
    return k < save_sections::part1_count ? save_sections::part1[k].name
                                          : save_sections::part2[k - save_sections::part1_count].name;
}

// Names of the sections 1.6 to 2.16 that differ.
std::set<std::string> differing(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
    std::set<std::string> out;
    const int first = 5, last = save_sections::part1_count + 15;
    for (int k = first; k <= last; ++k)
        if (a[size_t(k)] != b[size_t(k)]) out.insert(section_name(k));
    return out;
}

// The orders of the restaurant's guests by their state.
int orders_at_least(int32_t state) {
    int n = 0;
    for (int i = 1; i <= food_order_array.size(); ++i)
        if (!food_order_array.is_deleted(i) && food_order_array.get(i)->get_state() >= state) ++n;
    return n;
}

// The kit's new game saved when a waiter carries a dish, loaded and saved
// again; with `month_end` the game first runs from the last minutes of a
// month into the next, so the month's steps have run before the save.
void save_mid_meal(bool month_end) {
    enum class Stage {
        month_end,
        set_up,
        waiting,
        after_load,
        done
    } stage = month_end ? Stage::month_end : Stage::set_up;
    int32_t start_month = 0;
    UnitServer* waiter = nullptr;
    std::string why;
    std::vector<Bytes> saved, loaded, again;
    int units_saved = 0, units_loaded = 0, eaten_at_load = 0, after_frames = 0, unsound_links = 0;
    const auto stop = [&why](const char* reason) {
        why = reason;
        return false;
    };

    const auto set_up = [&] {
        MidDayRestaurant r;
        if (!r.open({{1, 2.0f}}, guest_count)) return stop(r.why.c_str());
        waiter = r.waiter;
        return true;
    };

    // Saved to disk, the model emptied as a load empties it, loaded, and
    // written again; then once more from the loaded game.
    const auto save_and_load = [&] {
        saved = sections_of(write_body());
        units_saved = unit_array.get_live_count();
        // An order whose guest has just left, or whose table is gone, is
        // saved without its dish or drink and loads with none.
        unsound_links = 0;
        for (int i = 1; i <= food_order_array.size(); ++i)
            if (const FoodOrder* o = food_order_array.is_deleted(i) ? nullptr : food_order_array.get(i))
                if ((o->get_dish() || o->get_drink()) && o->check() != 0) ++unsound_links;
        eaten_at_load = orders_at_least(FoodOrder::served);
        GameFile g("SAVE\\ZM0001.SAV");
        if (!g.save("whole game")) return stop("the save failed");
        const int8_t view_mode = sys.view_mode;
        sys.set_view_mode(view_modes::none, false);
        game.deinit_ingame_data();
        game.init_ingame_data();
        GameFile back("SAVE\\ZM0001.SAV");
        if (!back.load(0)) return stop("the load failed");
        loaded = sections_of(write_body());
        units_loaded = unit_array.get_live_count();
        if (!back.save("whole game")) return stop("the second save failed");
        game.deinit_ingame_data();
        game.init_ingame_data();
        if (!back.load(0)) return stop("the second load failed");
        again = sections_of(write_body());
        sys.set_view_mode(view_mode, false);
        return true;
    };

    KitGame game_run;
    const bool ran = game_run.run(
        [&] {
            switch (stage) {
                case Stage::month_end:
                    if (start_month == 0) {
                        start_month = game_clock.month;
                        int32_t last = game_clock.today;
                        while (Date::get_month(last + 1) == Date::get_month(last)) ++last;
                        game_clock.init(game_clock.year, game_clock.month, Date::get_day(last));
                        game_clock.minute = 1439.0f;
                        sys.speed = 2;
                        return true;
                    }
                    if (end_of_month_report.is_shown()) end_of_month_report.hide();
                    if (game_clock.month == start_month) return true;
                    stage = Stage::set_up;
                    return true;
                case Stage::set_up:
                    stage = Stage::waiting;
                    return set_up();
                case Stage::waiting:
                    if (!carried_dish(*waiter)) return true;
                    stage = Stage::after_load;
                    return save_and_load();
                case Stage::after_load:
                    // The meals under way go on: a dish reaches its guest.
                    ++after_frames;
                    if (orders_at_least(FoodOrder::served) <= eaten_at_load) return true;
                    stage = Stage::done;
                    return false;
                case Stage::done:
                    return false;
            }
            return false;
        },
        // Under a busy machine's load the meal after the load takes many
        // more frames than alone.
        20000);
    ASSERT_TRUE(ran && why.empty()) << why << "; stopped at stage " << int(stage);
    ASSERT_EQ(saved.size(), size_t(body_sections));
    ASSERT_EQ(loaded.size(), size_t(body_sections));
    ASSERT_EQ(again.size(), size_t(body_sections));
    EXPECT_GE(units_saved, 8);
    EXPECT_EQ(units_loaded, units_saved);
    const std::set<std::string> changed = differing(saved, loaded);
    // Scene links cleared (items, cars, water, lamps, traffic lights and
    // units), clips looked up again and parties counted anew (units),
    // places' curve lists emptied (floors), poses restarted (walkers),
    // messages read again.
    const std::set<std::string> on_purpose = {"item_array",  "car_array",          "water_array",
                                              "floor_array", "street_light_array", "traffic_light_array",
                                              "unit_array",  "walker_array",       "message_array"};
    for (const std::string& name : changed)
        EXPECT_TRUE(on_purpose.count(name) || (name == "food_order_array" && unsound_links > 0))
            << name << " changed in the load";
    EXPECT_TRUE(differing(loaded, again).empty()) << "a loaded game saves and loads to the same bytes";
    EXPECT_GT(after_frames, 0);
    if (month_end) {
        EXPECT_NE(game_clock.month, start_month) << "the save and load came after the month's change";
    }
}

TEST_F(WholeGameSaveGl, AGameSavedMidMealLoadsWithItsPeopleAndTheMealsGoOn) {
    save_mid_meal(false);
}

TEST_F(WholeGameSaveGl, AGameRunAcrossAMonthChangeSavesMidDayAndLoads) {
    save_mid_meal(true);
}

}  // namespace
