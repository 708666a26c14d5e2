#include "view/BaseView.h"

#include "city/Decor.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"

void BaseView::clear_actor_link(int actor_number) {
    Actor* a = actor_list.get(actor_number);
    if (!a) return;
    if (a->get_owner_kind() == Decor::actor_kind) static_cast<Decor*>(a->get_owner())->actor_id = 0;
    // Traffic and street lights, whose links these are, do not exist yet.
    if (SceneSector* sector = a->get_sector()) sector->remove_actor(a);
    if (Scene* s = a->get_scene()) s->remove_actor(a);
    actor_list.del(actor_number);
}
