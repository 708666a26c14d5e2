// The upgrade screen on the real GL device with the kit's game loaded: a
// French 2 x 2 restaurant of the player, its two previews drawn over the
// screen's pass, the pulse of a ticked upgrade, the callout lines, the roof
// heights, and the screen texture's release after a stamped hide only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KitGameGlFixture.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "engine/device/DeviceManager.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "platform/gfx/Device.h"
#include "screens/design/Design.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using test_support::FakeClock;

class UgExtInGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sys.now = FakeClock::now;
        group_array.add_group(Group::type_player, "You");
        // Red, so that the pulse runs from red to white.
        group_array.get(1)->set_colour(int32_t(0xFF0000FFu));
        city_array.add_city(24, 24, 1);
        city_view.city_id = 1;
        shop = add_restaurant(1);
        upgrade_exterior_panel.all_available = 1;
        started = true;
    }
    void TearDown() override {
        if (!started) return;
        UgExtIn& s = upgrade_exterior_panel;
        s.Panel::hide();
        s.all_available = 0;
        s.set_occupier(0);
        s.built_for = 0;
        occupier_array.deinit();
        firm_array.clear();
        firm_upgrade_array.delete_all();
        city_array.deinit();
        group_array.delete_all();
        city_view.city_id = 0;
        KitGameGlTest::TearDown();
    }
    // A French 2 x 2 restaurant of the player.
    Firm* add_restaurant(int16_t storeys) {
        const int16_t type = int16_t(building_res.find_building("REST01"));
        const int16_t id = occupier_array.add_firm(1, int16_t(4 * next_x++), 4, 0, type, storeys, storeys, 1,
                                                   2, 0, 1, "Chez Test", 0, 0, 40);
        return occupier_array.get_firm(id);
    }
    static int row_of(const char* code) {
        const int16_t n = firm_upgrade_item_res.find_upgrade(code);
        const UgExtIn& s = upgrade_exterior_panel;
        for (int i = 0; i < s.get_row_count(); ++i)
            if (s.get_row(i).upgrade == n) return i;
        return -1;
    }
    void open(Firm* f) {
        UgExtIn& s = upgrade_exterior_panel;
        s.set_occupier(f->id);
        s.list_mode = 0;
        s.show();
    }
    // The screen's pass, its 3D views, then its overlay, as the city view
    // draws them.
    std::vector<uint32_t> draw_frame(uint32_t time) {
        FakeClock::now = time;
        sys.now = time;
        UgExtIn& s = upgrade_exterior_panel;
        s.process();
        clear_frame();
        draw_2d([&](uint8_t layer) { s.draw(layer); });
        s.render_view();
        s.draw_top(2);
        view_2d.render();
        return frame();
    }

    FakeClock clock{60000};
    Firm* shop = nullptr;
    int next_x = 1;
    bool started = false;
};

TEST_F(UgExtInGlTest, BothPreviewsDrawOverTheScreensPass) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    const std::vector<uint32_t> plain = draw_frame(60000);
    ASSERT_GT(s.get_upgrade_actor_count(), 0) << "the building itself is an owned upgrade";
    const int row = row_of("FR_AWN22");
    ASSERT_GE(row, 0);
    s.click_row(row);
    ASSERT_NE(s.get_selected_actor(), nullptr);
    const std::vector<uint32_t> ticked = draw_frame(60000);
    const UgExtIn::UpgradeRow& r = s.get_row(row);
    EXPECT_EQ(r.state, UgExtIn::row_ticked);
    EXPECT_GT(changed(plain, ticked, UgExtIn::upgrade_x1, UgExtIn::upgrade_y1, UgExtIn::upgrade_x2,
                      UgExtIn::upgrade_y2),
              50)
        << "the selected upgrade alone";
    EXPECT_GT(changed(plain, ticked, UgExtIn::building_x1, UgExtIn::building_y1, UgExtIn::building_x2,
                      UgExtIn::building_y2),
              50)
        << "the awning joins the building";
    EXPECT_EQ(changed(plain, ticked, 0, 0, 7, 31), 0) << "nothing outside the screen";
}

