#include "engine/device/DeviceManager.h"

#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/VertexShaderBuilder.h"
#include "platform/gfx/GlDevice.h"
#include "platform/system/Clock.h"

using namespace gfx;

DeviceManager device_manager;

int equals(int a, int b) {
    return a == b ? 1 : 0;
}

DeviceManager::DeviceManager() : factory(create_gl_direct3d) {}

DeviceManager::~DeviceManager() {
    deinit();
}

int DeviceManager::init() {
    if (!create_direct3d() || !create_device()) return 0;
    dot3_shader = 0;
    builder = nullptr;
    initialised = 1;
    return 1;
}

void DeviceManager::deinit() {
    if (initialised) {
        logs[0].clear();
        logs[1].clear();
        release_dynamic_buffers();
        dot3_shader = 0;
        safe_release(depth_surface);
        safe_release(back_buffer);
        delete builder;
        builder = nullptr;
        initialised = 0;
    }
    release_dynamic_buffers();
    safe_release(depth_surface);
    safe_release(back_buffer);
    safe_release(device);
    safe_release(d3d);
    hook_head = hook_tail = nullptr;
    state = 0;
}

int DeviceManager::create_direct3d() {
    if (state >= 3) return 1;
    if (state == 0) {
        d3d = factory ? factory() : nullptr;
        if (!d3d) return 0;
        state = 1;
    }
    state = 2;
    return 1;
}

int DeviceManager::create_device() {
    if (state < 2) return 0;
    device_type = DEVTYPE_HAL;
    frames = 0;

    vertex_processing = 2;
    if (Misc::file_exists("MIXEDVP.SYS")) vertex_processing = 1;
    if (Misc::file_exists("SOFTVP.SYS")) vertex_processing = 0;

    uint32_t adapter = 0, mode = 0;
    int chosen = mode_dialog ? mode_dialog(&adapter, &mode) : pick_default_mode(&adapter, &mode);
    if (!chosen) return 0;

    if (failed(d3d->get_device_caps(adapter, DEVTYPE_HAL, &caps))) return 0;
    if (vertex_processing > 0 && !(caps.dev_caps & DEVCAPS_HWTRANSFORMANDLIGHT)) vertex_processing = 0;

    DisplayMode dm;
    if (failed(d3d->enum_adapter_modes(adapter, mode, &dm))) return 0;

    params = PresentParameters{};
    params.back_buffer_width = dm.width;
    params.back_buffer_height = dm.height;
    params.back_buffer_format = choose_back_buffer_format(adapter, dm.format, 0);
    params.back_buffer_count = 1;
    params.multisample = 0;
    params.swap_effect = immediate_present ? SWAP_FLIP : SWAP_DISCARD;
    params.device_window = window;
    params.windowed = 0;
    params.auto_depth_stencil_format = choose_depth_format(adapter, dm.format, params.back_buffer_format);
    params.enable_auto_depth_stencil = params.auto_depth_stencil_format != FMT_UNKNOWN;
    params.flags = 0;
    params.full_screen_refresh_rate = dm.refresh_rate;
    params.full_screen_presentation_interval =
        immediate_present ? PRESENT_INTERVAL_IMMEDIATE : PRESENT_INTERVAL_ONE;

    static const uint32_t behaviours[3] = {CREATE_SOFTWARE_VERTEXPROCESSING, CREATE_MIXED_VERTEXPROCESSING,
                                           CREATE_HARDWARE_VERTEXPROCESSING};
    Result hr =
        d3d->create_device(adapter, DEVTYPE_HAL, window, behaviours[vertex_processing], &params, &device);
    if (failed(hr)) {
        device = nullptr;
        err.msg("Create Device fails (%s)", error_text(hr));
        return 0;
    }

    if (display_mode_setter) {
        display_mode_setter(1);
        static const uint32_t widths[3] = {640, 800, 1024}, heights[3] = {480, 600, 768};
        if (d3d_format_bits(dm.format) != 0)
            for (int r = 0; r < 3; ++r)
                if (widths[r] == dm.width && heights[r] == dm.height) {
                    display_mode_setter(r);
                    break;
                }
    }

    hook_head = hook_tail = nullptr;
    state = 3;

    if (failed(device->get_device_caps(&caps))) {
        err.msg("Cannot retrieve device caps");
        return 0;
    }
    use_vertex_shaders = vs_major(caps.vertex_shader_version) >= 1 && vertex_processing > 0;
    dot3_available = use_vertex_shaders && caps.max_simultaneous_textures >= 2 &&
                     (caps.texture_op_caps & TEXOPCAPS_DOTPRODUCT3) != 0;

    if (failed(device->get_back_buffer(params.back_buffer_count - 1, &back_buffer))) {
        back_buffer = nullptr;
        err.msg("Cannot create surface");
        return 0;
    }
    if (failed(device->get_depth_stencil_surface(&depth_surface))) {
        depth_surface = nullptr;
        err.msg("Cannot create z buffer");
        return 0;
    }

    // No buffer of the chain may show garbage.
    for (uint32_t i = 0; i < get_back_buffer_count(); ++i) {
        device->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->present();
    }

    buffer_usage[0] = buffer_usage[1] =
        USAGE_WRITEONLY | USAGE_DYNAMIC | (vertex_processing == 2 ? 0 : USAGE_SOFTWAREPROCESSING);
    set_default_states();
    applied_render = 17;
    req_render = 0;
    applied_texture = int(0xFF000002);
    req_texture = 1;
    applied_filter = 4;
    req_filter = 0;
    req_flags = 0;
    dirty = 1;

    create_dynamic_buffers();
    init_stats();
    return 1;
}

