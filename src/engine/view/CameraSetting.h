// The camera record every camera owner reads, changes and hands back to
// its view: ten 32-bit fields, copied and compared byte-wise.
#pragma once
#include <cstdint>

#include "engine/math/Math3D.h"

struct CameraSetting {
    int32_t projection_kind = 0;  // 0 perspective, 1 orthographic
    Vector3 target{0, 0, 0};      // the point the camera circles
    float heading = 0;            // radians about z
    float pitch = 0;              // radians about the camera's x axis, applied negated
    float roll = 0;               // radians about the camera's z axis
    float distance = 0;           // back from the target along the camera's z axis
    float lens = 1.0f;            // perspective: the vertical field of view is atan(lens)
    float scale = 1.0f;           // orthographic: world units a viewport pixel

    // Moves the target in the ground plane relative to the heading.
    void move_relative(float dx, float dy);
};
static_assert(sizeof(CameraSetting) == 40);
