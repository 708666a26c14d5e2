// The title menu on the recording 2D layer: its bounce on the game clock,
// its pictures and labels by screen mode, its buttons' input, the turning
// title city and the textures it holds.
#include "screens/frontend/MainMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/GameInterface.h"
#include "platform/system/Clock.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "ui/WidgetFixture.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/FontWriters.h"
#include "writers/MainMenuImages.h"
#include "writers/TxrWriter.h"

namespace {

struct Quad {
    int x1, y1, x2, y2;
    const Texture* texture;
};

class MainMenuTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"MAINTITL", writers::make_image_table(writers::main_title_rows())},
                                    {"MAINMENU", writers::make_image_table(writers::main_menu_rows())}}));
        dir.write("INT6X4/TESTFONT.dds", writers::make_font_dds(widgettest::mono_font_texels()));
        const TxrLine texts[] = {{1, "MAINMENU", 1, "ZELMORA"}, {2, "MAINMENU", 3, "NEW"},
                                 {3, "MAINMENU", 4, "SANDBOX"}, {4, "MAINMENU", 5, "LOAD"},
                                 {5, "MAINMENU", 6, "CREDITS"}, {6, "MAINMENU", 7, "EXIT"},
                                 {7, "MAINMENU", 10, "V1"}};
        dir.write_text("RESOURCE/T_BASIC.TXR", make_txr_text("texts", texts, std::size(texts)));
        txt_basic.load_basic();
        game_set.init();
        main_title_res.load("MAINTITL");
        main_menu_res.load("MAINMENU");
        ASSERT_TRUE(main_title_res.is_loaded() && main_menu_res.is_loaded());
        sys.game_time = 0;
        sys.now = 1000;
        sys.frame_ms = 20;
        screen_reset_input();
    }
    void TearDown() override {
        menu.close();
        game_option_menu.Panel::hide();
        font_verdana.deinit();
        view_2d.deinit();
        for (Texture2D* t : textures) t->release();
        textures.clear();
        texture_array.deinit();
        vga.deinit();
        main_title_res.free();
        main_menu_res.free();
        txt_basic.deinit();
        game_set.deinit();
        set_display_mode(0);
        ManagerTest::TearDown();
    }
    static void screen_reset_input() {
        mouse.x = mouse.y = 0;
        mouse.event_type = int32_t(InputEventType::KeyRelease);
        mouse.is_mouse_event = 0;
        mouse.tracks[0] = mouse.tracks[1] = {};
        mouse.key_code = mouse.key_char = 0;
        mouse.held[0] = mouse.held[1] = 0;
    }
    // The device, the layer of the mode's size, the two sheets in the cache,
    // the label font, and the menu opened as the loader opens it.
    void open_in_mode(int mode) {
        start();
        set_display_mode(mode);
        const int w = display_mode.width, h = display_mode.height;
        settings.screen_width = w;
        settings.screen_height = h;
        vga.init(device_manager.get_device());
        target_buf.create(w, h, 0, 7);
        depth_buf.create(w, h, 0, 7);
        texture_array.init();
        ASSERT_EQ(view_2d.init(), 1);
        target_buf.release();
        depth_buf.release();
        title_sheet = make("MAINTITL", writers::main_title_sheet_width, writers::main_title_sheet_height);
        menu_sheet = make("MAINMENU", writers::main_menu_sheet_width, writers::main_menu_sheet_height);
        ASSERT_EQ(font_verdana.init("TESTFONT", widgettest::glyph_w, widgettest::glyph_h,
                                    widgettest::glyphs_per_row, 33, 255, 1, 0, 0),
                  1);
        ASSERT_EQ(menu.open(0, 0, 800, 600, 1, 1, 1), 1);
    }
    Texture2D* make(const char* name, int w, int h) {
        Texture2D* t = texture_array.new_texture_2d();
        t->create(w, h, 1, 7);
        t->set_name(name);
        textures.push_back(t);
        return t;
    }
    // One step of the game clock past the bounce's interval.
    void step(uint32_t ms = 61) {
        sys.game_time += ms;
        menu.step_title_animation();
    }
    void finish_bounce() {
        for (int n = 0; n < 100 && menu.get_title_stage() != 0; ++n) step();
        ASSERT_EQ(menu.get_title_stage(), 0);
    }
    // The quads in screen pixels (inclusive corners), drawn since the last call.
    std::vector<Quad> quads() {
        Plane& m = *view_2d.get_mesh();
        const auto* v = static_cast<const Vertex2D*>(m.get_vertices());
        const float hw = float(display_mode.width) / 2, hh = float(display_mode.height) / 2;
        std::vector<Quad> out;
        for (int q = 0; q * 4 < m.get_vertex_count(); ++q) {
            const Vertex2D* c = v + q * 4;
            const Material* mat = m.get_material(m.get_primitive_materials()[q * 2]);
            out.push_back({int(std::lround(c[0].x + hw + 0.5f)), int(std::lround(c[0].y + hh + 0.5f)),
                           int(std::lround(c[2].x + hw - 0.5f)), int(std::lround(c[2].y + hh - 0.5f)),
                           mat->textures[0]});
        }
        view_2d.reset_quads();
        return out;
    }
    std::vector<Quad> drawn(uint8_t layer) {
        view_2d.reset_quads();
        menu.draw(layer);
        return quads();
    }
    std::vector<Quad> of_texture(const std::vector<Quad>& all, const Texture* t) {
        std::vector<Quad> out;
        for (const Quad& q : all)
            if (q.texture == t) out.push_back(q);
        return out;
    }
    // A left press and, as the next frame's event, its release, each offered
    // as the view offers it.
    void click(int x, int y) {
        mouse.x = x;
        mouse.y = y;
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(InputEventType::LeftPress);
        mouse.tracks[0] = {x, y, 0, 0, 1, 4990, 0};
        mouse.held[0] = 1;
        menu.detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        menu.detect(0);
        screen_reset_input();
    }
    void click_button(int n) {
        const Button& b = menu.get_button(n);
        click((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    std::vector<Texture2D*> textures;
    Texture2D* title_sheet = nullptr;
    Texture2D* menu_sheet = nullptr;
    MainMenu menu{"menu"};
};

// From the speed 1 of init, a step each time the game clock has moved more
// than 60 ms; the peak is the mode's.
TEST_F(MainMenuTest, TheBounceOfEachMode) {
    const std::vector<float> peak_70 = {1,  7,  18, 34, 55, 81, 50, 29, 18, 17, 8,  4,  5,
                                        11, 22, 38, 59, 85, 54, 37, 34, 23, 17, 16, 20, 29,
                                        43, 62, 86, 57, 46, 39, 37, 40, 48, 61, 79};
    struct Case {
        int mode, peak;
        size_t steps;
        float last;
    };
    for (const Case& c : {Case{0, 70, 37, 79}, Case{1, 100, 38, 122}, Case{2, 130, 40, 132}}) {
        SCOPED_TRACE(c.mode);
        open_in_mode(c.mode);
        EXPECT_EQ(menu.get_title_peak(), c.peak);
        EXPECT_EQ(menu.get_title_stage(), 1) << "opened visible, bouncing";
        std::vector<float> offsets;
        while (menu.get_title_stage() != 0 && offsets.size() < 100) {
            step();
            offsets.push_back(menu.get_title_offset());
        }
        EXPECT_EQ(offsets.size(), c.steps);
        EXPECT_EQ(offsets.back(), c.last);
        if (c.mode == 0) {
            EXPECT_EQ(offsets, peak_70);
            EXPECT_EQ(MainMenu::get_bounce_speed(), 23);
        }
        step();
        EXPECT_EQ(menu.get_title_offset(), c.last) << "the title stays where the bounce ended";
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuTest, ASecondBounceKeepsTheSpeedAndStepsOnlyAfter60Ms) {
    open_in_mode(0);
    finish_bounce();
    menu.prepare();
    EXPECT_EQ(menu.get_title_stage(), 1);
    EXPECT_EQ(menu.get_title_offset(), 0);
    step(60);
    EXPECT_EQ(menu.get_title_offset(), 0) << "60 ms are not enough";
    step(1);
    EXPECT_EQ(menu.get_title_offset(), 23) << "the speed the first bounce ended with";
}

TEST_F(MainMenuTest, PicturesByMode) {
    struct Case {
        int mode;
        bool title;
        int title_x, lift, frame_x, frame_y;
    };
    for (const Case& c : {Case{0, false, 0, 0, 245, 274}, Case{1, true, 152, 60, 294, 342},
                          Case{2, true, 195, 40, 380, 439}}) {
        SCOPED_TRACE(c.mode);
        open_in_mode(c.mode);
        for (int n = 0; n < 5; ++n) step();
        std::vector<Quad> q = drawn(1);
        std::vector<Quad> titles = of_texture(q, title_sheet);
        ASSERT_EQ(titles.size(), c.title ? 1u : 0u) << "no title picture at 640 x 480";
        if (c.title) {
            EXPECT_EQ(titles[0].x1, c.title_x);
            EXPECT_EQ(titles[0].y1, int(menu.get_title_offset()) - c.lift);
        }
        EXPECT_TRUE(of_texture(q, menu_sheet).empty()) << "no frame and no button during the bounce";
        for (int b = 0; b < MainMenu::button_count; ++b) EXPECT_FALSE(menu.get_button(b).enabled);

        finish_bounce();
        q = of_texture(drawn(1), menu_sheet);
        ASSERT_EQ(q.size(), 6u) << "the frame, then the five buttons";
        EXPECT_EQ(q[0].x1, c.frame_x);
        EXPECT_EQ(q[0].y1, c.frame_y);
        // Drawn in the order New game, Load, Sandbox, Credits, Exit.
        const int order[] = {MainMenu::new_game_button, MainMenu::load_button, MainMenu::sand_box_button,
                             MainMenu::credits_button, MainMenu::exit_button};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(q[size_t(i) + 1].y1, menu.get_button(order[i]).y1);
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuTest, TheBottomBarAndTexts) {
    open_in_mode(1);
    std::vector<Quad> q = drawn(2);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].texture, nullptr);
    EXPECT_EQ(q[0].x1, 0);
    EXPECT_EQ(q[0].y1, 600 - 32);
    EXPECT_EQ(q[0].x2, 799);
    EXPECT_EQ(q[0].y2, 599);
    const size_t bottom_lines = drawn(4).size();
    EXPECT_GT(bottom_lines, 0u) << "the two bottom lines during the bounce";
    finish_bounce();
    EXPECT_GT(drawn(4).size(), bottom_lines) << "and the labels after it";
}

// The labels are centred in the button less 6 pixels on the right; Exit's
// box is 24 pixels high whatever its picture's height (32 at 1024 x 768).
TEST_F(MainMenuTest, TheExitLabelBox) {
    open_in_mode(2);
    finish_bounce();
    const std::vector<Quad> q = drawn(4);
    auto glyphs_within = [&](const Button& b) {
        std::vector<Quad> out;
        for (const Quad& g : q)
            if (g.y1 >= b.y1 && g.y1 <= b.y2 && g.x1 >= b.x1 && g.x2 <= b.x2) out.push_back(g);
        return out;
    };
    const Button& exit = menu.get_button(MainMenu::exit_button);
    const Button& credits = menu.get_button(MainMenu::credits_button);
    ASSERT_EQ(exit.y2 - exit.y1 + 1, 32);
    const std::vector<Quad> e = glyphs_within(exit), c = glyphs_within(credits);
    ASSERT_FALSE(e.empty());
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0].y1 - credits.y1, (32 - widgettest::glyph_h) / 2) << "centred in the button's 32 rows";
    EXPECT_EQ(e[0].y1 - exit.y1, (25 - widgettest::glyph_h) / 2) << "Exit's in y1 to y1 + 24";
    const int text_width = int(e.size()) * widgettest::glyph_w;
    EXPECT_EQ(e[0].x1, exit.x1 + (exit.x2 - 6 - exit.x1 + 1 - text_width) / 2);
}

