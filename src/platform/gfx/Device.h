// The device interface the engine draws through, and the adapter object that
// makes it. The base class keeps every state the engine sets, starting from
// the defaults a freshly made device has; back ends override what they must
// carry out (GL) or log (recording).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/gfx/Resource.h"
#include "platform/gfx/Types.h"

namespace gfx {

class Device : public Resource {
  public:
    ~Device() override;

    // Device life.
    virtual Result test_cooperative_level() { return OK; }
    virtual Result reset(PresentParameters* pp);
    virtual Result get_device_caps(Caps* out);
    virtual Result get_display_mode(DisplayMode* out);
    virtual Result get_back_buffer(uint32_t index, Surface** out);
    virtual Result get_depth_stencil_surface(Surface** out);
    // Copies the frame last presented, without the cursor, into an A8R8G8B8
    // surface of the back buffer's size. Where the frame is drawn into a
    // window, whose front buffer cannot be read back, only a present made
    // while `keep_front_buffer` is on leaves one (else ERR_NOT_AVAILABLE).
    virtual Result get_front_buffer(Surface* dest);
    // While on, each present keeps the frame it shows for get_front_buffer;
    // a back end that keeps it anyway ignores this.
    virtual void keep_front_buffer(bool) {}

    // Resources.
    virtual Result create_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                        VertexBuffer** out);
    virtual Result create_index_buffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                       IndexBuffer** out);
    virtual Result create_texture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                  Format format, Pool pool, Texture** out);
    virtual Result create_cube_texture(uint32_t edge, uint32_t levels, uint32_t usage, Format format,
                                       Pool pool, CubeTexture** out);
    virtual Result create_image_surface(uint32_t width, uint32_t height, Format format, Surface** out);
    // Copies rectangles between surfaces of one format, without scaling: to
    // the given points, or to the same places when there are none; without
    // rectangles the whole source.
    virtual Result copy_rects(Surface* source, const Rect* rects, uint32_t count, Surface* dest,
                              const Point* points);

    // Frame.
    virtual Result begin_scene();
    virtual Result end_scene();
    virtual Result clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                         uint32_t stencil);
    virtual Result present();
    // Whether the last present found the picture on the screen unchanged
    // and neither drew nor swapped it (a back end that can tell).
    virtual bool last_present_repeated() const { return false; }

    // States.
    virtual Result set_render_state(RenderState state, uint32_t value);
    Result get_render_state(RenderState state, uint32_t* out) const;
    uint32_t render_state(RenderState state) const { return rs[state]; }
    virtual Result set_texture_stage_state(uint32_t stage, StageState state, uint32_t value);
    Result get_texture_stage_state(uint32_t stage, StageState state, uint32_t* out) const;
    uint32_t stage_state(uint32_t stage, StageState state) const { return tss[stage][state]; }
    virtual Result set_texture(uint32_t stage, BaseTexture* texture);
    BaseTexture* get_texture(uint32_t stage) const { return stage < MAX_STAGES ? textures[stage] : nullptr; }
    virtual Result set_transform(TransformType type, const Matrix* m);
    Result get_transform(TransformType type, Matrix* out) const;
    virtual Result set_viewport(const Viewport* vp);
    Result get_viewport(Viewport* out) const;
    virtual Result set_material(const Material* m);
    Result get_material(Material* out) const;
    virtual Result set_light(uint32_t index, const Light8* light);
    Result get_light(uint32_t index, Light8* out) const;
    virtual Result light_enable(uint32_t index, int enable);
    virtual Result get_light_enable(uint32_t index, int* out) const;

    // Geometry.
    virtual Result set_stream_source(uint32_t stream, VertexBuffer* vb, uint32_t stride);
    virtual Result set_indices(IndexBuffer* ib, uint32_t base_vertex);
    // An even handle is a vertex format (the fixed-function path); programmable
    // shaders have odd handles.
    virtual Result set_vertex_shader(uint32_t handle);
    uint32_t get_vertex_shader() const { return shader; }
    // Programmable vertex shaders: a declaration (VSD_ tokens) and a linked
    // vertex program. The handle is odd; a reset drops every shader.
    virtual Result create_vertex_shader(const uint32_t* declaration, const char* program, uint32_t usage,
                                        uint32_t* handle);
    virtual Result delete_vertex_shader(uint32_t handle);
    virtual Result set_vertex_shader_constant(uint32_t reg, const float* data, uint32_t count);
    Result get_vertex_shader_constant(uint32_t reg, float* out, uint32_t count) const;
    virtual Result draw_primitive(PrimitiveType type, uint32_t start_vertex, uint32_t count);
    virtual Result draw_indexed_primitive(PrimitiveType type, uint32_t min_index, uint32_t num_vertices,
                                          uint32_t start_index, uint32_t count);
    virtual Result draw_primitive_up(PrimitiveType type, uint32_t count, const void* data, uint32_t stride);

    // The device cursor: an image drawn over the frame at present time.
    virtual Result set_cursor_properties(uint32_t hot_x, uint32_t hot_y, Surface* image);
    virtual void set_cursor_position(int x, int y, uint32_t flags);
    virtual int show_cursor(int show);

    // Lights a device holds (slot index, record, enabled).
    struct LightSlot {
        Light8 light;
        int enabled = 0;
    };
    static constexpr uint32_t MAX_LIGHT_SLOTS = 8;

  protected:
    Device(const PresentParameters& pp, const Caps& caps, Format display_format);
    // Sets every state to what a new device holds; called at creation and reset.
    void set_device_defaults();
    // Back ends make their own resource kinds.
    virtual Surface* make_surface(uint32_t w, uint32_t h, Format f, uint32_t usage, Pool pool);
    virtual Texture* make_texture(uint32_t w, uint32_t h, uint32_t levels, Format f, uint32_t usage,
                                  Pool pool);
    virtual CubeTexture* make_cube_texture(uint32_t edge, uint32_t levels, Format f, uint32_t usage,
                                           Pool pool);
    virtual VertexBuffer* make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool);
    virtual IndexBuffer* make_index_buffer(uint32_t length, uint32_t usage, Format f, Pool pool);
    // (Re)makes the back buffer and depth surfaces for the present parameters.
    virtual void make_swap_chain();

    PresentParameters params;
    Caps caps;
    Format display_format;
    std::array<uint32_t, RS_COUNT> rs{};
    uint32_t tss[MAX_STAGES][TSS_COUNT]{};
    BaseTexture* textures[MAX_STAGES]{};
    std::map<uint32_t, Matrix> transforms;
    Viewport viewport;
    Material material{};
    LightSlot lights[MAX_LIGHT_SLOTS]{};
    VertexBuffer* stream = nullptr;
    uint32_t stream_stride = 0;
    IndexBuffer* indices = nullptr;
    uint32_t base_vertex = 0;
    uint32_t shader = 0;
    float vs_constants[VS_CONSTANT_REGISTERS][4]{};
    std::map<uint32_t, std::vector<uint32_t>> vertex_shaders;  // handle: declaration
    uint32_t next_vertex_shader = 1;
    bool in_scene = false;
    Surface* back_buffer = nullptr;
    Surface* depth_surface = nullptr;
    Surface* cursor_image = nullptr;
    uint32_t cursor_hot_x = 0, cursor_hot_y = 0;
    int cursor_x = 0, cursor_y = 0;
    int cursor_shown = 0;
};

