#include "app/GameActorHooks.h"

#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/scenery/StreetLight.h"
#include "engine/model/Actor.h"
#include "firm/FirmTables.h"
#include "game/characters/AnimationRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "view/CityView.h"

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

PlaceRecord* place_record_of(const Actor* actor) {
    return actor->get_owner_kind() == PlaceRecord::actor_kind ? static_cast<PlaceRecord*>(actor->get_owner())
                                                              : nullptr;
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
    if (PlaceRecord* place = place_record_of(actor)) return place->get_model();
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
    touch_food_model(actor);
    if (ItemInfo* item = item_record_of(actor)) item->touch();
    if (ItemInfo* item = interior_item_record_of(actor)) item->touch();
    if (PlaceRecord* place = place_record_of(actor)) place->cache.touch(sys.now);
    return true;
}

Actor* GameActorHooks::get_body_actor(const Actor* actor) {
    const int kind = actor->get_owner_kind();
    if (kind < BaseView::kind_unit_head || kind > BaseView::kind_held_item2 || !actor->get_owner())
        return nullptr;
    const auto* unit = static_cast<const Unit*>(actor->get_owner());
    Actor* body = BaseView::actor_list.get(unit->actor_id);
    return body && body->get_owner() == unit ? body : nullptr;
}

void GameActorHooks::turn_head(Actor* actor) {
    if (actor && actor->get_owner_kind() == BaseView::kind_unit_body && actor->get_owner())
        static_cast<Unit*>(actor->get_owner())->apply_head_turn(*actor);
}

bool GameActorHooks::hidden_by_view(const Actor* actor) {
    return city_view.hides_interior_actor(actor);
}
