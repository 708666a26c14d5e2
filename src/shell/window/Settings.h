// The settings kept between runs: "OPTION.DAT" (18 bytes, the display mode,
// written by the display settings program) and "CONFIG.DAT" (128 bytes, the
// game's options), both in the current folder. Also the adaptive draw
// distance and the detail level, which act every frame.
#pragma once
#include <cstdint>

class DisplayOptions {
  public:
    static constexpr uint32_t file_size = 18;

    void set_defaults();
    // 1 when the file exists, opens and is exactly 18 bytes long.
    int read(const char* name = nullptr);
    // Writes the 18 bytes through a temporary file renamed over the old one;
    // false when it cannot (nothing is reported).
    bool write(const char* name = nullptr) const;

    int32_t width = 640;
    int32_t height = 480;
    int32_t depth = 16;
    int32_t refresh = 0;
    uint8_t byte_16 = 1;
    uint8_t byte_17 = 2;
};

class Settings {
  public:
    static constexpr uint32_t file_size = 128;

    void set_defaults();
    // 1 when the file exists and is exactly 128 bytes long; else nothing
    // changes and the result is 0.
    int read(const char* name = nullptr);
    // Writes the 128 bytes through a temporary file; 0 when it cannot. The
    // first failure of a run is reported; the game goes on.
    int write(const char* name = nullptr);
    void save() { write(); }
    // Sets the detail scale and the mouse speed, both (level - 1) / 9 + 0.5.
    void set_detail_level(int level);
    // Once per processing tick: lowers or raises the draw distance after the
    // frame rate when `adapt_draw_distance` is 1.
    void adapt_draw_distance_to(float frame_rate, uint32_t now);

    void encode(uint8_t out[file_size]) const;
    void decode(const uint8_t in[file_size]);
    // Brings every value the game uses into its valid range.
    void clamp_values();
    // Copies the display fields of `display_options`, the size held to one
    // of the display modes (else 640 x 480).
    void take_display_options();

    int32_t screen_width = 0;
    int32_t screen_height = 0;
    int32_t color_depth = 0;
    int32_t refresh_rate = 0;
    uint8_t texture_level = 0;         // 0..2
    uint8_t texture_format_level = 0;  // 0..2
    uint8_t option_12 = 0;
    int16_t draw_distance = 0;  // 220..1000
    uint8_t adapt_draw_distance = 0;
    uint8_t brightness = 0;  // 0..10
    uint8_t texture_filter = 0;
    uint8_t byte_18 = 0, byte_19 = 0;
    uint8_t camera_transitions = 0;
    uint8_t food_menu_option = 0;
    uint8_t minigame_help = 0;  // bit n-1: instructions of mini-game n
    uint8_t minigame5_help = 0;
    int32_t int_1e = 0;
    uint8_t byte_22 = 0, byte_23 = 0;
    int16_t short_24 = 0;
    uint8_t byte_26 = 0, byte_27 = 0, byte_28 = 0;
    int32_t int_29 = 0;
    uint8_t byte_2d = 0;
    int32_t int_2e = 0;
    uint8_t byte_32 = 0, byte_33 = 0, byte_34 = 0;
    char player_name[21] = {};
    uint8_t byte_4a = 0, byte_4b = 0;
    uint8_t detail_level = 0;  // 1..10
    uint8_t scroll_speed = 0;  // 1..10
    int16_t short_4e = 0;
    uint8_t help_mode = 0;  // 0..2
    uint8_t byte_51 = 0, byte_52 = 0;
    int16_t music_volume = 0;    // 0..100
    int16_t effects_volume = 0;  // percent
    uint8_t byte_57 = 0;
    int16_t short_58 = 0;
    uint8_t byte_5a = 0;
    uint8_t option_5b = 0;
    uint8_t byte_5c = 0, byte_5d = 0, byte_5e = 0, byte_5f = 0;
    int32_t int_60 = 0, int_64 = 0, int_68 = 0, int_6c = 0, int_70 = 0;
    int32_t calendar_period = 0;  // 0 once a month, 1 twice
    int32_t keep_clock = 0;
    int16_t short_7c = 0;
    int16_t wins = 0;

    // Calls codec(field) for every field in file order.
    template <class Codec, class Self>
    static constexpr void each_field(Codec& codec, Self& s);

  private:
    // The adaptation's parameters, read once each on first use.
    struct DrawDistanceParams {
        bool read = false;
        float min_frame = 0, max_frame = 0, dec_ratio = 0, inc_ratio = 0;
        float max_dec = 0, max_inc = 0, inc_delay = 0, dec_delay = 0;
    };
    DrawDistanceParams adapt;
    uint32_t last_decrease = 0;
    uint32_t last_increase = 0;
    bool write_failure_reported = false;
};

extern DisplayOptions display_options;
extern Settings settings;
extern float detail_scale;

inline constexpr const char* option_file_name = "OPTION.DAT";
inline constexpr const char* config_file_name = "CONFIG.DAT";
