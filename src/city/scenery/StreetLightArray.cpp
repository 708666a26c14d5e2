#include "city/scenery/StreetLightArray.h"

#include "city/CityArray.h"
#include "view/city/CityView.h"

StreetLightArray street_light_array;

int32_t StreetLightArray::add_light(int16_t city_id) {
    int32_t id = 0;
    StreetLight* lamp = store.create(&id);
    lamp->id = id;
    lamp->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_street_light(lamp->id);
    return lamp->id;
}

void StreetLightArray::remove_light(int32_t id) {
    StreetLight* lamp = get(id);
    if (!lamp) return;
    // Dropping an actor clears the lamp's number of it.
    if (lamp->get_own_actor(lamp->get_model_actor())) city_view.clear_actor_link(lamp->get_model_actor());
    if (lamp->get_own_actor(lamp->get_glow_actor())) city_view.clear_actor_link(lamp->get_glow_actor());
    if (City* city = city_array.get(lamp->city_id)) {
        for (int n = city->get_street_light_count(); n >= 1; --n)
            if (city->get_street_light_id(n) == id) {
                city->remove_street_light(n);
                break;
            }
    }
    store.destroy(id);
}

void StreetLightArray::process() {
    for (int id = store.size(); id >= 1; --id)
        if (StreetLight* lamp = get(id)) lamp->process();
}

void StreetLightArray::deinit() {
    for (int id = store.size(); id >= 1; --id)
        if (get(id)) remove_light(id);
    store.clear();
}
