// The title menu: the full-screen panel every game begins on and returns to.
// The title city turns behind a bouncing title picture; once the bounce has
// ended, five buttons open the sandbox set-up, the credits, the load tab of
// the game options, start the campaign or quit.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class Font;
class ImageSet;
class Texture;

class MainMenu : public Screen {
  public:
    enum ButtonIndex : int {
        new_game_button = 0,
        sand_box_button = 1,
        load_button = 2,
        credits_button = 3,
        exit_button = 4,
        button_count = 5
    };
    // The bounce runs stages 1 to 7 (half-bounces); 0 once it has ended.
    static constexpr int16_t last_stage = 7;
    // The game clock must pass this many milliseconds between two steps.
    static constexpr uint32_t step_interval_ms = 60;
    // The heading wraps below its negative and comes back at it.
    static constexpr float heading_limit = 3.14259f;
    static constexpr float title_pitch = 0.78f;
    static constexpr float title_x = 3600.0f, title_y = 4000.0f;
    static constexpr int bounce_rising = 1, bounce_falling = 2;

    using Screen::Screen;
    ~MainMenu() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void process() override;
    void hide() override;

    // Gets the two textures and restarts the bounce; every return to the
    // title calls it before `show`.
    void prepare();
    void step_title_animation();
    // Starts the campaign's first scenario with the given easier-goal count.
    // The caller shows the loading screen and leaves the view first.
    void start_campaign(int16_t easier_goal_count);

    int16_t get_title_stage() const { return title_stage; }
    float get_title_offset() const { return title_offset; }
    int16_t get_title_peak() const { return title_peak; }
    static int get_bounce_speed() { return bounce_speed; }
    bool holds_textures() const { return title_texture || menu_texture; }
    const Button& get_button(int n) const { return buttons[n]; }
    Color get_label_colour(int n) const { return label_colours[n]; }
    const Font* get_label_font(int n) const { return label_fonts[n]; }

    // The player's view detail while the title city shows at full detail;
    // `hide` puts it back (0 none).
    int16_t saved_view_detail = 0;

  private:
    void release_textures();
    void act(int button);
    void draw_pictures();
    void draw_texts();

    const ImageSet* title_res = nullptr;
    const ImageSet* menu_res = nullptr;
    Texture* title_texture = nullptr;
    Texture* menu_texture = nullptr;
    Button buttons[button_count];
    PopUpWin popup_window;
    Color label_colours[button_count] = {};
    Font* label_fonts[button_count] = {};
    int16_t title_peak = 0;
    float title_offset = 0;
    int16_t title_stage = 0;
    uint32_t last_step_time = 0;
    // Set by the destructor: at exit the texture cache may be gone already.
    uint8_t exiting = 0;

    // One title menu: the bounce's speed carries from one bounce to the next.
    static inline int bounce_speed = 0;
    static inline int bounce_direction = 0;
};

extern MainMenu main_menu;
