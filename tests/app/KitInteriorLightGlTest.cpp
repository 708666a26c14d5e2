// The player's restaurant in the running kit game on the real GL device:
// its storey lit at the kit's open light level, then at its closed level
// (the level it keeps by day while closed). The pixels the light level
// changes are the lit storey; closed, they still read well above black.
// PNG copies go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "firm/Firm.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"

namespace {

using kit_game::KitGame;

double luminance(uint32_t p) {
    return 0.299 * double((p >> 16) & 0xFF) + 0.587 * double((p >> 8) & 0xFF) + 0.114 * double(p & 0xFF);
}

Firm* players_restaurant() {
    City* city = city_view.get_city();
    for (int n = 1; city && n <= city->get_firm_count(); ++n)
        if (Firm* f = city->get_firm(n); f && !f->is_ai_firm()) return f;
    return nullptr;
}

TEST(KitInteriorLightGl, AClosedRestaurantsStoreyStillReads) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> open, closed;
    float open_level = -1, closed_level = -1;
    int frames = 0;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            // The mouse in the middle: at an edge it would scroll the view.
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            Firm* firm = players_restaurant();
            if (!firm) return false;
            const Firm::RatingConstants& c = Firm::rating_constants;
            if (frames == 0) {
                // Held still: the restaurant's own steps move its light.
                sys.pause();
                city_view.enter_firm_floor(int16_t(firm->id), 1);
                city_view.camera_go_to_occupier(int16_t(firm->id), true, false);
                firm->set_light_level(c.light_open);
            }
            if (++frames == 6) {
                open = KitGame::back_buffer();
                open_level = firm->get_light_level();
                firm->set_light_level(c.light_closed);
            }
            if (frames < 12) return true;
            closed = KitGame::back_buffer();
            closed_level = firm->get_light_level();
            return false;
        },
        3000);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(open.size(), size_t(w) * size_t(h));
    ASSERT_EQ(closed.size(), open.size());
    test_support::save_shot_copy("kit-interior-light-open", open, w, h);
    test_support::save_shot_copy("kit-interior-light-closed", closed, w, h);
    EXPECT_EQ(open_level, Firm::rating_constants.light_open);
    EXPECT_EQ(closed_level, Firm::rating_constants.light_closed);

    double lit_open = 0, lit_closed = 0;
    int lit = 0;
    for (size_t i = 0; i < open.size(); ++i) {
        if ((open[i] & 0xFFFFFF) == (closed[i] & 0xFFFFFF)) continue;
        lit_open += luminance(open[i]);
        lit_closed += luminance(closed[i]);
        ++lit;
    }
    ASSERT_GT(lit, w * h / 4) << "the storey fills much of the view";
    lit_open /= lit;
    lit_closed /= lit;
    EXPECT_GT(lit_closed, 60.0) << "closed, the storey's mean brightness; open " << lit_open;
    EXPECT_GT(lit_closed / lit_open, 0.6) << "dimmed, not put out";
    EXPECT_LT(lit_closed, lit_open) << "still dimmer than open";
}

}  // namespace
