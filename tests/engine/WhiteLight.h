// A scene's or sector's light made a white ambient one and switched on;
// baked, as the interior lighting bakes it into the meshes.
#pragma once
#include "engine/device/Light.h"

namespace enginegl {

inline Light* make_white_ambient(Light* light, bool baked = false) {
    light->create(Light::AMBIENT);
    light->settings.colour.set(255, 255, 255, 255);
    light->settings.enabled = 1;
    if (baked) light->settings.baked = 1;
    light->update();
    return light;
}

}  // namespace enginegl
