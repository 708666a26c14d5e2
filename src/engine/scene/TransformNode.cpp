#include "engine/scene/TransformNode.h"

TransformNode::TransformNode() {
    matrix_identity(&local);
    matrix_identity(&world);
}

TransformNode::TransformNode(void* user_data_, Callback callback_) : TransformNode() {
    callback = callback_;
    user_data = user_data_;
}

void TransformNode::set_parent(TransformNode* p) {
    if (p == parent) return;
    if (parent) {
        if (prev)
            prev->next = next;
        else
            parent->first_child = next;
        if (next)
            next->prev = prev;
        else
            parent->last_child = prev;
    }
    prev = next = nullptr;
    parent = p;
    if (p) {
        prev = p->last_child;
        if (prev)
            prev->next = this;
        else
            p->first_child = this;
        p->last_child = this;
    }
}

void TransformNode::set_callback(Callback callback_, void* user_data_) {
    callback = callback_;
    user_data = user_data_;
}

void TransformNode::set_changed() {
    changed = 1;
    if (callback) callback(user_data);
}

bool TransformNode::update() {
    if (parent && parent->update()) changed = 1;
    if (!changed) return false;
    if (parent)
        matrix_multiply(world, local, parent->world);
    else
        world = local;
    if (callback) callback(user_data);
    for (TransformNode* c = first_child; c; c = c->next) c->changed = 1;
    changed = 0;
    return true;
}

const Matrix* TransformNode::get_world_matrix() {
    update();
    return &world;
}
