// The kit city in the running game on the real GL device, saved and loaded
// again as the quick save and quick load do it: outside and inside a
// restaurant, the frame drawn from the loaded game has the pixels of the
// frame before the save, and the city's sections write the same bytes. The
// streets' cars and walkers are taken away first.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/memory/File.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/Game.h"
#include "game/calendar/GameEventSys.h"
#include "interior/Floor.h"
#include "save/CitySections.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/WalkerArray.h"
#include "view/city/CityView.h"

namespace {

using kit_game::KitGame;
namespace ss = save_sections;

constexpr int settle_frames = 8;

// Every restaurant (the only buildings that fade) has faded in: its fade no
// longer moves from frame to frame.
bool fades_done() {
    for (int n = 1; n <= occupier_array.size(); ++n)
        if (const Firm* f = occupier_array.get_firm(n))
            if (f->fade_level != 255) return false;
    return true;
}

// The sections as written now; the windows' light counter, which runs on
// every frame, taken at 0.
std::vector<uint8_t> city_sections() {
    for (int n = 1; n <= occupier_array.size(); ++n)
        if (Building* b = occupier_array.get(n) ? occupier_array.get(n)->as_building() : nullptr)
            b->fade_counter = 0;
    File f;
    f.create_memory(1);
    for (auto save :
         {ss::save_cities, ss::save_water, ss::save_firm_ids, ss::save_occupiers, ss::save_street_lights,
          ss::save_traffic_lights, ss::save_decors, ss::save_city_view, ss::save_city_boxes})
        EXPECT_EQ(save(f), 1);
    return f.take_memory();
}

struct SaveRun {
    std::vector<uint32_t> before, after;
    std::vector<uint8_t> sections_before, sections_after;
    int mode_before = -1, mode_after = -1;
    int16_t floor_before = 0, floor_after = 0;
    bool saved = false, loaded = false;
};

constexpr const char* save_name = "SAVE\\CITYKIT.SAV";

// Settles the game paused until the camera stands and the restaurants have
// faded in, takes its frame and
// sections, saves and loads, and takes them again once the loaded game has
// drawn a few frames. `inside` first shows a restaurant's first storey.
bool run_save_and_load(SaveRun& r, bool inside) {
    int frame = 0, loaded_at = 0;
    KitGame kit;
    return kit.run(
        [&] {
            ++frame;
            if (frame == 1) {
                if (!kit_game::mouse_to_the_middle()) return false;
                sys.set_speed(0, false);
                // Cars and walkers are no part of the city's sections: the
                // frames compare the city without them.
                for (int n = car_array.size(); n >= 1; --n)
                    if (car_array.get(n)) car_array.delete_car(n);
                for (int n = walker_array.size(); n >= 1; --n)
                    if (walker_array.get(n)) walker_array.delete_walker(n);
                // Nor are the pending events, whose button blinks by the frame time.
                game_event_sys.clear();
                game_event_sys.enable();
                if (inside && firm_array.get(1)) city_view.enter_firm_floor(firm_array.get_id(1), 1);
            } else if (!loaded_at && frame >= settle_frames && !city_view.camera.is_moving() &&
                       fades_done()) {
                r.before = KitGame::back_buffer();
                r.sections_before = city_sections();
                r.mode_before = city_view.city_mode;
                r.floor_before = city_view.floor_id;
                r.saved = GameFile(save_name).save("kit city") == 1;
                // As the quick load does: the game in play freed, then the file.
                sys.set_view_mode(view_modes::none, false);
                game.deinit_ingame_data();
                game.init_ingame_data();
                r.loaded = GameFile(save_name).load(0) == 1;
                loaded_at = frame;
            } else if (loaded_at && frame == loaded_at + settle_frames) {
                r.after = KitGame::back_buffer();
                r.sections_after = city_sections();
                r.mode_after = city_view.city_mode;
                r.floor_after = city_view.floor_id;
                return false;
            }
            return true;
        },
        400);
}

int differing_pixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

class KitCitySaveGl : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_P(KitCitySaveGl, TheLoadedCityDrawsWhatItDrewAndWritesWhatItWrote) {
    const bool inside = GetParam();
    SaveRun r;
    ASSERT_TRUE(run_save_and_load(r, inside));
    ASSERT_TRUE(r.saved);
    ASSERT_TRUE(r.loaded) << game_file_array.get_error();
    ASSERT_FALSE(r.before.empty());
    test_support::save_shot_copy(inside ? "kit-city-load-inside" : "kit-city-load", r.after,
                                 display_mode.width, display_mode.height);
    EXPECT_EQ(r.mode_after, inside ? 1 : 0);
    EXPECT_EQ(r.mode_after, r.mode_before);
    EXPECT_EQ(r.floor_after, r.floor_before);
    if (inside) {
        EXPECT_NE(r.floor_after, 0);
    }
    EXPECT_EQ(differing_pixels(r.before, r.after), 0);
    EXPECT_TRUE(r.sections_after == r.sections_before) << "the city sections write what they wrote";
}

INSTANTIATE_TEST_SUITE_P(OutsideAndInside, KitCitySaveGl, ::testing::Values(false, true));

}  // namespace
