// Whether this machine can draw the game: SDL's video starts and a hidden
// window gets an OpenGL 4.5 compatibility context.
#pragma once

namespace plat {

// Leaves the video started when it succeeds.
bool can_make_gl_context();

}  // namespace plat
