// What a contest asks of its screens after a round and at its end: the
// score board and the result screen. The screens install their own when
// they open; without them each does nothing.
#pragma once

class ContestHooks {
  public:
    virtual ~ContestHooks() = default;
    virtual bool is_score_board_shown() { return false; }
    virtual void show_score_board() {}
    virtual void show_result() {}
};

namespace contest_hooks {

// Null puts back the hooks that do nothing.
void install(ContestHooks* hooks);
ContestHooks& get();

}  // namespace contest_hooks
