#include "view/BaseView.h"

#include "city/decor/Decor.h"
#include "city/scenery/StreetLight.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"

void BaseView::clear_actor_link(int actor_number) {
    Actor* a = actor_list.get(actor_number);
    if (!a) return;
    if (a->get_owner_kind() == Decor::actor_kind) static_cast<Decor*>(a->get_owner())->actor_id = 0;
    auto* lamp = static_cast<StreetLight*>(a->get_owner());
    if (lamp && a->get_owner_kind() == StreetLight::model_actor_kind)
        lamp->set_model_actor(0);
    else if (lamp && a->get_owner_kind() == StreetLight::glow_actor_kind)
        lamp->set_glow_actor(0);
    if (SceneSector* sector = a->get_sector()) sector->remove_actor(a);
    if (Scene* s = a->get_scene()) s->remove_actor(a);
    actor_list.del(actor_number);
}
