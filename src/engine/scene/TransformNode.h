// A frame of the transform hierarchy: a local matrix, a parent and children,
// and a world matrix rebuilt lazily when the node or an ancestor changed.
#pragma once
#include <cstdint>

#include "engine/math/Math3D.h"

class TransformNode {
  public:
    using Callback = void (*)(void* user_data);

    TransformNode();
    TransformNode(void* user_data, Callback callback);

    // Links the node as the last child of `parent` (none for null); does not
    // mark it changed: callers call set_changed afterwards.
    void set_parent(TransformNode* parent);
    void detach() { set_parent(nullptr); }
    void set_callback(Callback callback, void* user_data);
    void set_changed();
    // Rebuilds the world matrix when needed; true when it did.
    bool update();
    const Matrix* get_world_matrix();

    TransformNode* get_parent() const { return parent; }
    TransformNode* get_first_child() const { return first_child; }
    TransformNode* get_next_sibling() const { return next; }
    bool is_changed() const { return changed != 0; }

    // Meshes and actors write the local matrix directly.
    Matrix local;

  private:
    TransformNode* parent = nullptr;
    TransformNode* prev = nullptr;
    TransformNode* next = nullptr;
    TransformNode* first_child = nullptr;
    TransformNode* last_child = nullptr;
    int32_t changed = 0;

  public:
    // Kept at a fixed distance from `local` so that the skinning code can
    // step through an array of nodes by sizeof(TransformNode).
    Matrix world;

  private:
    Callback callback = nullptr;
    void* user_data = nullptr;
};
