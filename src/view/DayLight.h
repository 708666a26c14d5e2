// The city's day light: morning, evening and ambient lights by the game
// minute, with the sky box, fog and sun tinted alike.
#pragma once
#include <cstdint>

class City;

class DayLight {
  public:
    // Sets the lights up in the city's scene.
    void init_for_city(City* city);
    // Takes them away again.
    void deinit();
    // Steps the lights to the game minute; force sets them at once.
    void update_daylight(City* city, int force);
    // The per-frame hook of the drawing passes.
    void frame_hook();
    bool is_set_up() const { return set_up != 0; }

    uint8_t set_up = 0;
};

extern DayLight day_light;
