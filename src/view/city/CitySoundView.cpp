#include "view/city/CitySoundView.h"

#include "city/City.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "shell/sound/SoundListener.h"
#include "unit/streets/Car.h"
#include "view/city/CityView.h"

CitySoundView city_sound_view;

bool CitySoundView::has_world() const {
    return city_view.get_city() != nullptr;
}

bool CitySoundView::get_camera(SoundCamera* camera, float* near_distance) const {
    return city_view.get_sound_camera(camera, near_distance);
}

int CitySoundView::get_car_count() const {
    const City* city = city_view.get_city();
    return city ? city->get_car_count() : 0;
}

SoundCar CitySoundView::get_car(int n) const {
    const City* city = city_view.get_city();
    const Car* car = city ? city->get_car(n) : nullptr;
    if (!car) return SoundCar{0, 0, false};
    const Actor* body = BaseView::actor_list.get(car->actor_id);
    return SoundCar{car->speed, car->last_seen, body && body->get_owner() == car};
}
