// The contest registration screen, 632 x 408 and centred. Step 1 shows the
// contest's terms over the orbiting city and joins it (or shows why the
// company may not); step 2, in the contest hall once it is ready, turns the
// candidate chefs on a turntable of their own, registers them up to the
// team size and enters the contest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"
#include "view/Camera.h"

class CookCont;
class CookContDef;
class ImageSet;
class Texture;
class UnitChef;
struct UniqueModel;

class CCRegIn : public Screen {
  public:
    static constexpr int16_t panel_width = 632, panel_height = 408;
    // The turntable's viewport and the area that opens the skill panel.
    static constexpr int16_t view_x1 = 128, view_y1 = 80, view_x2 = 598, view_y2 = 340;
    static constexpr int16_t hot_x1 = 295, hot_y1 = 80, hot_x2 = 425, hot_y2 = 300;
    // The city's orbit during step 1, radians a millisecond, and its pitch.
    static constexpr float orbit_speed = 0.0002f, orbit_pitch = 0.78f;
    // The turntable: the chefs' circle, the camera's start and flights.
    static constexpr float chef_radius = 60.0f, start_heading = 1.29294f, start_distance = 150.0f;
    static constexpr float zoom_distance = 25.0f, zoom_pitch = 0.1775f;
    static constexpr int32_t flight_ms = 1500;
    // Skill lines shown at once; more show the scroll bar.
    static constexpr int skill_rows = 10;
    // The refusal box's name lists and message parts, terminator included.
    static constexpr size_t list_size = 500, part_size = 1000;
    // The chef actors' owner kind (a unique character record).
    static constexpr int chef_owner_kind = 11;

    struct Entrant {
        int16_t unit_id = 0;
        int32_t actor = 0;  // its number in the turntable's actor list, 0 none
    };
    struct SkillLine {
        uint8_t kind = 0;   // 0 a course heading, 1 a recipe
        int16_t value = 0;  // the course 1..5, or the chef's experience entry
    };

    explicit CCRegIn(const char* screen_name) : Screen(screen_name) {}
    ~CCRegIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    void process() override;
    using Screen::show;
    // Opens step 1 on the contest of the place with that floor id; a chef
    // stored in `chef` before comes first in the entrant list.
    void show(int32_t place);
    void hide() override;
    // The turntable, in the place view only, while the hall is ready.
    void render_view() override;

    // The city view's camera one step along its orbit.
    void update_camera();
    void build_entrant_list();
    const Entrant* get_entrant(int n) const;
    UnitChef* get_entrant_chef(int n) const;
    int get_entrant_count() const { return int(entrants.size()); }
    std::vector<int16_t> get_entrant_ids() const;
    bool is_entrant_registered(int n) const;
    static bool compare_entrants_by_name(const Entrant& a, const Entrant& b);
    int draw_text_button(Button* button, uint8_t layer);
    int draw_skill_scroll_bar(ScrollBar* bar, uint8_t layer);

    // Step 1 (CCRegInStep1.cpp).
    void draw_step1(uint8_t layer);
    int detect_step1();
    // Late in the views' frames, over every screen.
    void draw_refusal_box(uint8_t layer);
    // The terms' ingredient list: each valid ingredient once, the rounds in
    // order and each round's from its last; joined by `separator`.
    std::string ingredient_list(const char* separator) const;
    // The one valid recipe class the rounds use, 0 for none or several.
    int16_t single_recipe_class() const;
    // A round's task: the recipe's name, or "any" of its class and type.
    std::string round_task(int round) const;
    // The refusal box's message parts, the first always there.
    std::vector<std::string> refusal_parts() const;

    // Step 2 (CCRegInStep2.cpp).
    void draw_step2(uint8_t layer);
    // The step's overlay over the turntable, late in the place view's frame.
    void draw_step2_skills(uint8_t layer);
    int detect_step2();
    void build_skill_lines(int16_t unit_id);

    // The turntable (CCRegInChefs.cpp).
    void reset_chef_scene();
    void build_chef_actors();
    void remove_chef_actors();
    // Entrant i of n (from 1) stands at this angle.
    static float entrant_angle(int i, int n);
    // The definition's name from the contest-name table; "" for none.
    static const char* contest_title(const CookContDef* d);
    // The unit's unique character record; null for none or one outside the table.
    static UniqueModel* chef_model(int16_t unit_id);
    // The camera turned to the current entrant: at once, or in a flight.
    void face_current_entrant(bool flight);
    // A 1500 ms flight of the turntable's camera to the setting.
    void start_flight(const CameraSetting& to);
    void toggle_skill_zoom();

    Texture* frame_texture = nullptr;
    Texture* face_texture = nullptr;
    const ImageSet* frame_set = nullptr;
    const ImageSet* face_set = nullptr;
    Button join_button, forget_button, close_button, ok_button, drop_button, enter_button, right_button,
        left_button;
    VScrollBar skill_bar;
    ModelPreview chef_view;
    Camera chef_camera;
    uint8_t step = 1;
    CookCont* contest = nullptr;
    const CookContDef* definition = nullptr;
    int32_t place_number = 0;
    int32_t chef = 0;  // the preferred chef's unit id, 0 for none
    uint8_t refusal_shown = 0;
    uint32_t show_time = 0;
    float show_heading = 0;
    uint8_t skills_shown = 0;
    int16_t current_entrant = -1;
    std::vector<Entrant> entrants;
    std::vector<SkillLine> skill_lines;

  private:
    void release_textures();
    // Joining the contest, refused or accepted.
    void press_join();
    // Every competitor removed; the place closed, or the contest screens.
    void close_contest();
    void remove_competitors();
    // Join and Drop after the current entrant's registration.
    void show_join_or_drop();
    void press_step2_join();
    void press_drop();
    void step_entrant(int delta);
    void draw_info_box(int16_t y, int16_t side_end, uint8_t layer);
    void draw_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem, uint8_t layer);
    void draw_skill_panel(uint8_t layer);
    void draw_skill_lines(uint8_t layer);
};

extern CCRegIn cook_cont_reg_panel;
