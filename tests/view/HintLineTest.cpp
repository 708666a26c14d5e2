// The hint line: set only while the mode's input runs, the mode's own
// instruction otherwise, the screens that hide it, and the view data the
// refresh flags drop.
#include <gtest/gtest.h>

#include <string>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/text/TxtRes.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/staff/Staff.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"
#include "writers/TxrWriter.h"

namespace {

class HintLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const TxtListTable& inter = txt_list[4];
        folder.write_text("RESOURCE/T_INTER.TXR", make_txr_text("INTER", inter.lines, inter.count));
        txt_inter.load("RESOURCE\\T_INTER.TXR");
    }
    void TearDown() override {
        interior_panel.hide();
        chef_panel.hide();
        view.city_id = 0;
        floor_array.delete_all();
        room_array.delete_all();
        city_array.deinit();
        txt_inter.deinit();
    }
    std::string hint(int8_t* rating = nullptr) {
        int8_t r = 0;
        const std::string text(view.get_hint_text(&r));
        if (rating) *rating = r;
        return text;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    CityView view;
};

TEST_F(HintLineTest, AHintIsTakenOnlyWhileTheModesInputRuns) {
    view.set_hint("outside", -1);
    EXPECT_EQ(hint(), "");
    view.hint_open = 1;
    view.set_hint("Not here.", -1);
    view.hint_open = 0;
    int8_t rating = 0;
    EXPECT_EQ(hint(&rating), "Not here.");
    EXPECT_EQ(rating, -1);
    view.set_hint("later", 1);
    EXPECT_EQ(hint(), "Not here.") << "unchanged outside the input step";
    view.clear_hint();
    EXPECT_EQ(hint(), "");
}

TEST_F(HintLineTest, EachModeHasItsInstruction) {
    const auto t = [](const char* c, int n) { return std::string(txt_inter.find_raw(c, n)); };
    struct Case {
        int mode;
        int item, set;
        uint8_t moving, selected, corner, moving_room;
        std::string text;
        int rating;
    };
    const Case cases[] = {
        {2, 4, 0, 0, 0, 0, 0, t("INSTRUCT", 8) + " " + t("INSTRUCT", 9) + " " + t("INSTRUCT", 10), 0},
        {2, 0, 0, 0, 0, 0, 0, "", 0},
        {5, 0, 3, 0, 0, 0, 0, t("INSTRUCT", 8) + " " + t("INSTRUCT", 9) + " " + t("INSTRUCT", 10), 0},
        {4, 0, 0, 1, 0, 0, 0,
         t("INSTRUCT", 8) + " " + t("INSTRUCT", 9) + " " + t("INSTRUCT", 10) + " " + t("INSTRUCT", 11), 0},
        {4, 0, 0, 0, 0, 0, 0, t("INSTRUCT", 3), 0},
        {3, 0, 0, 0, 0, 0, 0, t("INSTRUCT", 4), 0},
        {8, 0, 0, 0, 0, 0, 0, t("INSTRUCT", 6), 0},
        {9, 0, 0, 0, 0, 0, 0, t("INSTRUCT", 7), 0},
        {9, 0, 0, 0, 1, 1, 1, t("ROOM", 18) + " " + t("ROOM", 20), 1},
        {9, 0, 0, 0, 1, 1, 0, t("ROOM", 19), 1},
        {9, 0, 0, 0, 1, 0, 0, t("ROOM", 17), 0},
        {6, 0, 0, 0, 0, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        view.city_mode = c.mode;
        view.item_id = int16_t(c.item);
        view.set_id = int16_t(c.set);
        view.moving_item = c.moving;
        view.room_selected = c.selected;
        view.corner_drag = int8_t(c.corner);
        view.room_moving = c.moving_room;
        int8_t rating = 0;
        EXPECT_EQ(hint(&rating), c.text) << "mode " << c.mode;
        EXPECT_EQ(rating, c.rating) << "mode " << c.mode;
        EXPECT_FALSE(c.text.empty() && c.mode != 2 && c.mode != 6) << "every instruction has a text";
    }
    EXPECT_FALSE(t("INSTRUCT", 1).empty());
    // Mode 1 shows its text only over a restaurant with the interior panel
    // open: without a restaurant nothing.
    view.city_mode = 1;
    interior_panel.show();
    EXPECT_EQ(hint(), "");
}

TEST_F(HintLineTest, ScreensHideTheBarUnlessTheInteriorPanelShows) {
    EXPECT_TRUE(view.can_show_hint());
    chef_panel.show();
    EXPECT_FALSE(view.can_show_hint());
    interior_panel.show();
    EXPECT_TRUE(view.can_show_hint());
}

TEST_F(HintLineTest, RefreshDropsTheStoreyMeshesAndNothingWithoutACity) {
    const int16_t floor_id = floor_array.create_floor(0, 1, 4, 4);
    Floor& floor = *floor_array.get(floor_id);
    Scene scene;
    scene.init();
    SceneSector* sector = scene.add_sector();
    floor.sector = sector;
    const auto give_mesh = [&] {
        auto* p = new Plane(1, 0);
        p->create(0, 0, 0, 1);
        sector->set_plane(p);
    };
    give_mesh();
    EXPECT_EQ(view.refresh_view_data(0x10 | 1), 0);
    EXPECT_NE(sector->get_plane(), nullptr) << "no city shown: nothing dropped";

    view.city_id = city_array.add_city(8, 8, 0);
    EXPECT_EQ(view.refresh_view_data(1), 0);
    EXPECT_EQ(sector->get_plane(), nullptr);
    floor.sector = nullptr;
    scene.deinit();
}

}  // namespace
