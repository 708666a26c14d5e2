// The one device of the program: creation for the chosen display mode,
// the dynamic vertex and index rings every mesh draws from, the state cache
// behind numbered modes, present, and recovery after the device was lost.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/device/DeviceResetHook.h"
#include "engine/device/VertexKind.h"
#include "platform/gfx/Device.h"

class VertexShaderBuilder;

class DeviceManager {
  public:
    static constexpr uint32_t RING_VERTICES = 16384;
    static constexpr uint32_t RING_INDICES = 32768;
    static constexpr int STAT_COUNT = 11;

    // What the program entry fills in: the adapter object's maker, the
    // display-mode chooser (returns 1 with an adapter and mode, 0 to give up)
    // and the display-mode record switch.
    using Direct3DFactory = gfx::Direct3D* (*)();
    using ModeDialog = int (*)(uint32_t* adapter, uint32_t* mode);
    using DisplayModeSetter = void (*)(int record);

    DeviceManager();
    ~DeviceManager();
    DeviceManager(const DeviceManager&) = delete;
    DeviceManager& operator=(const DeviceManager&) = delete;

    void set_direct3d_factory(Direct3DFactory f) { factory = f; }
    void set_mode_dialog(ModeDialog d) { mode_dialog = d; }
    void set_display_mode_setter(DisplayModeSetter s) { display_mode_setter = s; }
    void set_window(void* w) { window = w; }
    void set_immediate_present(int on) { immediate_present = on; }
    void set_linear_mip_filter(int on) { linear_mip_filter = on; }

    // Life cycle.
    int init();
    void deinit();
    int create_direct3d();
    int create_device();
    int test_device();
    void restore_device();
    void add_reset_hook(DeviceResetHook* hook);
    void remove_reset_hook(DeviceResetHook* hook);
    void present();
    uint32_t get_back_buffer_count() const;
    void flip_to_first();
    void flip_all();
    static const char* error_text(gfx::Result hr);

    // Formats.
    gfx::Format choose_back_buffer_format(uint32_t adapter, gfx::Format display, int windowed);
    gfx::Format choose_depth_format(uint32_t adapter, gfx::Format display, gfx::Format back_buffer);
    // Whether a mode of this display format gets a 16- or 32-bit back buffer
    // (the display-mode list offers only such modes).
    bool has_back_buffer_format(uint32_t adapter, gfx::Format display);
    // The display format of a mode of the chooser's list (16 or 32 bits).
    static gfx::Format display_format_of_bits(int bits) {
        return bits == 16 ? gfx::FMT_R5G6B5 : gfx::FMT_X8R8G8B8;
    }
    // The chooser used when no dialog is installed: the first 800 x 600 mode
    // with 4 bytes a pixel, else the first 800 x 600, else the first usable.
    int pick_default_mode(uint32_t* adapter, uint32_t* mode);

    // Lights.
    int alloc_light_slot();
    void free_light_slot(int) {}

    // State requests (the state cache).
    void set_vertex_kind(int kind);
    void set_render_mode(int mode);
    void set_texture_mode(int mode);
    void set_filter_mode(int mode);
    void set_flags(int flags);
    int get_render_mode() const { return applied_render; }
    int get_texture_mode() const { return applied_texture; }
    int get_filter_mode() const { return applied_filter; }
    int get_flags() const { return applied_flags; }
    int get_extra_stage() const { return applied_extra; }
    void flush_state_cache();
    void set_default_states();
    void apply_material_states(int mode);
    void apply_texture_stages(int mode, int extra);
    void apply_filter_mode(int mode);
    void apply_vertex_shader(int kind, int render, int texture, int flags);
    void load_vertex_shader();

    // Dynamic geometry.
    void* lock_vertices(int kind, uint32_t count);
    uint32_t unlock_vertices();
    uint32_t write_vertices(int kind, const void* source, uint32_t count);
    uint32_t write_vertices_0(const void* s, uint32_t n) { return write_vertices(0, s, n); }
    uint32_t write_vertices_1(const void* s, uint32_t n) { return write_vertices(1, s, n); }
    uint32_t write_vertices_2(const void* s, uint32_t n) { return write_vertices(2, s, n); }
    uint32_t write_vertices_3(const void* s, uint32_t n) { return write_vertices(3, s, n); }
    uint32_t write_vertices_4(const void* s, uint32_t n) { return write_vertices(4, s, n); }
    uint32_t write_vertices_5(const void* s, uint32_t n) { return write_vertices(5, s, n); }
    uint32_t write_vertices_6(const void* s, uint32_t n) { return write_vertices(6, s, n); }
    uint16_t* lock_indices(uint32_t count);
    uint32_t unlock_indices();
    uint32_t write_indices(const uint16_t* source, uint32_t count, int offset);
    void draw_primitive(int code, uint32_t start, uint32_t count);
    void draw_indexed_primitive(int code, uint32_t start, uint32_t count);
    void create_dynamic_buffers();
    void release_dynamic_buffers();

    // Frame statistics and the render log.
    void init_stats();
    void begin_frame_stats();
    void end_frame_stats();
    const uint32_t* get_average_stats() const { return stats[3]; }
    void log_set_texture(const char* name);
    void log_draw_primitive(int count);
    void write_render_log(const char* path);

