// The game's side of the actors in a test's hand: both clocks, the game
// speed, an animation table of named sets, and the owners' answers. While
// it lives the actors ask it.
#pragma once
#include <strings.h>

#include <map>
#include <string>
#include <vector>

#include "engine/model/Actor.h"
#include "engine/model/ActorHooks.h"

class FakeActorHooks : public ActorHooks {
  public:
    FakeActorHooks() { set_actor_hooks(this); }
    ~FakeActorHooks() override { set_actor_hooks(nullptr); }
    FakeActorHooks(const FakeActorHooks&) = delete;
    FakeActorHooks& operator=(const FakeActorHooks&) = delete;

    uint32_t game_clock() override { return game; }
    uint32_t real_clock() override { return real; }
    int game_speed() override { return speed; }
    int find_anim_set(const char* name) override {
        for (size_t i = 0; i < sets.size(); ++i)
            if (strcasecmp(sets[i].first.c_str(), name) == 0) return int(i) + 1;
        return 0;
    }
    AnimDef* get_first_anim(int set) override {
        return set >= 1 && set <= int(sets.size()) ? sets[size_t(set - 1)].second : nullptr;
    }
    void touch_anim(int set, int linked) override { touches.push_back(set * 100 + linked); }
    ActorDef* get_model_def(Actor*) override { return model; }
    bool update_owner(Actor* a, View3D*) override {
        ++owner_work;
        return !put_away || a != put_away;
    }
    Actor* get_body_actor(const Actor*) override { return body; }
    bool hidden_by_view(const Actor* a) override { return a == hidden; }
    uint32_t next_walker_pose(Actor*) override { return walker_counter++; }
    void turn_head(Actor*) override { ++head_turns; }

    uint32_t game = 0, real = 0;
    int speed = 1;
    std::vector<std::pair<std::string, AnimDef*>> sets;
    std::vector<int> touches;
    ActorDef* model = nullptr;
    Actor* body = nullptr;
    Actor* hidden = nullptr;
    Actor* put_away = nullptr;
    uint32_t walker_counter = 0;
    int owner_work = 0;
    int head_turns = 0;
};
