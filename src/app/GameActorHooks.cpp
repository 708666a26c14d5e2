#include "app/GameActorHooks.h"

#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/roads/TrafficLight.h"
#include "city/roads/TrafficLightRes.h"
#include "city/scenery/StreetLight.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "game/characters/AnimationRes.h"
#include "game/world/CarRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/streets/Car.h"
#include "unit/streets/Walker.h"
#include "view/city/CityView.h"

namespace {

Decor* decor_of(const Actor* actor) {
    return actor->get_owner_kind() == Decor::actor_kind ? static_cast<Decor*>(actor->get_owner()) : nullptr;
}

// Owner kinds of the food and upgrade tables' previews: a dish shows its
// recipe's high-detail model, an ingredient and an upgrade record their own.
constexpr int dish_kind = 33, ingredient_kind = 34, upgrade_kind = 35;

ActorDef* food_model(const Actor* actor) {
    void* owner = actor->get_owner();
    if (!owner) return nullptr;
    switch (actor->get_owner_kind()) {
        case dish_kind:
            return recipe_res.get_dish_model(static_cast<RecipeRecord*>(owner)->number, 0);
        case ingredient_kind:
            return static_cast<IngredientInfo*>(owner)->get_model();
        case upgrade_kind:
            return firm_upgrade_item_res.get_model(static_cast<FirmUpgradeRecord*>(owner)->number);
        default:
            return nullptr;
    }
}

void touch_food_model(const Actor* actor) {
    void* owner = actor->get_owner();
    if (!owner) return;
    if (actor->get_owner_kind() == dish_kind)
        recipe_res.touch_dish_model(static_cast<RecipeRecord*>(owner)->number, 0);
    else if (actor->get_owner_kind() == upgrade_kind)
        firm_upgrade_item_res.touch(static_cast<FirmUpgradeRecord*>(owner)->number);
}

// Actors that show an item or place table record itself.
ItemInfo* item_record_of(const Actor* actor) {
    return actor->get_owner_kind() == ItemInfo::actor_kind ? static_cast<ItemInfo*>(actor->get_owner())
                                                           : nullptr;
}

// The interior item an item, effect or mirrored actor shows (kinds 2 to 4)
// and its record.
ItemInfo* interior_item_record_of(const Actor* actor) {
    const int kind = actor->get_owner_kind();
    if (kind < BaseView::kind_item || kind > BaseView::kind_item_mirror || !actor->get_owner())
        return nullptr;
    const auto* item = static_cast<const Item*>(actor->get_owner());
    const int n = item->item_number;
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
}

// The item a person holds in the slot whose item shows this actor (kinds 8
// and 9: the left and the right group); its slot in *slot.
Item* held_item_of(const Actor* actor, const CarriedSlot** slot = nullptr) {
    const int kind = actor->get_owner_kind();
    if ((kind != BaseView::kind_held_item1 && kind != BaseView::kind_held_item2) || !actor->get_owner())
        return nullptr;
    auto* unit = static_cast<Unit*>(actor->get_owner());
    const bool left = kind == BaseView::kind_held_item1;
    const int n = unit->find_carried_slot_of_actor(left, actor->get_list_number());
    if (n < 0) return nullptr;
    if (slot) *slot = &unit->get_group(left)[n];
    return item_array.get(unit->get_group(left)[n].item_id);
}

ItemInfo* held_item_record_of(const Actor* actor) {
    const Item* item = held_item_of(actor);
    const int n = item ? item->item_number : 0;
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
}

// In the left group an attachment (an emitter) is put away while its
// person walks to an order; otherwise it follows its actor and fade.
bool update_held_item(Actor* actor) {
    const CarriedSlot* slot = nullptr;
    Item* item = held_item_of(actor, &slot);
    if (!item) return true;
    const auto* unit = static_cast<const Unit*>(actor->get_owner());
    if (actor->get_owner_kind() == BaseView::kind_held_item1 && slot->hand_code == 2 &&
        unit->is_walking_to_destination()) {
        actor->set_enabled(false);
        return false;
    }
    actor->set_enabled(true);
    ItemInfo* info = item_res.get_item(item->item_number);
    item->update_emitter(actor, BaseView::actor_list.get(item->effect_actor_id));
    item->update_materials(actor->get_mesh(),
                           info->cache.model ? info->cache.model->get_main_mesh() : nullptr);
    info->touch();
    return true;
}

// The walker of a walker's body or head actor (kinds 26, 27).
const Walker* walker_of(const Actor* actor) {
    const int kind = actor->get_owner_kind();
    if ((kind != BaseView::kind_walker_body && kind != BaseView::kind_walker_head) || !actor->get_owner())
        return nullptr;
    return static_cast<const Walker*>(actor->get_owner());
}

PlaceRecord* place_record_of(const Actor* actor) {
    return actor->get_owner_kind() == PlaceRecord::actor_kind ? static_cast<PlaceRecord*>(actor->get_owner())
                                                              : nullptr;
}

// The upgrade entry (from 1) of the building whose actor this is; 0 none.
int upgrade_of(const Building& b, const Actor* actor) {
    for (int i = 0; b.upgrade_actors && i < b.get_upgrade_count(); ++i)
        if ((b.upgrade_actors[i] & 0xFFFF) == actor->get_list_number()) return i + 1;
    return 0;
}

// The model of a city object's actor: a building's upgrade, a place
// building's place record, a car's grouped model, a traffic light's type.
ActorDef* city_model(const Actor* actor) {
    void* owner = actor->get_owner();
    if (!owner) return nullptr;
    switch (actor->get_owner_kind()) {
        case BaseView::kind_building_upgrade: {
            const auto* b = static_cast<const Building*>(owner);
            const FirmUpgrade* u = b->get_upgrade(upgrade_of(*b, actor));
            return u ? firm_upgrade_item_res.get_model(u->record) : nullptr;
        }
        case BaseView::kind_place_building: {
            const int n = static_cast<const PlaceBui*>(owner)->place_type;
            return n >= 1 && n <= place_res.count() ? place_res.get_model(n) : nullptr;
        }
        case Car::body_actor_kind: {
            const int n = static_cast<const Car*>(owner)->type;
            return n >= 1 && n <= car_res.count() ? car_res.load_grouped_models(*car_res.get(n)) : nullptr;
        }
        case TrafficLight::actor_kind: {
            const int n = static_cast<const TrafficLight*>(owner)->type;
            return n >= 1 && n <= traffic_light_res.count() ? traffic_light_res.get(n)->model : nullptr;
        }
        default:
            return nullptr;
    }
}

// The city's own actors: windows by the hour, cars on the terrain. A car's
// signal lights (kinds 17 to 25) and the traffic lights (32) are turned
// and lit by their car and their junction.
void update_city_actor(Actor* actor) {
    void* owner = actor->get_owner();
    if (!owner) return;
    switch (actor->get_owner_kind()) {
        case BaseView::kind_building_upgrade: {
            auto* b = static_cast<Building*>(owner);
            const int n = upgrade_of(*b, actor);
            if (const FirmUpgrade* u = b->get_upgrade(n)) firm_upgrade_item_res.touch(u->record);
            city_view.building_part_hook(actor, b);
            city_view.update_window_lights(actor, nullptr, b, n, nullptr);
            break;
        }
        case BaseView::kind_place_building:
            city_view.update_window_lights(actor, nullptr, nullptr, 0, static_cast<PlaceBui*>(owner));
            break;
        case Car::body_actor_kind:
            city_view.update_car_actor(actor, static_cast<Car*>(owner));
            break;
        case Decor::actor_kind:
            city_view.update_window_lights(actor, static_cast<Decor*>(owner), nullptr, 0, nullptr);
            break;
        case BaseView::kind_walker_body:
            city_view.update_walker_actor(actor, static_cast<Walker*>(owner));
            break;
        default:
            break;
    }
}

}  // namespace

