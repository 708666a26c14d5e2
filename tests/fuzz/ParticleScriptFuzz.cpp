// The particle script compiler on any bytes: a script either fails with a
// message and keeps no sequences, or compiles and runs a few frames into the
// emitter's plane without ever passing the particle limit.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DataFuzz.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/particle/ParticleEmitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        const std::string text(reinterpret_cast<const char*>(data), size);
        misc.set_seed(1);
        ParticleEmitter e;
        e.init();
        const bool ok = e.compile(text.c_str());
        const char* message = e.get_message();
        if (std::strlen(message) == 0 || std::strlen(message) > 400) std::abort();
        if (ok != (std::strcmp(message, ParticleEmitter::success_message) == 0)) std::abort();
        if (!ok && e.get_sequence_count() != 0) std::abort();
        e.set_active();
        for (int frame = 0; frame < 4; ++frame) {
            e.update(frame == 2 ? 0 : 0.25f, nullptr);
            int limit = 0;
            for (int n = 1; n <= e.get_sequence_count(); ++n)
                limit += e.get_sequence(n)->get_most_particles();
            if (e.get_particle_count() > limit) std::abort();
            if (e.get_plane()->get_vertex_count() > 65536) std::abort();
        }
        e.deinit(0);
    } catch (const FatalReport&) {
    }
    return 0;
}
