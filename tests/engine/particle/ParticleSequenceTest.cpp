#include <gtest/gtest.h>

#include <string>

#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/particle/ParticleEmitter.h"

namespace {

// An emitter compiled from one sequence block.
struct Compiled {
    explicit Compiled(const std::string& body) {
        misc.set_seed(42);
        std::string script = "ParticleSystem \"s\" 1.00 { EventSequence \"a\" { " + body + " } }";
        ok = emitter.compile(script.c_str());
    }
    ~Compiled() { emitter.deinit(0); }
    ParticleEventSequence* seq() { return emitter.get_sequence(1); }
    ParticleEmitter emitter;
    bool ok;
};

// The size of a particle spawned now after updates of dt.
float size_after(ParticleEventSequence* s, int updates, float dt) {
    s->kill_all_particles();
    s->spawn_particle(Vector3{0, 0, 0});
    Particle* p = s->get_particles()->get(1);
    for (int i = 0; i < updates; ++i) {
        p->update(dt);
        s->apply_events(p);
    }
    return p->size;
}

}  // namespace

TEST(ParticleSequenceTest, SizeFades) {
    struct Case {
        const char* body;
        float seconds;
        float size;
    } cases[] = {
        {"lifetime = 5 initial size = 1 fade so at 2 size = 3", 0, 1},
        {"lifetime = 5 initial size = 1 fade so at 2 size = 3", 1, 2},
        {"lifetime = 5 initial size = 1 fade so at 2 size = 3", 2, 3},
        {"lifetime = 5 initial size = 1 fade so at 2 size = 3", 3, 4},  // keeps the old rate
        {"lifetime = 5 initial size = 1 at 1 size = 5 fade so at 2 size = 0", 0.5f, 0.75f},
        {"lifetime = 5 initial size = 1 at 1 size = 5 fade so at 2 size = 0", 1, 5},
        {"lifetime = 5 initial size = 1 at 1 size = 5 fade so at 2 size = 0", 1.5f, 2.5f},
        {"lifetime = 5 initial size = 1 at 1 size = 5 fade so at 2 size = 0", 2, 0},
    };
    for (const Case& c : cases) {
        Compiled k(c.body);
        ASSERT_TRUE(k.ok) << k.emitter.get_message();
        int steps = int(c.seconds / 0.125f + 0.5f);
        EXPECT_NEAR(size_after(k.seq(), steps, 0.125f), c.size, 1e-4) << c.body << " at " << c.seconds;
    }
}

TEST(ParticleSequenceTest, AFadeAtTheSameTimeTakesOneSecond) {
    Compiled k("lifetime = 5 at 1 size = 1 fade so at 1 size = 3");
    ASSERT_TRUE(k.ok);
    // Equal times sort in no defined order; the fade counts only after.
    if (k.seq()->get_event(1)->fade) GTEST_SKIP() << "the fade sorted first";
    EXPECT_NEAR(size_after(k.seq(), 16, 0.125f), 3, 1e-4);
}

TEST(ParticleSequenceTest, FinishingSortsAndLinksFades) {
    Compiled k("at 3 size = 1 fade so at 1 colorred = 1 at 0 size = 2 at 2 size = 2 fade so at 4 size = 1");
    ASSERT_TRUE(k.ok);
    ParticleEventSequence* s = k.seq();
    ASSERT_EQ(s->get_event_count(), 5);
    for (int i = 1; i < 5; ++i) EXPECT_LE(s->get_event(i)->time, s->get_event(i + 1)->time);
    // Size at 0 links past the unfaded sizes at 2 and 3 to the fade at 4.
    EXPECT_EQ(s->get_event(1)->kind, ParticleEvent::size);
    EXPECT_EQ(s->get_event(1)->next_fade, 5);
    EXPECT_EQ(s->get_event(2)->next_fade, 0);  // the red fade has no successor
    EXPECT_EQ(s->get_event(5)->next_fade, 0);
}

TEST(ParticleSequenceTest, EventTimerLoops) {
    // From 1 s the schedule reruns every 2 s: size 2 at 1, 3 at 2, back at 3.
    Compiled k("lifetime = 20 initial size = 1 at 1 size = 2 at 2 size = 3 at 3 eventtimer = 1");
    ASSERT_TRUE(k.ok);
    ParticleEventSequence* s = k.seq();
    s->spawn_particle(Vector3{0, 0, 0});
    Particle* p = s->get_particles()->get(1);
    float sizes[12];
    for (int i = 0; i < 12; ++i) {
        p->update(0.5f);
        s->apply_events(p);
        sizes[i] = p->size;
    }
    const float want[12] = {1, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sizes[i], want[i]) << "update " << i;
    EXPECT_LT(p->event_clock, 3.01f);
}

