#include "engine/device/Light.h"

#include <cstring>

#include "engine/device/ColorHelpers.h"
#include "engine/device/DeviceManager.h"

using namespace gfx;

namespace {
constexpr int MAX_AMBIENT = 16;
Light* ambient_list[MAX_AMBIENT];
int ambient_count = 0;

void apply_ambient() {
    if (Device* d = device_manager.get_device())
        d->set_render_state(RS_AMBIENT, color_to_argb(ambient_light_color()));
}
}  // namespace

Color ambient_light_color() {
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < ambient_count; ++i) {
        const Color& c = ambient_list[i]->settings.colour;
        sum[0] += c.red;
        sum[1] += c.green;
        sum[2] += c.blue;
    }
    auto cap = [](int v) { return uint8_t(v > 255 ? 255 : v); };
    return Color().set(cap(sum[0]), cap(sum[1]), cap(sum[2]), 255);
}

int ambient_light_count() {
    return ambient_count;
}

Light::~Light() {
    // A light freed while switched on must not stay in the ambient sum.
    for (int i = ambient_count - 1; i >= 0; --i)
        if (ambient_list[i] == this) {
            for (int j = i; j < ambient_count - 1; ++j) ambient_list[j] = ambient_list[j + 1];
            --ambient_count;
        }
    free_node();
}

void Light::on_node_changed(void* light) {
    static_cast<Light*>(light)->changed = 1;
}

void Light::free_node() {
    delete node;
    node = nullptr;
}

void Light::make_node() {
    free_node();
    node = new TransformNode(this, on_node_changed);
}

void Light::create(int k) {
    kind = k;
    if (k == SPOT || k == POINT)
        make_node();
    else
        free_node();
    settings = Settings{};
    settings.angle2 = 1.5707964f;
    settings.cone_inner = 1.5707964f;
    settings.cone_outer = 1.5707964f;
    settings.range = 10000.0f;
    settings.intensity = 1.0f;
    settings.colour.set(240, 240, 240, 255);
    settings.position2 = settings.position;
    settings.range2 = settings.range;
    settings.attenuation[0] = 1.0f;
    settings.attenuation[1] = 1.0f;
    settings.attenuation[2] = 0.0f;
    settings.enabled = 1;
    changed = 1;
}

int Light::update() {
    if (!changed) return 0;
    record = Light8{};
    Matrix m;
    matrix_orientation(&m, settings.angle1, settings.angle2, 0.0f, settings.distance);
    matrix_multiply_translation(m, settings.position);
    const Matrix* frame = &m;
    if (node) {
        node->local = m;
        node->set_changed();
        frame = node->get_world_matrix();
    }
    record.type = kind == SPOT ? LIGHT_SPOT : kind == POINT ? LIGHT_POINT : LIGHT_DIRECTIONAL;
    FloatColor c = color_to_float_scaled(settings.colour, settings.intensity);
    FloatColor black{0, 0, 0, 1};
    if (kind == AMBIENT) {
        record.ambient = c;
        record.diffuse = black;
        record.specular = black;
    } else {
        record.ambient = black;
        record.diffuse = c;
        record.specular = c;
    }
    matrix_get_translation(&record.position, frame);
    matrix_get_z_axis(&record.direction, frame);
    record.range = settings.range;
    record.falloff = 1.0f;
    record.attenuation0 = settings.attenuation[0];
    record.attenuation1 = settings.attenuation[1];
    record.attenuation2 = settings.attenuation[2];
    record.theta = settings.cone_inner;
    record.phi = settings.cone_outer;
    changed = 0;
    return 1;
}

bool Light::is_active() const {
    if (!settings.enabled || settings.baked || kind > POINT || kind < 0) return false;
    if ((kind == SPOT || kind == POINT) && !node) return false;
    return true;
}

void Light::enable() {
    update();
    if (kind == AMBIENT) {
        if (ambient_count < MAX_AMBIENT) ambient_list[ambient_count++] = this;
        apply_ambient();
        return;
    }
    Device* d = device_manager.get_device();
    slot = -1;
    if (!d) return;
    slot = device_manager.alloc_light_slot();
    if (failed(d->set_light(uint32_t(slot), &record)) || failed(d->light_enable(uint32_t(slot), 1))) {
        device_manager.free_light_slot(slot);
        slot = -1;
    }
}

void Light::disable() {
    if (kind == AMBIENT) {
        if (ambient_count > 0 && ambient_list[ambient_count - 1] == this) {
            --ambient_count;
        } else {
            for (int i = ambient_count - 1; i >= 0; --i)
                if (ambient_list[i] == this) {
                    for (int j = i; j < ambient_count - 1; ++j) ambient_list[j] = ambient_list[j + 1];
                    --ambient_count;
                    break;
                }
        }
        apply_ambient();
        return;
    }
    if (slot == -1) return;
    if (Device* d = device_manager.get_device()) d->light_enable(uint32_t(slot), 0);
    device_manager.free_light_slot(slot);
    slot = -1;
}

void Light::copy_from(const Light& other) {
    kind = other.kind;
    if (other.node) {
        make_node();
        node->local = *other.node->get_world_matrix();
        node->set_changed();
        node->update();
    } else {
        free_node();
    }
    settings = other.settings;
    changed = 1;
}

bool Light::equals(const Light& other) const {
    return kind == other.kind && std::memcmp(&settings, &other.settings, sizeof settings) == 0;
}
