// The sandbox set-up: the full-screen screen on which the player prepares a
// free game. Page 1 (chef) takes the player's name, the cuisine and the chef
// character; page 2 (restaurant) the theme, company name, colour, capital
// and cities. A small 3D preview on the right shows the chef or the
// restaurant front (SandBoxPreview.cpp); Start begins the free game
// (SandBoxStart.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/view/CameraSetting.h"
#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"

class Actor;
class ActorList;
class ImageSet;
class Texture;
class View3D;

class SandBoxP : public Screen {
  public:
    // Restaurant kinds.
    enum Kind : uint8_t { steak = 0, french = 1, music = 2, seafood = 3, italian = 4 };
    enum Colour : int { blue = 0, brown, red, green, yellow, colour_count };
    static constexpr int32_t default_capital = 500000, capital_step = 10000;
    static constexpr int player_name_chars = 25, company_name_chars = 64;
    // The preview's viewport starts here; it ends at the screen's corner.
    static constexpr int16_t preview_x1 = 250, preview_y1 = 61;
    // Preview actor owner kinds.
    static constexpr int actor_character = 11, actor_upgrade = 35, actor_door = 5;

    using Screen::Screen;
    ~SandBoxP() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t taken) override;
    int on_draw(uint8_t layer) override;

    void show() override;
    void hide() override;
    void process() override;
    // The preview, between the city view's first and second 2D passes.
    void render_view() override { render_3d_view(); }

    // The city view's second and third passes.
    void draw_arrows(uint8_t layer);
    void draw_selection(uint8_t layer);
    void draw_dropdown(uint8_t layer);

    // --- The choices, as the page buttons make them ---
    int get_page() const { return page; }
    // Page 2 needs a player name that is not blank; false when refused.
    bool go_to_page(int to);
    // French 1, Italian 4, American 0 (steak): the cuisine button and the
    // home city's entry.
    void choose_cuisine(uint8_t kind);
    // The American themes: music, seafood or steak.
    void choose_theme(uint8_t kind);
    void choose_colour(int colour);
    // +1 or -1 steps of 10000 within "SANDBOX" "MINMONEY".."MAXMONEY".
    void change_capital(int direction);
    // A click on city entry n (1-based): it flips, but the last selected
    // entry stays selected.
    void click_city_entry(int n);
    void step_character(int direction);
    void step_name(int direction);
    void set_player_name(const char* name);
    void set_company_name(const char* name);
    // The Start button: the whole start sequence when both names are set;
    // false when refused.
    bool press_start();

    // --- What the screen holds ---
    uint8_t get_kind() const { return kind; }
    int32_t get_capital() const { return capital; }
    const char* get_player_name() const { return player_name; }
    const char* get_company_name() const { return company_name; }
    int get_city_entry_count() const { return int(city_list.size()); }
    // The city-table record of entry n, and whether it is selected.
    int16_t get_city_entry_record(int n) const;
    bool is_city_entry_selected(int n) const;
    int get_character_count() const { return int(character_list.size()); }
    int get_character_index() const { return character_index; }
    // Record of the unique-model table of character entry n, 0 outside.
    int16_t get_character(int n) const;
    int get_name_count() const { return int(name_list.size()); }
    int get_name_index() const { return name_index; }
    int get_selected_colour() const;
    bool is_dropdown_open() const { return dropdown_open != 0; }
    // The arrows beside the counter and the name show only for more than
    // one entry (set by the page's draw).
    bool character_arrows_shown() const { return previous_character_button.is_visible() != 0; }
    bool name_arrows_shown() const { return previous_name_button.is_visible() != 0; }

    // The city-table record of the kind's home city, 0 for none.
    static int16_t home_city_for_kind(uint8_t kind);
    // The building-name prefix and the cuisine class of a kind.
    static const char* kind_code(uint8_t kind);
    static int8_t kind_cuisine(uint8_t kind);
    // The company colours (red, green, blue, alpha as Color values) of a
    // colour button: the player's and the rival's.
    static int32_t player_colour(int colour);
    static int32_t rival_colour(int colour);

    // --- Start (SandBoxStart.cpp) ---
    // Builds the free game from the choices into fresh in-game data.
    void start_game();
    void add_start_recipes();
    // The player's chef in the restaurant of that occupier id; the new
    // unit's number, 0 when none was made.
    int16_t create_player_chef(int16_t firm_id);

    // --- Preview (SandBoxPreview.cpp) ---
    void setup_preview_lights();
    void build_preview();
    void set_preview_camera();
    void clear_preview();
    void render_3d_view();
    void rotate_preview();
    View3D* get_preview_view() const { return preview.get_view(); }
    // Only after init.
    Scene& get_preview_scene() { return *preview.get_scene(); }
    Actor* get_character_actor() const { return character_actor; }
    // The live preview actors of the list (the character excluded).
    int get_preview_actor_count() const;
    Actor* get_preview_actor(int n) const;

  private:
    using ButtonList = std::vector<std::unique_ptr<Button>>;

    void update_page_widgets();
    void build_city_list();
    void build_character_list();
    void build_name_list();
    void select_home_city(uint8_t kind);
    void set_theme_buttons();
    void set_help_items();
    void select_name(int index);
    int detect_chef_page();
    int detect_buttons();
    int detect_dropdown();
    int kill_focus_on_outside_press(TextBox& box);
    void draw_chef_page(uint8_t layer);
    void draw_restaurant_page(uint8_t layer);
    void release_textures();
    static void clear_list(ButtonList& list);
    void remove_preview_actors();
    void delete_character_actor();

    static int draw_city_entry(Button* b, uint8_t layer);
    static int draw_name_entry(Button* b, uint8_t layer);
    static int draw_theme_button(Button* b, uint8_t layer);
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);

    Texture* panel_texture = nullptr;
    Texture* gradient_texture = nullptr;
    const ImageSet* images = nullptr;
    uint8_t page = 1;

    Button french_button, italian_button, american_button;
    Button previous_character_button, next_character_button;
    Button back_to_title_button, next_page_button;
    TextBox player_name_box;
    Button start_button, back_to_chef_button;
    Button colour_buttons[colour_count];
    Button capital_up_button, capital_down_button;
    Button next_name_button, previous_name_button;
    TextBox company_name_box;
    Button music_button, seafood_button, steak_button;
    VScrollBar name_scroll_bar;

    char player_name[player_name_chars + 1] = {};
    char company_name[company_name_chars + 1] = {};
    ButtonList name_list;
    ButtonList city_list;
    std::vector<int16_t> character_list;
    int16_t character_index = 0;
    int16_t name_index = 0;
    uint8_t dropdown_open = 0;
    uint8_t kind = french;
    int32_t capital = default_capital;
    std::unique_ptr<CameraSetting> saved_city_camera;
    uint8_t initialised = 0;

    ModelPreview preview;
    Actor* character_actor = nullptr;
};