TEST_F(MainMenuTest, ClicksDoNothingDuringTheBounceOrUnderTheOptions) {
    open_in_mode(1);
    drawn(1);
    click_button(MainMenu::load_button);
    EXPECT_FALSE(game_option_menu.is_shown()) << "disabled during the bounce";

    finish_bounce();
    drawn(1);
    game_option_menu.select_tab(GameOpti::tab_options);
    click_button(MainMenu::load_button);
    EXPECT_TRUE(game_option_menu.is_shown()) << "the load tab";
    EXPECT_EQ(game_option_menu.get_tab(), GameOpti::tab_load);
    EXPECT_TRUE(menu.is_shown()) << "the title stays under it";

    drawn(1);
    click_button(MainMenu::exit_button);
    EXPECT_EQ(sys.quit, 0) << "no title button answers while the options are open";
    EXPECT_TRUE(menu.is_shown());
}

TEST_F(MainMenuTest, TheHoveredLabelIsYellowInTheHighlightFont) {
    open_in_mode(1);
    const Button& b = menu.get_button(MainMenu::credits_button);
    mouse.x = b.x1;
    mouse.y = b.y2;
    menu.process();
    for (int n = 0; n < MainMenu::button_count; ++n) {
        const Color c = menu.get_label_colour(n);
        const bool over = n == MainMenu::credits_button;
        EXPECT_EQ(c.green, over ? 204 : 255) << n;
        EXPECT_EQ(c.blue, over ? 0 : 255) << n;
        EXPECT_EQ(menu.get_label_font(n), over ? label_highlight_font : label_font) << n;
    }
}

