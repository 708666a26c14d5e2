// The city view's per-actor hooks: windows lit by the hour, cars on the
// terrain with their signal lights, walkers on the terrain.
#include <algorithm>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/BuildingTextureName.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/particle/Billboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "game/world/CarRes.h"
#include "unit/streets/Car.h"
#include "unit/streets/Walker.h"
#include "view/city/CityView.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;

bool has_named_texture(const Material& m) {
    const Texture* t = m.textures[0];
    return t && t->name[0] != '\0' && m.render_mode == 1;
}

bool is_window(const Material& m) {
    return has_named_texture(m) && is_building_texture_name(m.textures[0]->name);
}

void set_look(Material& m, int32_t flags, bool* changed) {
    if (m.texture_mode == flags) return;
    m.texture_mode = flags;
    *changed = true;
}

}  // namespace

void CityView::update_window_lights(Actor* actor, Decor* decor, Building* building, int upgrade,
                                    PlaceBui* place) {
    const int given = (decor ? 1 : 0) + (building ? 1 : 0) + (place ? 1 : 0);
    if (!actor || given != 1) return;
    Plane* mesh = actor->get_mesh();
    if (!mesh) return;
    // A place building keeps no delays: its count is 0.
    const int count = decor ? decor->get_light_delay_count() : building ? building->window_light_count : 0;
    if (count <= 0 || (building && !building->window_lights)) return;
    // Delay n from 1, bounded by the list.
    auto delay_at = [&](int n) -> int16_t {
        if (n < 1 || n > count) return -1;
        return decor ? decor->get_light_delay(n) : building->window_lights[n - 1];
    };
    const float h = game_clock.get_hours();
    const bool morning = h >= 7 && h < 13;
    const bool night = h >= 18 || h < 7;
    if (!morning && !night) return;
    bool changed = false;
    if (building) {
        if (upgrade < 1 || upgrade > count) return;
        const int16_t delay = delay_at(upgrade);
        if (delay == -1) return;
        const float hours = float(delay) / 60.0f;
        if (morning) {
            if (hours >= h - 7) return;
            for (int i = 0; i < mesh->get_material_count(); ++i)
                if (Material* m = mesh->get_material(i); is_window(*m)) set_look(*m, window_day, &changed);
        } else {
            if (hours >= h - 18 && h >= 7) return;
            const Firm* firm = building->as_firm();
            const bool open = firm && firm->get_closing_state() != 2;
            for (int i = 0; i < mesh->get_material_count(); ++i) {
                Material* m = mesh->get_material(i);
                if (!has_named_texture(*m)) continue;
                set_look(*m, open && is_window(*m) ? window_night : window_day, &changed);
            }
        }
    } else {
        // The i-th window takes the i-th delay; windows past the list keep their look.
        int window = 0;
        for (int i = 0; i < mesh->get_material_count() && window < count; ++i) {
            Material* m = mesh->get_material(i);
            if (!is_window(*m)) continue;
            const int16_t delay = delay_at(++window);
            if (delay == -1) continue;
            const float hours = float(delay) / 60.0f;
            if (morning && hours < h - 7) set_look(*m, window_day, &changed);
            if (night && (hours < h - 18 || h < 7)) set_look(*m, window_night, &changed);
        }
    }
    if (changed) mesh->set_changed(Plane::all_changed);
}

Vector3 CityView::car_position(const Car& car) {
    return Vector3{car.x, car.y, car.z};
}

bool CityView::get_car_part(Car& car, int part, CarPart* out) {
    if (part == 0) {
        out->actor = &car.actor_id;
        return true;
    }
    Car::SignalLight* light = car.get_signal_light(part);
    if (!light || !light->present) return false;
    out->actor = &light->actor;
    // The light point of the car's type, in its model's space.
    if (car.type >= 1 && car.type <= car_res.count()) {
        const CarRecord& rec = *car_res.get(car.type);
        out->offset =
            Vector3{float(rec.light_x[part - 1]), float(rec.light_y[part - 1]), float(rec.light_z[part - 1])};
    }
    out->colour = light->colour;
    out->width = light->width;
    out->height = light->height;
    return true;
}

void CityView::update_walker_actor(Actor* actor, Walker* walker) {
    if (!actor || !walker) return;
    if (const City* city = city_array.get(walker->city_id)) {
        const float x = std::clamp(walker->x, 0.0f, float(city->width) * 256.0f - 0.01f);
        const float y = std::clamp(walker->y, 0.0f, float(city->height) * 256.0f - 0.01f);
        city->get_plane_height(x, y, &walker->z, true);
    }
    actor->set_position(Vector3{walker->x, walker->y, walker->z});
    actor->set_rotation(walker->heading * deg_to_rad, 0, 0);
}

void CityView::update_car_actor(Actor* actor, Car* car) {
    if (!actor || !car) return;
    car->touch();
    const float a = car->heading * deg_to_rad;
    if (const City* city = city_array.get(car->city_id)) {
        // The terrain's cells end a hair inside the map's edge.
        const float x = std::clamp(car->x, 0.0f, float(city->width) * 256.0f - 0.01f);
        const float y = std::clamp(car->y, 0.0f, float(city->height) * 256.0f - 0.01f);
        float z = 0, across = 0, along = 0;
        city->get_plane_height_and_tilt(x, y, &z, a, &across, &along, true);
        actor->set_position(Vector3{car->x, car->y, z});
        actor->set_rotation(a, across, along);
    } else {
        actor->set_rotation(a, 0, 0);
    }
    for (int n = 1; n <= Car::signal_light_count; ++n) {
        Car::SignalLight& light = *car->get_signal_light(n);
        if (!light.present) continue;
        Actor* glow = actor_list.get(light.actor);
        if (!glow || glow->get_owner() != car) glow = create_car_actor(nullptr, car, n);
        Billboard* b = glow ? glow->get_billboard() : nullptr;
        if (!b) continue;
        b->set_colors(light.colour);
        b->set_width(light.width);
        b->set_height(light.height);
        b->orient_to_camera(get_view());
    }
}