    // Access for the engine.
    int get_state() const { return state; }
    bool is_initialized() const { return initialised != 0; }
    gfx::Direct3D* get_direct3d() const { return d3d; }
    gfx::Device* get_device() const { return device; }
    gfx::Surface* get_back_buffer() const { return back_buffer; }
    gfx::Surface* get_depth_surface() const { return depth_surface; }
    const gfx::Caps& get_caps() const { return caps; }
    const gfx::PresentParameters& get_present_parameters() const { return params; }
    int get_vertex_processing() const { return vertex_processing; }
    uint32_t get_buffer_usage() const { return buffer_usage[0]; }
    int uses_vertex_shaders() const { return use_vertex_shaders; }
    int is_dot3_available() const { return dot3_available; }
    VertexShaderBuilder* get_vertex_shader_builder() const { return builder; }
    uint32_t get_frames() const { return frames; }
    int get_light_slots_in_use() const { return light_slots; }
    // State calls the cache has sent to the device since creation.
    uint64_t get_state_calls() const { return state_calls; }
    // Buffer of the last vertex lock (the ring of its kind, or a one-off
    // buffer for a lock larger than a ring).
    gfx::VertexBuffer* get_locked_buffer() const { return lock.vb; }
    gfx::VertexBuffer* get_ring(int kind) const {
        return kind >= 0 && kind < VERTEX_KIND_COUNT ? rings[kind] : nullptr;
    }
    uint32_t get_fill(int kind) const { return kind >= 0 && kind < VERTEX_KIND_COUNT ? fill[kind] : 0; }
    uint32_t get_index_fill() const { return index_fill; }

    // Shadow scratch space the shadow builder grows and the manager holds.
    void* shadow_vertices = nullptr;
    uint32_t shadow_vertex_capacity = 0;
    uint16_t* shadow_indices = nullptr;
    uint32_t shadow_index_capacity = 0;

  private:
    void rs(gfx::RenderState s, uint32_t v);
    void ts(uint32_t stage, gfx::StageState s, uint32_t v);
    void stage_colour(uint32_t stage, uint32_t op, int a1, int a2);
    void stage_alpha(uint32_t stage, uint32_t op, int a1, int a2);
    void stage_off(uint32_t stage, bool alpha_too);
    void blend_layers(int n);
    void composite_op(uint32_t stage, bool alpha, int code);
    int extra_stage_for(int kind, int render, int texture, int flags, bool* dot3);
    void invalidate_applied_states(bool request_again);
    void rewrite_shader_constants();

    Direct3DFactory factory;
    ModeDialog mode_dialog = nullptr;
    DisplayModeSetter display_mode_setter = nullptr;
    void* window = nullptr;
    int immediate_present = 0;
    int linear_mip_filter = -1;  // -1: the settings' texture filtering decides

    int state = 0;
    gfx::Direct3D* d3d = nullptr;
    gfx::Device* device = nullptr;
    gfx::Surface* back_buffer = nullptr;
    gfx::Surface* depth_surface = nullptr;
    int device_type = gfx::DEVTYPE_HAL;
    int vertex_processing = 2;
    gfx::PresentParameters params;
    gfx::Caps caps;
    uint32_t frames = 0;
    int dot3_shader = 0;

    uint8_t applied_kind = VERTEX_KIND_NONE;
    int applied_render = 0, applied_texture = 0, applied_filter = 0, applied_flags = 0;
    uint8_t req_kind = VERTEX_KIND_NONE;
    int req_render = 0, req_texture = 0, req_filter = 0, req_flags = 0;
    int dirty = 0;
    int applied_extra = -1, req_extra = -1;
    VertexShaderBuilder* builder = nullptr;

    int light_slots = 0;
    gfx::VertexBuffer* rings[VERTEX_KIND_COUNT] = {};
    gfx::IndexBuffer* index_ring = nullptr;
    gfx::VertexBuffer* oversize_vb = nullptr;
    gfx::IndexBuffer* oversize_ib = nullptr;
    uint32_t fill[VERTEX_KIND_COUNT] = {};
    uint32_t index_fill = 0;
    struct Lock {
        gfx::VertexBuffer* vb = nullptr;
        uint8_t kind = VERTEX_KIND_NONE;
        uint32_t first_vertex = 0;
        uint32_t stride = 0;
        uint32_t vertex_count = 0;
        uint32_t first_index = 0;
        uint32_t index_count = 0;
        int base_adjust = 0;
        gfx::IndexBuffer* ib = nullptr;
    } lock;
    uint32_t buffer_usage[2] = {};
    int use_vertex_shaders = 0;
    int dot3_available = 0;

    uint32_t stats[4][STAT_COUNT] = {};
    uint32_t stat_frames = 0;
    uint32_t stat_time = 0;
    struct LogEntry {
        int kind;
        char name[33];
        int count;
    };
    std::vector<LogEntry> logs[2];
    int recording_log = 0;
    int initialised = 0;
    uint64_t state_calls = 0;

    DeviceResetHook* hook_head = nullptr;
    DeviceResetHook* hook_tail = nullptr;
};

extern DeviceManager device_manager;

// 1 when the two ints are equal (the mesh renderers compare material numbers).
int equals(int a, int b);
