// The decoration models: one `DecorInfo` per model in use (where its file
// is, how many decorations hold it, its shadow and, while loaded, the model),
// in the global `decor_info_array`. Models load on first use and the per-tick
// step now and then frees one that nothing has used for a while.
#pragma once
#include <cstdint>

#include "game/TickStep.h"

class ActorDef;

struct DecorInfo {
    static constexpr int folder_size = 261;
    static constexpr int name_size = 41;

    char folder[folder_size];  // ends with a backslash
    char name[name_size];      // without extension
    int16_t shadow;            // shadow-table record, 0 for none
    float shadow_width;
    float shadow_length;
    uint8_t share_mesh;  // static and without building parts
    ActorDef* model;
    uint32_t last_use;  // frame time of the last use, ms
    int16_t ref_count;

    ~DecorInfo() { free_model(); }
    // Stamps the use and loads the model when it is not loaded.
    ActorDef* get_model();
    // A model in use by a live actor: stamped each frame so the unloading
    // never frees it under the actor.
    void touch();
    void free_model();

  private:
    void load_model();
};

class DecorRes : public TickStep {
  public:
    static constexpr const char* default_folder = "MODEL\\EXTERIOR\\DECOR\\";
    // How deep the sub-folder search goes below the folder it starts in.
    static constexpr int max_search_depth = 8;

    DecorRes() = default;
    ~DecorRes() { deinit(); }
    DecorRes(const DecorRes&) = delete;
    DecorRes& operator=(const DecorRes&) = delete;

    void init_list() {}
    // The shut-down step: every info goes, with its model.
    void init() { deinit(); }
    void deinit();

    DecorInfo* find_info(const char* name, const char* folder) const;
    // A new info for the model file, or null; existing infos are not asked.
    DecorInfo* get_info(const char* name, const char* folder, uint8_t search);
    // find_info, then get_info with the folder, then with the default one.
    DecorInfo* look_up(const char* name, const char* folder);
    void add_ref(DecorInfo* info) { ++info->ref_count; }
    void release(DecorInfo* info);

    int get_count() const { return count; }
    DecorInfo* get(int n) const { return n >= 1 && n <= count ? infos[n - 1] : nullptr; }

    // The unloading step, once per game tick.
    void process();

  private:
    DecorInfo* search(const char* name, const char* folder, uint8_t search, int depth);
    DecorInfo* add_info(const char* name, const char* folder);
    void remove_info(int n, bool shrink);

    DecorInfo** infos = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    int32_t tick_counter = 0;
};

extern DecorRes decor_info_array;
