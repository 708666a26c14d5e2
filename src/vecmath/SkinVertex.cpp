#include "vecmath/SkinVertex.h"

#include <cstring>

#include "vecmath/VecMath.h"

SkinVertex& SkinVertex::operator=(const SkinVertex& other) {
    if (this != &other) std::memcpy(static_cast<void*>(this), &other, sizeof *this);
    return *this;
}

void SkinVertex::init() {
    count = 0;
}

void SkinVertex::deinit() {
    count = 0;
}

int SkinVertex::add_bone(int bone, D3DVECTOR& offset, D3DVECTOR& normal, float weight) {
    // Equal weights keep the older influence first.
    int slot = 0;
    while (slot < count && !(influence[slot].weight < weight)) ++slot;
    if (slot >= max_influences) return -1;
    if (count >= max_influences) count = max_influences - 1;
    for (int i = count; i > slot; --i) influence[i] = influence[i - 1];
    influence[slot] = {bone, offset, normal, weight};
    ++count;
    return slot;
}

void SkinVertex::normalize() {
    if (count < 1) return;
    int used = count > max_influences ? max_influences : count;
    float sum = 0.0f;
    for (int i = 0; i < used; ++i) sum += influence[i].weight;
    for (int i = 0; i < used; ++i) influence[i].weight = sum > 0.0f ? influence[i].weight / sum : 1.0f / used;
    vector_normalize(influence[0].normal);
}