TEST(ParticleSequenceTest, TimersThatSetEachOtherBackDoNotHang) {
    // The timer at 1 sends the clock to 2, the one at 2 back to 1: the
    // schedule reruns without end. Each frame stops with the clock set back
    // by one of them and the particle due next at the event for that clock;
    // the size at 5 is never reached.
    Compiled k("lifetime = 20 initial size = 1 at 1 eventtimer = 2 at 2 eventtimer = 1 at 5 size = 9");
    ASSERT_TRUE(k.ok);
    ParticleEventSequence* s = k.seq();
    ASSERT_EQ(s->get_event_count(), 4);
    s->spawn_particle(Vector3{0, 0, 0});
    Particle* p = s->get_particles()->get(1);
    ASSERT_EQ(p->next_event, 2);
    p->update(2.5f);
    for (int frame = 0; frame < 40; ++frame) {
        s->apply_events(p);
        ASSERT_TRUE(p->event_clock == 1 || p->event_clock == 2)
            << "frame " << frame << ": " << p->event_clock;
        EXPECT_EQ(p->next_event, p->event_clock == 1 ? 2 : 3) << "frame " << frame;
        EXPECT_EQ(p->size, 1) << "frame " << frame;
        p->update(0.25f);
    }
}

TEST(ParticleSequenceTest, EmissionCarriesTheRemainderAndKeepsTheLimit) {
    Compiled k("lifetime = 100 emitrate = 2 numparticles = 3");
    ASSERT_TRUE(k.ok);
    ParticleEventSequence* s = k.seq();
    int counts[17];
    for (int i = 0; i < 17; ++i) {
        s->update_particles(0.125f, Vector3{0, 0, 0});
        counts[i] = s->get_live_count();
    }
    const int want[17] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(counts[i], want[i]) << "update " << i + 1;

    Compiled burst("lifetime = 100 emitrate = 1000 numparticles = 5");
    burst.seq()->update_particles(1, Vector3{0, 0, 0});
    EXPECT_EQ(burst.seq()->get_live_count(), 5);
    Compiled none("lifetime = 100 emitrate = 1000");
    none.seq()->update_particles(1, Vector3{0, 0, 0});
    EXPECT_EQ(none.seq()->get_live_count(), 0);
}

TEST(ParticleSequenceTest, SpawnAndPausedUpdates) {
    Compiled k(
        "lifetime = 1 emitrate = 100 numparticles = 10 spawndir = xyz(1, 0, 0) "
        "offset = xyz(0, 0, 5) initial coloralpha = 7");
    ASSERT_TRUE(k.ok);
    ParticleEventSequence* s = k.seq();
    s->update_particles(0.05f, Vector3{1, 2, 3});
    ASSERT_EQ(s->get_live_count(), 5);
    const Particle* p = s->get_particles()->get(1);
    EXPECT_EQ(p->position.x, 1);  // drawn at birth, not moved yet
    EXPECT_EQ(p->position.z, 8);
    EXPECT_EQ(p->color.alpha, 7);
    EXPECT_EQ(p->next_event, 2);
    s->update_particles(0, Vector3{0, 0, 0});
    EXPECT_EQ(s->get_live_count(), 5);
    EXPECT_EQ(p->age, 0);
    s->update_particles(1.0f, Vector3{0, 0, 0});  // all die, five new ones
    EXPECT_EQ(s->get_live_count(), 10);
}

TEST(ParticleSequenceTest, LifetimeZeroParticlesDieInTheirFirstUpdate) {
    Compiled k("lifetime = 0 emitrate = 10 numparticles = 10");
    ParticleEventSequence* s = k.seq();
    s->update_particles(0.1f, Vector3{0, 0, 0});
    EXPECT_EQ(s->get_live_count(), 1);
    s->update_particles(0.1f, Vector3{0, 0, 0});
    EXPECT_EQ(s->get_live_count(), 1);  // the old one died, a new one was born
}

TEST(ParticleSequenceTest, QuadsInThePlane) {
    Compiled k(
        "lifetime = 10 colorop = color_texture alphaop = alpha_vertex initial size = 2 "
        "initial color = rgba(10, 20, 30, 40)");
    ParticleEventSequence* s = k.seq();
    Plane plane(4, 0);
    plane.create(0, 0, 0, 1);
    s->append_particles_to_plane(&plane, nullptr);
    EXPECT_EQ(plane.get_material_count(), 0);  // nothing live, no material
    s->spawn_particle(Vector3{5, 0, 0});
    s->append_particles_to_plane(&plane, nullptr);
    ASSERT_EQ(plane.get_material_count(), 1);
    const Material* m = plane.get_material(0);
    EXPECT_EQ(m->render_mode, 11);
    EXPECT_EQ(m->texture_mode, 0x20000 | 2 | 16);
    EXPECT_EQ(m->pass, 2);
    ASSERT_EQ(plane.get_vertex_count(), 4);
    ASSERT_EQ(plane.get_primitive_count(), 2);
    struct V {
        float x, y, z;
        uint32_t c;
        float u, v;
    };
    const V* v = static_cast<const V*>(plane.get_vertices());
    // Without a view: right = x, up = y.
    EXPECT_EQ(v[0].x, 4);
    EXPECT_EQ(v[0].y, -1);
    EXPECT_EQ(v[1].y, 1);
    EXPECT_EQ(v[1].v, 1);
    EXPECT_EQ(v[3].x, 6);
    EXPECT_EQ(v[2].u, 1);
    EXPECT_EQ(v[0].c, 0x280A141Eu);  // blue, green, red, alpha in memory
    const uint16_t* idx = plane.get_indices();
    const uint16_t want[6] = {0, 1, 2, 2, 1, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[i], want[i]);
    plane.free_arrays();
}
