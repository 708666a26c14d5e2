// The capabilities both back ends (OpenGL and recording) report: transform
// and lighting, four textures, dot3, fog table; vertex-shader version 0.
#pragma once
#include "platform/gfx/Types.h"

namespace gfx {

Caps standard_caps();

}  // namespace gfx
