// The chain of passes that, once a frame, gives the shown city's objects
// their missing scene actors, places the moving ones and keeps every actor
// in its scene sector.
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/roads/TrafficLight.h"
#include "city/roads/TrafficLightRes.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLight.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/NameCompare.h"
#include "engine/particle/Billboard.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "game/world/CarRes.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "shell/sound/SoundMan.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/streets/Car.h"
#include "unit/streets/Walker.h"
#include "unit/streets/WalkerRes.h"
#include "view/city/CityView.h"

namespace {

// Items of this type never get actors from the passes.
constexpr int16_t hidden_item_type = 108;
// The only class of the floor below the shown one whose items are drawn.
constexpr int16_t below_item_class = 14;
constexpr uint32_t decor_shadow_mode = 0x20002;
constexpr const char* signal_texture = "White_64x64";

Matrix matrix_of(const float m[16]) {
    Matrix out;
    std::memcpy(&out, m, sizeof out);
    return out;
}

// The facing's turn times the placement matrix.
Matrix facing_times(int facing, const Matrix& placement) {
    Matrix out;
    Matrix facing_matrix = matrix_of(BuildingBase::rotation_matrices[facing & 7]);
    Matrix turn = placement;
    matrix_multiply(out, facing_matrix, turn);
    return out;
}

// Tags a new actor of the tag list with its object.
Actor* new_actor(ActorDef* model, bool shared, int kind, void* object, int* number) {
    *number = BaseView::actor_list.add(model, shared);
    Actor* a = BaseView::actor_list.get(*number);
    a->set_owner(kind, object);
    return a;
}

// A building's own-axes centre at the storey: x and y the footprint's
// centre, z the storey's base over the terrain at its first cell.
Vector3 storey_point(const City& city, const BuildingBase& b, int storey) {
    return Vector3{128.0f * float(b.cell_x + b.get_x2() + 1), 128.0f * float(b.cell_y + b.get_y2() + 1),
                   160.0f * float(storey - 1) + city.get_vertex(b.cell_x, b.cell_y)->height};
}

}  // namespace

bool CityView::stagger_due(int index, int count, uint32_t frame, bool seen_last_frame) {
    if (seen_last_frame) return true;
    const int period = count / 20 < 1 ? 1 : count / 20;
    return (uint32_t(index) + frame) % uint32_t(period) == 0;
}

int CityView::upgrade_storey(int position_code, int storeys) {
    if (storeys == 1) return position_code == 3 ? 2 : 1;
    return position_code;
}

void CityView::update_actors() {
    update_firm_item_actors();
    update_decor_actors();
    update_street_light_actors();
    update_traffic_light_actors();
    update_building_upgrade_actors();
    update_place_building_actors();
    update_unit_actors();
    update_car_actors();
    update_walker_actors();
    update_item_sounds();
}

// ---- restaurants and floor items ----------------------------------------------

Actor* CityView::create_door_actor(ActorDef* model, Item* item, Firm* firm) {
    City* city = city_array.get(firm->city_id);
    const Floor* first = firm->get_floor(1);
    if (!model || !city || !city->scene || !first) return nullptr;
    int number = 0;
    Actor* a = new_actor(model, false, kind_item, item, &number);
    item->actor_id = number;
    item->placed = 1;
    const ItemInfo* info = item_res.get_item(item->item_number);
    const Matrix placement = matrix_of(first->matrix);
    Vector3 p{16.0f * float(item->x1) + 8.0f * float(info->get_size_x(item->facing)),
              16.0f * float(item->y1) + 8.0f * float(info->get_size_y(item->facing)), 0};
    Matrix m = placement;
    point_transform(p, m);
    a->set_matrix(facing_times(item->facing, placement));
    a->set_position(p);
    if (SceneSector* sector = find_city_sector(*city, a, false)) sector->add_actor(a);
    return a;
}

