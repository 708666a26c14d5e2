#include "view/city/DayLight.h"

#include <cmath>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "engine/device/ColorHelpers.h"
#include "engine/device/Light.h"
#include "engine/mesh/SkyBox.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "game/calendar/GameClock.h"
#include "view/city/CityView.h"

DayLight day_light;

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr float half_pi = 1.5707964f;
constexpr float quarter_pi = 0.7853982f;
constexpr int day_minutes = 1440;

constexpr LightValues lv(float r, float g, float b, float intensity, float pitch) {
    return LightValues{r, g, b, 255, intensity, pitch};
}

// The daily cycle: day, dusk, night, dawn.
struct CycleRow {
    int16_t start;
    LightValues morning, evening, ambient;
};
constexpr CycleRow daily_cycle[4] = {
    {420, lv(255, 235, 212, 1.0f, half_pi), lv(255, 235, 212, 1.0f, half_pi),
     lv(240, 229, 217, 1.0f, half_pi)},
    {1080, lv(51, 51, 51, 1.0f, quarter_pi), lv(255, 119, 85, 1.0f, quarter_pi),
     lv(153, 85, 68, 0.9f, half_pi)},
    {1140, lv(51, 51, 51, 0.0f, 0), lv(51, 51, 51, 0.0f, 0), lv(95.4f, 94.8f, 123.0f, 0.7f, half_pi)},
    {360, lv(132, 173, 251, 1.0f, quarter_pi), lv(51, 51, 51, 1.0f, quarter_pi),
     lv(100, 85, 68, 0.9f, half_pi)},
};

float* fields(LightValues& v) {
    return &v.red;
}
const float* fields(const LightValues& v) {
    return &v.red;
}
constexpr int field_count = 6;

uint8_t to_byte(float f) {
    return uint8_t(int(f));
}

Color colour_of(const LightValues& v) {
    return Color{to_byte(v.red), to_byte(v.green), to_byte(v.blue), to_byte(v.alpha)};
}

// Minute t lies inside the stretch starting at s and ending at e (mod a day).
bool inside(float t, float s, float e) {
    return e >= s ? s < t && t < e : (s < t && t <= day_minutes) || (0 <= t && t < e);
}

// The sky box's vertex colour, stored at offset 12 of its 28-byte vertices.
void set_sky_colour(SkyBox& box, int i, uint32_t device_colour) {
    int stride = 0;
    auto* v = static_cast<uint8_t*>(box.get_vertices(&stride));
    if (!v || i >= box.get_vertex_count() || stride < 16) return;
    std::memcpy(v + i * stride + 12, &device_colour, 4);
}

}  // namespace

DayLight::DayLight() {
    for (int i = 0; i < 4; ++i) {
        const CycleRow& row = daily_cycle[i];
        keys[i].values[0] = row.morning;
        keys[i].values[1] = row.evening;
        keys[i].values[2] = row.ambient;
        keys[i].start = row.start;
        keys[i].duration = 60;
    }
    for (int i = 0; i < 4; ++i) compute_deltas(keys[(i + 3) % 4], keys[i], keys[i].deltas, keys[i].duration);
}

void DayLight::compute_deltas(const DayLightKey& previous, const DayLightKey& key, LightValues out[3],
                              int16_t duration) {
    for (int l = 0; l < 3; ++l)
        for (int f = 0; f < field_count; ++f)
            fields(out[l])[f] =
                duration > 0 ? (fields(key.values[l])[f] - fields(previous.values[l])[f]) / duration : 0.0f;
}

int DayLight::evaluate_keys(LightValues out[3], int16_t t, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const DayLightKey& key = keys[i];
        if (key.start == -1 || key.duration == -1) continue;
        const int s = key.start;
        const int e = (s + key.duration) % day_minutes;
        const int p = i - 1 < first ? last : i - 1;
        const int n = i + 1 > last ? first : i + 1;
        const int next_start = keys[n].start;
        if (inside(t, float(s), float(e))) {
            int dt = t - s;
            if (dt < 0) dt += day_minutes;
            for (int l = 0; l < 3; ++l)
                for (int f = 0; f < field_count; ++f)
                    fields(out[l])[f] = fields(keys[p].values[l])[f] + float(dt) * fields(key.deltas[l])[f];
            interpolating = true;
            return i;
        }
        const bool holds = next_start >= e ? e <= t && t <= next_start
                                           : (e <= t && t <= day_minutes) || (0 <= t && t <= next_start);
        if (holds) {
            for (int l = 0; l < 3; ++l) out[l] = key.values[l];
            interpolating = false;
            return i;
        }
    }
    return -1;
}

