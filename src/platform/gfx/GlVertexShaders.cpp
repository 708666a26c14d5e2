#include "platform/gfx/GlVertexShaders.h"

#include <cstdio>

#include "platform/gfx/GlBackEnd.h"
#include "platform/gfx/GlShaders.h"
#include "platform/gfx/StandardCaps.h"

namespace gfx {

namespace {

GLuint compile_stage(GLenum kind, const char* source, const char* label, bool* ok) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint status = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &status);
    if (!status) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        std::fprintf(stderr, "%s shader: %s\n", label, buf);
        *ok = false;
    }
    return s;
}

}  // namespace

Caps gl_caps() {
    Caps c = standard_caps();
    c.vertex_shader_version = vs_version(1, 1);
    return c;
}

GLuint gl_link_program(const char* vertex_source, const char* fragment_source, const char* label) {
    bool ok = true;
    GLuint v = compile_stage(GL_VERTEX_SHADER, vertex_source, label, &ok);
    GLuint f = compile_stage(GL_FRAGMENT_SHADER, fragment_source, label, &ok);
    GLuint p = 0;
    if (ok) {
        p = glCreateProgram();
        glAttachShader(p, v);
        glAttachShader(p, f);
        glLinkProgram(p);
        GLint status = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &status);
        if (!status) {
            char buf[2048];
            glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
            std::fprintf(stderr, "%s program: %s\n", label, buf);
            glDeleteProgram(p);
            p = 0;
        }
    }
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

unsigned gl_link_vertex_program(const char* vertex_source) {
    return gl_link_program(vertex_source, fixed_fragment_shader, "GL vertex");
}

void gl_set_declaration_layout(unsigned vao, const std::vector<uint32_t>& declaration, unsigned buffer,
                               uint32_t stride) {
    glVertexArrayVertexBuffer(vao, 0, buffer, 0, GLsizei(stride));
    for (GLuint r = 0; r < VS_INPUT_REGISTERS; ++r) {
        glDisableVertexArrayAttrib(vao, r);
        glVertexAttrib4f(r, 0, 0, 0, 1);
    }
    glVertexAttrib4f(5, 1, 1, 1, 1);
    glVertexAttrib4f(6, 0, 0, 0, 0);
    GLuint offset = 0;
    for (uint32_t token : declaration) {
        GLuint r = token & 0xFFFF;
        uint32_t type = (token >> 16) & 0xF;
        if (type == VSDT_D3DCOLOR) {
            glVertexArrayAttribFormat(vao, r, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, offset);
            offset += 4;
        } else {
            GLint n = GLint(type) + 1;
            glVertexArrayAttribFormat(vao, r, n, GL_FLOAT, GL_FALSE, offset);
            offset += GLuint(4 * n);
        }
        glVertexArrayAttribBinding(vao, r, 0);
        glEnableVertexArrayAttrib(vao, r);
    }
}

}  // namespace gfx
