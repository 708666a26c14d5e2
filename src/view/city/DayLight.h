// The city's day light: morning, evening and ambient lights by the game
// minute, with the sky box, fog and sun tinted alike.
#pragma once
#include <cstdint>

#include "engine/particle/Billboard.h"

class City;
class Light;
class Scene;
class View3D;

// One light's state: colour on 0..255, intensity, pitch in radians.
struct LightValues {
    float red = 0, green = 0, blue = 0, alpha = 0;
    float intensity = 0;
    float pitch = 0;
};

// One key frame: the morning, evening and ambient light's values, their
// change per minute over the transition into the key, and that transition's
// start and length in minutes (-1: key not in use).
struct DayLightKey {
    LightValues values[3];
    LightValues deltas[3];
    int16_t start = 0;
    int16_t duration = 0;
};

// One stretch of the sun's path: colour and position at its start, their
// change per minute, start and length in minutes.
struct SunRange {
    float start_values[7] = {};  // red, green, blue, alpha, x, y, z
    float deltas[7] = {};
    float start = 0;
    float duration = 0;
};

// The sun: rises over range 0 and sets over range 1, hidden outside them.
class SunBillboard : public Billboard {
  public:
    void create(const float a[7], const float b[7], float start0, float duration0, const float c[7],
                const float d[7], float start1, float duration1, float width, float height,
                const char* texture);
    // Colour and position at the clock's minute, turned to the camera; the
    // range shown, -1 when hidden.
    int update(View3D* view);
    // The colour and position at minute t; the range index or -1.
    int evaluate(float out[7], float t) const;

    int32_t range_index = -1;
    SunRange ranges[2];
};

class DayLight {
  public:
    DayLight();

    // Sets the lights and the sun up in the city's scene; nothing when set
    // up already or without a city.
    void init_for_city(City* city);
    // Drops the sun and forgets the lights (the scene keeps them).
    void deinit();
    // Steps the lights to the game minute; force sets them at once. The key
    // applied, -1 when nothing was done.
    int update_daylight(City* city, int force);
    // Flips `disabled` and updates at once.
    void toggle(City* city);
    int get_current_key() const { return current_key; }
    // Fades from the present lighting to the target, holds it and fades back
    // to the day's lighting (minutes each).
    void start_override(const LightValues target[3], int16_t fade_in, int16_t hold, int16_t fade_out);
    // The per-frame hook of the drawing passes; nothing to do.
    void frame_hook() {}
    void draw() {}
    bool is_set_up() const { return initialised; }

    // The values of the first key of first..last that holds or fades at
    // minute t; the key or -1 (out untouched).
    int evaluate_keys(LightValues out[3], int16_t t, int first, int last);

    bool initialised = false;
    bool disabled = false;
    int16_t last_minute = 0;
    int32_t current_key = -1;
    bool interpolating = false;
    int32_t override_day = -1;
    int16_t override_start = -1;
    int16_t override_length = -1;
    Light* morning_light = nullptr;
    Light* evening_light = nullptr;
    Light* ambient_light = nullptr;
    DayLightKey keys[8];
    SunBillboard sun;

  private:
    void create_lights(City* city);
    void forget_lights();
    void apply_lights(const LightValues values[3]);
    void apply_sky(City* city, const LightValues values[3]);
    static void compute_deltas(const DayLightKey& previous, const DayLightKey& key, LightValues out[3],
                               int16_t duration);
    static int sun_hook(View3D* view);
    bool scene_alive() const;

    Scene* scene = nullptr;  // the scene holding the sun plane
};

extern DayLight day_light;