int DeviceManager::test_device() {
    if (!device) return -1;
    Result hr = device->test_cooperative_level();
    if (hr == OK) return 0;
    if (hr == ERR_DEVICE_NOT_RESET) return 1;
    return -1;
}

void DeviceManager::restore_device() {
    if (!device || test_device() != 1) return;
    release_dynamic_buffers();
    safe_release(back_buffer);
    safe_release(depth_surface);
    for (DeviceResetHook* h = hook_tail; h; h = h->prev)
        if (h->callback) h->callback(h->user_data, 0, h->argument);
    if (failed(device->reset(&params))) return;
    for (DeviceResetHook* h = hook_head; h; h = h->next)
        if (h->callback) h->callback(h->user_data, 1, h->argument);
    device->get_back_buffer(0, &back_buffer);
    device->get_depth_stencil_surface(&depth_surface);
    create_dynamic_buffers();
    frames = 0;
    light_slots = 0;
    set_default_states();
    if (builder) builder->release_shaders();
    invalidate_applied_states(true);
}

void DeviceManager::add_reset_hook(DeviceResetHook* hook) {
    if (!hook || hook->owner) return;
    hook->owner = this;
    hook->next = nullptr;
    hook->prev = hook_tail;
    if (hook_tail)
        hook_tail->next = hook;
    else
        hook_head = hook;
    hook_tail = hook;
}

void DeviceManager::remove_reset_hook(DeviceResetHook* hook) {
    if (!hook || hook->owner != this) return;
    if (hook->prev)
        hook->prev->next = hook->next;
    else
        hook_head = hook->next;
    if (hook->next)
        hook->next->prev = hook->prev;
    else
        hook_tail = hook->prev;
    hook->next = hook->prev = nullptr;
    hook->owner = nullptr;
}

void DeviceManager::present() {
    if (state != 3) return;
    device->present();
    frames = (frames + 1) % get_back_buffer_count();
}

uint32_t DeviceManager::get_back_buffer_count() const {
    switch (params.swap_effect) {
        case SWAP_DISCARD:
        case SWAP_FLIP:
            return params.back_buffer_count + 1;
        case SWAP_COPY:
        case SWAP_COPY_VSYNC:
            return params.back_buffer_count ? params.back_buffer_count : 1;
        default:
            return 1;
    }
}

void DeviceManager::flip_to_first() {
    if (state != 3 || frames == 0) return;
    for (uint32_t i = frames; i < get_back_buffer_count(); ++i) device->present();
}

void DeviceManager::flip_all() {
    if (state != 3 || frames == 0) return;
    for (uint32_t i = 0; i < frames; ++i) device->present();
}