// Stands in for the adapter object: modes, capabilities, format checks, and
// device creation.
class Direct3D : public Resource {
  public:
    virtual uint32_t get_adapter_count() = 0;
    virtual uint32_t get_adapter_mode_count(uint32_t adapter) = 0;
    virtual Result enum_adapter_modes(uint32_t adapter, uint32_t mode, DisplayMode* out) = 0;
    virtual Result get_adapter_display_mode(uint32_t adapter, DisplayMode* out) = 0;
    virtual Result get_adapter_description(uint32_t adapter, char* out, uint32_t size) = 0;
    virtual Result get_device_caps(uint32_t adapter, DevType type, Caps* out) = 0;
    virtual Result check_device_format(uint32_t adapter, DevType type, Format adapter_format, uint32_t usage,
                                       ResourceType rtype, Format check_format) = 0;
    virtual Result check_device_type(uint32_t adapter, DevType type, Format display_format,
                                     Format back_format, int windowed) = 0;
    virtual Result check_depth_stencil_match(uint32_t adapter, DevType type, Format adapter_format,
                                             Format target_format, Format depth_format) = 0;
    virtual Result create_device(uint32_t adapter, DevType type, void* window, uint32_t behaviour,
                                 PresentParameters* pp, Device** out) = 0;
};

}  // namespace gfx
