// A scene light (ambient, directional, spot or point) that keeps a device
// light record built from its settings and switches itself on the device.
// Ambient lights are summed into the device's ambient colour instead.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/Math3D.h"
#include "engine/scene/TransformNode.h"
#include "platform/gfx/Types.h"

class Light {
  public:
    enum Kind { AMBIENT = 0, DIRECTIONAL = 1, SPOT = 2, POINT = 3 };

    // The settings: what equals compares and copy_from copies.
    struct Settings {
        Vector3 position;
        float angle1, angle2, distance;  // orientation
        float cone_inner, cone_outer;
        float range;
        float intensity;
        Color colour;
        Vector3 position2;
        float range2;
        float attenuation[3];
        int32_t casts_shadows;
        uint8_t enabled;
        uint8_t baked;
        uint8_t pad[2];
    };

    Light() = default;
    ~Light();
    Light(const Light&) = delete;
    Light& operator=(const Light&) = delete;

    void create(int kind);
    void set_changed() { changed = 1; }
    // The flag the scene reads when it switches its lights on.
    void set_enabled(bool on) { settings.enabled = on ? 1 : 0; }
    int update();
    bool is_active() const;
    void enable();
    void disable();
    void copy_from(const Light& other);
    bool equals(const Light& other) const;

    TransformNode* get_node() const { return node; }
    int get_slot() const { return slot; }
    void set_casts_shadows(int on) { settings.casts_shadows = on; }
    int casts_shadows() const { return settings.casts_shadows; }
    bool is_baked() const { return settings.baked != 0; }
    int get_kind() const { return kind; }
    const gfx::Light8& get_record() const { return record; }

    Settings settings{};
    int render_order_hint = 0;

  private:
    static void on_node_changed(void* light);
    void free_node();
    void make_node();

    int kind = 0;
    TransformNode* node = nullptr;
    int changed = 0;
    gfx::Light8 record{};
    int slot = -1;
};

// The sum of the enabled ambient lights' colours, each channel capped at 255,
// alpha 255.
Color ambient_light_color();
// Enabled ambient lights (at most 16).
int ambient_light_count();
