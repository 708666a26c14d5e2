// A quick save loaded over the title menu keeps the saved game's walkers on
// its streets: the game is saved at an hour whose share of walkers is far
// below the walkers out, and after the load every saved walker is still in
// the shown city with its actor while the street timers wait their interval.
#include <gtest/gtest.h>

#include "KitGameGl.h"
#include "app/QuickSave.h"
#include "city/City.h"
#include "engine/model/Actor.h"
#include "game/calendar/GameClock.h"
#include "save/GameFileArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"

namespace {

int live_walkers() {
    int n = 0;
    for (int i = 1; i <= walker_array.size(); ++i) n += walker_array.get(i) ? 1 : 0;
    return n;
}

int walkers_with_actors(const City& city) {
    int n = 0;
    for (int i = 1; i <= city.get_walker_count(); ++i)
        if (Walker* w = city.get_walker(i))
            if (const Actor* a = BaseView::actor_list.get(w->body_actor); a && a->get_owner() == w) ++n;
    return n;
}

TEST(QuickLoadWalkersGl, SavedWalkersStayAfterAQuickLoadOverTheTitle) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    kit_game::KitGame kit;
    int frame = 0, saved = 0, shown = 0, loaded_frame = 0;
    const bool ran = kit.run(
        [&] {
            ++frame;
            if (!saved) {
                if (frame == 2) sys.set_speed(4, false);
                City* city = city_view.get_city();
                if (!city || city->get_walker_count() < 30) return frame < 1500;
                // Late in the evening the hour's share of walkers is 18;
                // population control has just run (the saved game carries
                // its stamp).
                game_clock.minute = 23 * 60;
                visitor_array.population_stamp = game_clock.minute;
                quick_save();
                saved = live_walkers();
                shown = walkers_with_actors(*city);
                EXPECT_NE(game_file_array.find(quick_save_name), nullptr);
                main_menu.Panel::show();
                return true;
            }
            if (!loaded_frame) {
                EXPECT_TRUE(main_menu.is_shown());
                quick_load();
                loaded_frame = frame;
                EXPECT_FALSE(main_menu.is_shown());
                EXPECT_EQ(live_walkers(), saved) << "the load brings every saved walker";
                return true;
            }
            City* city = city_view.get_city();
            EXPECT_NE(city, nullptr);
            if (!city) return false;
            EXPECT_EQ(sys.view_mode, view_modes::city);
            EXPECT_EQ(city->get_walker_count(), saved) << "frame " << frame - loaded_frame << " after the load";
            // Their actors come with the first frames drawn.
            if (frame - loaded_frame < 5) return true;
            const int drawn = walkers_with_actors(*city);
            EXPECT_GE(drawn, shown) << "at least as many drawn as before the save";
            EXPECT_GE(drawn * 10, saved * 8);
            return false;
        },
        2000);
    EXPECT_TRUE(ran);
    EXPECT_GE(saved, 30);
}

}  // namespace