TEST_F(UgExtInGlTest, ATickedUpgradePulsesAndTheCalloutLinesPointAtIt) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    s.click_row(row_of("FR_AWN22"));
    // sin(t x 0.005) near 1 and near -1: the colour near white and near a
    // quarter of the way from red.
    const std::vector<uint32_t> bright = draw_frame(60633);
    const std::vector<uint32_t> dark = draw_frame(61261);
    EXPECT_GT(changed(bright, dark, UgExtIn::building_x1, UgExtIn::building_y1, UgExtIn::building_x2,
                      UgExtIn::building_y2),
              20);
    // The colour is written only when it changed since the last frame.
    Actor* awning = nullptr;
    for (int i = 0; i < s.get_upgrade_actor_count(); ++i)
        if (std::string(static_cast<const FirmUpgradeRecord*>(s.get_upgrade_actor(i)->get_owner())->code) ==
            "FR_AWN22")
            awning = s.get_upgrade_actor(i);
    ASSERT_NE(awning, nullptr);
    Material* m = awning->get_mesh()->get_material(0);
    m->set_diffuse(0xFF123456u);
    s.process();
    EXPECT_EQ(m->diffuse, 0xFF123456u) << "the same colour again: nothing repainted";
    FakeClock::now = sys.now = 61261 + 300;
    s.process();
    EXPECT_NE(m->diffuse, 0xFF123456u);
    int x = 0, y = 0;
    ASSERT_TRUE(s.find_callout_point(&x, &y));
    EXPECT_GT(x, UgExtIn::building_x1);
    EXPECT_LT(x, UgExtIn::building_x2);
    // A white pixel on each line, a little way from the frame.
    for (int from_y : {89, 247}) {
        const float t = 0.25f;
        const int lx = int(std::lround(452 + (x - 452) * t)),
                  ly = int(std::lround(from_y + (y - from_y) * t));
        bool white = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) white |= at(dark, lx + dx, ly + dy) == 0xFFFFFF;
        EXPECT_TRUE(white) << "line from (452, " << from_y << ") near " << lx << "," << ly;
    }
    // Unticked: no lines, the upgrade preview empty.
    s.click_row(row_of("FR_AWN22"));
    draw_frame(61000);
    EXPECT_EQ(s.get_selected_actor(), nullptr);
    EXPECT_EQ(s.draw_top(2), 0);
}

TEST_F(UgExtInGlTest, RoofUpgradesStandAStoreyAboveTheTopStorey) {
    UgExtIn& s = upgrade_exterior_panel;
    struct Case {
        int16_t storeys;
        float height;
    } cases[] = {{1, 160}, {2, 320}};
    for (const Case& c : cases) {
        Firm* f = c.storeys == 1 ? shop : add_restaurant(2);
        open(f);
        s.click_row(row_of("FR_AWN22"));
        s.click_row(row_of("FR_SIGN22"));
        float ground = NAN, roof = NAN;
        for (int i = 0; i < s.get_upgrade_actor_count(); ++i) {
            Actor* a = s.get_upgrade_actor(i);
            const auto* rec = static_cast<const FirmUpgradeRecord*>(a->get_owner());
            if (std::string(rec->code) == "FR_AWN22") ground = a->get_position().z;
            if (std::string(rec->code) == "FR_SIGN22") roof = a->get_position().z;
        }
        EXPECT_FLOAT_EQ(roof - ground, c.height) << c.storeys << " storeys";
        s.hide();
    }
}

TEST_F(UgExtInGlTest, TheTextureGoesTenSecondsAfterAStampedHideOnly) {
    UgExtIn& s = upgrade_exterior_panel;
    open(shop);
    draw_frame(60000);
    ASSERT_TRUE(s.holds_texture());
    s.get_close_button().mark_drawn();
    s.hide();
    FakeClock::now = sys.now = 80000;
    s.process();
    EXPECT_TRUE(s.holds_texture()) << "the close button stamps no hide";
    open(shop);
    draw_frame(80000);
    city_view.close_interfaces(true, true, false);
    EXPECT_FALSE(s.is_shown());
    FakeClock::now = sys.now = 90000;
    s.process();
    EXPECT_TRUE(s.holds_texture()) << "10000 ms are not over";
    FakeClock::now = sys.now = 90001;
    s.process();
    EXPECT_FALSE(s.holds_texture());
}

}  // namespace