void CityView::update_firm_item_actors() {
    City* city = get_city();
    if (!city) return;
    for (int n = city->get_firm_count(); n >= 1; --n) {
        Firm* firm = city->get_firm(n);
        if (!firm || firm->is_ai_firm()) continue;
        Item* door = firm->get_door() ? item_array.get(firm->get_door()) : nullptr;
        if (!door) continue;
        if (const Actor* a = actor_list.get(door->actor_id); a && a->get_owner() == door) continue;
        create_door_actor(item_res.get_item(door->item_number)->get_model(), door, firm);
    }

    Floor* floor = get_floor();
    Firm* firm = floor ? floor->get_firm() : nullptr;
    if (!floor) return;
    Floor* below = firm && floor->storey >= 2 ? firm->get_floor(floor->storey - 1) : nullptr;
    auto each_item = [&](auto&& f) {
        for (Floor* fl : {below, floor}) {
            if (!fl) continue;
            for (int i = fl->get_item_count(); i >= 1; --i) {
                Item* item = item_array.get(fl->get_item(i));
                if (!item || item->item_type == hidden_item_type) continue;
                if (fl == below && item->item_class != below_item_class) continue;
                f(item);
            }
        }
    };
    each_item([&](Item* item) {
        if (ItemDoor* door = item->as_door())
            door->update_animation(actor_list.get(item->actor_id), sys.game_time);
        else
            create_item_actors(item);
    });
    // The engine picks no lights per mesh: the items' light colours wait
    // for it; the flag still marks the change as seen.
    item_tint_flag = 1;
}

// ---- decorations, street and traffic lights ------------------------------------

void CityView::update_decor_actors() {
    City* city = get_city();
    if (!city) return;
    const bool editor = is_editor_mode();
    for (int n = city->get_decor_count(); n >= 1; --n) {
        Decor* decor = city->get_decor(n);
        if (!decor || !decor->info) continue;
        if (editor) setup_decor_actor(decor);
        const int shadow = decor->info->shadow;
        Actor* a = actor_list.get(decor->actor_id);
        // Its model stays loaded while the actor draws it.
        if (a && a->get_owner() == decor) decor->info->touch();
        if (shadow < 1 || shadow > shadow_res.count() || !a || a->get_owner() != decor || !a->is_visible())
            continue;
        const float x = decor->position[0], y = decor->position[1], z = decor->position[2] + 1;
        const float w = decor->info->shadow_width / 2, d = decor->info->shadow_length / 2;
        Vector3 low{x - w, y - d, z}, high{x + w, y + d, z};
        shadow_res.draw_shadow(city->scene, a->get_view_distance(), shadow, low, high,
                               Color{}.set(255, 255, 255, 255), decor_shadow_mode);
    }
}

Actor* CityView::create_street_light_actor(ActorDef*, StreetLight* light, int part) {
    City* city = city_array.get(light->city_id);
    if (!city || !city->scene) return nullptr;
    light->create_actors(nullptr);
    Actor* lamp = light->get_own_actor(light->get_model_actor());
    Actor* glow = light->get_own_actor(light->get_glow_actor());
    if (lamp && !lamp->get_sector())
        if (SceneSector* sector = find_city_sector(*city, lamp, false)) sector->add_actor(lamp);
    if (glow && !glow->get_sector()) {
        SceneSector* sector = lamp ? lamp->get_sector() : find_city_sector(*city, glow, false);
        if (sector) sector->add_actor(glow);
    }
    return part == 0 ? lamp : glow;
}

void CityView::update_street_light_actors() {
    City* city = get_city();
    if (!city) return;
    for (int n = city->get_street_light_count(); n >= 1; --n) {
        StreetLight* light = city->get_street_light(n);
        if (!light ||
            (light->get_own_actor(light->get_model_actor()) && light->get_own_actor(light->get_glow_actor())))
            continue;
        create_street_light_actor(nullptr, light, 0);
    }
}

Actor* CityView::create_traffic_light_actor(ActorDef* model, TrafficLight* light) {
    City* city = light->get_city();
    if (!model || !city || !city->scene) return nullptr;
    int number = 0;
    Actor* a = new_actor(model, !is_editor_mode(), TrafficLight::actor_kind, light, &number);
    light->actor_number = number;
    a->set_matrix(matrix_of(BuildingBase::rotation_matrices[light->direction & 7]));
    a->set_position_xyz(light->x, light->y, light->z);
    if (SceneSector* sector = find_city_sector(*city, a, false)) sector->add_actor(a);
    return a;
}