// 0.1 radian a second, from x 3600 and y 4000 at the second angle 0.78; the
// heading wraps below -3.14259 to +3.14259.
TEST_F(MainMenuTest, TheTitleCityTurns) {
    open_in_mode(1);
    sys.view_mode = view_modes::city;
    struct Case {
        float heading;
        uint32_t frame_ms;
        float after;
    };
    for (const Case& c : {Case{0.0f, 20, -0.002f}, Case{-3.1425f, 20, 3.14259f},
                          // Past -pi, not yet past -3.14259.
                          Case{-3.1414f, 10, -3.1424f}}) {
        CameraSetting s;
        city_view.get_view()->get_camera(&s);
        s.heading = c.heading;
        city_view.get_view()->set_camera(s);
        sys.frame_ms = c.frame_ms;
        menu.process();
        city_view.get_view()->get_camera(&s);
        EXPECT_FLOAT_EQ(s.heading, c.after) << c.heading;
        EXPECT_EQ(s.target.x, 3600.0f);
        EXPECT_EQ(s.target.y, 4000.0f);
        EXPECT_FLOAT_EQ(s.pitch, 0.78f);
    }
    // The intro's place comes before the title city; its camera is its own.
    sys.view_mode = view_modes::place;
    CameraSetting before;
    city_view.get_view()->get_camera(&before);
    menu.process();
    CameraSetting after;
    city_view.get_view()->get_camera(&after);
    EXPECT_EQ(after.heading, before.heading);
    sys.view_mode = view_modes::none;
}

