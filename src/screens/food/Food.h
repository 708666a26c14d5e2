// The food, recipe and purchasing screens.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/values/Color.h"
#include "engine/scene/Scene.h"
#include "screens/Screen.h"
#include "screens/food/BeverIn.h"
#include "screens/food/BIngreIn.h"
#include "screens/food/OfferFd.h"
#include "screens/food/RecipeIn.h"
#include "screens/food/SuppList.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

class Actor;
class ActorDef;
class ActorList;
class Firm;
class Font;
class ImageSet;
class Texture;
class Texture2D;
class View3D;
struct CameraSetting;

// One line of the food menu book: a dish, a drink or an entry of set menu
// 1 or 2; its row button's down state is its selection.
struct MenuLine {
    static constexpr int32_t dish = 0, drink = 1, set1_entry = 2, set2_entry = 3;
    int32_t line_kind = dish;
    Button row_button;  // user value: the 1-based dish, drink or entry
    int32_t page = 0;
    Button chef_button;
    Button price_up_button;
    Button price_down_button;
};

// The lines of one section of the book and the pages it spans (-1 for an
// empty or hidden section).
struct MenuSection {
    int32_t first_page = 0, last_page = 0;
    std::vector<std::unique_ptr<MenuLine>> lines;
};

// The food menu book of the selected restaurant; its flag tells it is shown.
// Sections 1 to 7 are the course types, 8 and 9 the two set menus; pages
// are numbered from 1 and page 0 is the cover.
class FdMenuIn : public Screen {
  public:
    static constexpr int section_count = 10, first_drink_section = 6, set1_section = 8, set2_section = 9;
    static constexpr int book_width = 570, book_height = 420;

