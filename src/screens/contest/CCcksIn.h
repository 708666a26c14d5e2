// The contest cooks screen, over the contest hall in each round: the
// entrant buttons, the recipe choice by the arrows or the recipe book, the
// ingredient choice, Go, the mini-game button, the chef or rival page with
// the turning dish on its plate, the cooking progress and the quit box.
// Lists and preview: CCcksInLists.cpp; pages: CCcksInPages.cpp; input:
// CCcksInInput.cpp.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Actor;
class CookCont;
class CookContDef;
class ImageSet;
class Texture;
class UnitChef;
class UnitPlayer;
struct RecipeRecord;

class CCcksIn : public Screen {
  public:
    enum BoxKind : int8_t { box_none = 0, box_quit = 1, box_time_up = 2 };
    static constexpr int box_width = 320, quit_box_height = 150, time_up_box_height = 230;
    // What moves down once a recipe is chosen.
    static constexpr int16_t recipe_shift = 80;
    static constexpr int pick_rows = 10, pick_row_height = 16, pick_top = 194;
    static constexpr int16_t preview_x1 = 10, preview_y1 = 65, preview_x2 = 150, preview_y2 = 155;
    static constexpr float dish_turn = 0.01f;
    static constexpr float camera_pitch = 0.785398f, camera_distance = 18.0f, camera_z = -1.2f;
    static constexpr int dish_owner_kind = 33;
    // Games offered: 1 to 3, and 4 from this scenario on; each twice.
    static constexpr int fourth_game_scenario = 16, plays_per_game = 2;

    // A row of the pick list: a course heading (kind 0, its course) or a
    // recipe (kind 1, its entry in the chef's experience list, from 1).
    struct PickEntry {
        int8_t kind = 0;
        int16_t value = 0;
    };

    using Screen::Screen;
    ~CCcksIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void render_view() override { render_3d_view(); }

    void show_message_box(int kind);
    void draw_message_box(uint8_t layer);
    // The box's height and its buttons' row for a kind.
    static int box_height(int kind);
    static int16_t box_button_y(int kind);
    // The contest of the place the place view shows, and its definition.
    static CookCont* get_contest_of_place();
    static const CookContDef* get_contest_def();
    static bool is_minigame_shown();
    static bool are_minigames_used_up();
    // The number of games offered this round.
    static int offered_games();
    // The game the mini-game button opens: a random one of those offered,
    // drawn again while it is the last one and another has plays left.
    int choose_minigame() const;

    // Lists and preview (CCcksInLists.cpp).
    void build_pick_list(int16_t chef_unit);
    void build_recipe_list();
    // Both lists emptied, as the hide empties them.
    void empty_lists();
    const PickEntry* get_pick_entry(int n) const;
    int get_pick_count() const { return int(pick_list.size()); }
    int get_recipe_count() const { return int(recipe_list.size()); }
    int16_t get_recipe_entry(int n) const;
    // The record fits the round's task (class, type, recipe; 0 any).
    static bool matches_task(const RecipeRecord& record, int16_t task_class, int16_t task_type,
                             int16_t task_recipe);
    void setup_preview_lights();
    void build_plate_preview(int32_t record);
    void clear_preview();
    void render_3d_view();
    bool has_preview() const { return dish_actor && plate_actor; }
    Actor* get_dish_actor() const { return dish_actor; }
    // The chosen recipe while it exists; 0 otherwise.
    static int16_t live_recipe();
    // The RECIPE record of the chosen recipe, 0 without one.
    static int16_t live_recipe_record();

    // Pages (CCcksInPages.cpp).
    void draw_chef_page(uint8_t layer, int entrant);
    void draw_rival_page(uint8_t layer, int16_t unit_id);
    void draw_progress(uint8_t layer);
    // The progress bar's share, 0 to 1.
    float get_progress() const;
    static int draw_pick_scroll_bar(ScrollBar* bar, uint8_t layer);
    // A star row of 0 to 5 stars in half steps at y; the x after it.
    static int draw_star_row(float stars, int y, bool draw);
    // The value as a percentage in parentheses.
    static std::string pct(int32_t v);
    // The round's title and its cuisine-and-course icon with its place.
    static std::string round_title();
    static std::string round_icon(int16_t* x, int16_t* y);
    // The contest person the place view follows; null for none.
    static UnitPlayer* followed_person();
    static float get_effect();
    static int32_t get_max_anim();

    // Input (CCcksInInput.cpp).
    bool is_over_scene();
    // A click on a person in the hall, or on nothing.
    void pick_in_hall(int16_t unit_id);
    void select_entrant(int n);
    void open_recipe_book();

    // Owner draws of the buttons.
    static int draw_go(Button* b, uint8_t layer);
    static int draw_quit(Button* b, uint8_t layer);
    static int draw_side_button(Button* b, uint8_t layer);
    static int draw_entrant(Button* b, uint8_t layer);

    Texture* cook_texture = nullptr;
    Texture* face_texture = nullptr;
    Texture* portrait_texture = nullptr;
    const ImageSet* cs_images = nullptr;
    const ImageSet* face_images = nullptr;
    const ImageSet* portrait_images = nullptr;
    Button go_button, quit_button, recipe_button, ingredient_button, left_arrow, right_arrow, minigame_button,
        ok_button, cancel_button;
    VScrollBar pick_scroll_bar;
    std::vector<std::unique_ptr<Button>> entrant_buttons;
    int16_t recipe_index = 0;
    float cook_time = 0;
    int8_t box_kind = box_none;
    // The points the round's mini-games won, which the round's scoring adds.
    int16_t minigame_points = 0;
    int16_t last_minigame = 0;

  private:
    void release_textures();
    void free_entrant_buttons();
    void create_entrant_buttons();
    void place_side_buttons(bool chosen);
    void draw_frame(uint8_t layer);
    void draw_title_block(uint8_t layer, const std::string& title);
    void draw_rating_block(uint8_t layer, float quality, float ingredient_stars, int32_t ingredient_pct,
                           float food_stars, int32_t food_pct, float bar_width);
    void draw_round_texts(uint8_t layer, const std::string& title);
    void draw_pick_list(uint8_t layer, UnitChef* chef);
    void set_round_help(const std::string& title);
    int detect_box();
    int detect_arrows();
    int detect_minigame_button();
    void detect_hall_click();
    int detect_go();
    int detect_entrants();
    void touch_preview_models();

    ModelPreview preview;
    Actor* dish_actor = nullptr;
    Actor* plate_actor = nullptr;
    int32_t dish_number = 0, plate_number = 0;
    int32_t preview_record = 0;
    uint8_t preview_ready = 0;
    std::vector<PickEntry> pick_list;
    std::vector<int16_t> recipe_list;
};

extern CCcksIn cook_cont_cs_panel;
