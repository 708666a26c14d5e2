// The OpenGL 4.5 back end. Only this back end's sources include GL and SDL.
#pragma once
#include <cstdint>

#include "platform/gfx/Device.h"

struct SDL_Window;

namespace gfx {

// The adapter object over an SDL window made with SDL_WINDOW_OPENGL: one
// adapter, a fixed list of modes at 16 and 32 bits; the device draws into the
// window when it has the mode's size, else into an off-screen frame of the
// mode's size that is scaled to the window at present (a window of a driver
// without a display gets nothing: the off-screen frame is the picture).
Direct3D* create_gl_direct3d();

// Test and tool hook: the cooperative level the GL device reports until its
// next reset (GL devices are never lost on their own).
void gl_force_cooperative_level(Device* device, Result level);

// Test and tool hook: whether the GL device draws with programs that have
// the fragment stage's settings built in (the default), or with the one
// program that reads them from uniforms.
void gl_specialize_fragments(Device* device, bool on);

// Test and tool hook: whether the GL device draws straight into the window's
// framebuffer (else into the off-screen frame).
bool gl_draws_into_window(Device* device);

// Test and tool hook: presents made, and those of them that swapped the
// window's buffers (a present of the picture already shown does not).
struct GlPresentCounts {
    uint64_t presents = 0, swaps = 0;
};
GlPresentCounts gl_present_counts(Device* device);

}  // namespace gfx
