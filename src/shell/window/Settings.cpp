#include "shell/window/Settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"

DisplayOptions display_options;
Settings settings;
float detail_scale = 0;

namespace {

// Byte-exact little-endian transfer of the record's fields, in file order.
struct Encoder {
    uint8_t* out;
    uint32_t pos = 0;
    void put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out[pos++] = uint8_t(v >> (8 * i));
    }
    void operator()(const int32_t& v) { put(uint32_t(v), 4); }
    void operator()(const int16_t& v) { put(uint16_t(v), 2); }
    void operator()(const uint8_t& v) { put(v, 1); }
    void operator()(const char (&text)[21]) {
        std::memcpy(out + pos, text, sizeof text);
        pos += sizeof text;
    }
};

struct Decoder {
    const uint8_t* in;
    uint32_t pos = 0;
    uint32_t get(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint32_t(in[pos++]) << (8 * i);
        return v;
    }
    void operator()(int32_t& v) { v = int32_t(get(4)); }
    void operator()(int16_t& v) { v = int16_t(uint16_t(get(2))); }
    void operator()(uint8_t& v) { v = uint8_t(get(1)); }
    void operator()(char (&text)[21]) {
        std::memcpy(text, in + pos, sizeof text);
        text[sizeof text - 1] = '\0';
        pos += sizeof text;
    }
};

struct Counter {
    uint32_t pos = 0;
    template <class T>
    constexpr void operator()(const T&) {
        pos += sizeof(T);
    }
};

// Reads a file of exactly `size` bytes; `found` gets its length, -1 when it
// cannot be opened.
bool read_exact(const char* name, void* buffer, long size, long& found) {
    found = -1;
    std::FILE* f = std::fopen(plat::resolve_path(name).c_str(), "rb");
    if (!f) return false;
    found = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : 0;
    bool ok = found == size && std::fseek(f, 0, SEEK_SET) == 0 &&
              std::fread(buffer, 1, size_t(size), f) == size_t(size);
    std::fclose(f);
    return ok;
}

// Written under a temporary name and renamed, so a crash never leaves half a file.
bool replace_file(const char* name, const void* data, size_t size) {
    const std::string path = plat::resolve_path(name);
    const std::string temp = path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

template <class T>
void clamp_to(T& v, int lo, int hi) {
    v = T(std::clamp(int(v), lo, hi));
}

}  // namespace

void DisplayOptions::set_defaults() {
    *this = DisplayOptions();
}

int DisplayOptions::read(const char* name) {
    uint8_t b[file_size];
    long found;
    if (!name) name = option_file_name;
    if (!read_exact(name, b, file_size, found)) {
        if (found >= 0)
            err.msg("%s is %ld bytes long, not %d; its display settings are not used.", name, found,
                    file_size);
        return 0;
    }
    width = le::get_i32(b);
    height = le::get_i32(b + 4);
    depth = le::get_i32(b + 8);
    refresh = le::get_i32(b + 12);
    byte_16 = b[16];
    byte_17 = b[17];
    return 1;
}

bool DisplayOptions::write(const char* name) const {
    if (!name) name = option_file_name;
    uint8_t b[file_size];
    le::put_u32(b, uint32_t(width));
    le::put_u32(b + 4, uint32_t(height));
    le::put_u32(b + 8, uint32_t(depth));
    le::put_u32(b + 12, uint32_t(refresh));
    b[16] = byte_16;
    b[17] = byte_17;
    return replace_file(name, b, file_size);
}

template <class Codec, class Self>
constexpr void Settings::each_field(Codec& c, Self& s) {
    c(s.screen_width), c(s.screen_height), c(s.color_depth), c(s.refresh_rate);
    c(s.texture_level), c(s.texture_format_level), c(s.option_12), c(s.draw_distance);
    c(s.adapt_draw_distance), c(s.brightness), c(s.texture_filter), c(s.byte_18), c(s.byte_19);
    c(s.camera_transitions), c(s.food_menu_option), c(s.minigame_help), c(s.minigame5_help);
    c(s.int_1e), c(s.byte_22), c(s.byte_23), c(s.short_24), c(s.byte_26), c(s.byte_27), c(s.byte_28);
    c(s.int_29), c(s.byte_2d), c(s.int_2e), c(s.byte_32), c(s.byte_33), c(s.byte_34);
    c(s.player_name), c(s.byte_4a), c(s.byte_4b), c(s.detail_level), c(s.scroll_speed), c(s.short_4e);
    c(s.help_mode), c(s.byte_51), c(s.byte_52), c(s.music_volume), c(s.effects_volume), c(s.byte_57);
    c(s.short_58), c(s.byte_5a), c(s.option_5b), c(s.byte_5c), c(s.byte_5d), c(s.byte_5e), c(s.byte_5f);
    c(s.int_60), c(s.int_64), c(s.int_68), c(s.int_6c), c(s.int_70), c(s.calendar_period), c(s.keep_clock);
    c(s.short_7c), c(s.wins);
}

namespace {
constexpr uint32_t record_size() {
    Counter c;
    const Settings s;
    Settings::each_field(c, s);
    return c.pos;
}
static_assert(record_size() == Settings::file_size);
}  // namespace

void Settings::encode(uint8_t out[file_size]) const {
    Encoder e{out};
    each_field(e, *this);
}

void Settings::decode(const uint8_t in[file_size]) {
    Decoder d{in};
    each_field(d, *this);
}

// The display fields from OPTION.DAT; a size that is none of the display
// modes' gives the default mode's.
void Settings::take_display_options() {
    screen_width = 640;
    screen_height = 480;
    for (int n = 0; const DisplayMode* m = get_display_mode(n); ++n) {
        if (m->width == display_options.width && m->height == display_options.height) {
            screen_width = m->width;
            screen_height = m->height;
        }
    }
    color_depth = display_options.depth;
    refresh_rate = display_options.refresh;
}

