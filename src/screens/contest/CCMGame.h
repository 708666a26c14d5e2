// The contest mini-games: five small framed windows over the contest hall,
// each with a countdown bar, a help page whose check box stops it opening
// by itself (saved in CONFIG.DAT), an exit button and a result box. A win
// adds its points to the cooks screen's `minigame_points`. Game 1 is a
// point on a turning figure-eight, game 2 a marker sliding on a rail, games
// 3 and 4 six tiles clicked in order; game 5 has the frame only. Time is the
// wall clock (`Misc::get_time`): a game runs on while the game is paused.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "screens/Screen.h"
#include "ui/Button.h"

class CookCont;
class CookContDef;
class ImageSet;
class Texture;

// The frame the five games share.
class CCMGameFrame : public Screen {
  public:
    // What tells one game's frame from another's.
    struct Look {
        int16_t height;                      // of the panel
        int16_t button_row;                  // help and exit, below the panel's top
        const ImageSet* set;                 // the game's pictures
        const char* texture;                 // held by the frame
        const char* box_texture;             // taken by the result box when none is held
        const char* category;                // of the game's parameters
        int8_t help_bit;                     // of the configuration's byte 28; -1: byte 29
        int16_t bar_row;                     // below the panel's top
        int16_t result_height, help_height;  // of the result box
    };
    enum State : int8_t { playing = 0, won = 1, lost = -1, timed_out = -2, help_page = 2 };
    static constexpr int16_t panel_width = 288, box_width = 300, bar_full = 173;

    CCMGameFrame(const char* screen_name, const Look& game_look) : Screen(screen_name), look(game_look) {}
    ~CCMGameFrame() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    void draw_timer_bar(uint8_t layer);
    // The result or help box, drawn over the pop-ups.
    void draw_result_box(uint8_t layer);
    int draw_checkbox(Button& button, uint8_t layer);
    // The contest of the place the place view shows, and its definition.
    CookCont* get_contest() const;
    const CookContDef* get_contest_def() const;

    // The panel origin and the result box's, from the screen size.
    int16_t panel_x() const;
    int16_t panel_y() const;
    int16_t box_x() const;
    int16_t box_y() const;
    // The level's key suffix: the play count as a digit, 9 from the 10th play.
    std::string level_suffix() const;
    bool help_flag() const;

    int8_t get_state() const { return state; }
    int16_t get_score() const { return score; }
    int16_t get_bar_length() const { return bar_length; }
    uint32_t get_time_limit() const { return time_limit; }
    uint32_t get_start_time() const { return start_time; }
    uint32_t get_elapsed() const { return elapsed; }
    uint32_t get_paused_time() const { return paused_time; }
    // The seconds digit the bar shows now.
    int get_digit() const;
    bool holds_texture() const { return game_texture != nullptr; }

    // The box's texts: the win line, the loss line and the help page.
    virtual const char* win_text(const char* chef, int points) const = 0;
    virtual const char* loss_text() const = 0;
    virtual std::string help_text() const = 0;

    Button help_button, exit_button, ok_button, check_box;

    // Plays of the game in this contest; the contest model writes it.
    int32_t play_count = 0;

  protected:
    // The game's own set-up at `show`, after the time limit was read.
    virtual void start_play(const std::string& suffix) = 0;
    // The game's own buttons: create, free, take input, draw after the bar.
    virtual void init_play() {}
    virtual void deinit_play() {}
    virtual int detect_play() { return 0; }
    virtual void tick_play() {}
    // Before the bar, and after it.
    virtual void draw_play(uint8_t) {}
    virtual void draw_controls(uint8_t) {}
    virtual void help_closed() {}
    // Game 4 tests help and exit before its tiles.
    virtual bool controls_first() const { return true; }
    // Game 2 holds its bar at 0 and shows the digit at full strength after
    // its time, and so does game 5, which never times out.
    virtual bool bar_held() const { return false; }
    // The help texts joined in order, a blank between two that meet without one.
    static std::string join_help(std::initializer_list<std::string> parts);

    uint32_t now() const;
    // A key of the game's category with the level suffix; fatal when missing.
    float read_real(const char* key, const std::string& suffix = "") const;
    int32_t read_integer(const char* key, const std::string& suffix = "") const;
    // The points computed by a play: a win (halved in the final) or, at 0
    // or below, a loss.
    void settle(int points, const char* win_sound);
    void lose(int8_t how = lost);
    // Now less the start and the help page's time.
    uint32_t play_time() const;
    // The stop button of games 1 and 2.
    void draw_stop_button(const Button& button, uint8_t layer) const;
    static int draw_owned(Button* button, uint8_t layer);
    void release_texture();

    const Look look;
    Texture* game_texture = nullptr;
    const ImageSet* image_set = nullptr;
    uint32_t time_limit = 0;
    uint32_t start_time = 0;
    uint32_t elapsed = 0;
    uint32_t help_time = 0;
    uint32_t paused_time = 0;
    int16_t score = 0;
    int16_t bar_length = 0;
    int8_t state = playing;

  private:
    int detect_box();
    int detect_controls();
    void open_help();
    void set_help_flag(bool on);
    void draw_frame(uint8_t layer);
    const char* chef_name() const;
};

// Game 1: stop the point running on a turning figure-eight at the target's centre.
class CCMGame1 : public CCMGameFrame {
  public:
    static constexpr double turn_per_tick = 0.015;

