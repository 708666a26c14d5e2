// The per-frame work the engine asks of the city view for the actors that
// need game logic: window lights and cars (least forms).
#include "view/CityView.h"

void CityView::update_car_actor(Actor*, Car*) {}

void CityView::update_window_lights(Actor*, Decor*, Building*, int, PlaceBui*) {}

Vector3 CityView::car_position(const Car&) {
    return Vector3{0, 0, 0};
}

bool CityView::get_car_part(Car&, int, CarPart*) {
    return false;
}
