// A steady frame of 1000 material groups through the render order on the
// recording device (its logging left out so that only our own work is
// measured): state calls that repeated keys cost, heap allocations a frame
// (goal 0 for both), and the frame's CPU time as a share of the 20 ms a
// frame of the main loop may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "platform/gfx/RecordingDevice.h"

// Every heap allocation of the process's own code: the tracked allocator's
// malloc calls (wrapped at link time) and operator new.
namespace {
uint64_t allocations = 0;
}
extern "C" {
void* __real_malloc(size_t n);
void* __real_calloc(size_t n, size_t s);
void* __real_realloc(void* p, size_t n);
void* __wrap_malloc(size_t n) {
    ++allocations;
    return __real_malloc(n);
}
void* __wrap_calloc(size_t n, size_t s) {
    ++allocations;
    return __real_calloc(n, s);
}
void* __wrap_realloc(void* p, size_t n) {
    ++allocations;
    return __real_realloc(p, n);
}
}
void* operator new(size_t n) {
    ++allocations;
    void* p = __real_malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t n) {
    return operator new(n);
}
// Pairs with the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

// The recording device without its call log: counts the state calls and
// keeps the states as the base device does.
class QuietDevice : public gfx::RecordingDevice {
  public:
    using RecordingDevice::RecordingDevice;
    uint64_t state_calls = 0;

    gfx::Result set_render_state(gfx::RenderState s, uint32_t v) override {
        ++state_calls;
        return Device::set_render_state(s, v);
    }
    gfx::Result set_texture_stage_state(uint32_t stage, gfx::StageState s, uint32_t v) override {
        ++state_calls;
        return Device::set_texture_stage_state(stage, s, v);
    }
    gfx::Result set_texture(uint32_t stage, gfx::BaseTexture* t) override {
        ++state_calls;
        return Device::set_texture(stage, t);
    }
    gfx::Result set_material(const gfx::Material* m) override {
        ++state_calls;
        return Device::set_material(m);
    }
    gfx::Result set_vertex_shader(uint32_t h) override {
        ++state_calls;
        return Device::set_vertex_shader(h);
    }
    gfx::Result set_light(uint32_t i, const gfx::Light8* l) override {
        ++state_calls;
        return Device::set_light(i, l);
    }
    gfx::Result light_enable(uint32_t i, int on) override {
        ++state_calls;
        return Device::light_enable(i, on);
    }
    gfx::Result set_transform(gfx::TransformType t, const gfx::Matrix* m) override {
        return Device::set_transform(t, m);
    }
    gfx::Result set_stream_source(uint32_t n, gfx::VertexBuffer* vb, uint32_t stride) override {
        return Device::set_stream_source(n, vb, stride);
    }
    gfx::Result set_indices(gfx::IndexBuffer* ib, uint32_t base) override {
        return Device::set_indices(ib, base);
    }
    gfx::Result draw_primitive(gfx::PrimitiveType t, uint32_t start, uint32_t count) override {
        return Device::draw_primitive(t, start, count);
    }
    gfx::Result draw_indexed_primitive(gfx::PrimitiveType t, uint32_t low, uint32_t n, uint32_t start,
                                       uint32_t count) override {
        return Device::draw_indexed_primitive(t, low, n, start, count);
    }

  protected:
    gfx::VertexBuffer* make_vertex_buffer(uint32_t length, uint32_t usage, uint32_t fvf,
                                          gfx::Pool pool) override {
        return Device::make_vertex_buffer(length, usage, fvf, pool);
    }
    gfx::IndexBuffer* make_index_buffer(uint32_t length, uint32_t usage, gfx::Format f,
                                        gfx::Pool pool) override {
        return Device::make_index_buffer(length, usage, f, pool);
    }
};

class QuietDirect3D : public gfx::RecordingDirect3D {
  public:
    gfx::Result create_device(uint32_t, gfx::DevType, void*, uint32_t, gfx::PresentParameters* pp,
                              gfx::Device** out) override {
        device = new QuietDevice(*pp, caps, gfx::FMT_X8R8G8B8);
        *out = device;
        return gfx::OK;
    }
    QuietDevice* device = nullptr;
};