    explicit CCMGame1(const char* screen_name);

    void move_point();
    double get_distance() const;
    // The stop button's click.
    void stop();

    double point_x = 0, point_y = 0;
    double angle_a = 0, angle_b = 0;
    double speed_outer = 0, speed_middle = 0, speed_inner = 0;
    Button stop_button;

  protected:
    void start_play(const std::string& suffix) override;
    void init_play() override;
    void deinit_play() override;
    int detect_play() override;
    void tick_play() override;
    void draw_play(uint8_t layer) override;
    void draw_controls(uint8_t layer) override;
    const char* win_text(const char* chef, int points) const override;
    const char* loss_text() const override;
    std::string help_text() const override;
};

// Game 2: stop the marker sliding on a rail; it brakes and is judged where
// it rests.
class CCMGame2 : public CCMGameFrame {
  public:
    static constexpr int16_t rail_left = 32, rail_right = 247, rail_middle = 140;

    explicit CCMGame2(const char* screen_name);

    void show() override;
    // One motion step, then the time-out.
    void step_motion();
    // The stop button's click.
    void stop();

    float marker_x = 0;
    bool moving_left = false;
    float speed = 0;
    float accel = 0;
    uint32_t clock = 0;
    bool running = false;
    Button stop_button;

  protected:
    void start_play(const std::string& suffix) override;
    void init_play() override;
    void deinit_play() override;
    int detect_play() override;
    void tick_play() override;
    void draw_play(uint8_t layer) override;
    void draw_controls(uint8_t layer) override;
    void help_closed() override;
    bool bar_held() const override { return true; }
    const char* win_text(const char* chef, int points) const override;
    const char* loss_text() const override;
    std::string help_text() const override;

  private:
    void judge();
    std::string suffix;
};

// Games 3 and 4: six tiles in two rows clicked in order before the time runs out.
class CCMGameTiles : public CCMGameFrame {
  public:
    static constexpr int tile_count = 6;

    using CCMGameFrame::CCMGameFrame;

    // A click on tile i (0 to 5): right, wrong, or nothing for a tile down.
    void click_tile(int i);
    // The time-out, then the completed order.
    void check_end();
    bool is_complete() const;
    int32_t tile_number(int i) const { return tiles[i].get_user_value(); }

    Button tiles[tile_count];

  protected:
    void init_play() override;
    void deinit_play() override;
    int detect_play() override;
    void tick_play() override;
    void draw_controls(uint8_t layer) override;
    const char* win_text(const char* chef, int points) const override;
    const char* loss_text() const override;
    virtual bool is_right(int i) const = 0;
    virtual void advance() = 0;
    virtual void restart() = 0;
    virtual int progress() const = 0;
    virtual int draw_tile(Button& tile, uint8_t layer) = 0;
    // Tile size and the top left of the first row's first tile.
    virtual int16_t tile_size() const = 0;
    virtual int16_t tiles_x() const = 0;
    virtual int16_t tiles_y() const = 0;

  private:
    friend class CCMGameFrame;
};

class CCMGame3 : public CCMGameTiles {
  public:
    explicit CCMGame3(const char* screen_name);

    int8_t next = 1;
    int8_t letter_set = 1;

  protected:
    void start_play(const std::string& suffix) override;
    std::string help_text() const override;
    bool is_right(int i) const override { return tile_number(i) == next; }
    void advance() override { ++next; }
    void restart() override { next = 1; }
    int progress() const override { return next - 1; }
    int draw_tile(Button& tile, uint8_t layer) override;
    int16_t tile_size() const override { return 65; }
    int16_t tiles_x() const override { return 30; }
    int16_t tiles_y() const override { return 100; }
};

class CCMGame4 : public CCMGameTiles {
  public:
    explicit CCMGame4(const char* screen_name);

    int16_t sequence[tile_count] = {};
    int8_t step = 0;

  protected:
    void start_play(const std::string& suffix) override;
    std::string help_text() const override;
    bool controls_first() const override { return false; }
    void draw_controls(uint8_t layer) override;
    bool is_right(int i) const override { return tile_number(i) == sequence[step]; }
    void advance() override { ++step; }
    void restart() override { step = 0; }
    int progress() const override { return step; }
    int draw_tile(Button& tile, uint8_t layer) override;
    int16_t tile_size() const override { return 81; }
    int16_t tiles_x() const override { return 23; }
    int16_t tiles_y() const override { return 170; }
};

// Game 5: the frame alone; the cooks screen never offers it.
class CCMGame5 : public CCMGameFrame {
  public:
    explicit CCMGame5(const char* screen_name);

  protected:
    void start_play(const std::string&) override {}
    bool bar_held() const override { return true; }
    const char* win_text(const char* chef, int points) const override;
    const char* loss_text() const override;
    std::string help_text() const override;
};

extern CCMGame1 cc_mini_game1_panel;
extern CCMGame2 cc_mini_game2_panel;
extern CCMGame3 cc_mini_game3_panel;
extern CCMGame4 cc_mini_game4_panel;
extern CCMGame5 cc_mini_game5_panel;

namespace cc_mini_games {
// The five games in their order: game n is all[n - 1].
extern CCMGameFrame* const all[5];
}  // namespace cc_mini_games
