// The place view, as the shell's loop, frame step and tick use it.
#pragma once
#include <cstdint>
#include <string>

class Place;

class PlaceView {
  public:
    void init() {}
    void deinit() {}
    // The place's 3D view: for now the engine's main view over an empty scene.
    void render();
    void pre_render();
    void process() {}
    // The dialogue box takes the frame's input that no screen took.
    void detect();
    // Sets up the view and starts the place's music; the next two loop
    // iterations do not present.
    void enter();
    void leave() {}
    // Opens the place building of that place name.
    void open_place_by_name(const char* name);
    // Opens the place of that floor number (null when it names none).
    void open_place(int16_t place_id);
    // The player's chef into the open place at the cell and facing, as an
    // avatar with the chef's name; the avatar's unit number, 0 when refused.
    int16_t enter_player_unit(int16_t chef, int16_t x, int16_t y, int facing, const char* name);

    Place* get_place() const { return place; }
    bool is_intro_scene() const { return scene_name == "Intro"; }
    bool is_ending_scene() const { return scene_name == "Ending"; }

    Place* place = nullptr;
    std::string scene_name;
    uint32_t last_music_time = 0;
};

extern PlaceView place_view;