    FdMenuIn(const char* screen_name) : Screen(screen_name) {}
    ~FdMenuIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override;
    int on_draw(uint8_t layer) override;

    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) {
        flag = f;
        if (f) show();
    }
    void set_menu_id(int16_t id) { menu_id = id; }
    // Loads the book for the selected restaurant.
    void refresh();
    void load_textures(int16_t style);
    void reset_buttons();
    // Closes the pop-up and the beverage and chef assignment panels over
    // the book and clears its flag.
    void hide_sub_panels();
    // Passes the menu on to the franchise and frees the pages.
    void close_book();
    // The close sequence; with menu id 0 (set first) the menu is not passed on.
    void hide() override;
    void process() override;
    // 1 when the book was drawn.
    int draw(uint8_t layer, uint8_t with_strip);
    void render_view() override { render_3d_view(); }

    // -- Input and editing (FdMenuInput.cpp) --
    static constexpr float small_price_step = 0.2f, large_price_step = 1.0f;
    static constexpr float drink_price_max = 3.0f, drink_price_min = 0.2f;
    static constexpr int16_t discount_step = 5, discount_max = 80;
    // The handlers in their order; 1 when one took the input.
    int detect_pages();
    // 1 or 2 while the open spread lies in set menu 1's or 2's pages, else 0.
    int page_target() const;
    bool on_spread(const MenuLine& line) const;
    // The close sequence, the recipe screen shown on a recipe (0 none) for a target.
    void open_recipe_screen(int32_t recipe, uint8_t target);
    void open_beverage_panel(int8_t target);
    void open_line_detail(const MenuLine& line);
    // Deletes the first selected line on the spread of every section.
    void delete_selected_lines();
    // A price step of a line: sign +1 or -1, a right-button step or a left one.
    void step_line_price(const MenuLine& line, int sign, bool large);
    void step_set_price(int set, int sign, bool large);
    void step_discount(int sign);

    // -- Page turn (PageTurn.cpp) --
    static constexpr float page_near = 1.0f, page_far = 2049.0f, page_third = 16385.0f;
    static constexpr float page_camera_z = -215.0f, page_camera_heading = 1.56998f;
    static constexpr float turn_end_margin_ms = 100.0f;
    static constexpr int page_texture_width = 512, page_texture_height = 1024;
    static constexpr int page_width = 272, page_height = 360;
    // The camera distance of a screen mode (0, 1, 2); 0 outside.
    static float page_camera_distance(int screen_mode);
    static const char* get_turn_model(int32_t kind);
    static int16_t get_turn_action(int32_t kind);
    float get_turn_duration(int32_t kind) const;
    int is_turn_done() const;
    void set_turn_kind(int32_t kind) { turn_kind = kind; }
    void start_page_turn();
    void capture_front_page();
    void capture_back_page();
    // Ends a running turn once its time is up (process).
    void process_page_turn();
    void reset_scene();
    void remove_page_actor();
    void render_3d_view();
    // The page rectangle of a side (right and bottom edges exclusive).
    static void get_page_rect(bool right, int32_t rect[4]);
    // Puts a captured picture on the first material named `material`.
    // False when the model has no such material.
    bool put_page_picture(Texture2D* picture, const char* material, const int32_t rect[4]);
    Actor* get_page_actor() const { return page_actor; }
    ActorDef* get_page_model() const { return page_model; }
    View3D* get_page_view() const { return page_view; }
    Scene page_scene;
    Texture2D* front_texture = nullptr;
    Texture2D* back_texture = nullptr;
    uint32_t turn_start = 0;
    // Input refused: not shown, a panel over the book, the tutorial gate.
    bool takes_input() const;
    // The book's panel takes no presses while the beverage or chef
    // assignment panel lies over it.
    void follow_sub_panels();

    void build_pages(int16_t id);
    void layout_pages(int16_t id);
    void free_pages();
    void clear_selection();
    int16_t find_recipe_page(int16_t recipe_id) const;
    // The line of a row button, null for none.
    MenuLine* find_line(const Button* row);

    void draw_book(uint8_t layer, uint8_t with_strip);
    void draw_background(uint8_t layer);
    void draw_page(int page, uint8_t layer, uint8_t right_hand = 0);
    static Font* get_title_font(int16_t style);
    static Font* get_text_font(int16_t style);
    static Color get_text_color(int16_t style);
    // Draws a line of any kind: dish, drink or set entry.
    void draw_dish_line(MenuLine& line, uint8_t layer);
    void draw_drink_line(MenuLine& line, uint8_t layer);
    void draw_set_line(MenuLine& line, uint8_t layer);
    // Plates of a dish's sales last month: full plates and a half plate.
    static void sales_plates(int sold, int& full, bool& half);
    // Stars of a rating in half steps: whole stars and a half star.
    static void star_marks(float rating, int& whole, bool& half);

    // The design box's corner and the book's spine.
    static int16_t box_x();
    static int16_t box_y();
    static int16_t spine_x();

    int16_t strip_rect[4] = {};
    int16_t book_rect[4] = {};
    Button title_button, title_prev_button, title_next_button;
    Button text_button, text_prev_button, text_next_button;
    Button back_button, back_prev_button, back_next_button;
    Button detail_button, beverage_button, add_button, delete_button;
    Button prev_page_button, next_page_button;
    Button discount_button, discount_up_button, discount_down_button;
    Button set1_price_up_button, set1_price_down_button;
    Button set2_price_up_button, set2_price_down_button;
    Button close_button;
    PopUpWin popup;
    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    Texture* back_textures[10] = {};
    const ImageSet* back_sets[10] = {};
    int16_t back_style = 0;
    int16_t title_style = 1;
    int16_t text_style = 1;
    int16_t menu_id = 0;
    int16_t page_count = 0;
    int16_t current_page = 0;
    int32_t turn_kind = 0;
    MenuSection sections[section_count];
    uint8_t flag = 0;
    // The restaurant the book was last processed for.
    const Firm* last_firm = nullptr;

  private:
    uint8_t opening = 0;
    View3D* page_view = nullptr;
    ActorList* page_actors = nullptr;
    Actor* page_actor = nullptr;
    ActorDef* page_model = nullptr;
    void init_page_turn();
    void deinit_page_turn();
    void finish_turn();
    Texture2D* capture_page(Texture2D* old, const int32_t rect[4]);
    void draw_back_picture();
    void release_textures();
    void add_line(int section, int32_t kind, int32_t index);
    void place_lines(MenuSection& s, int32_t& page, int per_page, int height, int step);
    bool has_chef() const;
};

extern RecipeIn recipe_menu_interface;
extern FdMenuIn food_menu_interface;
extern BeverIn beverage_panel;
extern OfferFd offer_favor_food_panel;
extern SuppList supplier_panel;
extern BIngreIn buy_ingredients_panel;
