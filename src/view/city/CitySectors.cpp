// The city scene's sectors: the grid of blocks over the terrain for moving
// actors, the sectors grown around fixed ones, and the shown floor's and
// rooms' sectors lit by their own lights.
#include <algorithm>
#include <cmath>
#include <limits>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/roads/Road.h"
#include "core/memory/Mem.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "view/city/CityView.h"

namespace {

constexpr float cell_units = 256.0f;
// A grown sector takes no neighbour that would make it wider or deeper.
constexpr float grown_limit = 3635.2f;
constexpr uint8_t floor_grey = 165, room_grey = 204;

int grid_columns(const City& city) {
    return (city.width - 1) / CityView::city_sector_size + 1;
}

float volume(const BoundBox& b) {
    return (b.max.x - b.min.x) * (b.max.y - b.min.y) * (b.max.z - b.min.z);
}

BoundBox united(const BoundBox& a, const BoundBox& b) {
    BoundBox m = a;
    m.merge(&b);
    return m;
}

// The cell of a position on one axis of `cells` cells, held within one
// cell beyond either end so that any float converts; none for a position
// that is not a number (a damaged map's).
bool cell_of(float position, int cells, int& cell) {
    if (std::isnan(position)) return false;
    cell = int(std::clamp(position / cell_units, -1.0f, float(cells)));
    return true;
}

// The lowest terrain of the cells from low / 256 to high / 256 + extra on
// each axis, clipped to the city; the box's low z unchanged when no cell is
// left.
void lower_to_terrain(const City& city, BoundBox& box, int extra) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!cell_of(box.min.x, city.width, x1) || !cell_of(box.min.y, city.height, y1) ||
        !cell_of(box.max.x, city.width, x2) || !cell_of(box.max.y, city.height, y2))
        return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2 + extra, city.width - 1);
    y2 = std::min(y2 + extra, city.height - 1);
    if (x1 > x2 || y1 > y2) return;
    box.min.z = city.get_min_height(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
}

// Takes the sector's actors out of it and releases them, attachments first.
void empty_sector(SceneSector* sector) {
    for (Actor* a = sector->get_first_actor(); a; a = a->get_next_in_sector())
        if (TransformNode* node = a->get_node()) node->set_parent(nullptr);
    while (Actor* a = sector->get_first_actor()) {
        const int number = a->get_list_number();
        // Releasing takes the actor out of the sector; one the tag list
        // does not hold is only taken out.
        if (BaseView::actor_list.get(number) == a)
            city_view.clear_actor_link(number);
        else
            sector->remove_actor(a);
    }
}

void free_sector_list(Scene* scene, void**& list, int16_t& count) {
    for (int i = 0; i < count; ++i) {
        auto* sector = static_cast<SceneSector*>(list[i]);
        if (!sector) continue;
        empty_sector(sector);
        if (scene) scene->remove_sector(sector);
    }
    if (list) mem_del(list);
    list = nullptr;
    count = 0;
}

// Meshes' colours before the baked lights: black, opaque.
constexpr uint32_t unlit = 0xFF000000u;

void add_interior_lights(SceneSector* sector, uint8_t grey, float intensity) {
    for (int i = 0; i < 2; ++i) {
        Light* light = sector->add_light();
        light->create(Light::AMBIENT);
        light->settings.colour.set(grey, grey, grey, grey);
        light->settings.intensity = intensity;
        // The second light is for the meshes that pick their own lights:
        // baked into their colours, never switched on with the sector's.
        if (i == 1) light->settings.baked = 1;
        light->set_changed();
    }
}

SceneSector* add_interior_sector(Scene* scene, const Floor& floor, const float low[3], const float high[3],
                                 uint8_t grey, float intensity) {
    float out_low[3], out_high[3];
    floor.transform_box(low, high, out_low, out_high);
    BoundBox box;
    box.min = Vector3{out_low[0], out_low[1], out_low[2]};
    box.max = Vector3{out_high[0], out_high[1], out_high[2]};
    SceneSector* sector = scene->add_sector();
    sector->init(box);
    sector->set_light_group(CityView::own_light_group);
    add_interior_lights(sector, grey, intensity);
    return sector;
}

