// The common part of the city and place views; the actor tags that tell a
// picked scene actor's game object.
#pragma once

class BaseView {
  public:
    static void init_actor_tags() {}
    static void free_actor_tags() {}
};
