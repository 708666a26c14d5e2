// The kit city's buildings in the running game on the real GL device: every
// restaurant, house and place building of the kit map, seen from the
// camera that goes to it, stands as a building of its own where its
// footprint lies: the view picks its actor there, and the picture there
// changes once its actors are switched off. PNG copies of the pictures go
// to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "city/Occupier.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "support/ShotCopy.h"

namespace {

using kit_game::KitGame;
using kit_game::mouse_to_the_middle;

constexpr int settle_frames = 5;
constexpr int around = 20;  // half the side of the square compared

enum class Sort { restaurant, house, place };

struct Target {
    std::string what;
    Sort sort;
    BuildingBase* occupier;  // while the game runs
    int kind;                // of the actors that show it
    void* owner;             // their owner

    // The actors showing it now.
    std::vector<Actor*> actors() const {
        std::vector<Actor*> out;
        if (Building* b = occupier->as_building()) {
            for (int u = 1; b->upgrade_actors && u <= b->get_upgrade_count(); ++u)
                if (Actor* a = BaseView::actor_list.get(b->upgrade_actors[u - 1] & 0xFFFF)) out.push_back(a);
        } else if (PlaceBui* p = occupier->as_place_building()) {
            if (Actor* a = BaseView::actor_list.get(p->actor_id)) out.push_back(a);
        }
        return out;
    }
};

std::vector<Target> kit_city_targets(City& city) {
    std::vector<Target> out;
    for (int n = 1; n <= city.get_building_count(); ++n)
        if (Building* b = city.get_building(n)) {
            const Firm* f = b->as_firm();
            const std::string what =
                f ? std::string("restaurant \"") + f->get_name() + "\"" : "house " + std::to_string(n);
            out.push_back({what, f ? Sort::restaurant : Sort::house, b, BaseView::kind_building_upgrade, b});
        }
    for (int n = 1; n <= city.get_place_building_count(); ++n)
        if (PlaceBui* p = city.get_place_building(n))
            out.push_back(
                {"place building " + std::to_string(n), Sort::place, p, BaseView::kind_place_building, p});
    return out;
}

// The screen point of the middle of the footprint, 40 units over its
// corner's ground: inside every building of the kit.
bool middle_on_screen(const BuildingBase& o, int* x, int* y) {
    const Vector3 p{128.0f * float(o.cell_x + o.get_x2() + 1), 128.0f * float(o.cell_y + o.get_y2() + 1),
                    o.matrix[14] + 40};
    return KitGame::screen_point(p, x, y);
}

int changed_around(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x, int y) {
    int changed = 0;
    for (int py = y - around; py <= y + around; ++py)
        for (int px = x - around; px <= x + around; ++px) {
            if (px < 0 || py < 0 || px >= display_mode.width || py >= display_mode.height) continue;
            const size_t n = size_t(py) * size_t(display_mode.width) + size_t(px);
            changed += (a[n] & 0xFFFFFF) != (b[n] & 0xFFFFFF);
        }
    return changed;
}

class KitBuildingsGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_F(KitBuildingsGl, EveryRestaurantHouseAndPlaceOfTheKitCityStandsWhereItsFootprintLies) {
    std::vector<Target> targets;
    struct Seen {
        bool on_screen = false, picked = false;
        int changed = 0;
    };
    std::vector<Seen> seen;
    size_t at = 0;
    int frame = 0, wait = 0, x = 0, y = 0;
    std::vector<uint32_t> with;
    KitGame game;
    const bool ran = game.run(
        [&] {
            if (++frame == 1) {
                if (!mouse_to_the_middle()) return false;
                // The city overview: a shown restaurant's building gives
                // way to its storey.
                city_view.set_city(city_view.city_id);
                targets = kit_city_targets(*city_view.get_city());
                seen.resize(targets.size());
                return !targets.empty();
            }
            if (at == targets.size()) return false;
            const Target& t = targets[at];
            if (wait == 0) city_view.camera_go_to_occupier(t.occupier->id, true, false);
            if (++wait < settle_frames) return true;
            Seen& s = seen[at];
            if (wait == settle_frames) {
                s.on_screen = middle_on_screen(*t.occupier, &x, &y);
                if (!s.on_screen) {
                    ++at, wait = 0;
                    return true;
                }
                with = KitGame::back_buffer();
                const Plane* mesh = city_view.pick_actor(x, y, nullptr, ~0u, ~uint64_t(0));
                const Actor* a = mesh ? mesh->get_actor() : nullptr;
                s.picked = a && a->get_owner_kind() == t.kind && a->get_owner() == t.owner;
                for (Actor* a : t.actors()) a->set_enabled(false);
                return true;
            }
            if (wait < 2 * settle_frames) return true;
            const std::vector<uint32_t> without = KitGame::back_buffer();
            s.changed = changed_around(with, without, x, y);
            test_support::save_shot_copy("kit-building-" + std::to_string(at), with, display_mode.width,
                                         display_mode.height);
            for (Actor* a : t.actors()) a->set_enabled(true);
            ++at, wait = 0;
            return true;
        },
        400);
    ASSERT_TRUE(ran);
    int restaurants = 0, houses = 0, places = 0;
    for (size_t n = 0; n < targets.size(); ++n) {
        const Target& t = targets[n];
        SCOPED_TRACE(t.what);
        restaurants += t.sort == Sort::restaurant;
        houses += t.sort == Sort::house;
        places += t.sort == Sort::place;
        ASSERT_TRUE(seen[n].on_screen) << "the camera that goes to it shows its middle";
        EXPECT_TRUE(seen[n].picked) << "the view picks its own actor there";
        const int side = 2 * around + 1;
        EXPECT_GE(seen[n].changed, side * side * 3 / 4) << "pixels of the square round its middle it draws";
    }
    EXPECT_EQ(restaurants, 4);
    EXPECT_GE(houses, 2);
    EXPECT_EQ(places, 4);
}

}  // namespace
