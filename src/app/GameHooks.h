// The game layer's side of the system object's loop: views, screens, the
// processing tick, the frame step and the sound.
#pragma once
#include "system/Sys.h"

class GameHooks : public SysGameHooks {
  public:
    void frame_step() override;
    void process() override;
    void render_view(int mode) override;
    void pre_render_view(int mode) override;
    void leave_view(int mode) override;
    void enter_view(int mode) override;
    void save_city_clock() override;
    bool restore_city_clock() override;
    bool front_end_shown() override;
    void open_intro_place() override;
    void finish_progress() override;
    void shutdown_game() override;
    void stop_all_sounds(int a, int b) override;
    void play_music_event(int event) override;
    void set_music_volume(int volume) override;
};

extern GameHooks game_hooks;
