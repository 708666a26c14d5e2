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
    View3D* view = city_view.get_view();
    if (!view) return false;
    CameraSetting s;
    view->get_camera(&s);
    camera->target = {s.target.x, s.target.y, s.target.z};
    camera->heading = s.heading;
    camera->pitch = s.pitch;
    camera->distance = s.distance;
    *near_distance = view->near_distance;
    return true;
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
