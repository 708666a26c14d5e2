#include "engine/view/CameraSetting.h"

#include <cmath>

void CameraSetting::move_relative(float dx, float dy) {
    float a = float(M_PI) - heading;
    target.x += std::cos(a) * dy + std::sin(a) * dx;
    target.y += std::cos(a) * dx - std::sin(a) * dy;
}
