#include "engine/model/ActorList.h"

#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"

int ActorList::add(ActorDef* def, bool shared) {
    auto* a = new Actor;
    a->set_def(def);
    a->set_anim(def ? def->get_anim_def() : nullptr);
    a->create(shared);
    records.add(&a);
    a->list_number = records.get_cur_pos();
    return a->list_number;
}

Actor* ActorList::get(int number) const {
    if (number < 1 || number > records.size()) return nullptr;
    return static_cast<Actor*>(records.get_ptr(number));
}

void ActorList::del(int number) {
    Actor* a = get(number);
    if (!a) return;
    delete a;
    records.remove(number);
}

void ActorList::deinit() {
    for (int n = records.size(); n >= 1; --n) delete get(n);
    records.clear();
}
