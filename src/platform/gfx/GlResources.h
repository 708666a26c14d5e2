// The GL back end's resources: buffers, textures, cube textures and the back
// buffer, each with its GL object, refilled from the memory copy the device
// interface keeps.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "platform/gfx/GlFormats.h"
#include "platform/gfx/Resource.h"

namespace gfx {

// The device that may still owe the frame some draws (it defers them while a
// frame looks like the one before) hears of every change that could alter
// what they would draw, before the change reaches GL.
class GlFrameWatch {
  public:
    virtual void buffer_written(GLuint name, uint32_t offset, uint32_t size, bool discard) = 0;
    // A texture or buffer goes away.
    virtual void resources_change() = 0;
    // The frame is read (locked), or written outside the draws (unlocked).
    virtual void frame_accessed(bool written) = 0;

  protected:
    ~GlFrameWatch() = default;
};
inline GlFrameWatch* gl_frame_watch = nullptr;

// A number no other GL resource of the process has: GL names and addresses
// are reused, this is not.
uint64_t gl_next_serial();

// A vertex or index buffer with its GL buffer object, refilled from the
// bytes of each unlocked range.
template <class Base>
class GlBuffer : public Base {
  public:
    template <class Kind>
    GlBuffer(uint32_t length, uint32_t usage, Kind kind, Pool pool) : Base(length, usage, kind, pool) {
        glCreateBuffers(1, &name);
        glNamedBufferData(name, length, nullptr, (usage & USAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    }
    ~GlBuffer() override {
        if (gl_frame_watch) gl_frame_watch->resources_change();
        glDeleteBuffers(1, &name);
    }
    GLuint name = 0;
    const uint64_t serial = gl_next_serial();
    uint32_t writes = 0;  // unlocks so far

    // What the device's frame hash took from one byte range, kept until the
    // next write, so that a range drawn frame after frame is read once per
    // change and not at every draw.
    struct RangeSummary {
        uint64_t hash = 0;
        uint32_t lo = 0, hi = 0;  // an index range's least and greatest index
    };
    // The summary of bytes [begin, end) and whether it is new (to be filled).
    std::pair<RangeSummary&, bool> summary(std::size_t begin, std::size_t end) {
        // Ranges drawn without a write between are few; a caller that draws
        // ever new ones must not grow the map without end.
        if (summaries.size() >= 4096) summaries.clear();
        auto [it, fresh] = summaries.try_emplace(uint64_t(begin) << 32 | uint64_t(end));
        return {it->second, fresh};
    }

  protected:
    void on_unlock(uint32_t offset, uint32_t size, uint32_t flags) override {
        if (gl_frame_watch) gl_frame_watch->buffer_written(name, offset, size, flags & LOCK_DISCARD);
        ++writes;
        summaries.clear();
        if (flags & LOCK_DISCARD) glInvalidateBufferData(name);
        glNamedBufferSubData(name, offset, size, this->bytes() + offset);
    }

  private:
    std::unordered_map<uint64_t, RangeSummary> summaries;
};

using GlVertexBuffer = GlBuffer<VertexBuffer>;
using GlIndexBuffer = GlBuffer<IndexBuffer>;

// A texture written once (loaded from a file) keeps its texels in GL only:
// after the first upload the memory copy goes, and a later lock or surface
// reads them back from GL and keeps them from then on.
class GlTexture : public Texture {
  public:
    GlTexture(uint32_t w, uint32_t h, uint32_t levels, Format f, uint32_t usage, Pool pool);
    ~GlTexture() override;
    // Uploads the levels changed since the last call.
    void sync();
    bool stale() const { return supported && uploaded != generation(); }
    // Whether the memory copy of the texels is gone (they are in GL only).
    bool texels_in_gl_only() const { return released; }
    GLuint name = 0;
    bool supported = false;
    const uint64_t serial = gl_next_serial();

  protected:
    void before_texel_access() override;

  private:
    GlFormat glf;
    uint32_t uploaded = 0;
    bool released = false;
    bool keep = false;  // written after its upload: the copy stays
};

class GlCubeTexture : public CubeTexture {
  public:
    GlCubeTexture(uint32_t edge, uint32_t levels, Format f, uint32_t usage, Pool pool);
    ~GlCubeTexture() override;
    // Uploads the faces changed since the last call.
    void sync();
    bool stale() const { return supported && uploaded != generation(); }
    GLuint name = 0;
    bool supported = false;
    const uint64_t serial = gl_next_serial();

  private:
    GlFormat glf;
    uint32_t uploaded = 0;
};

// Where the device draws its frame: into `colour` through `fbo`, rows top
// down, or straight into the window's framebuffer, rows bottom up (then
// `colour` only stages the writes of a back-buffer lock).
struct GlFrame {
    GLuint fbo = 0;
    GLuint colour = 0;
    bool direct = false;
};

// The back buffer: a lock reads the frame into memory (rows top down), an
// unlock writes it back. The device's frame changes at each present, so the
// buffer follows it and a lock keeps the one it read.
class GlBackBuffer : public Surface {
  public:
    GlBackBuffer(uint32_t w, uint32_t h, Format f, const GlFrame* frame_)
        : Surface(w, h, f, USAGE_RENDERTARGET, POOL_DEFAULT), frame(frame_) {}

    // The frame's first row in memory is its top row, as on the device.
    static void read_frame(GLuint tex, Image& img);
    static void write_frame(GLuint tex, const Image& img);
    // The same for a frame in the window's framebuffer.
    static void read_window(Image& img);
    static void write_window(const GlFrame& frame, const Image& img);
    // Reverses the order of the image's rows.
    static void flip_rows(Image& img);

  protected:
    void on_lock(uint32_t flags) override;
    void on_unlock() override;

  private:
    const GlFrame* frame;
    GlFrame locked;
};

}  // namespace gfx
