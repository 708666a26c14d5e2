// The credits: six records, each a background picture sliding in with a 3D
// character in a window in front of it, the person's name picture and an
// optional role label scrolling between two fader bars; then the logo falls
// off the screen and the title menu comes back. Esc ends them at any time.
#pragma once
#include <cstdint>

#include "engine/math/Math3D.h"
#include "screens/Screen.h"

class Actor;
class ActorList;
class ImageSet;
class Scene;
class Texture;
class View3D;
struct CameraSetting;

// One of the four picture pages (image set "CREDITS<n>", texture "Credits<n>").
struct CreditPage {
    int8_t number = 0;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    uint32_t last_use = 0;

    // Gets the page's texture on first use and stamps the use.
    Texture* acquire();
    void release();
};

#pragma pack(push, 1)
struct CreditRecord {
    int8_t page;  // holds the name and background pictures
    char name_image[9];
    char background_image[9];
    char model[21];  // a unique model of model_res
    float camera_height;
    int8_t label_page;
    char label_image[9];  // empty: no label
    int16_t action;
};
#pragma pack(pop)
static_assert(sizeof(CreditRecord) == 56);

struct CreditPhaseTime {
    int8_t phase;
    int32_t duration_ms;
};

// Record 0 is never shown.
extern const CreditRecord credits_table[7];
extern const CreditPhaseTime credit_phase_times[6];
extern const char credit_show_animations[2][21];

class Credits : public Screen {
  public:
    static constexpr int record_count = 6;
    static constexpr int closing_record = 7;
    static constexpr int page_count = 4;
    static constexpr int logo_page = 3;
    static constexpr int no_label_shift = 164;

    // The 800 x 600 design's place on the screen, and the window of a record.
    struct Layout {
        int ox, oy;
        int window_x1, window_y1, window_x2, window_y2;
        int name_x, name_y;
        int slide;  // d: how far the pictures slide in and out
    };
    static Layout layout(int screen_width, int screen_height, bool has_label);

    using Screen::Screen;
    ~Credits() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;

    void show() override;
    void hide() override;
    void process() override;
    void render_view() override { render_3d_view(); }
    void render_3d_view();
    void draw_top(uint8_t layer);

    int get_record() const { return record; }
    int get_phase() const { return phase; }
    uint32_t get_record_start() const { return record_start; }
    uint32_t get_phase_start() const { return phase_start; }
    int32_t get_phase_duration() const { return phase_duration(); }
    const CreditPage& get_page(int n) const { return pages[n]; }
    View3D* get_view() const { return view; }
    Scene* get_scene() const { return scene; }
    Actor* get_character() const { return character; }
    Actor* get_held_item() const { return held_item; }
    Actor* get_particles() const { return particles; }
    int16_t get_item() const { return item; }
    // The width of an image as drawn: its height when turned a quarter.
    static int image_width(const ImageSet* set, const char* name);
    // The y of the falling logo t ms into the closing record.
    static double logo_y(int oy, double t) { return oy + 30 + 0.0000007 * t * t * t; }

  private:
    void start_if_needed();
    void next_phase();
    void set_record_model(int r);
    void attach_held_item();
    void load_particle_script();
    void remove_record_actors();
    void update_particles();
    Layout current_layout() const;
    int32_t phase_duration() const;
    void draw_picture(int page_number, int16_t x, int16_t y, const char* name);
    void slide_picture(int page_number, uint32_t start, uint32_t duration, int from_x, int from_y, int to_x,
                       int to_y, const char* name);
    void draw_background(const Layout& l);

    CreditPage pages[page_count];
    CameraSetting* saved_camera = nullptr;
    int8_t record = 0;
    int8_t phase = 0;
    uint32_t record_start = 0;
    uint32_t phase_start = 0;
    Scene* scene = nullptr;
    View3D* view = nullptr;
    ActorList* actors = nullptr;
    Actor* character = nullptr;
    Actor* held_item = nullptr;
    Actor* particles = nullptr;
    int16_t item = 0;
    Vector3 particle_offset{0, 0, 0};
};
