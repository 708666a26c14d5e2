// The walker types: one a body record of model_res. A customer's body (the
// bodies that walk the streets) gets its street version: copies of its
// model files named "WK" + the model name beside them, the animation set
// to play and the model loaded from the copies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class ActorDef;

struct WalkerType {
    static constexpr int folder_size = 261, name_size = 33;

    int16_t body = 0;       // body record, from 1
    int16_t walk_set = 0;   // animation set "WALKER", 0 when absent
    int16_t walk_set2 = 0;  // "WALKER2", for player-made bodies
    char folder[folder_size] = {};
    char model_name[name_size] = {};  // "WK" + the body's model name; empty for no walker
    ActorDef* model = nullptr;

    // Loads the model on first use; null for a body that does not walk.
    ActorDef* get_model();
    void release_model();
};

class WalkerRes {
  public:
    static constexpr const char* copy_prefix = "WK";

    ~WalkerRes() { free(); }

    // One type a body record; the walking bodies' copies are made where
    // needed and their models loaded. A missing model file or a copy that
    // cannot be written is fatal.
    void init();
    // Every model released, the types freed.
    void free();
    // Null outside 1 to count.
    WalkerType* get(int n) { return n >= 1 && n <= count() ? &types[size_t(n) - 1] : nullptr; }
    int count() const { return int(types.size()); }
    bool is_loaded() const { return loaded; }

    // Whether the body's folder is one of the model folders and its model
    // name a plain file name, so that its copies stay beside the models.
    static bool is_confined(const char* folder, const char* model_name);

  private:
    void prepare(WalkerType& type);

    std::vector<WalkerType> types;
    bool loaded = false;
};

extern WalkerRes walker_res;
