// A placed decoration: an instance of a decoration model in a city or in a
// place, with its texture replacements and the lighting delays of the
// model's building parts.
#pragma once
#include <cstdint>

struct DecorInfo;
class File;

struct DecorTextureEntry {
    static constexpr int name_size = 33;
    char model_texture[name_size];
    char replacement[name_size];
};
static_assert(sizeof(DecorTextureEntry) == 66);

class Decor {
  public:
    // The owner kind of a decoration's scene actor.
    static constexpr int actor_kind = 28;

    Decor() = default;
    ~Decor() { deinit(); }
    Decor(const Decor&) = delete;
    Decor& operator=(const Decor&) = delete;

    void init(int16_t city, int16_t floor, DecorInfo* model_info, uint8_t selected_flag);
    void deinit();

    void set_texture(const char* model_texture, const char* replacement);
    DecorTextureEntry* get_texture_entry(int16_t n) const;
    void remove_texture_at(int16_t n);
    void remove_texture(const char* model_texture);
    int16_t get_texture_count() const { return texture_count; }

    // Makes the light delays once, on the first update of its actor.
    void update_model();
    int16_t get_light_delay_count() const { return light_delay_count; }
    int16_t get_light_delay(int n) const {
        return n >= 1 && n <= light_delay_count ? light_delays[n - 1] : -1;
    }
    bool is_special() const;

    // The saved record: the 49-byte block, its model's folder and name, the
    // texture replacements and the light delays. A load finds the model again
    // (its folder, its sub-folders, then the default folder) and fails
    // without one or on a name that leaves the data folders; it takes no
    // reference and clears the actor.
    static constexpr int block_size = 49;
    int save_to(File& file) const;
    int load_from(File& file);

    int32_t id = 0;
    DecorInfo* info = nullptr;
    int16_t city_id = 0;
    int16_t floor_id = 0;
    float position[3] = {};
    float angle = 0;  // radians about the vertical axis
    float scale = 0;
    int32_t actor_id = 0;
    uint8_t selected = 0;

  private:
    void append_texture(const DecorTextureEntry& entry);

    DecorTextureEntry** textures = nullptr;
    int16_t texture_count = 0;
    int16_t* light_delays = nullptr;
    int16_t light_delay_count = 0;  // 0 not made yet, -1 no building part
};