const char* DeviceManager::error_text(Result hr) {
    static char text[80];
    static const struct {
        Result code;
        const char* name;
    } names[] = {
        {ERR_DEVICE_LOST, "D3DERR_DEVICELOST"},
        {ERR_DEVICE_NOT_RESET, "D3DERR_DEVICENOTRESET"},
        {ERR_NOT_AVAILABLE, "D3DERR_NOTAVAILABLE"},
        {ERR_INVALID_CALL, "D3DERR_INVALIDCALL"},
        {ERR_OUT_OF_VIDEO_MEMORY, "D3DERR_OUTOFVIDEOMEMORY"},
        {ERR_OUT_OF_MEMORY, "E_OUTOFMEMORY"},
        {ERR_FAIL, "E_FAIL"},
        {OK, "S_OK"},
    };
    for (auto& n : names)
        if (n.code == hr) {
            std::snprintf(text, sizeof text, "%s", n.name);
            return text;
        }
    std::snprintf(text, sizeof text, "%x", hr);
    return text;
}

Format DeviceManager::choose_depth_format(uint32_t adapter, Format display, Format back) {
    static const Format order[] = {FMT_D24S8, FMT_D24X4S4,      FMT_D32,  FMT_D24X8,
                                   FMT_D16,   FMT_D16_LOCKABLE, FMT_D15S1};
    for (Format f : order)
        if (!failed(d3d->check_device_format(adapter, DEVTYPE_HAL, display, USAGE_DEPTHSTENCIL, RTYPE_SURFACE,
                                             f)) &&
            !failed(d3d->check_depth_stencil_match(adapter, DEVTYPE_HAL, display, back, f)))
            return f;
    return FMT_UNKNOWN;
}

Format DeviceManager::choose_back_buffer_format(uint32_t adapter, Format display, int windowed) {
    static const Format two_555[] = {FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_R5G6B5, FMT_A4R4G4B4,
                                     FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8};
    static const Format two[] = {FMT_R5G6B5,   FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4,
                                 FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8};
    static const Format three[] = {FMT_R8G8B8,   FMT_R5G6B5,   FMT_X1R5G5B5, FMT_A1R5G5B5,
                                   FMT_A4R4G4B4, FMT_A8R8G8B8, FMT_X8R8G8B8};
    static const Format four[] = {FMT_A8R8G8B8, FMT_X8R8G8B8, FMT_R8G8B8,  FMT_R5G6B5,
                                  FMT_X1R5G5B5, FMT_A1R5G5B5, FMT_A4R4G4B4};
    const Format* list = &display;
    int n = 1;
    switch (d3d_format_bytes(display)) {
        case 2:
            list = (display == FMT_X1R5G5B5 || display == FMT_A1R5G5B5) ? two_555 : two;
            n = 7;
            break;
        case 3:
            list = three;
            n = 7;
            break;
        case 4:
            list = four;
            n = 7;
            break;
        default:
            break;
    }
    for (int i = 0; i < n; ++i) {
        Format f = list[i];
        if (failed(d3d->check_device_format(adapter, DEVTYPE_HAL, display, USAGE_RENDERTARGET, RTYPE_SURFACE,
                                            f)))
            continue;
        if (failed(d3d->check_device_type(adapter, DEVTYPE_HAL, display, f, windowed))) continue;
        if (choose_depth_format(adapter, display, f) != FMT_UNKNOWN) return f;
    }
    return FMT_UNKNOWN;
}

bool DeviceManager::has_back_buffer_format(uint32_t adapter, Format display) {
    if (!d3d) return false;
    int bits = d3d_format_bits(choose_back_buffer_format(adapter, display, 0));
    return bits == 16 || bits == 32;
}

int DeviceManager::pick_default_mode(uint32_t* adapter, uint32_t* mode) {
    if (!d3d || d3d->get_adapter_count() == 0) return 0;
    int first = -1, first_800 = -1, best = -1;
    uint32_t count = d3d->get_adapter_mode_count(0);
    for (uint32_t i = 0; i < count; ++i) {
        DisplayMode dm;
        if (failed(d3d->enum_adapter_modes(0, i, &dm))) continue;
        bool listed = (dm.width == 800 && dm.height == 600) || (dm.width == 1024 && dm.height == 768);
        if (!listed || !has_back_buffer_format(0, dm.format)) continue;
        if (first < 0) first = int(i);
        if (dm.width == 800 && first_800 < 0) first_800 = int(i);
        if (dm.width == 800 && best < 0 && d3d_format_bytes(dm.format) == 4) best = int(i);
    }
    int pick = best >= 0 ? best : first_800 >= 0 ? first_800 : first;
    if (pick < 0) return 0;
    *adapter = 0;
    *mode = uint32_t(pick);
    return 1;
}

