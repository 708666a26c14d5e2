// A wait on the display server's connection, to the microsecond: SDL's own
// wait counts whole milliseconds, so a frame's wait through it ends early
// and needs a second sleep for the rest.
#pragma once
#include <cstdint>

struct SDL_Window;

namespace plat {

// Blocks until the display connection of `window` has something to read or
// `us` microseconds pass. False, at once, where the video driver has no
// connection to wait on (not X11); the caller then waits through SDL.
bool wait_display(SDL_Window* window, uint64_t us);

}  // namespace plat