void set_sector_intensity(void* sector, float intensity) {
    auto* s = static_cast<SceneSector*>(sector);
    if (!s) return;
    for (int i = 0; i < s->get_light_count(); ++i) {
        Light* light = s->get_light(i);
        light->settings.intensity = intensity;
        light->set_changed();
    }
    // The storey's mesh carries the baked light in its colours.
    if (Plane* mesh = s->get_plane()) s->bake_lights(mesh, unlit);
}

}  // namespace

void CityView::build_scene_sectors(City& city) {
    build_city_sector_grid(city);
}

City* CityView::build_city_sector_grid(City& city) {
    if (city.terrain_sector_count > 0 || !city.scene || city.width <= 0 || city.height <= 0) return &city;
    const int n = city_sector_size;
    const int cols = grid_columns(city), rows = (city.height - 1) / n + 1;
    auto** list = static_cast<void**>(mem_add(sizeof(void*) * size_t(cols) * size_t(rows)));
    int k = 0;
    for (int y0 = 0; y0 < city.height; y0 += n)
        for (int x0 = 0; x0 < city.width; x0 += n) {
            const int x1 = std::min(x0 + n, int(city.width)) - 1;
            const int y1 = std::min(y0 + n, int(city.height)) - 1;
            BoundBox box;
            box.min = Vector3{cell_units * float(x0), cell_units * float(y0),
                              city.get_min_height(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1))};
            box.max = Vector3{cell_units * float(x1 + 4), cell_units * float(y1 + 4),
                              city.get_max_height(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1))};
            for (int b = 1; b <= city.get_bridge_count(); ++b) {
                const BridgePiece* bridge = city.get_bridge(b);
                if (!bridge || bridge->cell_x > x1 || bridge->get_x2() < x0 || bridge->cell_y > y1 ||
                    bridge->get_y2() < y0)
                    continue;
                for (float h : bridge->heights) {
                    box.min.z = std::min(box.min.z, h);
                    box.max.z = std::max(box.max.z, h);
                }
            }
            box.max.z += 80;
            box.min.x -= cell_units;
            box.min.y -= cell_units;
            box.max.x += cell_units;
            box.max.y += cell_units;
            SceneSector* sector = city.scene->add_sector();
            sector->init(box);
            list[k++] = sector;
        }
    city.terrain_sectors = list;
    city.terrain_sector_count = int16_t(k);
    return &city;
}

SceneSector* CityView::get_grid_sector(const City& city, float x, float y) {
    if (city.terrain_sector_count <= 0 || city.width <= 0 || city.height <= 0) return nullptr;
    int tx = 0, ty = 0;
    cell_of(x, city.width, tx);
    cell_of(y, city.height, ty);
    tx = std::clamp(tx, 0, city.width - 1);
    ty = std::clamp(ty, 0, city.height - 1);
    const int entry = ty / city_sector_size * grid_columns(city) + tx / city_sector_size;
    if (entry >= city.terrain_sector_count) return nullptr;
    return static_cast<SceneSector*>(city.terrain_sectors[entry]);
}

