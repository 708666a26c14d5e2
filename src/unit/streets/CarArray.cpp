#include "unit/streets/CarArray.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"

CarArray car_array;

namespace {

Road* road_of(int16_t id) {
    Occupier* o = occupier_array.get(id);
    return o ? o->as_road() : nullptr;
}

}  // namespace

int32_t CarArray::add_car(int16_t road_id, int8_t segment) {
    Road* road = road_of(road_id);
    if (!road) return 0;
    int32_t car_id = 0;
    Car* car = store.create(&car_id);
    car->id = car_id;
    car->road_id = road_id;
    car->city_id = road->city_id;
    car->segment = segment;
    road->add_car(car->id);
    if (City* city = city_array.get(car->city_id)) city->add_car(car->id);
    return car->id;
}

void CarArray::delete_car(int32_t id) {
    Car* car = get(id);
    if (!car) return;
    if (Road* road = road_of(car->road_id)) road->remove_car(id);
    if (City* city = city_array.get(car->city_id))
        for (int i = city->get_car_count(); i >= 1; --i)
            if (city->get_car_id(i) == id) {
                city->remove_car(i);
                break;
            }
    store.destroy(id);
}

void CarArray::clear() {
    store.clear();
}

void CarArray::process(int) {}
