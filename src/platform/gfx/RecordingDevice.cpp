#include "platform/gfx/RecordingDevice.h"

#include <cstdio>
#include <cstring>

namespace gfx {

static std::string line(const char* name, std::initializer_list<uint64_t> args) {
    char buf[160];
    int n = std::snprintf(buf, sizeof buf, "%s", name);
    for (uint64_t a : args)
        if (n < int(sizeof buf))
            n += std::snprintf(buf + n, sizeof buf - size_t(n), " %llu", static_cast<unsigned long long>(a));
    return std::string(buf);
}

namespace {

// A vertex or index buffer whose locks are logged and answered by the script.
template <class Base>
class RecordingBuffer : public Base {
  public:
    template <class Kind>
    RecordingBuffer(RecordingDevice* dev_, const char* lock_name_, uint32_t length, uint32_t usage, Kind kind,
                    Pool pool)
        : Base(length, usage, kind, pool), dev(dev_), lock_name(lock_name_) {}

  protected:
    Result on_lock(uint32_t offset, uint32_t size, uint32_t flags) override {
        dev->note(line(lock_name, {offset, size, flags}));
        return dev->script.lock_result;
    }

  private:
    RecordingDevice* dev;
    const char* lock_name;
};

}  // namespace

RecordingDevice::RecordingDevice(const PresentParameters& pp, const Caps& caps_, Format display_format_)
    : Device(pp, caps_, display_format_) {
    if (params.back_buffer_count == 0) params.back_buffer_count = 1;
    make_swap_chain();
    set_device_defaults();
}

size_t RecordingDevice::count(const std::string& prefix) const {
    size_t n = 0;
    for (auto& l : log)
        if (l.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

size_t RecordingDevice::state_calls() const {
    return count("set_render_state") + count("set_texture_stage_state") + count("set_texture ") +
           count("set_vertex_shader") + count("set_material") + count("set_light") + count("light_enable");
}

Result RecordingDevice::test_cooperative_level() {
    log.push_back("test_cooperative_level");
    return script.cooperative_level;
}

Result RecordingDevice::reset(PresentParameters* pp) {
    log.push_back("reset");
    if (failed(script.reset_result)) return script.reset_result;
    script.cooperative_level = OK;
    return Device::reset(pp);
}

Result RecordingDevice::get_device_caps(Caps* out) {
    log.push_back("get_device_caps");
    if (failed(script.caps_result)) return script.caps_result;
    return Device::get_device_caps(out);
}

Result RecordingDevice::get_back_buffer(uint32_t index, Surface** out) {
    log.push_back(line("get_back_buffer", {index}));
    if (failed(script.back_buffer_result)) return script.back_buffer_result;
    return Device::get_back_buffer(index, out);
}

Result RecordingDevice::get_depth_stencil_surface(Surface** out) {
    log.push_back("get_depth_stencil_surface");
    if (failed(script.depth_result)) return script.depth_result;
    return Device::get_depth_stencil_surface(out);
}

Result RecordingDevice::create_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                             VertexBuffer** out) {
    log.push_back(line("create_vertex_buffer", {length, usage, fvf, pool}));
    if (failed(script.create_buffer_result)) return script.create_buffer_result;
    return Device::create_vertex_buffer(length, usage, fvf, pool, out);
}

Result RecordingDevice::create_index_buffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                            IndexBuffer** out) {
    log.push_back(line("create_index_buffer", {length, usage, format, pool}));
    if (failed(script.create_buffer_result)) return script.create_buffer_result;
    return Device::create_index_buffer(length, usage, format, pool, out);
}

Result RecordingDevice::create_texture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                       Format format, Pool pool, Texture** out) {
    log.push_back(line("create_texture", {width, height, levels, usage, format, pool}));
    return Device::create_texture(width, height, levels, usage, format, pool, out);
}

Result RecordingDevice::begin_scene() {
    log.push_back("begin_scene");
    return Device::begin_scene();
}

Result RecordingDevice::end_scene() {
    log.push_back("end_scene");
    return Device::end_scene();
}

Result RecordingDevice::clear(uint32_t count_, const Rect* rects, uint32_t flags, uint32_t color, float z,
                              uint32_t stencil) {
    log.push_back(line("clear", {count_, flags, color, uint64_t(z * 1000), stencil}));
    return Device::clear(count_, rects, flags, color, z, stencil);
}

Result RecordingDevice::get_front_buffer(Surface* dest) {
    log.push_back("get_front_buffer");
    return Device::get_front_buffer(dest);
}

