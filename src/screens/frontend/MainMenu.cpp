#include "screens/frontend/MainMenu.h"

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/CameraSetting.h"
#include "engine/view/View3D.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr uint8_t layer_pictures = 1, layer_lines = 2, layer_texts = 4;
constexpr int music_fade_out_title = 2;
constexpr int busy_cursor = 8;
constexpr int16_t label_right_margin = 6;
constexpr int16_t exit_label_height = 24;
constexpr int16_t bottom_bar_height = 32;

struct ButtonLayout {
    const char* up;
    const char* down;
};

struct ModeLayout {
    int16_t x;
    int16_t y[MainMenu::button_count];
    ButtonLayout images[MainMenu::button_count];
    int16_t peak;
    const char* frame;
    int16_t frame_y;
    const char* title;  // null: no title picture in this mode
    int16_t title_x, title_lift;
};

const ModeLayout layouts[3] = {
    {245,
     {314, 330, 354, 378, 394},
     {{"6newU", "6newO"},
      {"6sandU", "6sandO"},
      {"6loadU", "6loadO"},
      {"6creditU", "6creditO"},
      {"6exitU", "6exitO"}},
     70,
     "6top",
     274,
     nullptr,
     0,
     0},
    {294,
     {390, 414, 438, 470, 494},
     {{"8newU", "8newU"},
      {"8sandU", "8sandU"},
      {"8loadU", "8loadU"},
      {"8creditU", "8creditU"},
      {"8exitU", "8exitU"}},
     100,
     "8top",
     342,
     "title86",
     152,
     60},
    {380,
     {503, 535, 575, 615, 647},
     {{"newU", "newU"}, {"sandU", "sandU"}, {"loadU", "loadU"}, {"creditU", "creditU"}, {"exitU", "exitU"}},
     130,
     "top",
     439,
     "title17",
     195,
     40},
};

const ModeLayout& layout() {
    const int mode = display_mode.screen_mode;
    return layouts[mode >= 0 && mode <= 2 ? mode : 0];
}

Color white() {
    return Color().set(255, 255, 255, 255);
}

// The labels' texts: New game, Sandbox, Load, Credits, Exit.
const char* label_text(int button) {
    switch (button) {
        case MainMenu::new_game_button:
            return txt_basic.basic_mainmenu_3();
        case MainMenu::sand_box_button:
            return txt_basic.basic_mainmenu_4();
        case MainMenu::load_button:
            return txt_basic.basic_mainmenu_5();
        case MainMenu::credits_button:
            return txt_basic.basic_mainmenu_6();
        default:
            return txt_basic.basic_mainmenu_7();
    }
}

// The order in which the buttons are offered the input and drawn.
constexpr int detect_order[] = {MainMenu::sand_box_button, MainMenu::credits_button, MainMenu::load_button,
                                MainMenu::new_game_button, MainMenu::exit_button};
constexpr int draw_order[] = {MainMenu::new_game_button, MainMenu::load_button, MainMenu::sand_box_button,
                              MainMenu::credits_button, MainMenu::exit_button};

}  // namespace

MainMenu::~MainMenu() {
    exiting = 1;
    close();
}