GameActorHooks game_actor_hooks;

uint32_t GameActorHooks::game_clock() {
    return sys.game_time;
}

uint32_t GameActorHooks::real_clock() {
    return sys.now;
}

int GameActorHooks::game_speed() {
    return sys.speed;
}

int GameActorHooks::find_anim_set(const char* name) {
    return animation_res.find_set(name);
}

AnimDef* GameActorHooks::get_first_anim(int set) {
    return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
}

void GameActorHooks::touch_anim(int set, int linked) {
    if (set >= 1 && set <= animation_res.count()) animation_res.get_set(set)->touch(linked);
}

ActorDef* GameActorHooks::get_model_def(Actor* actor) {
    if (ActorDef* model = food_model(actor)) return model;
    if (ItemInfo* item = item_record_of(actor)) return item->get_model();
    // A particle effect keeps the definition made from its emitter's mesh.
    if (ItemInfo* item = interior_item_record_of(actor);
        item && actor->get_owner_kind() != BaseView::kind_item_effect)
        return item->get_model();
    if (ItemInfo* held = held_item_record_of(actor)) return held->get_model();
    // A person's body and head: asking stamps the model's use.
    if (const int kind = actor->get_owner_kind();
        (kind == BaseView::kind_unit_body || kind == BaseView::kind_unit_head) && actor->get_owner()) {
        const auto* unit = static_cast<const Unit*>(actor->get_owner());
        return kind == BaseView::kind_unit_body ? unit->get_body_model() : unit->get_head_model();
    }
    if (const Walker* w = walker_of(actor))
        return actor->get_owner_kind() == BaseView::kind_walker_body ? CityView::walker_body_model(w->look)
                                                                     : CityView::walker_head_model(w->look);
    if (PlaceRecord* place = place_record_of(actor)) return place->get_model();
    if (ActorDef* model = city_model(actor)) return model;
    Decor* decor = decor_of(actor);
    return decor && decor->info ? decor->info->get_model() : nullptr;
}

