// The small game world of the side panels' tests (the restaurant panel,
// the mini map and the message panel) with the kit's picture tables of the
// three panels, without their textures: the buttons take their sizes from
// them. Clicks go through the panels' own detect after a draw.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/data/GameSet.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/SidePanelImages.h"

namespace side_panels {

class SidePanelWorld : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"RESTPANE", writers::make_image_table(writers::rest_pane_rows())},
                                          {"MINIMAP", writers::make_image_table(writers::mini_map_rows())},
                                          {"MESSAGIN", writers::make_image_table(writers::message_rows())}}));
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        restaurant_panel_res.load("RESTPANE");
        mini_map_res.load("MINIMAP");
        message_panel_res.load("MESSAGIN");
        ASSERT_TRUE(restaurant_panel_res.is_loaded() && mini_map_res.is_loaded() &&
                    message_panel_res.is_loaded());
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 1000000;
        tutorial.lesson = 0;
        reset_view();
    }
    void TearDown() override {
        for (Screen* s : std::initializer_list<Screen*>{&restaurant_panel, &mini_map, &message_panel})
            if (s->is_active()) s->close();
        reset_view();
        screen_input::reset_input();
        sys.now = 0;
        restaurant_panel_res.free();
        mini_map_res.free();
        message_panel_res.free();
        game_set.deinit();
        set_display_mode(0);
        GameWorld::TearDown();
    }
    static void reset_view() {
        city_view.city_mode = 0;
        city_view.occupier_id = 0;
        city_view.floor_id = 0;
        city_view.city_id = 0;
        city_view.firm_under_selection = nullptr;
    }

    // Every layer of the panel, as a frame draws it.
    static void draw(Panel& p) {
        for (uint8_t layer : {1, 2, 4}) p.draw(layer);
    }
    // A press and a release at (x, y), each after a draw; the release's answer.
    static int click(Panel& p, int x, int y) {
        draw(p);
        screen_input::left_press(int16_t(x), int16_t(y));
        p.detect(0);
        draw(p);
        mouse.x = x;
        mouse.y = y;
        mouse.left_held = 0;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, 4990, 5000};
        const int taken = p.detect(0);
        screen_input::reset_input();
        return taken;
    }
    // A left press alone, after a draw; the panel's answer.
    static int press(Panel& p, int x, int y) {
        draw(p);
        screen_input::left_press(int16_t(x), int16_t(y));
        const int taken = p.detect(0);
        screen_input::reset_input();
        return taken;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace side_panels