int MainMenu::init() {
    title_res = &main_title_res;
    menu_res = &main_menu_res;
    hide_time = 0;
    title_texture = menu_texture = nullptr;
    title_stage = 1;
    bounce_speed = 1;
    bounce_direction = bounce_rising;
    const ModeLayout& l = layout();
    for (int n = 0; n < button_count; ++n) {
        const ButtonLayout& b = l.images[n];
        buttons[n].create(l.x, l.y[n], menu_res, b.up, b.down, b.down, nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        label_colours[n] = white();
        label_fonts[n] = label_font;
    }
    title_peak = l.peak;
    prepare();
    show();
    return 1;
}

int MainMenu::deinit() {
    for (Button& b : buttons) b.deinit();
    release_textures();
    return 1;
}

void MainMenu::release_textures() {
    for (Texture** t : {&title_texture, &menu_texture}) {
        // At exit the cache frees what it still holds itself.
        if (*t && !exiting) texture_array.release_texture(*t);
        *t = nullptr;
    }
}

void MainMenu::prepare() {
    if (!title_texture) title_texture = texture_array.get_texture("MAINTITL", Texture::kind_2d);
    if (!menu_texture) menu_texture = texture_array.get_texture("MAINMENU", Texture::kind_2d);
    title_stage = 1;
    bounce_direction = bounce_rising;
    title_offset = 0;
}

void MainMenu::hide() {
    hide_time = sys.now;
    if (saved_view_detail) settings.draw_distance = saved_view_detail;
    Panel::hide();
}

void MainMenu::process() {
    mark();
    if (!is_visible()) {
        if (release_due(is_shown(), hide_time)) {
            release_textures();
            images_loaded = 0;
        }
        return;
    }
    // The place view (the intro's scene before the title) has the camera to itself.
    View3D* view = sys.view_mode == view_modes::city ? city_view.get_view() : nullptr;
    if (view) {
        CameraSetting s;
        view->get_camera(&s);
        s.target.x = title_x;
        s.target.y = title_y;
        s.heading -= float(sys.frame_ms) / 10000.0f;
        if (s.heading < -heading_limit) s.heading = heading_limit;
        s.pitch = title_pitch;
        view->set_camera(s);
    }
    step_title_animation();
    for (int n = 0; n < button_count; ++n) {
        const Button& b = buttons[n];
        const bool over = mouse.in_area(b.x1, b.y1, b.x2, b.y2) != 0;
        label_colours[n] = over ? Color().set(255, 204, 0, 255) : white();
        label_fonts[n] = over ? label_highlight_font : label_font;
    }
}

void MainMenu::step_title_animation() {
    if (title_stage < 1 || title_stage > last_stage) return;
    if (sys.game_time - last_step_time <= step_interval_ms) return;
    last_step_time = sys.game_time;
    bool advance = false;
    if (bounce_direction == bounce_rising) {
        title_offset += float(bounce_speed);
        bounce_speed += 5;
        if (!(float(title_peak) > title_offset)) {
            bounce_direction = bounce_falling;
            advance = true;
        }
    } else {
        title_offset -= float(bounce_speed);
        bounce_speed -= title_stage * 2 + 6;
        if (bounce_speed <= 0) {
            bounce_direction = bounce_rising;
            advance = true;
        }
    }
    if (advance) title_stage = title_stage < last_stage ? int16_t(title_stage + 1) : int16_t(0);
}

int MainMenu::on_detect(uint8_t flag) {
    if (game_option_menu.is_shown()) return 0;
    if (flag) return 0;
    for (int n : detect_order)
        if (buttons[n].detect(0, 0, -1, 0, 0, 0) > 0) {
            act(n);
            return 1;
        }
    return 0;
}

void MainMenu::act(int button) {
    switch (button) {
        case sand_box_button:
            sound_man.stop_all(1, 1);
            hide();
            mouse_cursor.set_shape(busy_cursor);
            sand_box_panel.show();
            break;
        case credits_button:
            mouse_cursor.set_shape(busy_cursor);
            sound_man.stop_all(1, 1);
            hide();
            credits_screen.show();
            break;
        case load_button:
            mouse_cursor.set_shape(busy_cursor);
            game_option_menu.select_tab(0);
            game_option_menu.show();
            break;
        case new_game_button:
            game.begin_busy();
            progress.start(5);
            hide();
            mouse_cursor.set_shape(busy_cursor);
            sound_man.play_music_event(music_fade_out_title);
            sound_man.stop_all(1, 1);
            start_campaign(0);
            progress.finish();
            game.end_busy();
            break;
        default:
            mouse_cursor.set_shape(busy_cursor);
            sound_man.play_music_event(music_fade_out_title);
            sound_man.stop_all(1, 1);
            hide();
            sys.quit = 1;
            progress.start(6);
            break;
    }
}

int MainMenu::on_draw(uint8_t layer) {
    if (layer & layer_lines) {
        const int16_t w = int16_t(display_mode.width), h = int16_t(display_mode.height);
        view_2d.draw_quad(0, int16_t(h - bottom_bar_height), int16_t(w - 1), int16_t(h - 1),
                          Color().set(0, 0, 0, 255), nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
    } else if (layer & layer_pictures) {
        draw_pictures();
    } else if (layer & layer_texts) {
        draw_texts();
    }
    for (int n : draw_order) {
        Button& b = buttons[n];
        if (title_stage != 0) {
            b.disable();
            continue;
        }
        b.enable();
        b.draw(layer);
    }
    return 1;
}

void MainMenu::draw_pictures() {
    const ModeLayout& l = layout();
    if (l.title)
        view_2d.draw_image(l.title_x, int16_t(int(title_offset) - l.title_lift), l.title, title_res, white());
    if (title_stage == 0) view_2d.draw_image(l.x, l.frame_y, l.frame, menu_res, white());
}

void MainMenu::draw_texts() {
    const int w = display_mode.width, h = display_mode.height;
    font_verdana.draw_text_centered(0, h - 42, w - 1, h, txt_basic.basic_mainmenu_1(), white());
    font_verdana.draw_text_centered(0, h - 16, w - 1, h, txt_basic.basic_mainmenu_10(), white());
    if (title_stage != 0) return;
    for (int n = 0; n < button_count; ++n) {
        const Button& b = buttons[n];
        Font* font = label_fonts[n] ? label_fonts[n] : &font_verdana;
        const int bottom = n == exit_button ? b.y1 + exit_label_height : b.y2;
        font->draw_text_centered(b.x1, b.y1, b.x2 - label_right_margin, bottom, label_text(n),
                                 label_colours[n]);
    }
}

void MainMenu::start_campaign(int16_t easier_goal_count) {
    mouse_cursor.select_shape(busy_cursor);
    game.deinit_ingame_data();
    game.init_ingame_data();
    game.ingame_data = 1;
    game.create_groups();
    game.scenario = 1;
    game.difficulty = easier_goal_count;
    game.setup_scenario();
    if (Group* player = group_array.get(1))
        player->set_cash(float(game_play_res.get_int("GROUP", "CASHRPG")));
    game.create_initial_visitors();
    game.create_initial_cars();
    game.post_new_game();
}
