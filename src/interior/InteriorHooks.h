// What the interior model asks of the views: the hint line, view refreshes
// and the scene actors of removed things. The views install their own at
// their init; without them each does nothing.
#pragma once
#include <cstdint>

class InteriorHooks {
  public:
    virtual ~InteriorHooks() = default;
    // A hint text with its rating (-1 a refusal).
    virtual void set_hint(const char* text, int rating) {
        (void)text;
        (void)rating;
    }
    // Flags: 1 the floor's cells, 8 its rooms.
    virtual void refresh_views(int flags) { (void)flags; }
    virtual void drop_actor(int32_t actor) { (void)actor; }
    // The actor goes only while `owner` still owns it: a number kept by a
    // thing may name another's actor by now.
    virtual void drop_owned_actor(int32_t actor, const void* owner) {
        (void)actor;
        (void)owner;
    }
    virtual bool actor_is_live(int32_t actor) {
        (void)actor;
        return false;
    }
};

namespace interior_hooks {

// Null puts back the hooks that do nothing.
void install(InteriorHooks* hooks);
InteriorHooks& get();

inline void set_hint(const char* text, int rating) {
    get().set_hint(text, rating);
}
inline void refresh_views(int flags) {
    get().refresh_views(flags);
}
inline void drop_actor(int32_t actor) {
    get().drop_actor(actor);
}
inline void drop_owned_actor(int32_t actor, const void* owner) {
    get().drop_owned_actor(actor, owner);
}
inline bool actor_is_live(int32_t actor) {
    return get().actor_is_live(actor);
}

}  // namespace interior_hooks
