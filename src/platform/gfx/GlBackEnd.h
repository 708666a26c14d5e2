// What the files of the OpenGL back end share: the GL headers, with the
// 4.5 entry points declared, and the device the adapter makes. Only this
// back end's sources include it.
#pragma once
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/gfx/Device.h"

struct SDL_Window;

namespace gfx {

// A device drawing with `context` (current on `window`) into an off-screen
// frame of the parameters' size, reporting `display` as its display format.
Device* make_gl_device(SDL_Window* window, void* context, const PresentParameters& pp, Format display);
// Compiles and links a program; 0 when either stage or the link fails, with
// the log on stderr after "<label> shader:" or "<label> program:".
GLuint gl_link_program(const char* vertex_source, const char* fragment_source, const char* label);
// The standard capabilities with vertex shaders 1.1.
Caps gl_caps();

}  // namespace gfx
