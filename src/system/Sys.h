// The game's one system object: starts and stops the shell's resources, runs
// the main loop with its frame timing, keeps the real-time and game clocks and
// the game speed, and switches between the views. What the loop needs of the
// game layer above it (the views, the screens, the processing tick and the
// hot keys) it reaches through SysGameHooks, which the program entry fills.
#pragma once
#include <cstdint>

#include "shell/window/AppWindow.h"
#include "system/SysGx.h"

class SysGameHooks {
  public:
    virtual ~SysGameHooks() = default;

    // The input step of a drawn frame and the processing tick.
    virtual void frame_step() {}
    virtual void process() {}

    // Per-view work of the current view mode (3 city view, 4 place view;
    // 2 the test scene for enter and leave).
    virtual void render_view(int mode) { (void)mode; }
    virtual void pre_render_view(int mode) { (void)mode; }
    virtual void leave_view(int mode) { (void)mode; }
    virtual void enter_view(int mode) { (void)mode; }
    // The city view keeps the game clock and the bottom bar's speed while the
    // place view is shown; restore tells whether a kept state came back.
    virtual void save_city_clock() {}
    virtual bool restore_city_clock() { return false; }

    // The main menu, the sandbox set-up, the credits or the demo screen.
    virtual bool front_end_shown() { return false; }
    // Sys::run with resume flag 0 opens the introduction place first.
    virtual void open_intro_place() {}
    virtual void finish_progress() {}
    // The game object's three shutdown operations; they must tolerate a
    // second call.
    virtual void shutdown_game() {}

    // Sound and music.
    virtual void stop_all_sounds(int a, int b) {
        (void)a;
        (void)b;
    }
    virtual void play_music_event(int event) { (void)event; }
    virtual void set_music_volume(int volume) { (void)volume; }
};

class Sys : public SysGx {
  public:
    Sys();
    ~Sys() override;

    int init(void* instance);
    void deinit() override;
    intptr_t window_proc(plat::Window* w, uint32_t message, uintptr_t wparam, intptr_t lparam) override;
    int create_window() override;
    void close_window() override { SysGx::close_window(); }
    void on_deactivate() override;
    void on_activate() override;
    void pre_init() override { SysGx::pre_init(); }
    int restore_device() override { return SysGx::restore_device(); }
    // Presents the drawn frame (the loop's one way to the screen).
    virtual void present_frame() { SysGx::present(); }
    // Whether that present showed the picture already on the screen.
    virtual bool present_repeated() const;
    // The Alt+S screen dump; the requests are counted.
    void dump_screen() {
        ++screen_dump_requests;
        SysGx::dump_screen();
    }
    int screen_dump_requests = 0;

    int load_resources();
    void free_resources();

    void run(int resume);
    void main_loop(int resume);
    // Steps 3 to 16 of a loop iteration: timing, drawing, input, processing,
    // preparing and presenting. The loop calls it on each governor time-out.
    void run_iteration();
    // The loop's wait before an iteration: true on the governor's time-out
    // (or input that ends a still wait), false when a window message came
    // first.
    bool wait_for_iteration();
    // How far apart iterations start while frames show nothing new: the
    // loop then sleeps past the governor's time-out until input comes.
    static constexpr uint32_t still_period_ms = 200;
    // Sets the program's clock to `to`: the platform clock moves with it,
    // and so do the loop's own stamps, so the loop goes on at its pace and a
    // loaded game on from the time it was saved at.
    void set_clock(uint32_t to);
    // What the loop does before its first iteration.
    void begin_loop();

    virtual void render();
    virtual void pre_render();
    virtual void poll_input();
    void frame_step();
    void process();

    void set_view_mode(int mode, bool restore_speed_flag);

    void pause();
    void resume();
    void set_speed(int value, bool timed);
    void restore_speed(bool back);
    bool is_fast_forward() const { return speed > 0 && ff_stamp != 0; }
    bool frame_due();

    void set_hooks(SysGameHooks* hooks);
    SysGameHooks* get_hooks() const { return hooks; }

    int32_t frame_count = 0;
    float frame_rate = 0;
    uint32_t now = 0;
    uint32_t frame_ms = 0;
    uint32_t game_time = 0;
    int32_t game_step = 0;
    int8_t view_mode = 0;
    int8_t prev_view_mode = 0;
    float time_scale = 0;
    int16_t speed = 0;
    int16_t saved_speed = 0;
    int16_t speed_before_ff = 0;
    uint8_t running = 0;
    uint32_t ff_stamp = 0;
    uint32_t saved_ff_stamp = 0;
    char music_dir[261] = {};

  private:
    SysGameHooks* hooks;

    // The main loop's own state. The two game parameters "SYS"/"FRIDURA"
    // and "SYS"/"SKIPFRDU" are read once, on first use.
    float idle_frame_ms = 0;
    bool idle_frame_ms_read = false;
    uint32_t skip_frame_ms = 0;
    bool skip_frame_ms_read = false;
    uint32_t last_tick = 0;
    uint32_t last_rate_time = 0;
    uint8_t frame_prepared = 0;
    uint8_t ff_draw = 0;
    bool first_iteration = true;
    // Whether the current iteration drew a frame.
    bool frame_drawn = false;
    // The last iteration showed nothing new: its frame repeated the one on
    // the screen, or the window is inactive and nothing was drawn.
    bool still = false;
};

extern Sys sys;
// The number of coming loop iterations that must not present.
extern int32_t present_hold;
// F11 flips it; the city view's developer keys work only while it is set.
extern uint8_t dev_keys;

namespace view_modes {
inline constexpr int none = 0;
inline constexpr int test_scene = 2;
inline constexpr int city = 3;
inline constexpr int place = 4;
}  // namespace view_modes