void CityView::update_traffic_light_actors() {
    City* city = get_city();
    if (!city) return;
    for (int n = city->get_traffic_light_count(); n >= 1; --n) {
        TrafficLight* light = city->get_traffic_light(n);
        if (!light || light->get_own_actor()) continue;
        if (light->type < 1 || light->type > traffic_light_res.count()) continue;
        create_traffic_light_actor(traffic_light_res.get(light->type)->model, light);
    }
}

// ---- buildings ---------------------------------------------------------------

Actor* CityView::create_building_upgrade_actor(ActorDef* model, Building* building, int storey) {
    City* city = city_array.get(building->city_id);
    if (!model || !city || !city->scene) return nullptr;
    int number = 0;
    Actor* a = new_actor(model, false, kind_building_upgrade, building, &number);
    a->set_matrix(matrix_of(BuildingBase::rotation_matrices[building->rotation & 7]));
    a->set_position(storey_point(*city, *building, storey));
    if (SceneSector* sector = find_city_sector(*city, a, false)) sector->add_actor(a);
    return a;
}

void CityView::update_building_upgrade_actors() {
    City* city = get_city();
    if (!city) return;
    const Floor* shown = get_floor();
    const Firm* shown_firm = shown ? shown->get_firm() : nullptr;
    for (int n = city->get_building_count(); n >= 1; --n) {
        Building* b = city->get_building(n);
        if (!b || !b->upgrade_actors) continue;
        Firm* firm = b->as_firm();
        const int storeys = firm ? firm->get_floor_count() : b->storeys;
        for (int u = 1; u <= b->get_upgrade_count(); ++u) {
            const int number = b->upgrade_actors[u - 1] & 0xFFFF;
            if (const Actor* a = actor_list.get(number); a && a->get_owner() == b) continue;
            b->upgrade_actors[u - 1] = 0;
            const FirmUpgrade* upgrade = b->get_upgrade(u);
            if (!upgrade || upgrade->record < 1 || upgrade->record > firm_upgrade_item_res.count()) continue;
            const int s = upgrade_storey(firm_upgrade_item_res.get(upgrade->record)->placement, storeys);
            if (shown_firm && shown_firm == firm &&
                (s > shown->storey || (s == shown->storey && bar_display_mode == 0)))
                continue;
            if (Actor* a =
                    create_building_upgrade_actor(firm_upgrade_item_res.get_model(upgrade->record), b, s))
                b->upgrade_actors[u - 1] = a->get_list_number();
        }
    }
}

Actor* CityView::create_place_building_actor(ActorDef* model, PlaceBui* place) {
    City* city = city_array.get(place->city_id);
    if (!model || !city || !city->scene) return nullptr;
    int number = 0;
    Actor* a = new_actor(model, false, kind_place_building, place, &number);
    place->actor_id = number;
    a->set_matrix(matrix_of(BuildingBase::rotation_matrices[place->rotation & 7]));
    a->set_position(storey_point(*city, *place, 1));
    if (SceneSector* sector = find_city_sector(*city, a, false)) sector->add_actor(a);
    return a;
}

void CityView::update_place_building_actors() {
    City* city = get_city();
    if (!city) return;
    for (int n = city->get_place_building_count(); n >= 1; --n) {
        PlaceBui* place = city->get_place_building(n);
        if (!place) continue;
        if (const Actor* a = actor_list.get(place->actor_id); a && a->get_owner() == place) continue;
        if (place->place_type < 1 || place->place_type > place_res.count()) continue;
        create_place_building_actor(place_res.get_model(place->place_type), place);
    }
}

// ---- people, cars, walkers ------------------------------------------------------

