// One lamp post of a city: dark by day, lit through the clock's dark hours
// (a flickering type flashes three times as it comes on). The city view
// shows it with two actors, the type's model (owner kind 30) and a glow
// billboard (owner kind 31), which `update` makes follow the lamp.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "core/values/String.h"
#include "engine/math/Math3D.h"

class Actor;
class SceneSector;
class View3D;

class StreetLight {
  public:
    static constexpr int model_actor_kind = 30;
    static constexpr int glow_actor_kind = 31;
    // Stage words of the model's first material: lit shows the texture's
    // own colour, dark the texture times the lit vertex colour.
    static constexpr int32_t lit_stage_mode = 0x20012;
    static constexpr int32_t dark_stage_mode = 0x20000;
    // How the glow billboard is drawn.
    static constexpr int32_t glow_blend_mode = 6;
    static constexpr int32_t glow_stage_mode = 0x20001;
    static constexpr int32_t glow_transparency = 2;

    StreetLight();

    // A type outside the table takes type 1.
    void init(const Vector3& position, float heading, int16_t type);
    // Decides `lit` from the game clock.
    void process();
    // Makes the actors follow `lit`; the glow turns to the view's camera.
    void update(View3D* view);
    // Where the glow stands: the type's offset turned by the heading.
    Vector3 get_glow_position() const;
    // Makes whichever of the two actors the city view's list lacks and puts
    // it in the sector: the type's model at the lamp, turned by its heading,
    // and the glow billboard, shown while lit.
    void create_actors(SceneSector* sector);

    // The city view's actor n when it is one of this lamp's, else null (a
    // number the lamp kept after its actor went may name another's now).
    Actor* get_own_actor(int32_t n) const;
    int32_t get_model_actor() const { return model_actor; }
    int32_t get_glow_actor() const { return glow_actor; }
    void set_model_actor(int32_t n) { model_actor = n; }
    void set_glow_actor(int32_t n) { glow_actor = n; }
    bool is_changed() const { return changed != 0; }
    bool is_lit() const { return lit != 0; }
    const char* get_glow_texture() const { return glow_texture; }
    Color get_glow_colour() const { return glow_colour; }
    float get_glow_width() const { return glow_width; }
    float get_glow_height() const { return glow_height; }
    float get_glow_camera_offset() const { return glow_camera_offset; }

    // The saved record; the two actors are written as flags and read as none.
    static constexpr int block_size = 451;
    static constexpr int texture_at = 30;
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    int32_t id = 0;
    int16_t city_id = 0;
    Vector3 position{0, 0, 0};
    int16_t type = 0;
    float heading = 0;  // radians about the vertical axis

  private:
    int32_t model_actor = 0;
    uint8_t changed = 0;
    uint8_t lit = 0;
    int32_t glow_actor = 0;
    String glow_texture;
    Color glow_colour;
    float glow_width = 100.0f;
    float glow_height = 100.0f;
    float glow_camera_offset = 30.0f;
};

// Whether a lamp of a flickering type is on `m` minutes after dark
// falls: three flashes in the first 0.15 minutes, dark to 0.44, then on.
bool is_flicker_on(float m);