int DayLight::update_daylight(City* city, int force) {
    LightValues values[3];
    if (disabled) {
        if (force) {
            for (auto& v : values) v = lv(255, 255, 255, 1.0f, half_pi);
            apply_lights(values);
            apply_sky(city, values);
        }
        current_key = -1;
        return -1;
    }
    const auto m = int16_t(game_clock.minute);
    if (m == last_minute && !force) return -1;
    last_minute = m;
    if (force) current_key = -1;
    if (override_day != -1) {
        const auto elapsed = int16_t((game_clock.today - override_day) * day_minutes + m - override_start);
        if (elapsed >= override_length) {
            override_day = -1;
            override_start = -1;
            override_length = -1;
        }
    }
    // The first minute of a hold after its transition still applies, so the
    // key's own values are reached.
    const bool was_interpolating = interpolating;
    const int key = override_day == -1 ? evaluate_keys(values, m, 0, 3) : evaluate_keys(values, m, 4, 7);
    if (key != -1 && (key != current_key || interpolating || was_interpolating)) {
        current_key = key;
        apply_lights(values);
        apply_sky(city, values);
        const bool morning = key == 0 || key == 3;
        if (key <= 3) {
            if (morning_light) morning_light->set_enabled(morning);
            if (evening_light) evening_light->set_enabled(!morning);
        }
    }
    return current_key;
}

void DayLight::toggle(City* city) {
    disabled = !disabled;
    update_daylight(city, 1);
}

void DayLight::start_override(const LightValues target[3], int16_t fade_in, int16_t hold, int16_t fade_out) {
    override_day = game_clock.today;
    override_start = int16_t(game_clock.minute);
    override_length = int16_t(fade_in + hold + fade_out);
    Light* lights[3] = {morning_light, evening_light, ambient_light};
    for (int l = 0; l < 3; ++l) {
        LightValues& v = keys[4].values[l];
        v = LightValues{};
        if (!lights[l]) continue;
        const Light::Settings& s = lights[l]->settings;
        v = LightValues{float(s.colour.red),   float(s.colour.green), float(s.colour.blue),
                        float(s.colour.alpha), s.intensity,           s.angle2};
    }
    for (int l = 0; l < 3; ++l) keys[5].values[l] = target[l];
    const bool was_interpolating = interpolating;
    evaluate_keys(keys[6].values, int16_t((override_start + override_length) % day_minutes), 0, 3);
    interpolating = was_interpolating;
    keys[4].start = -1;
    keys[4].duration = -1;
    keys[5].start = override_start;
    keys[5].duration = fade_in;
    keys[6].start = int16_t((override_start + fade_in + hold) % day_minutes);
    keys[6].duration = fade_out;
    keys[7].start = int16_t((override_start + override_length) % day_minutes);
    keys[7].duration = -1;
    compute_deltas(keys[4], keys[5], keys[5].deltas, fade_in);
    compute_deltas(keys[5], keys[6], keys[6].deltas, fade_out);
}

void DayLight::apply_lights(const LightValues values[3]) {
    Light* lights[3] = {morning_light, evening_light, ambient_light};
    for (int l = 0; l < 3; ++l) {
        if (!lights[l]) continue;
        Light::Settings& s = lights[l]->settings;
        s.colour = colour_of(values[l]);
        s.intensity = values[l].intensity;
        if (l < 2) s.angle2 = values[l].pitch;
        lights[l]->set_changed();
    }
}

void DayLight::apply_sky(City* city, const LightValues values[3]) {
    if (!city || !city->scene || !city->scene->get_sky_box()) return;
    SkyBox& box = *city->scene->get_sky_box();
    const Color a = colour_of(values[0]);
    const Color b = colour_of(values[1]);
    const Color m{uint8_t((a.red + b.red) / 2), uint8_t((a.green + b.green) / 2),
                  uint8_t((a.blue + b.blue) / 2), uint8_t((a.alpha + b.alpha) / 2)};
    const uint32_t A = color_swap_rb(a.get_value()), B = color_swap_rb(b.get_value()),
                   M = color_swap_rb(m.get_value());
    if (box.is_cube()) {
        const uint32_t cube[8] = {M, M, M, M, A, B, A, B};
        for (int i = 0; i < 8; ++i) set_sky_colour(box, i, cube[i]);
    } else {
        const uint32_t faces[24] = {M, B, M, A, M, B, M, B, M, A, M, B, M, A, M, A, M, M, M, M, A, B, A, B};
        for (int i = 0; i < 24; ++i) set_sky_colour(box, i, faces[i]);
    }
    box.set_changed(Plane::all_changed);
    box.sort_triangles_by_material(true);
    if (View3D* view = city_view.get_view()) view->set_fog_color(m.red, m.green, m.blue, m.alpha);
}

