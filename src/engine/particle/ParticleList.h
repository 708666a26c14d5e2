// The live particles of one event sequence: records of particle pointers
// whose emptied numbers the next addition reuses. Owns the particles.
#pragma once
#include "core/memory/DynArrayB.h"
#include "engine/particle/Particle.h"

class ParticleList {
  public:
    ParticleList();
    ~ParticleList();
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;

    // Stores a heap copy; returns its record number.
    int add(const Particle& particle);
    Particle* get(int n) const;
    bool is_empty(int n) const { return get(n) == nullptr; }
    void remove(int n);
    void clear();

    // Records, live and emptied.
    int size() const { return records.size(); }
    int get_live_count() const { return records.get_used_count(); }

  private:
    DynArrayB records;
};