TEST_F(MainMenuTest, TexturesGoTenSecondsAfterAHideAndComeBackWithPrepare) {
    open_in_mode(1);
    EXPECT_EQ(title_sheet->ref_count, 2) << "the cache's and the menu's";
    settings.draw_distance = 1000;
    menu.saved_view_detail = 480;
    menu.hide();
    EXPECT_EQ(settings.draw_distance, 480) << "the player's view detail is back";
    sys.now += 10000;
    menu.process();
    EXPECT_TRUE(menu.holds_textures()) << "10000 ms are not more than 10000";
    sys.now += 1;
    menu.process();
    EXPECT_FALSE(menu.holds_textures());
    EXPECT_EQ(title_sheet->ref_count, 1);
    menu.prepare();
    menu.show();
    EXPECT_TRUE(menu.holds_textures());
    EXPECT_EQ(menu_sheet->ref_count, 2);
}

TEST_F(MainMenuTest, ClosingTwiceFreesNothingTwice) {
    open_in_mode(1);
    ASSERT_EQ(menu.close(), 1);
    EXPECT_EQ(title_sheet->ref_count, 1);
    EXPECT_FALSE(menu.get_button(0).is_created());
    ASSERT_EQ(menu.close(), 1);
    EXPECT_EQ(title_sheet->ref_count, 1);
    EXPECT_FALSE(menu.is_active());
}

}  // namespace