void RecordingDevice::keep_front_buffer(bool keep) {
    log.push_back(line("keep_front_buffer", {keep}));
}

Result RecordingDevice::present() {
    log.push_back("present");
    return Device::present();
}

Result RecordingDevice::set_render_state(RenderState state, uint32_t value) {
    log.push_back(line("set_render_state", {state, value}));
    return Device::set_render_state(state, value);
}

Result RecordingDevice::set_texture_stage_state(uint32_t stage, StageState state, uint32_t value) {
    log.push_back(line("set_texture_stage_state", {stage, state, value}));
    return Device::set_texture_stage_state(stage, state, value);
}

Result RecordingDevice::set_texture(uint32_t stage, BaseTexture* texture) {
    log.push_back(line("set_texture", {stage, texture ? 1u : 0u}));
    return Device::set_texture(stage, texture);
}

Result RecordingDevice::set_transform(TransformType type, const Matrix* m) {
    log.push_back(line("set_transform", {type}));
    return Device::set_transform(type, m);
}

Result RecordingDevice::set_viewport(const Viewport* vp) {
    log.push_back(vp ? line("set_viewport", {vp->x, vp->y, vp->width, vp->height}) : "set_viewport");
    return Device::set_viewport(vp);
}

Result RecordingDevice::set_material(const Material* m) {
    log.push_back("set_material");
    return Device::set_material(m);
}

Result RecordingDevice::set_light(uint32_t index, const Light8* light) {
    log.push_back(line("set_light", {index}));
    if (failed(script.set_light_result)) return script.set_light_result;
    return Device::set_light(index, light);
}

Result RecordingDevice::light_enable(uint32_t index, int enable) {
    log.push_back(line("light_enable", {index, uint64_t(enable != 0)}));
    return Device::light_enable(index, enable);
}

Result RecordingDevice::set_stream_source(uint32_t stream_number, VertexBuffer* vb, uint32_t stride) {
    log.push_back(line("set_stream_source", {stream_number, stride}));
    return Device::set_stream_source(stream_number, vb, stride);
}

Result RecordingDevice::set_indices(IndexBuffer* ib, uint32_t base) {
    log.push_back(line("set_indices", {base}));
    return Device::set_indices(ib, base);
}

Result RecordingDevice::create_vertex_shader(const uint32_t* declaration, const char* program, uint32_t usage,
                                             uint32_t* handle) {
    if (failed(script.create_shader_result)) {
        log.push_back(line("create_vertex_shader failed", {usage}));
        return script.create_shader_result;
    }
    Result r = Device::create_vertex_shader(declaration, program, usage, handle);
    if (failed(r)) return r;
    programs[*handle] = program;
    log.push_back(line("create_vertex_shader", {*handle, usage}));
    return OK;
}

Result RecordingDevice::delete_vertex_shader(uint32_t handle) {
    log.push_back(line("delete_vertex_shader", {handle}));
    programs.erase(handle);
    return Device::delete_vertex_shader(handle);
}

Result RecordingDevice::set_vertex_shader_constant(uint32_t reg, const float* data, uint32_t count) {
    Result r = Device::set_vertex_shader_constant(reg, data, count);
    if (failed(r)) return r;
    for (uint32_t i = 0; i < count; ++i) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "vertex_shader_constant %u %g %g %g %g", reg + i, double(data[i * 4]),
                      double(data[i * 4 + 1]), double(data[i * 4 + 2]), double(data[i * 4 + 3]));
        log.push_back(buf);
    }
    return OK;
}

const std::vector<uint32_t>* RecordingDevice::declaration_of(uint32_t handle) const {
    auto it = vertex_shaders.find(handle);
    return it == vertex_shaders.end() ? nullptr : &it->second;
}

Result RecordingDevice::set_vertex_shader(uint32_t handle) {
    log.push_back(line("set_vertex_shader", {handle}));
    return Device::set_vertex_shader(handle);
}

Result RecordingDevice::draw_primitive(PrimitiveType type, uint32_t start_vertex, uint32_t count_) {
    log.push_back(line("draw_primitive", {type, start_vertex, count_}));
    return Device::draw_primitive(type, start_vertex, count_);
}

Result RecordingDevice::draw_indexed_primitive(PrimitiveType type, uint32_t min_index, uint32_t num_vertices,
                                               uint32_t start_index, uint32_t count_) {
    log.push_back(line("draw_indexed_primitive", {type, min_index, num_vertices, start_index, count_}));
    return Device::draw_indexed_primitive(type, min_index, num_vertices, start_index, count_);
}