int DeviceManager::alloc_light_slot() {
    for (int i = 0; i < light_slots; ++i) {
        int on = 0;
        if (failed(device->get_light_enable(uint32_t(i), &on)) || !on) return i;
    }
    return light_slots++;
}

void DeviceManager::create_dynamic_buffers() {
    for (int k = 0; k < VERTEX_KIND_COUNT; ++k) {
        const VertexKindInfo* info = vertex_kind_info(k);
        uint32_t usage = buffer_usage[0] | (k == 6 ? USAGE_POINTS : 0);
        uint32_t fvf = k == 5 ? 0 : info->fvf;
        Result hr = device->create_vertex_buffer(uint32_t(info->stride) * RING_VERTICES, usage, fvf,
                                                 POOL_DEFAULT, &rings[k]);
        if (failed(hr)) err.run("Cannot create vertex buffer (%s)", error_text(hr));
        fill[k] = 0;
    }
    Result hr = device->create_index_buffer(RING_INDICES * 2, buffer_usage[0], FMT_INDEX16, POOL_DEFAULT,
                                            &index_ring);
    if (failed(hr)) err.run("Cannot create index buffer (%s)", error_text(hr));
    index_fill = 0;
    lock = Lock{};
}

void DeviceManager::release_dynamic_buffers() {
    safe_release(index_ring);
    for (auto& r : rings) safe_release(r);
    safe_release(oversize_vb);
    safe_release(oversize_ib);
    lock = Lock{};
}

void* DeviceManager::lock_vertices(int kind, uint32_t count) {
    const VertexKindInfo* info = vertex_kind_info(kind);
    if (!info) err.run("Cannot lock vertex buffer (%s)", error_text(ERR_INVALID_CALL));
    uint32_t stride = uint32_t(info->stride);
    VertexBuffer* vb;
    uint32_t first = 0, offset = 0, flags;
    if (count > RING_VERTICES) {
        // More than a ring holds: a buffer of its own for this one draw.
        safe_release(oversize_vb);
        uint32_t usage = buffer_usage[0] | (kind == 6 ? USAGE_POINTS : 0);
        Result hr = device->create_vertex_buffer(stride * count, usage, kind == 5 ? 0 : info->fvf,
                                                 POOL_DEFAULT, &oversize_vb);
        if (failed(hr)) err.run("Cannot lock vertex buffer (%s)", error_text(hr));
        vb = oversize_vb;
        flags = LOCK_DISCARD | LOCK_NOSYSLOCK;
    } else {
        vb = rings[kind];
        if (fill[kind] != 0 && fill[kind] + count <= RING_VERTICES) {
            flags = LOCK_NOOVERWRITE | LOCK_NOSYSLOCK;
            offset = fill[kind] * stride;
        } else {
            fill[kind] = 0;
            flags = LOCK_DISCARD | LOCK_NOSYSLOCK;
        }
        first = fill[kind];
        fill[kind] += count;
    }
    uint8_t* p = nullptr;
    Result hr = vb ? vb->lock(offset, count * stride, &p, flags) : ERR_INVALID_CALL;
    if (failed(hr)) err.run("Cannot lock vertex buffer (%s)", error_text(hr));
    lock.vb = vb;
    lock.kind = uint8_t(kind);
    lock.first_vertex = first;
    lock.stride = stride;
    lock.vertex_count = count;
    return p;
}

uint32_t DeviceManager::unlock_vertices() {
    if (!lock.vb) return 0;
    lock.vb->unlock();
    device->set_stream_source(0, lock.vb, lock.stride);
    device->set_indices(lock.ib ? lock.ib : index_ring, uint32_t(int(lock.first_vertex) + lock.base_adjust));
    set_vertex_kind(lock.kind);
    return lock.first_vertex;
}

uint32_t DeviceManager::write_vertices(int kind, const void* source, uint32_t count) {
    void* p = lock_vertices(kind, count);
    std::memcpy(p, source, size_t(count) * lock.stride);
    return unlock_vertices();
}