void DayLight::create_lights(City* city) {
    if (!city || !city->scene) return;
    Scene& s = *city->scene;
    Light* directional[2] = {};
    const float headings[2] = {30.0f, 210.0f};
    for (int i = 0; i < 2; ++i) {
        Light* light = s.add_light();
        light->create(Light::DIRECTIONAL);
        light->settings.angle1 = headings[i] * deg_to_rad;
        light->settings.angle2 = 0;
        light->settings.intensity = 1.0f;
        light->settings.colour.set(255, 255, 255, 255);
        light->set_changed();
        directional[i] = light;
    }
    morning_light = directional[0];
    evening_light = directional[1];
    ambient_light = s.add_light();
    ambient_light->create(Light::AMBIENT);
    ambient_light->settings.colour.set(255, 255, 255, 255);
    ambient_light->set_changed();
}

void DayLight::forget_lights() {
    morning_light = nullptr;
    evening_light = nullptr;
    ambient_light = nullptr;
}

void DayLight::init_for_city(City* city) {
    if (initialised || !city || !city->scene) return;
    create_lights(city);
    const float a[7] = {255, 119, 85, 255, -5000, 0, -250};
    const float b[7] = {255, 255, 255, 255, -5000, 0, 5000};
    const float c[7] = {255, 255, 255, 255, 5000, 0, 5000};
    const float d[7] = {255, 119, 85, 255, 5000, 0, -250};
    sun.create(a, b, 360, 300, c, d, 900, 300, 500, 500, "sun");
    scene = city->scene;
    scene->set_sun_plane(sun.get_plane());
    Scene::day_light_hook = &DayLight::sun_hook;
    initialised = true;
}

// Whether the scene is still a city's: a city freed first took its scene
// and the sun plane with it.
bool DayLight::scene_alive() const {
    for (int n = 1; scene && n <= city_array.size(); ++n)
        if (const City* c = city_array.get(n); c && c->scene == scene) return true;
    return false;
}

void DayLight::deinit() {
    if (!initialised) return;
    // The scene owns the sun plane while it holds it.
    if (scene_alive() && sun.get_plane() && scene->get_sun_plane() == sun.get_plane())
        scene->set_sun_plane(nullptr);
    sun.deinit(1);
    scene = nullptr;
    forget_lights();
    initialised = false;
}

int DayLight::sun_hook(View3D* view) {
    // Only the scene that holds the sun shows it.
    const bool ours = day_light.sun.is_created() && view && day_light.scene &&
                      view->get_scene() == day_light.scene &&
                      day_light.scene->get_sun_plane() == day_light.sun.get_plane();
    return ours ? day_light.sun.update(view) : -1;
}

void SunBillboard::create(const float a[7], const float b[7], float start0, float duration0, const float c[7],
                          const float d[7], float start1, float duration1, float width, float height,
                          const char* texture) {
    const float* from[2] = {a, c};
    const float* to[2] = {b, d};
    const float starts[2] = {start0, start1};
    const float durations[2] = {duration0, duration1};
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 7; ++k) {
            ranges[r].start_values[k] = from[r][k];
            ranges[r].deltas[k] = durations[r] != 0 ? (to[r][k] - from[r][k]) / durations[r] : 0.0f;
        }
        ranges[r].start = starts[r];
        ranges[r].duration = durations[r];
    }
    Color white;
    white.set(255, 255, 255, 255);
    Billboard::create(Vector3{a[4], a[5], a[6]}, width, height, texture, mode_xyz, white, 0, 0.9f, 0.9f, 0.9f,
                      4, 0x20021, 2);
}

int SunBillboard::evaluate(float out[7], float t) const {
    for (int i = 0; i < 2; ++i) {
        const SunRange& r = ranges[i];
        const float s = r.start;
        const float e = std::fmod(s + r.duration, float(day_minutes));
        if (!inside(t, s, e)) continue;
        float dt = t - s;
        if (dt < 0) dt += day_minutes;
        for (int k = 0; k < 7; ++k) out[k] = r.start_values[k] + dt * r.deltas[k];
        return i;
    }
    return -1;
}

int SunBillboard::update(View3D* view) {
    float v[7];
    range_index = evaluate(v, game_clock.minute);
    if (range_index != -1) {
        Color c;
        c.set(to_byte(v[0]), to_byte(v[1]), to_byte(v[2]), to_byte(v[3]));
        set_colors(c);
        set_position(Vector3{v[4], v[5], v[6]});
        orient_to_camera(view);
    }
    return range_index;
}