Result RecordingDevice::set_cursor_properties(uint32_t hot_x, uint32_t hot_y, Surface* image) {
    log.push_back(line("set_cursor_properties", {hot_x, hot_y}));
    return Device::set_cursor_properties(hot_x, hot_y, image);
}

void RecordingDevice::set_cursor_position(int x, int y, uint32_t flags) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "set_cursor_position %d %d %u", x, y, flags);
    log.push_back(buf);
    Device::set_cursor_position(x, y, flags);
}

int RecordingDevice::show_cursor(int show) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "show_cursor %d", show);
    log.push_back(buf);
    return Device::show_cursor(show);
}

VertexBuffer* RecordingDevice::make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool) {
    return new RecordingBuffer<VertexBuffer>(this, "vb_lock", length, usage, fvf, pool);
}

IndexBuffer* RecordingDevice::make_index_buffer(uint32_t length, uint32_t usage, Format f, Pool pool) {
    return new RecordingBuffer<IndexBuffer>(this, "ib_lock", length, usage, f, pool);
}

RecordingDirect3D::RecordingDirect3D() : caps(standard_caps()) {
    for (Format f : {FMT_R5G6B5, FMT_X8R8G8B8})
        for (uint32_t w : {640u, 800u, 1024u}) modes.push_back({w, w * 3 / 4, 60, f});
    render_targets = {FMT_R5G6B5, FMT_X8R8G8B8, FMT_A8R8G8B8};
    depth_formats = {FMT_D24S8, FMT_D16};
}

uint32_t RecordingDirect3D::get_adapter_mode_count(uint32_t adapter) {
    return adapter == 0 ? uint32_t(modes.size()) : 0;
}

Result RecordingDirect3D::enum_adapter_modes(uint32_t adapter, uint32_t mode, DisplayMode* out) {
    if (adapter != 0 || mode >= modes.size() || !out) return ERR_INVALID_CALL;
    *out = modes[mode];
    return OK;
}

Result RecordingDirect3D::get_adapter_display_mode(uint32_t adapter, DisplayMode* out) {
    if (adapter != 0 || !out) return ERR_INVALID_CALL;
    *out = {1024, 768, 60, FMT_X8R8G8B8};
    return OK;
}

Result RecordingDirect3D::get_adapter_description(uint32_t adapter, char* out, uint32_t size) {
    if (adapter != 0 || !out || size == 0) return ERR_INVALID_CALL;
    std::snprintf(out, size, "%s", "Recording adapter");
    return OK;
}

Result RecordingDirect3D::get_device_caps(uint32_t adapter, DevType, Caps* out) {
    if (adapter != 0 || !out) return ERR_INVALID_CALL;
    *out = caps;
    return OK;
}

Result RecordingDirect3D::check_device_format(uint32_t adapter, DevType, Format, uint32_t usage, ResourceType,
                                              Format check_format) {
    log.push_back(line("check_device_format", {usage, check_format}));
    if (adapter != 0) return ERR_INVALID_CALL;
    if (usage & USAGE_DEPTHSTENCIL) return depth_formats.count(check_format) ? OK : ERR_NOT_AVAILABLE;
    if (usage & USAGE_RENDERTARGET) return render_targets.count(check_format) ? OK : ERR_NOT_AVAILABLE;
    return OK;
}

Result RecordingDirect3D::check_device_type(uint32_t adapter, DevType, Format, Format back_format, int) {
    if (adapter != 0) return ERR_INVALID_CALL;
    return render_targets.count(back_format) ? OK : ERR_NOT_AVAILABLE;
}

Result RecordingDirect3D::check_depth_stencil_match(uint32_t adapter, DevType, Format, Format, Format depth) {
    log.push_back(line("check_depth_stencil_match", {depth}));
    if (adapter != 0) return ERR_INVALID_CALL;
    return depth_formats.count(depth) ? OK : ERR_NOT_AVAILABLE;
}

Result RecordingDirect3D::create_device(uint32_t adapter, DevType type, void*, uint32_t behaviour,
                                        PresentParameters* pp, Device** out) {
    log.push_back(line("create_device", {adapter, type, behaviour}));
    if (!pp || !out || adapter != 0) return ERR_INVALID_CALL;
    if (failed(create_result)) return create_result;
    Format display = FMT_X8R8G8B8;
    for (auto& m : modes)
        if (m.width == pp->back_buffer_width && m.height == pp->back_buffer_height) display = m.format;
    last_device = new RecordingDevice(*pp, caps, display);
    if (on_create) on_create(last_device);
    *out = last_device;
    return OK;
}

}  // namespace gfx
