#include "app/GameSoundHooks.h"

#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/streets/Walker.h"
#include "view/BaseView.h"

GameSoundHooks game_sound_hooks;

bool GameSoundHooks::game_running() {
    return sys.running == 1 && !sys.quit;
}

bool GameSoundHooks::front_screen_shown() {
    return sand_box_panel.is_shown() || credits_screen.is_shown() || demo_screen.is_shown();
}

int GameSoundHooks::game_speed() {
    return sys.speed;
}

uint32_t GameSoundHooks::game_clock() {
    return sys.game_time;
}

uint32_t GameSoundHooks::frame_time() {
    return sys.now;
}

int GameSoundHooks::owner_kind(const Actor* actor) {
    return actor ? actor->get_owner_kind() : 0;
}

bool GameSoundHooks::has_owner(const Actor* actor) {
    return actor && actor->get_owner();
}

int GameSoundHooks::current_action(const Actor* actor) {
    return actor ? actor->get_action() : 0;
}

bool GameSoundHooks::has_anim_def(const Actor* actor) {
    return actor && actor->get_anim();
}

uint32_t GameSoundHooks::anim_start_time(const Actor* actor) {
    return actor ? actor->get_start_time() : 0;
}

float GameSoundHooks::action_clip_length(const Actor* actor, int action) {
    AnimDef* anim = actor ? actor->get_anim() : nullptr;
    if (!anim) return 0;
    int clip = 0, linked = 0;
    anim->find_action(&clip, &linked, action, actor->get_owner_kind(), actor);
    const AnimClip* c = anim->get_animation(clip, linked);
    return c ? c->get_length() : 0;
}

void GameSoundHooks::bounding_centre(const Actor* actor, float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (!actor) return;
    Sphere s;
    // The sphere refreshes the actor's model from its owner.
    const_cast<Actor*>(actor)->get_bounding_sphere(&s, true);
    out[0] = s.centre.x;
    out[1] = s.centre.y;
    out[2] = s.centre.z;
}

int GameSoundHooks::unit_gender(const Actor* actor) {
    constexpr int unit_body = 6;
    if (!actor || actor->get_owner_kind() != unit_body || !actor->get_owner()) return 0;
    return static_cast<const Unit*>(actor->get_owner())->get_gender();
}

int GameSoundHooks::body_gender(const Actor* actor) {
    if (!actor || actor->get_owner_kind() != BaseView::kind_walker_body || !actor->get_owner()) return 0;
    return body_type_to_gender(static_cast<const Walker*>(actor->get_owner())->look.body_type);
}

const char* GameSoundHooks::owner_item_sound(const Actor* actor) {
    if (!actor || actor->get_owner_kind() != 3 || !actor->get_owner()) return nullptr;
    const int n = static_cast<const Item*>(actor->get_owner())->item_number;
    if (n < 1 || n > item_res.get_count()) return nullptr;
    const char* name = item_res.get_item(n)->sound_name;
    return name[0] ? name : nullptr;
}
