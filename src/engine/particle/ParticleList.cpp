#include "engine/particle/ParticleList.h"

ParticleList::ParticleList() : records(sizeof(Particle*), 100, 0) {}

ParticleList::~ParticleList() {
    clear();
}

int ParticleList::add(const Particle& particle) {
    Particle* p = new Particle(particle);
    records.add(&p);
    return records.get_cur_pos();
}

Particle* ParticleList::get(int n) const {
    return static_cast<Particle*>(records.get_ptr(n));
}

void ParticleList::remove(int n) {
    Particle* p = get(n);
    if (!p) return;
    delete p;
    records.remove(n);
}

void ParticleList::clear() {
    for (int n = records.size(); n >= 1; --n) remove(n);
    records.clear();
}
