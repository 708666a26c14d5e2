// The dialogue box on the recording device: the global 2D layer over 640 x
// 480, a "DLGSYS" image set whose pictures are known by their left texel
// column, the 8 x 12 test font, the input object fed with SDL events on the
// fake clock, and script hooks that name units and say which view is shown.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/WidgetFixture.h"
#include "script/DialogSystem.h"
#include "script/ScriptHooks.h"

namespace dialogtest {

using layertest::fake_now;

// Every picture 8 pixels wide at its own column of a 256 x 64 texture.
inline std::vector<writers::ImageRow> dialog_rows() {
    const char* names[] = {"topL",    "top1",    "top2",     "top3",    "topR",    "L",
                           "middle1", "R",       "botL",     "bot",     "botR",    "selecbar",
                           "light_r", "light_y", "dot1_up",  "dot2_up", "dot3_up", "dot1_hl",
                           "dot2_hl", "dot3_hl", "arrdn_up", "arrdn_hl"};
    std::vector<writers::ImageRow> rows;
    int column = 0;
    for (const char* n : names) {
        rows.push_back({n, "DLGSYS", column, 0, column + 7, 7, 0, 8, 8});
        column += 8;
    }
    return rows;
}

class BoxHooks : public ScriptHooks {
  public:
    void execute(ScriptFunctionCall&, uint8_t, void*) override {}
    bool is_done(ScriptFunctionCall&, void*) override { return true; }
    int32_t find_unit_kind(const char*) override { return 0; }
    int32_t find_item(const char*) override { return 0; }
    std::string get_unit_name(int32_t id) override { return id == 7 ? "Ann" : ""; }
    void close_city_view_interfaces(bool a, bool b, bool c) override {
        closed.push_back(int(a) * 100 + int(b) * 10 + int(c));
    }
    bool is_city_view() override { return city; }
    std::vector<int> closed;
    bool city = false;
};

class DialogBoxTest : public widgettest::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        game_set.deinit();
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"POPUPWIN", writers::make_image_table(widgettest::picture_rows)},
                                          {"DLGSYS", writers::make_image_table(dialog_rows())}}));
        game_set.init();
        dialog_system_res.load("DLGSYS");
        ASSERT_TRUE(dialog_system_res.is_loaded());
        dlgsys = make_texture("DLGSYS", 256, 64);
        set_script_hooks(&hooks);
        dialog_system.font = &font;
        dialog_system.init();
        view_2d.reset_quads();
    }
    void TearDown() override {
        dialog_system.deinit();
        dialog_system.font = nullptr;
        set_script_hooks(nullptr);
        dialog_system_res.free();
        WidgetTest::TearDown();
    }

    // One frame of the box: input, then the three passes.
    void box_frame(bool input = true) {
        view_2d.reset_quads();
        if (input) dialog_system.detect(false);
        for (int pass : {1, 2, 4}) dialog_system.draw(pass);
    }
    void draw_only() { box_frame(false); }

    // Quads of one picture (by its texel column) or of one text colour.
    std::vector<int> picture_quads(const char* name) {
        std::vector<int> found;
        const int column = column_of(name);
        for (int q = 0; q < quad_count(); ++q)
            if (quad_vertex(q, 0)->colour == white && picture_column(q) == column) found.push_back(q);
        return found;
    }
    int coloured_quads(uint32_t colour) {
        int n = 0;
        for (int q = 0; q < quad_count(); ++q) n += quad_vertex(q, 0)->colour == colour;
        return n;
    }
    static int column_of(const char* name) {
        int column = 0;
        for (const auto& r : dialog_rows()) {
            if (r.name == name) return column;
            column += 8;
        }
        return -1;
    }
    int quad_right(int q) { return int(std::floor(quad_vertex(q, 2)->x + 320)); }

    // Vertex colours as the layer stores them: alpha, red, green, blue from the top byte.
    static constexpr uint32_t white = 0xFFFFFFFF, cyan = 0xFF00FFFF, black = 0xFF000000, blue = 0xFF0000FF;

    BoxHooks hooks;
    Texture2D* dlgsys = nullptr;
};

}  // namespace dialogtest
