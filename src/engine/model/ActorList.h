// The actors of a view or a screen: records of actor pointers whose numbers
// stay stable for life (owners refer to their actors by number); emptied
// records are reused first.
#pragma once
#include "core/memory/DynArrayB.h"

class Actor;
class ActorDef;

class ActorList {
  public:
    static constexpr int growth = 100;

    ActorList() = default;
    ~ActorList() { deinit(); }
    ActorList(const ActorList&) = delete;
    ActorList& operator=(const ActorList&) = delete;

    // A new actor of the definition, with its set's main animation; returns
    // its record number.
    int add(ActorDef* def, bool shared);
    void del(int number);
    // Destroys every actor, the last record first.
    void deinit();

    Actor* get(int number) const;
    int size() const { return records.size(); }
    int get_used_count() const { return records.get_used_count(); }

  private:
    DynArrayB records{int(sizeof(Actor*)), growth, 0};
};
