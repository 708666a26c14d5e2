// A device that draws nothing: it logs every call as a line of text
// ("set_render_state 137 1") and answers as a device would, with answers the
// caller can script (lost device, failing reset, failing creations and locks).
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/StandardCaps.h"

namespace gfx {

struct RecordingScript {
    Result cooperative_level = OK;
    Result reset_result = OK;
    Result create_buffer_result = OK;
    Result lock_result = OK;
    Result caps_result = OK;
    Result back_buffer_result = OK;
    Result depth_result = OK;
    Result set_light_result = OK;
    Result create_shader_result = OK;
};

class RecordingDevice : public Device {
  public:
    RecordingDevice(const PresentParameters& pp, const Caps& caps, Format display_format);

    RecordingScript script;
    std::vector<std::string> log;

    // Lines starting with `prefix`.
    size_t count(const std::string& prefix) const;
    // Lines of state calls (render, stage, texture, shader, light, material).
    size_t state_calls() const;
    void clear_log() { log.clear(); }
    const PresentParameters& present_parameters() const { return params; }
    uint32_t stream_stride_now() const { return stream_stride; }
    VertexBuffer* stream_now() const { return stream; }
    IndexBuffer* indices_now() const { return indices; }
    uint32_t base_vertex_now() const { return base_vertex; }

    Result test_cooperative_level() override;
    Result reset(PresentParameters* pp) override;
    Result get_device_caps(Caps* out) override;
    Result get_back_buffer(uint32_t index, Surface** out) override;
    Result get_depth_stencil_surface(Surface** out) override;
    Result get_front_buffer(Surface* dest) override;
    void keep_front_buffer(bool keep) override;
    Result create_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                VertexBuffer** out) override;
    Result create_index_buffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                               IndexBuffer** out) override;
    Result create_texture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                          Pool pool, Texture** out) override;
    Result begin_scene() override;
    Result end_scene() override;
    Result clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                 uint32_t stencil) override;
    Result present() override;
    Result set_render_state(RenderState state, uint32_t value) override;
    Result set_texture_stage_state(uint32_t stage, StageState state, uint32_t value) override;
    Result set_texture(uint32_t stage, BaseTexture* texture) override;
    Result set_transform(TransformType type, const Matrix* m) override;
    Result set_viewport(const Viewport* vp) override;
    Result set_material(const Material* m) override;
    Result set_light(uint32_t index, const Light8* light) override;
    Result light_enable(uint32_t index, int enable) override;
    Result set_stream_source(uint32_t stream, VertexBuffer* vb, uint32_t stride) override;
    Result set_indices(IndexBuffer* ib, uint32_t base_vertex) override;
    Result set_vertex_shader(uint32_t handle) override;
    Result create_vertex_shader(const uint32_t* declaration, const char* program, uint32_t usage,
                                uint32_t* handle) override;
    Result delete_vertex_shader(uint32_t handle) override;
    Result set_vertex_shader_constant(uint32_t reg, const float* data, uint32_t count) override;
    // The declaration of a live shader (null when none) and the program
    // text of each shader made.
    const std::vector<uint32_t>* declaration_of(uint32_t handle) const;
    std::map<uint32_t, std::string> programs;
    Result draw_primitive(PrimitiveType type, uint32_t start_vertex, uint32_t count) override;
    Result draw_indexed_primitive(PrimitiveType type, uint32_t min_index, uint32_t num_vertices,
                                  uint32_t start_index, uint32_t count) override;
    Result set_cursor_properties(uint32_t hot_x, uint32_t hot_y, Surface* image) override;
    void set_cursor_position(int x, int y, uint32_t flags) override;
    int show_cursor(int show) override;
    // The cursor image last accepted.
    Surface* cursor_image_now() const { return cursor_image; }

    void note(const std::string& line) { log.push_back(line); }

  protected:
    VertexBuffer* make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool) override;
    IndexBuffer* make_index_buffer(uint32_t length, uint32_t usage, Format f, Pool pool) override;
};

// The adapter object of the recording back end: one adapter with a scripted
// list of modes, capabilities and accepted formats.
class RecordingDirect3D : public Direct3D {
  public:
    RecordingDirect3D();

    std::vector<DisplayMode> modes;
    Caps caps;
    std::set<Format> render_targets;  // formats accepted as back buffers
    std::set<Format> depth_formats;   // formats accepted as depth buffers
    Result create_result = OK;
    std::vector<std::string> log;
    RecordingDevice* last_device = nullptr;
    // Called with each device made, before the caller sees it.
    void (*on_create)(RecordingDevice*) = nullptr;

    uint32_t get_adapter_count() override { return 1; }
    uint32_t get_adapter_mode_count(uint32_t adapter) override;
    Result enum_adapter_modes(uint32_t adapter, uint32_t mode, DisplayMode* out) override;
    Result get_adapter_display_mode(uint32_t adapter, DisplayMode* out) override;
    Result get_adapter_description(uint32_t adapter, char* out, uint32_t size) override;
    Result get_device_caps(uint32_t adapter, DevType type, Caps* out) override;
    Result check_device_format(uint32_t adapter, DevType type, Format adapter_format, uint32_t usage,
                               ResourceType rtype, Format check_format) override;
    Result check_device_type(uint32_t adapter, DevType type, Format display_format, Format back_format,
                             int windowed) override;
    Result check_depth_stencil_match(uint32_t adapter, DevType type, Format adapter_format,
                                     Format target_format, Format depth_format) override;
    Result create_device(uint32_t adapter, DevType type, void* window, uint32_t behaviour,
                         PresentParameters* pp, Device** out) override;
};

}  // namespace gfx
