// What the sound manager's per-frame update asks of the city view: its
// camera and the shown city's cars for the traffic ambience.
#pragma once
#include "shell/sound/SoundManHooks.h"

class CitySoundView : public SoundView {
  public:
    bool has_world() const override;
    bool get_camera(SoundCamera* camera, float* near_distance) const override;
    // The shown city's cars, 1-based: speed, when their body was last
    // drawn, and whether that actor is still the car's.
    int get_car_count() const override;
    SoundCar get_car(int n) const override;
};

extern CitySoundView city_sound_view;