SceneSector* CityView::find_city_sector(City& city, Actor* actor, bool use_grid) {
    if (!actor || !city.scene) return nullptr;
    if (use_grid) {
        build_city_sector_grid(city);
        const Vector3 p = actor->get_position();
        return get_grid_sector(city, p.x, p.y);
    }
    Sphere sphere{};
    actor->get_bounding_sphere(&sphere, true);
    const float r = std::fabs(sphere.radius);
    BoundBox cube;
    cube.min = Vector3{sphere.centre.x - r, sphere.centre.y - r, sphere.centre.z - r};
    cube.max = Vector3{sphere.centre.x + r, sphere.centre.y + r, sphere.centre.z + r};

    for (int i = 0; i < city.object_sector_count; ++i) {
        auto* s = static_cast<SceneSector*>(city.object_sectors[i]);
        const BoundBox& b = s->get_box();
        if (b.min.x < cube.min.x && b.min.y < cube.min.y && b.max.x > cube.max.x && b.max.y > cube.max.y &&
            b.max.z > cube.max.z)
            return s;
    }

    SceneSector* best = nullptr;
    BoundBox best_box;
    float best_cost = std::numeric_limits<float>::infinity();
    for (int i = 0; i < city.object_sector_count; ++i) {
        auto* s = static_cast<SceneSector*>(city.object_sectors[i]);
        const BoundBox m = united(s->get_box(), cube);
        if (m.max.x - m.min.x > grown_limit || m.max.y - m.min.y > grown_limit) continue;
        const float v = volume(s->get_box());
        // A flat box has no volume to compare with: it costs the most.
        const float cost = v > 0 ? (volume(m) - v) / v : std::numeric_limits<float>::max();
        if (!best || cost < best_cost) {
            best = s;
            best_box = m;
            best_cost = cost;
        }
    }
    if (best) {
        lower_to_terrain(city, best_box, 0);
        best->set_box(best_box);
        city.scene->drop_sector_tree();
        return best;
    }

    BoundBox box = cube;
    lower_to_terrain(city, box, 1);
    SceneSector* sector = city.scene->add_sector();
    sector->init(box);
    const size_t bytes = sizeof(void*) * size_t(city.object_sector_count + 1);
    city.object_sectors =
        static_cast<void**>(city.object_sectors ? mem_resize(city.object_sectors, bytes) : mem_add(bytes));
    city.object_sectors[city.object_sector_count++] = sector;
    return sector;
}

void CityView::free_city_sectors(City& city) {
    free_sector_list(city.scene, city.terrain_sectors, city.terrain_sector_count);
    free_sector_list(city.scene, city.object_sectors, city.object_sector_count);
}

void CityView::build_floor_sectors(Firm& firm, Floor& floor) {
    City* city = city_array.get(firm.city_id);
    if (!city || !city->scene) return;
    const float level = firm.get_light_level();
    if (!floor.sector) {
        const float low[3] = {-20, -20, -20};
        const float high[3] = {16.0f * float(floor.get_width() + 1) + 20,
                               16.0f * float(floor.get_height() + 1) + 20, 160 + 20};
        floor.sector = add_interior_sector(city->scene, floor, low, high, floor_grey, level);
    }
    for (int n = 1; n <= floor.get_room_count(); ++n) {
        Room* room = floor.get_room(n);
        if (!room || room->sector) continue;
        const float low[3] = {16.0f * float(room->x1) - 20, 16.0f * float(room->y1) - 20, -20};
        const float high[3] = {16.0f * float(room->x2 + 1) + 20, 16.0f * float(room->y2 + 1) + 20, 180};
        room->sector = add_interior_sector(city->scene, floor, low, high, room_grey, level);
    }
}

void CityView::free_floor_sectors() {
    auto release = [](void*& slot) {
        auto* sector = static_cast<SceneSector*>(slot);
        if (!sector) return;
        empty_sector(sector);
        if (Scene* scene = sector->get_scene()) scene->remove_sector(sector);
        slot = nullptr;
    };
    for (int id = 1; id <= floor_array.size(); ++id)
        if (Floor* floor = floor_array.get(id)) release(floor->sector);
    for (int id = 1; id <= room_array.size(); ++id)
        if (Room* room = room_array.get(id)) release(room->sector);
}

void CityView::set_firm_light_intensity(const Firm& firm) {
    const float level = firm.get_light_level();
    for (int n = 1; n <= firm.get_floor_count(); ++n) {
        Floor* floor = firm.get_floor(n);
        if (!floor) continue;
        set_sector_intensity(floor->sector, level);
        for (int r = 1; r <= floor->get_room_count(); ++r)
            if (Room* room = floor->get_room(r)) set_sector_intensity(room->sector, level);
    }
}
