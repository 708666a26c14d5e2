#include "view/DayLight.h"

DayLight day_light;

void DayLight::init_for_city(City*) {}

void DayLight::deinit() {}

void DayLight::update_daylight(City*, int) {}

void DayLight::frame_hook() {}
