#include <gtest/gtest.h>

#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/particle/ParticleEmitter.h"

namespace {

const char* script =
    "ParticleSystem \"s\" 1.00 { Position = XYZ(1, 2, 3) EventSequence \"a\" { "
    "lifetime = 10 emitrate = 10 numparticles = 50 spawndir = xyz(0, 0, 1) } }";

}  // namespace

TEST(ParticleEmitterTest, LifeCycle) {
    ParticleEmitter never;
    never.deinit(0);  // never initialised: nothing

    misc.set_seed(7);
    ParticleEmitter e;
    e.init();
    Plane* first = e.get_plane();
    e.init();
    EXPECT_EQ(e.get_plane(), first);
    EXPECT_EQ(first->render_category, Plane::particles);
    EXPECT_EQ(first->get_vertex_kind(), 4);
    ASSERT_TRUE(e.compile(script));
    EXPECT_EQ(e.get_position().y, 2);

    // Not active: the plane never changes.
    e.update(0.5f, nullptr);
    EXPECT_EQ(e.get_particle_count(), 0);
    EXPECT_EQ(first->get_vertex_count(), 0);

    e.set_active();
    e.update(0.5f, nullptr);
    ASSERT_EQ(e.get_particle_count(), 5);
    EXPECT_EQ(first->get_vertex_count(), 20);
    const float z0 = static_cast<const float*>(first->get_vertices())[2];
    EXPECT_EQ(z0, 3);

    // dt 0 draws the same particles without moving or emitting.
    e.update(0, nullptr);
    EXPECT_EQ(e.get_particle_count(), 5);
    EXPECT_EQ(first->get_vertex_count(), 20);
    EXPECT_EQ(static_cast<const float*>(first->get_vertices())[2], z0);

    e.update(0.5f, nullptr);
    EXPECT_EQ(e.get_particle_count(), 10);

    e.reset();
    EXPECT_EQ(e.get_particle_count(), 0);
    EXPECT_EQ(first->get_vertex_count(), 0);
    e.update(0.5f, nullptr);
    EXPECT_EQ(e.get_particle_count(), 5);

    // The plane stays with its owner when kept.
    e.deinit(1);
    EXPECT_EQ(e.get_plane(), nullptr);
    EXPECT_FALSE(e.is_created());
    first->free_arrays();
    delete first;
}

TEST(ParticleEmitterTest, WritesIntoAHandedPlane) {
    ParticleEmitter e;
    e.init();
    Plane* own = e.get_plane();
    Plane other(4, 0);
    other.create(0, 0, 0, 1);
    ASSERT_TRUE(e.compile(script));
    e.set_plane(&other);
    e.set_active();
    e.update(0.5f, nullptr);
    EXPECT_EQ(other.get_vertex_count(), 20);
    e.deinit(1);
    own->free_arrays();
    delete own;
    other.free_arrays();
}