bool GameActorHooks::update_owner(Actor* actor, View3D* view) {
    if (actor->get_owner_kind() == StreetLight::model_actor_kind && actor->get_owner())
        static_cast<StreetLight*>(actor->get_owner())->update(view);
    if (Decor* decor = decor_of(actor)) {
        decor->update_model();
        if (decor->info) decor->info->last_use = sys.now;
    }
    update_city_actor(actor);
    touch_food_model(actor);
    if (ItemInfo* item = item_record_of(actor)) item->touch();
    if (ItemInfo* item = interior_item_record_of(actor)) item->touch();
    if (PlaceRecord* place = place_record_of(actor)) place->cache.touch(sys.now);
    if (actor->get_owner_kind() == BaseView::kind_unit_body && actor->get_owner())
        static_cast<Unit*>(actor->get_owner())->apply_morphs(*actor);
    return update_held_item(actor);
}

Actor* GameActorHooks::get_body_actor(const Actor* actor) {
    if (actor->get_owner_kind() == BaseView::kind_walker_head && actor->get_owner()) {
        const auto* w = static_cast<const Walker*>(actor->get_owner());
        Actor* body = BaseView::actor_list.get(w->body_actor);
        return body && body->get_owner() == w ? body : nullptr;
    }
    const int kind = actor->get_owner_kind();
    if (kind < BaseView::kind_unit_head || kind > BaseView::kind_held_item2 || !actor->get_owner())
        return nullptr;
    const auto* unit = static_cast<const Unit*>(actor->get_owner());
    Actor* body = BaseView::actor_list.get(unit->actor_id);
    return body && body->get_owner() == unit ? body : nullptr;
}

uint32_t GameActorHooks::next_walker_pose(Actor* actor) {
    if (actor->get_owner_kind() != BaseView::kind_walker_body || !actor->get_owner()) return 0;
    // The walker's reserved field counts its poses; a saved game clears it.
    auto* w = static_cast<Walker*>(actor->get_owner());
    return uint32_t(w->reserved++);
}

Actor* GameActorHooks::walker_head(View3D* view, Actor* body) {
    (void)view;
    if (!body || body->get_owner_kind() != BaseView::kind_walker_body || !body->get_owner()) return nullptr;
    const auto* w = static_cast<const Walker*>(body->get_owner());
    Actor* head = BaseView::actor_list.get(w->head_actor);
    return head && head->get_owner() == w ? head : nullptr;
}

void GameActorHooks::turn_head(Actor* actor) {
    if (actor && actor->get_owner_kind() == BaseView::kind_unit_body && actor->get_owner())
        static_cast<Unit*>(actor->get_owner())->apply_head_turn(*actor);
}

bool GameActorHooks::hidden_by_view(const Actor* actor) {
    return city_view.hides_interior_actor(actor);
}

bool GameActorHooks::item_values(int kind, void* owner, int16_t out[2]) {
    const ItemInfo* info = nullptr;
    if (kind == BaseView::kind_item && owner) {
        const int n = static_cast<const Item*>(owner)->item_number;
        info = n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
    } else if (kind == ItemInfo::actor_kind) {
        info = static_cast<const ItemInfo*>(owner);
    }
    if (!info) return false;
    out[0] = info->item_class;
    out[1] = info->item_type;
    return true;
}

int GameActorHooks::story_character(const Actor* actor) {
    if (!actor || actor->get_owner_kind() != BaseView::kind_unit_body || !actor->get_owner()) return 0;
    return static_cast<Unit*>(actor->get_owner())->get_story_character_id();
}