void CityView::update_unit_actors() {
    Floor* floor = get_floor();
    Firm* firm = floor ? floor->get_firm() : nullptr;
    if (!get_city() || !firm) return;
    Floor* below = floor->storey >= 2 ? firm->get_floor(floor->storey - 1) : nullptr;
    Floor* above = firm->get_floor(floor->storey + 1);
    for (Floor* fl : {below, floor, above}) {
        if (!fl) continue;
        for (int i = fl->get_unit_count(); i >= 1; --i) {
            Unit* unit = fl->get_unit(i);
            if (unit && (fl == floor || unit->is_using_stairs())) create_unit_actors(unit);
        }
    }
}

Actor* CityView::create_car_actor(ActorDef* model, Car* car, int part) {
    City* city = city_array.get(car->city_id);
    CarPart p;
    if (!city || !city->scene || !get_car_part(*car, part, &p) || !p.actor) return nullptr;
    int number = 0;
    Actor* a = nullptr;
    if (part == 0) {
        if (!model) return nullptr;
        a = new_actor(model, true, kind_car_body, car, &number);
        build_city_sector_grid(*city);
        if (city->terrain_sector_count > 0) static_cast<SceneSector*>(city->terrain_sectors[0])->add_actor(a);
    } else {
        const Actor* body = nullptr;
        CarPart b;
        if (get_car_part(*car, 0, &b) && b.actor) body = actor_list.get(*b.actor);
        auto* glow = new Billboard;
        glow->create(Vector3{0, 0, 0}, p.width, p.height, signal_texture, Billboard::mode_xyz, p.colour, 0, 0,
                     0, 0, StreetLight::glow_blend_mode, StreetLight::glow_stage_mode,
                     StreetLight::glow_transparency);
        auto* def = new ActorDef;
        const float bounds[4] = {0, 0, 0, p.width > p.height ? p.width : p.height};
        def->create_from_plane(glow->get_plane(), bounds);
        a = new_actor(def, false, kind_car_body + part, car, &number);
        a->set_attachment(glow);
        if (SceneSector* sector = body && body->get_owner() == car ? body->get_sector() : nullptr)
            sector->add_actor(a);
    }
    *p.actor = number;
    return a;
}

void CityView::update_car_actors() {
    City* city = get_city();
    if (!city) return;
    const int count = city->get_car_count();
    for (int n = count; n >= 1; --n) {
        Car* car = city->get_car(n);
        CarPart part;
        if (!car || !get_car_part(*car, 0, &part) || !part.actor) continue;
        Actor* body = actor_list.get(*part.actor);
        if (!body || body->get_owner() != car) {
            body = nullptr;
            if (car->type >= 1 && car->type <= car_res.count())
                body = create_car_actor(car_res.load_grouped_models(*car_res.get(car->type)), car, 0);
            if (!body) continue;
        } else if (!stagger_due(n - 1, count, uint32_t(sys.frame_count), body->is_visible())) {
            continue;
        }
        const Vector3 p = car_position(*car);
        body->set_position(p);
        const Matrix turn = body->get_rotation_matrix();
        Actor* lights[10] = {};
        for (int k = 1; k <= 9; ++k) {
            CarPart light;
            Actor* glow =
                get_car_part(*car, k, &light) && light.actor ? actor_list.get(*light.actor) : nullptr;
            if (!glow || glow->get_owner() != car) continue;
            Matrix m = turn;
            point_transform(light.offset, m);
            glow->set_position_xyz(p.x + light.offset.x, p.y + light.offset.y, p.z + light.offset.z);
            lights[k] = glow;
        }
        SceneSector* sector = get_grid_sector(*city, p.x, p.y);
        if (!sector || sector == body->get_sector()) continue;
        for (Actor* a : lights)
            if (a) {
                if (SceneSector* old = a->get_sector()) old->remove_actor(a);
                sector->add_actor(a);
            }
        if (SceneSector* old = body->get_sector()) old->remove_actor(body);
        sector->add_actor(body);
    }
}

