// Programmable vertex shaders on GL: the linked vertex program joined to the
// fixed-function fragment stage (combiner, alpha test, fog) unchanged, and
// the vertex layout its declaration gives.
#pragma once
#include <cstdint>
#include <vector>

namespace gfx {

// A program of the vertex program and the fixed fragment stage; 0 when it
// does not compile or link (the log goes to stderr).
unsigned gl_link_vertex_program(const char* vertex_source);
// Points attribute `register` of the vertex array at the buffer for each
// element of the declaration; undeclared inputs read (0, 0, 0, 1), the
// colours white and black as in the fixed-function path.
void gl_set_declaration_layout(unsigned vao, const std::vector<uint32_t>& declaration, unsigned buffer,
                               uint32_t stride);

}  // namespace gfx