QuietDirect3D* adapter = nullptr;
gfx::Direct3D* make_adapter() {
    adapter = new QuietDirect3D;
    return adapter;
}

constexpr int groups = 1000;
constexpr int material_kinds = 50;
constexpr int bucket_kinds = 8;
// Distinct (bucket, material) keys among the 1000 groups.
constexpr int distinct_keys = 200;
constexpr double frame_budget_ms = 20.0;

int32_t frame_number = 0;

struct Frame {
    std::vector<Plane*> meshes;
    RenderOrder order;
    Scene scene;
    View3D view;

    explicit Frame(int count) {
        order.use_pools();
        view.init();
        for (int i = 0; i < count; ++i) {
            Plane* p = new Plane(1, 1);
            p->create(4, 2, 1, 1);
            auto* v = static_cast<float*>(p->get_vertices());
            for (int k = 0; k < 4 * 9; ++k) v[k] = float(k % 9 == 6 ? 0 : k);
            p->set_triangle(0, 0, 0, 1, 2);
            p->set_triangle(1, 0, 2, 1, 3);
            p->get_material(0)->diffuse = 0xFF000000u | uint32_t(i % material_kinds);
            p->render_category = i % bucket_kinds;
            meshes.push_back(p);
        }
    }
    ~Frame() {
        for (Plane* p : meshes) delete p;
    }
    void run() {
        ++frame_number;
        order.begin_frame();
        order.get_key()->light_set = 0;
        for (Plane* p : meshes) p->add_to_render_order(&order, &view, 1);
        order.end_frame();
        order.render(&scene, &view, 1);
    }
};

struct Figures {
    double state_calls = -1, allocations = -1, ms = -1;
} full, reference;
// Allocations counted while the thousand meshes were built: shows the
// counter at work.
uint64_t building_allocations = 0;

bool start() {
    if (device_manager.get_device()) return true;
    RenderOrder::set_frame_counter(&frame_number);
    device_manager.set_direct3d_factory(make_adapter);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    device_manager.set_linear_mip_filter(0);
    return device_manager.init() == 1 && adapter && adapter->device;
}

void run(benchmark::State& state, int count, Figures* out) {
    if (!start()) {
        state.SkipWithError("the recording device did not start");
        return;
    }
    uint64_t before_building = allocations;
    Frame frame(count);
    if (out == &full) building_allocations = allocations - before_building;
    for (int warm = 0; warm < 3; ++warm) frame.run();  // records, entries and chains settle
    uint64_t calls = adapter->device->state_calls;
    uint64_t allocs = allocations;
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) frame.run();
    auto end = std::chrono::steady_clock::now();
    double frames = double(state.iterations());
    out->state_calls = double(adapter->device->state_calls - calls) / frames;
    out->allocations = double(allocations - allocs) / frames;
    out->ms = std::chrono::duration<double, std::milli>(end - begin).count() / frames;
    state.counters["state_calls_per_frame"] = out->state_calls;
    state.counters["allocations_per_frame"] = out->allocations;
}

void BM_ThousandGroups(benchmark::State& state) {
    run(state, groups, &full);
}
// One group per distinct key of the thousand: the state calls a frame needs
// without any repeated key.
void BM_OneGroupPerKey(benchmark::State& state) {
    run(state, distinct_keys, &reference);
}

}  // namespace

BENCHMARK(BM_ThousandGroups)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_OneGroupPerKey)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nrender order, steady frame of %d material groups (%d distinct keys) on the recording device\n",
        groups, distinct_keys);
    std::printf(
        "state calls for repeated keys a frame: %.1f (%.1f with the repeats less %.1f with one group a key; "
        "goal 0)\n",
        full.state_calls - reference.state_calls, full.state_calls, reference.state_calls);
    std::printf("heap allocations a frame: %.1f (goal 0; building the meshes counted %llu)\n",
                full.allocations, (unsigned long long)building_allocations);
    std::printf("CPU time a frame: %.3f ms = %.1f%% of a %.0f ms frame\n", full.ms,
                100.0 * full.ms / frame_budget_ms, frame_budget_ms);
    device_manager.deinit();
    return 0;
}