ActorDef* CityView::walker_body_model(const UnitLook& look) {
    if (look.unique_model > 0)
        return look.unique_model <= model_res.unique_count()
                   ? model_res.get_unique_model(look.unique_model)->get_model()
                   : nullptr;
    if (look.body < 1 || look.body > model_res.body_count()) return nullptr;
    // A walking body whose name kept it from its street copies shows its own model.
    WalkerType* type = walker_res.get(look.body);
    if (ActorDef* street = type ? type->get_model() : nullptr) return street;
    return model_res.get_body(look.body)->get_model();
}

ActorDef* CityView::walker_head_model(const UnitLook& look) {
    if (look.unique_model > 0 || look.head < 1 || look.head > model_res.head_count()) return nullptr;
    return model_res.get_head(look.head)->get_model();
}

Actor* CityView::create_walker_actor(ActorDef* model, Walker* walker, int part) {
    City* city = city_array.get(walker->city_id);
    if (!model || !city || !city->scene) return nullptr;
    int number = 0;
    if (part == 0) {
        // Bodies playing the street set share their mesh.
        const AnimDef* first = model->get_anim_def();
        const bool shared = first && compare_names_no_case(first->get_name(), "WALKER") == 0;
        Actor* a = new_actor(model, shared, kind_walker_body, walker, &number);
        walker->body_actor = number;
        build_city_sector_grid(*city);
        if (city->terrain_sector_count > 0) static_cast<SceneSector*>(city->terrain_sectors[0])->add_actor(a);
        return a;
    }
    Actor* a = new_actor(model, true, kind_walker_head, walker, &number);
    walker->head_actor = number;
    const Actor* body = actor_list.get(walker->body_actor);
    if (SceneSector* sector = body && body->get_owner() == walker ? body->get_sector() : nullptr)
        sector->add_actor(a);
    return a;
}

namespace {

// The head rides on the body's head bone (the "UNITMDL" "CUHB" bone when the
// model has none); a head of kind 2 sits one unit forward on it.
void hang_walker_head(Actor& head, const Actor& body, int16_t head_record) {
    const ActorDef* def = body.get_def();
    const ModelData* model = def ? def->get_model() : nullptr;
    const BoneTree* bones = model ? model->get_bones() : nullptr;
    int bone = bones ? bones->find_bone(1) : -1;
    if (bone < 0) bone = cust_head_body;
    Plane* mesh = body.get_mesh();
    TransformNode* frame =
        mesh && bone >= 0 && bone < mesh->get_frame_count() ? mesh->get_frame(bone) : nullptr;
    TransformNode* node = head.get_node();
    if (!frame || !node) return;
    node->set_parent(frame);
    if (model_res.get_head(head_record)->unit_kind == 2) {
        node->local._41 = 1;
        node->local._42 = 0;
        node->local._43 = 0;
    }
    node->set_changed();
}

}  // namespace

void CityView::update_walker_actors() {
    City* city = get_city();
    if (!city) return;
    const int count = city->get_walker_count();
    for (int n = 1; n <= count; ++n) {
        Walker* w = city->get_walker(n);
        if (!w) continue;
        Actor* body = actor_list.get(w->body_actor);
        if (!body || body->get_owner() != w) {
            body = create_walker_actor(walker_body_model(w->look), w, 0);
            if (!body) continue;
        } else if (!stagger_due(n - 1, count, uint32_t(sys.frame_count), body->is_visible())) {
            continue;
        }
        Actor* head = actor_list.get(w->head_actor);
        if (head && head->get_owner() != w) head = nullptr;
        const Vector3 p{w->x, w->y, w->z};
        body->set_position(p);
        if (body->get_anim()) body->set_action(w->action, w->anim_start);
        if (!head)
            if (ActorDef* model = walker_head_model(w->look)) {
                head = create_walker_actor(model, w, 1);
                if (head) hang_walker_head(*head, *body, w->look.head);
            }
        if (TransformNode* node = head ? head->get_node() : nullptr) node->set_changed();
        if (SceneSector* sector = get_grid_sector(*city, p.x, p.y); sector && sector != body->get_sector()) {
            for (Actor* a : {body, head})
                if (a) {
                    if (SceneSector* old = a->get_sector()) old->remove_actor(a);
                    sector->add_actor(a);
                }
        }
        sound_man.play_unit_sound(body);
    }
}
