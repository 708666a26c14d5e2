// What the city and place views share: the actors they make for game objects
// (numbered for life in `actor_list`) and the release of one of them.
#pragma once
#include "engine/model/ActorList.h"

class BaseView {
  public:
    BaseView() = default;
    // A view assigned afresh starts without actors.
    BaseView& operator=(BaseView&&) noexcept {
        actor_list.deinit();
        return *this;
    }

    // Forgets the game object's link to actor n, takes the actor out of its
    // scene and deletes it; nothing for a number that names no actor.
    void clear_actor_link(int actor_number);

    ActorList actor_list;

    // The actor tags that tell a picked scene actor's game object.
    static void init_actor_tags() {}
    static void free_actor_tags() {}
};
