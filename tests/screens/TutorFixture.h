// The tutorial window at 800 x 600 on the recording 2D layer, over a small
// world of restaurants and menus: the kit's "TUTORIN" pictures on a cached
// texture, a font of 8-pixel glyphs, the window's four labels, lesson files
// written for each test, the input object fed with SDL events one per frame
// on a fake clock, and a listener in place of the voice stream.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "firm/MenuWorld.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "platform/gfx/GlDevice.h"
#include "platform/gfx/RecordingDevice.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "ui/WidgetFixture.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/FontWriters.h"
#include "writers/TutorImages.h"
#include "writers/TxrWriter.h"

namespace tutor_test {

inline uint32_t fake_now = 0;
inline uint32_t fake_clock() {
    return fake_now;
}

struct Voice {
    std::string archive, entry;
};
inline std::vector<Voice> voices;
inline void record_voice(const char* archive, const char* entry) {
    voices.push_back({archive, entry});
}

// A drawn quad in screen pixels (inclusive corners).
struct Quad {
    int x1, y1, x2, y2;
    const Texture* texture;
};

class TutorTest : public firm_test::MenuWorld {
  public:
    void SetUp() override {
        MenuWorld::SetUp();
        device_manager.deinit();
        device_manager.set_direct3d_factory(take_recording);
        device_manager.set_mode_dialog(nullptr);
        device_manager.set_display_mode_setter(nullptr);
        recording = new gfx::RecordingDirect3D();
        ASSERT_EQ(device_manager.init(), 1);
        set_display_mode(1);
        settings.screen_width = 800;
        settings.screen_height = 600;
        vga.init(device_manager.get_device());
        target_buf.create(800, 600, 0, 7);
        depth_buf.create(800, 600, 0, 7);
        texture_array.init();
        ASSERT_EQ(view_2d.init(), 1);
        target_buf.release();
        depth_buf.release();
        fake_now = 100000;
        plat::set_clock_source(fake_clock);

        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"TUTORIN", writers::make_image_table(writers::tutor_rows())}}));
        dir.write("INT6X4/TESTFONT.dds", writers::make_font_dds(widgettest::mono_font_texels()));
        const TxrLine texts[] = {{1, "TUTOR", 1, "Tutorial"},
                                 {2, "TUTOR", 2, "Minimise"},
                                 {3, "TUTOR", 3, "Next"},
                                 {4, "TUTOR", 4, "Complete"}};
        dir.write_text("RESOURCE/T_BASIC.TXR", make_txr_text("texts", texts, std::size(texts)));
        txt_basic.load_basic();
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        tutorial_panel_res.load("TUTORIN");
        ASSERT_TRUE(tutorial_panel_res.is_loaded());
        sheet = texture_array.new_texture_2d();
        sheet->create(writers::tutor_sheet_width, writers::tutor_sheet_height, 1, 7);
        sheet->set_name("TUTORIN");
        ASSERT_EQ(font_verdana.init("TESTFONT", widgettest::glyph_w, widgettest::glyph_h,
                                    widgettest::glyphs_per_row, 33, 255, 1, 0, 0),
                  1);

        mouse.init();
        mouse.set_position(0, 0, 50);
        mouse.flush();
        mouse.held[0] = mouse.held[1] = 0;
        mouse.held_key_code = mouse.held_key_char = 0;
        voices.clear();
        TutorIn::set_voice_player(record_voice);
        sys.now = 1000000;
        sys.running = 1;
        sys.view_mode = view_modes::city;
        city_view.city_mode = 0;
        tutorial.clear();
        ASSERT_EQ(tutorial_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        ASSERT_EQ(option_menu.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        tutorial_panel.hide();
        tutorial.stop();
        tutorial.clear();
        tutorial_panel.close();
        option_menu.Panel::hide();
        option_menu.close();
        for (Screen* s :
             std::initializer_list<Screen*>{&interior_panel, &food_menu_interface, &recipe_menu_interface,
                                            &beverage_panel, &adventure_panel, &game_option_menu})
            s->Panel::hide();
        for (int n = 0; n < BotBar::button_count; ++n) bot_menu_bar.button(n).deinit();
        for (Button* b : {&top_menu_bar.previous_restaurant_button, &top_menu_bar.next_restaurant_button,
                          &top_menu_bar.leave_button})
            b->deinit();
        interior_panel.category_buttons.clear();
        interior_panel.group_buttons.clear();
        interior_panel.item_buttons.clear();
        interior_panel.selected_category = interior_panel.selected_group = interior_panel.first_item = 0;
        city_view.city_mode = 0;
        city_view.occupier_id = 0;
        city_view.firm_under_selection = nullptr;
        TutorIn::set_voice_player(nullptr);
        mouse.deinit();
        font_verdana.deinit();
        sheet->release();
        tutorial_panel_res.free();
        txt_basic.deinit();
        plat::set_clock_source(nullptr);
        view_2d.deinit();
        texture_array.deinit();
        vga.deinit();
        set_display_mode(0);
        device_manager.deinit();
        device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
        sys.now = 0;
        MenuWorld::TearDown();
    }

    // A lesson of `count` steps "STEP 0", "STEP 1" ... at (100, 100), 200
    // wide, started and shown as "run_tutorial" does, and drawn once.
    void start_lesson(int lesson, int count, int x = 100, int y = 100) {
        std::string text;
        for (int n = 0; n < count; ++n)
            text += "[MESSAGE]STEP " + std::to_string(n) + "\r\n[DIMENSION]200,100\r\n[POSITION]" +
                    std::to_string(x) + "," + std::to_string(y) + "\r\n";
        char name[32];
        std::snprintf(name, sizeof name, "TUTORIAL/tut%02d.res", lesson);
        dir.write_text(name, text);
        tutorial.start(lesson);
        tutorial_panel.show();
        draw();
    }
    // Moves the lesson on to a step as its Next button would.
    static void go_to_step(int step) {
        while (tutorial.get_step_no() < step) tutorial.next_step();
    }
    // The world's food tables again, with one recipe more and these course
    // types, and the recipe given to the company; its recipe number.
    int16_t reopen_food_tables(writers::RecipeRow extra,
                               const std::vector<std::pair<std::string, std::string>>& course_types) {
        std::vector<writers::RecipeRow> recipes = firm_test::menu_recipes();
        recipes.push_back(std::move(extra));
        std::map<std::string, writers::Bytes> tables;
        tables["INGRUNIT"] = firm_test::units();
        tables["INGRED"] = firm_test::ingredients();
        tables["RECIPTYP"] = writers::code_name_table(course_types).bytes();
        tables["RECIPCLS"] = writers::code_name_table({{"AM", "American"}}).bytes();
        tables["RECIPE"] = writers::recipe_table(recipes).bytes();
        tables["RECIPING"] = writers::recipe_ingredient_table().row({"SOUP", "TOMATO", "2", "F"}).bytes();
        tables["SETREQIR"] = writers::set_quota_table({1, 2}).bytes();
        tables["BEVERAGE"] = firm_test::beverages();
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        recipe_res.deinit();
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        recipe_res.init();
        const int record = recipe_res.find_recipe(recipes.back().code.c_str());
        return record > 0 ? recipe_array.add_recipe(record, 1, 0) : 0;
    }

    // ---- One frame: the current event offered, the step, the draw ----
    static void draw() {
        for (uint8_t layer : {1, 2, 4}) tutorial_panel.draw(layer);
    }
    // The event the window's input step returned for.
    int frame() {
        mouse.poll();
        mouse.next_event();
        const int taken = tutorial_panel.detect(0);
        tutorial_panel.process();
        draw();
        fake_now += 20;
        sys.now += 20;
        return taken;
    }
    static void feed(const SDL_Event& e) { plat::handle_input_event(e); }
    static void move_mouse(int x, int y) { mouse.set_position(x, y, mouse.z); }
    int left_at(int x, int y, bool down) {
        move_mouse(x, y);
        feed(sdl_events::button(SDL_BUTTON_LEFT, down));
        return frame();
    }
    // A press and its release at a point, each in a frame of its own.
    int click_at(int x, int y) {
        const int pressed = left_at(x, y, true);
        return left_at(x, y, false) | pressed;
    }
    void click(const Button& b) { click_at((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2); }
    void key(SDL_Scancode code) {
        feed(sdl_events::key(code, true));
        frame();
        feed(sdl_events::key(code, false));
        frame();
    }

    // The quads drawn since the last call.
    static std::vector<Quad> quads() {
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
    // Whether a 24 x 24 picture of the sheet was drawn with its corner there.
    bool arrow_drawn_at(const std::vector<Quad>& all, int x, int y) const {
        for (const Quad& q : all)
            if (q.texture == sheet && q.x1 == x && q.y1 == y && q.x2 == x + 23 && q.y2 == y + 23) return true;
        return false;
    }
    int arrows_drawn(const std::vector<Quad>& all) const {
        int n = 0;
        for (const Quad& q : all)
            if (q.texture == sheet && q.x2 - q.x1 == 23 && q.y2 - q.y1 == 23) ++n;
        return n;
    }

    // A button of a bar made at a rectangle, shown.
    static void make_button(Button& b, int x1, int y1, int x2, int y2, int32_t value = 0) {
        b.create_rect(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), nullptr, 1, 0, 0, 1, 1);
        b.set_user_value(value);
    }

    Texture2D* sheet = nullptr;

  private:
    static gfx::Direct3D* take_recording() {
        gfx::Direct3D* d = recording;
        recording = nullptr;
        return d;
    }
    static inline gfx::RecordingDirect3D* recording = nullptr;
};

}  // namespace tutor_test
