// Fifty emitters of 200 live particles each, updated and written into their
// planes every frame (no device: only our own work), as a share of the 20 ms
// a frame of the main loop may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/particle/ParticleEmitter.h"

namespace {

constexpr int emitters = 50;
constexpr int live_particles = 200;
constexpr double frame_budget_ms = 20.0;
constexpr float frame_seconds = 0.02f;

// Particles live for ever and the emitter keeps its 200; events change size,
// colour and velocity with fades so that every frame applies rates.
const char script[] =
    "ParticleSystem \"bench\" 1.00 { EventSequence \"a\" {\n"
    " Lifetime = 100000 EmitRate = 100000 NumParticles = 200\n"
    " SpawnDir = XYZ(Random(-1, 1), Random(-1, 1), Random(1, 2)) Gravity = XYZ(0, 0, Random(-0.1, 0))\n"
    " initial Size = 1 initial Color = RGBA(200, 200, 200, 255)\n"
    " fade so at 2 Size = 3 fade so at 2 Color = RGBA(50, 50, 50, 0) at 2 EventTimer = 0 } }";

double frame_ms = -1;
int live_seen = 0;

void BM_FiftyEmitters(benchmark::State& state) {
    misc.set_seed(5);
    std::vector<ParticleEmitter> all(emitters);
    for (ParticleEmitter& e : all) {
        e.init();
        if (!e.compile(script)) {
            state.SkipWithError(e.get_message());
            return;
        }
        e.set_active();
        e.update(frame_seconds, nullptr);  // fills up to the limit
        e.update(frame_seconds, nullptr);
    }
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (ParticleEmitter& e : all) e.update(frame_seconds, nullptr);
    auto end = std::chrono::steady_clock::now();
    frame_ms = std::chrono::duration<double, std::milli>(end - begin).count() / double(state.iterations());
    live_seen = 0;
    for (ParticleEmitter& e : all) live_seen += e.get_particle_count();
    state.counters["live_particles"] = live_seen;
    for (ParticleEmitter& e : all) e.deinit(0);
}

}  // namespace

BENCHMARK(BM_FiftyEmitters)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nparticles: %d emitters, %d live particles in all (goal %d), updated and rebuilt a frame\n",
                emitters, live_seen, emitters * live_particles);
    std::printf("CPU time a frame: %.3f ms = %.1f%% of a %.0f ms frame (the share is time / budget)\n",
                frame_ms, 100.0 * frame_ms / frame_budget_ms, frame_budget_ms);
    return 0;
}
