#include "unit/CarArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "core/memory/Mem.h"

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
    Car* car = new (mem.add(sizeof(Car), "CarArray", __LINE__)) Car();
    store.add(&car);
    car->id = store.get_cur_pos();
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
    car->~Car();
    mem.del(car, "CarArray", __LINE__);
    store.remove(id);
}

void CarArray::clear() {
    for (int n = store.size(); n >= 1; --n)
        if (Car* car = get(n)) {
            car->~Car();
            mem.del(car, "CarArray", __LINE__);
            store.remove(n);
        }
    store.clear();
}