uint16_t* DeviceManager::lock_indices(uint32_t count) {
    IndexBuffer* ib;
    uint32_t first = 0, flags;
    if (count > RING_INDICES) {
        safe_release(oversize_ib);
        Result hr =
            device->create_index_buffer(count * 2, buffer_usage[0], FMT_INDEX16, POOL_DEFAULT, &oversize_ib);
        if (failed(hr)) err.run("Cannot lock index buffer (%s)", error_text(hr));
        ib = oversize_ib;
        flags = LOCK_DISCARD | LOCK_NOSYSLOCK;
    } else {
        ib = index_ring;
        if (index_fill != 0 && index_fill + count <= RING_INDICES) {
            flags = LOCK_NOOVERWRITE | LOCK_NOSYSLOCK;
        } else {
            index_fill = 0;
            flags = LOCK_DISCARD | LOCK_NOSYSLOCK;
        }
        first = index_fill;
        index_fill += count;
    }
    uint8_t* p = nullptr;
    Result hr = ib ? ib->lock(first * 2, count * 2, &p, flags) : ERR_INVALID_CALL;
    if (failed(hr)) err.run("Cannot lock index buffer (%s)", error_text(hr));
    lock.ib = ib;
    lock.first_index = first;
    lock.index_count = count;
    lock.base_adjust = 0;
    return reinterpret_cast<uint16_t*>(p);
}

uint32_t DeviceManager::unlock_indices() {
    if (!lock.ib) return 0;
    lock.ib->unlock();
    device->set_indices(lock.ib, uint32_t(int(lock.first_vertex) + lock.base_adjust));
    return lock.first_index;
}

uint32_t DeviceManager::write_indices(const uint16_t* source, uint32_t count, int offset) {
    uint16_t* p = lock_indices(count);
    if (offset == 0)
        std::memcpy(p, source, size_t(count) * 2);
    else
        for (uint32_t i = 0; i < count; ++i) p[i] = uint16_t(source[i] + offset);
    return unlock_indices();
}

void DeviceManager::draw_primitive(int code, uint32_t start, uint32_t count) {
    device->draw_primitive(primitive_of_code(code), start + lock.first_vertex, count);
}

void DeviceManager::draw_indexed_primitive(int code, uint32_t start, uint32_t count) {
    device->draw_indexed_primitive(primitive_of_code(code), 0,
                                   uint32_t(int(lock.vertex_count) - lock.base_adjust),
                                   start + lock.first_index, count);
}

void DeviceManager::init_stats() {
    std::memset(stats, 0, sizeof stats);
    stat_frames = 0;
    stat_time = plat::ticks_ms();
    logs[0].clear();
    logs[1].clear();
    logs[0].reserve(30);
    logs[1].reserve(30);
    recording_log = 0;
}

void DeviceManager::begin_frame_stats() {
    std::memset(stats[0], 0, sizeof stats[0]);
    logs[recording_log].clear();
}

void DeviceManager::end_frame_stats() {
    for (int i = 0; i < STAT_COUNT; ++i) {
        stats[1][i] = stats[0][i];
        stats[2][i] += stats[0][i];
    }
    ++stat_frames;
    uint32_t now = plat::ticks_ms();
    if (now - stat_time >= 3000) {
        for (int i = 0; i < STAT_COUNT; ++i) {
            stats[3][i] = stat_frames ? stats[2][i] / stat_frames : 0;
            stats[2][i] = 0;
        }
        stat_frames = 0;
        stat_time = now;
    }
    recording_log ^= 1;
    logs[recording_log].clear();
}

void DeviceManager::log_set_texture(const char* name) {
    LogEntry e{1, {}, 0};
    const char* n = !name ? "NULL" : !*name ? "(unnamed)" : name;
    std::snprintf(e.name, sizeof e.name, "%.32s", n);
    logs[recording_log].push_back(e);
}

void DeviceManager::log_draw_primitive(int count) {
    logs[recording_log].push_back(LogEntry{2, {}, count});
}

void DeviceManager::write_render_log(const char* path) {
    File f;
    f.create(path);
    char line[96];
    for (const LogEntry& e : logs[recording_log ^ 1]) {
        int n = e.kind == 1 ? std::snprintf(line, sizeof line, "SetTexture :%s\r\n", e.name)
                            : std::snprintf(line, sizeof line, "DrawPrimitive :%d\r\n\r\n", e.count);
        f.write(line, uint32_t(n));
    }
    f.close();
}
