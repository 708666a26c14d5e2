// A report page over the building fixture: the INTERFAC set written with
// the report frame's sheet and the page's, opened and both loaded; the
// screen 800 by 600, the input reset, the clock at 100000 and no scenario;
// the frame and the page opened. `close_page` undoes it, and the page's
// tests call it before the building fixture's TearDown.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/report/Report.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "writers/DataWriters.h"
#include "writers/ReportImages.h"

namespace report_page {

class ReportPageTest : public building_test::BuildingFixture {
  protected:
    // The page's sheet as `table` of `rows`, loaded into `res`, and the
    // page's panel.
    void open_page(const char* table, const std::vector<writers::ImageRow>& rows, ImageSet& res,
                   Screen& panel) {
        page_res = &res;
        page = &panel;
        folder->write("RESOURCE/INTERFAC.SET",
                      writers::make_data_set("INTERFAC", "Interface",
                                             {{"REPORT", writers::make_image_table(writers::report_rows())},
                                              {table, writers::make_image_table(rows)}}));
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        report_panel_res.load("REPORT");
        res.load(table);
        ASSERT_TRUE(report_panel_res.is_loaded() && res.is_loaded());
        settings.screen_width = 800;
        settings.screen_height = 600;
        screen_input::reset_input();
        sys.now = 100000;
        game.scenario = 0;
        ASSERT_EQ(report_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void close_page() {
        report_panel.hide();
        if (page) page->close();
        report_panel.close();
        report_panel_res.free();
        if (page_res) page_res->free();
        game_set.deinit();
        game.scenario = 0;
        screen_input::reset_input();
        sys.now = 0;
    }

    static int x0() { return Report::origin_x(); }
    static int y0() { return Report::origin_y(); }
    // A left press in frame coordinates; `clicks` 2 for a double click.
    static void press(int x, int y, int clicks = 1) {
        screen_input::left_press(int16_t(x0() + x), int16_t(y0() + y));
        mouse.tracks[0].click_count = clicks;
    }
    // A press and a release there, each offered to `screen` (press-and-
    // release buttons act on the release).
    static int click(Screen& screen, int x, int y) {
        press(x, y);
        int taken = screen.on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = mouse.tracks[0].press_x;
        mouse.tracks[0].release_y = mouse.tracks[0].press_y;
        mouse.tracks[0].release_time = 5000;
        taken |= screen.on_detect(0);
        screen_input::reset_input();
        return taken;
    }

  private:
    ImageSet* page_res = nullptr;
    Screen* page = nullptr;
};

}  // namespace report_page