void Settings::clamp_values() {
    clamp_to(texture_level, 0, 2);
    clamp_to(texture_format_level, 0, 2);
    clamp_to(draw_distance, 220, 1000);
    clamp_to(adapt_draw_distance, 0, 1);
    clamp_to(brightness, 0, 10);
    clamp_to(texture_filter, 0, 1);
    clamp_to(camera_transitions, 0, 1);
    clamp_to(minigame_help, 0, 15);
    clamp_to(minigame5_help, 0, 1);
    clamp_to(detail_level, 1, 10);
    clamp_to(scroll_speed, 1, 10);
    clamp_to(help_mode, 0, 2);
    clamp_to(music_volume, 0, 100);
    clamp_to(effects_volume, 0, 100);
    calendar_period = std::clamp(calendar_period, 0, 1);
    keep_clock = std::clamp(keep_clock, 0, 1);
    clamp_to(wins, 0, INT16_MAX);
}

void Settings::set_defaults() {
    screen_width = 640;
    screen_height = 480;
    color_depth = 16;
    refresh_rate = 0;
    texture_level = 1;
    texture_format_level = 2;
    option_12 = 3;
    draw_distance = 653;
    adapt_draw_distance = 0;
    brightness = 5;
    texture_filter = 1;
    byte_18 = byte_19 = 1;
    camera_transitions = 1;
    food_menu_option = 1;
    minigame_help = 15;
    minigame5_help = 1;
    // First entries of the 1-based tables {1, 3, 4, 6, 7, 8, 9, 10} and
    // {1, 1, 1, 0, 0, 0, 0, 0}, selected by byte_28.
    int_1e = 1;
    byte_22 = 1;
    byte_23 = 1;
    short_24 = 45;
    byte_26 = 1;
    byte_27 = 2;
    byte_28 = 1;
    int_29 = 0;
    byte_2d = 0;
    int_2e = 20;
    byte_32 = byte_33 = byte_34 = 0;

    std::memset(player_name, 0, sizeof player_name);
    std::strcpy(player_name, "Player");
    byte_4a = 0;
    byte_4b = 1;
    detail_level = 5;
    scroll_speed = 5;
    short_4e = 3;
    help_mode = 2;
    byte_51 = 0;
    byte_52 = 1;
    const bool loaded = game_play_res.is_loaded();
    if (!loaded) game_play_res.load(game_play_res_path, 0);
    music_volume = int16_t(std::clamp(game_play_res.get_int("SOUND", "musVol10"), 0, 100));
    if (!loaded) game_play_res.deinit();
    effects_volume = 100;
    byte_57 = 1;
    short_58 = 100;

    byte_5a = 1;
    option_5b = 1;
    byte_5c = byte_5d = byte_5e = byte_5f = 1;
    int_60 = 20;
    int_64 = 0;
    int_68 = 100;
    int_6c = 100;
    int_70 = 1;
    calendar_period = 0;
    keep_clock = 1;
    short_7c = 100;
    wins = 0;

    if (Misc::file_exists(option_file_name)) take_display_options();
    set_detail_level(5);
}

int Settings::read(const char* name) {
    uint8_t b[file_size];
    long found;
    const bool whole = read_exact(name ? name : config_file_name, b, file_size, found);
    if (found < 0) return 0;
    if (whole) {
        decode(b);
        clamp_values();
    }
    byte_32 = byte_33 = byte_34 = 0;
    if (Misc::file_exists(option_file_name)) take_display_options();
    set_detail_level(detail_level);
    return whole ? 1 : 0;
}

int Settings::write(const char* name) {
    if (!name) name = config_file_name;
    uint8_t b[file_size];
    encode(b);
    if (replace_file(name, b, file_size)) return 1;
    if (!write_failure_reported) {
        write_failure_reported = true;
        err.msg("Error creating file %s", name);
    }
    return 0;
}

void Settings::set_detail_level(int level) {
    detail_level = uint8_t(level);
    detail_scale = float(level - 1) / 9.0f + 0.5f;
    // The same level scales the mouse motion.
    mouse.speed = detail_scale;
}

void Settings::adapt_draw_distance_to(float frame_rate, uint32_t now) {
    if (adapt_draw_distance != 1) return;
    if (!adapt.read) {
        const char* c = "DRAWDIST";
        adapt.min_frame = game_play_res.get_float(c, "minFrame");
        adapt.max_frame = game_play_res.get_float(c, "maxFrame");
        adapt.dec_ratio = game_play_res.get_float(c, "decRatio");
        adapt.inc_ratio = game_play_res.get_float(c, "incRatio");
        adapt.max_dec = game_play_res.get_float(c, "maxDec");
        adapt.max_inc = game_play_res.get_float(c, "maxInc");
        adapt.inc_delay = game_play_res.get_float(c, "incDelay");
        adapt.dec_delay = game_play_res.get_float(c, "decDelay");
        adapt.read = true;
    }
    if (frame_rate<adapt.min_frame&& float(now - last_decrease)> adapt.dec_delay) {
        float step =
            std::max(std::min((adapt.min_frame - frame_rate) * adapt.dec_ratio, adapt.max_dec), 1.0f);
        draw_distance = int16_t(std::max(draw_distance - int(step), 220));
        last_decrease = now;
        return;
    }
    if (frame_rate > adapt.max_frame && float(now - last_increase) > adapt.inc_delay) {
        float step =
            std::max(std::min((frame_rate - adapt.max_frame) * adapt.inc_ratio, adapt.max_inc), 1.0f);
        draw_distance = int16_t(std::min(draw_distance + int(step), 1000));
        last_increase = now;
    }
}
