// An animated model placed in a scene. This holds what meshes ask of it: the
// kind of object that owns it and its bounding sphere, with or without the
// actor attached to it.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class Actor {
  public:
    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    void set_owner(int kind, void* object) {
        owner_kind = kind;
        owner = object;
    }
    int get_owner_kind() const { return owner_kind; }
    void* get_owner() const { return owner; }

    void set_bounding_sphere(const Sphere& sphere) { bounds = sphere; }
    // The actor's sphere; with the attachment, the smallest sphere holding
    // both the actor's and the attached actor's.
    void get_bounding_sphere(Sphere* out, bool with_attachment) const;
    void set_attachment(Actor* other) { attachment = other; }
    Actor* get_attachment() const { return attachment; }

  private:
    int owner_kind = 0;
    void* owner = nullptr;
    Sphere bounds{};
    Actor* attachment = nullptr;
};
