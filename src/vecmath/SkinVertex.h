// A vertex's bone influences, heaviest first, as the skin deformation reads
// them. The record is 132 bytes and is copied as a whole.
#pragma once
#include <cstdint>

#include "vecmath/D3DTypes.h"
#include "vecmath/Export.h"

struct SkinInfluence {
    int32_t bone;
    D3DVECTOR offset;  // the vertex position in the bone's space
    D3DVECTOR normal;  // the vertex normal in the bone's space
    float weight;
};
static_assert(sizeof(SkinInfluence) == 32);

struct SkinVertex {
    static constexpr int max_influences = 4;

    int32_t count;
    SkinInfluence influence[max_influences];

    SkinVertex() = default;
    SkinVertex(const SkinVertex&) = default;
    MVX_API SkinVertex& operator=(const SkinVertex& other);

    MVX_API void init();
    MVX_API void deinit();
    // The slot (0..3) the influence went into, or -1 when it is lighter than
    // four kept ones.
    MVX_API int add_bone(int bone, D3DVECTOR& offset, D3DVECTOR& normal, float weight);
    // Weights sum to 1; the first influence's normal gets unit length.
    MVX_API void normalize();
};
static_assert(sizeof(SkinVertex) == 132);
