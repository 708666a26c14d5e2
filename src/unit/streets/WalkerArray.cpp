#include "unit/streets/WalkerArray.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "unit/streets/VisitorArray.h"

WalkerArray walker_array;

int32_t WalkerArray::add_walker(int16_t city_id) {
    int32_t id = 0;
    Walker* w = store.create(&id);
    w->id = id;
    w->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_walker(id);
    return id;
}

void WalkerArray::delete_walker(int32_t id) {
    Walker* w = get(id);
    if (!w) return;
    if (City* city = city_array.get(w->city_id))
        if (const int n = city->find_walker(id)) city->remove_walker(n);
    store.destroy(id);
}

int32_t WalkerArray::add_walker_for_visitor(int32_t visitor_id, int16_t firm_id, int16_t road, float x,
                                            float y, float heading, bool) {
    Visitor* v = visitor_array.get(visitor_id);
    if (!v || v->customer_unit || v->walker) return 0;
    const int32_t id = add_walker(v->city);
    Walker* w = get(id);
    w->visitor = visitor_id;
    w->leaving_firm = firm_id;
    w->road = road;
    w->x = x;
    w->y = y;
    w->heading = heading;
    w->flags |= Walker::flag_leaving;
    v->walker = id;
    return id;
}
