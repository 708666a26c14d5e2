// The recipe book: the company's recipes, one at a time, in five course
// tabs (breakfast, appetizer, soup, main course, dessert), over the view
// without pausing the game. Its flag tells it is shown; `show` fills the
// lists and every opener sets the flag right after.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"
#include "ui/ScrollBar.h"

class Actor;
class CookCont;
class ImageSet;
class Ingredient;
class Recipe;
class Texture;
struct RecipeRecord;

// One ingredient of the shown recipe: the owner-drawn row, its quality
// arrows, the switch of an optional ingredient and the supplier button.
struct IngredientRow {
    Button row_button, increase_button, decrease_button, enable_button, disable_button, supplier_button;
    int16_t ingredient_id = 0;  // the choice in `ingredient_array`
    // Drawn in the last frame: only then do they take a click.
    bool arrows_drawn = false, supplier_drawn = false;
};
using IngredientRows = std::vector<std::unique_ptr<IngredientRow>>;

// One course tab: its toggle and its list of entries, each a toggle whose
// user value is a recipe's record number in `recipe_array`.
struct CourseTab {
    Button tab_button;
    std::vector<std::unique_ptr<Button>> entries;
    int size() const { return int(entries.size()); }
};

class RecipeIn : public Screen {
  public:
    static constexpr int course_count = 5, main_course = 3;
    static constexpr int book_width = 631, book_height = 407;
    static constexpr int dropdown_rows = 6, dropdown_row_height = 48;
    // Cuisine numbers of the recipe classes.
    static constexpr int16_t cuisine_american = 1, cuisine_french = 2, cuisine_italian = 3;

    explicit RecipeIn(const char* screen_name) : Screen(screen_name) {}
    ~RecipeIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override;
    int on_draw(uint8_t layer) override;
    void process() override;

    // All recipes of the company (the top bar shows the book again so).
    void show() override { show(0, 0, 0, 0, 0, 0, nullptr); }
    // Fills the lists under the filters (0: not applied) and chooses tab
    // and recipe; ids holds id_count ingredient numbers for min_hits.
    void show(int16_t cuisine, int16_t course, int16_t recipe_number, int16_t single_recipe, int16_t min_hits,
              int16_t id_count, const int16_t* ids);
    void show_for_current_firm();
    // The cuisine a restaurant kind opens on; 0 for every cuisine.
    static int16_t cuisine_of_kind(int kind);
    // Shown in its contest view on a recipe-table record.
    void show_contest_view(int16_t recipe_record) {
        contest_recipe = recipe_record;
        contest_view = 1;
        flag = 1;
        Screen::show();
    }
    // The viewer modes (RecipeViews.cpp): the book with its editing buttons
    // hidden and one confirm button; the script and offer views list the
    // company's recipe of a RECIPE record and its copies in that course
    // only, the ingredient view every recipe.
    void show_script_view(int16_t recipe_record);
    void show_offer_view(int16_t recipe_record);
    void show_ingredient_view();
    // The book over a cooking contest: in stage 2 its confirm button
    // chooses the contest's recipe and its arrows step through all five
    // tabs; later it is only looked at. The new taken value.
    int detect_for_contest(CookCont& contest, int taken);
    // The script and offer views' input; 1 when taken.
    int detect_script_view();
    int detect_offer_view();
    void select_recipe(int32_t recipe);
    void hide() override;
    void reset();
    void clear_state();
    uint8_t get_flag() const { return flag; }
    void set_flag(uint8_t f) { flag = f; }

    // The frame's button states: previous and next shown for a list of
    // more than one, tabs enabled by their lists, the menu button enabled
    // when the restaurant's menu has dishes.
    void update_buttons();
    // The late pass: the drop-down, or the supplier dialog, or the pop-ups.
    void draw_top(uint8_t layer);

    // The page (RecipePage.cpp): labels, then the selected recipe.
    void draw_page(uint8_t layer);
    void draw_recipe_page(uint8_t layer);
    void set_help_items();
    // The quality figure: (base + ingredient quality) / 2, halves away from 0.
    static int quality_figure(const Recipe& recipe, const RecipeRecord& record);
    // The equipment icon's name for an item type ("r" + "y" or "n" + suffix).
    static void equipment_image(int16_t item_type, bool available, char* name, size_t size);
    // The contest buttons' help keys by the place view's contest.
    void set_contest_help();
    // The place view shows a contest place whose contest is in state 3 or 4,
    // where the book only shows the recipes.
    static bool contest_judging();

    // Input and actions (RecipeActions.cpp).
    using Panel::detect;
    int detect();
    void duplicate_recipe();
    void add_to_food_menu();
    void open_food_menu();
    // A supplier of the player's company sells the choice's ingredient.
    bool find_supplier_for_ingredient(int16_t ingredient) const;
    // The player may set the choice's own quality in the book as it stands.
    bool can_set_quality(int16_t ingredient) const;
    void update_recipe();
    // One of the pop-ups, the drop-down or the supplier dialog is up.
    bool is_blocked() const;

    // The plate (RecipePlate.cpp).
    static constexpr float turn_ms_per_radian = 7000.0f;
    static constexpr float min_tilt = 0.3490658f, max_tilt = 1.5707964f;
    static constexpr uint32_t dropdown_lock_ms = 500;
    void build_plate_preview();
    void remove_plate_actors();
    // The two actors out of the scene and the list; the scene stays.
    void remove_dish_and_plate();
    void setup_preview_lights();
    // Both views at their places, the large one on the small one's scene.
    void init_plate_views();
    // Heading + step, wrapped into (-pi, pi].
    static float wrap_heading(float heading);
    void turn_plates(uint32_t frame_ms);
    // The drag on a view whose viewport holds the last press; true when it
    // turned. The offer view turns its plate the other way (sense -1).
    static bool drag_view(ModelPreview& view, float heading_sense = 1.0f);
    // The small plate's cursor, its click opening the pop-up and its drag.
    int detect_plate(float heading_sense = 1.0f);
    // The open pop-up's frame: its own input, then the large view's drag.
    int detect_viewer_popup();
    void drag_preview();
    void draw_preview_popup(uint8_t layer);
    void render_view() override;
    void render_ingredient_view();
    bool has_plate_actors() const { return dish_actor && plate_actor; }

    // Ingredient rows (RecipeIngredients.cpp).
    void build_ingredient_rows();
    void free_ingredient_rows(IngredientRows& list);
    void draw_ingredient_lists(uint8_t layer);
    static int draw_ingredient_row(Button* button, uint8_t layer);
    int detect_ingredients();
    // Quality from a click d pixels into the bar: 10 to 60.
    static int32_t bar_quality(int d);

    // Drop-down entries and scroll bars (RecipeLists.cpp).
    static int draw_list_entry(Button* entry, uint8_t layer);
    int detect_dropdown();
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);
    // The rank text of a recipe on the current menu: RECIPEIN 8, 9 or the rank.
    static const char* rank_text(int32_t recipe);

    // Lists (RecipeLists.cpp).
    void build_lists(int16_t cuisine, int16_t course, int16_t recipe_number, int16_t single_recipe,
                     int16_t min_hits, int16_t id_count, const int16_t* ids);
    void build_menu_lists();
    static bool compare_list_entries(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b);
    // The recipe of entry n (1-based) of the current list; 0 outside it.
    int32_t get_list_recipe(int32_t n) const;
    // The tab (0 to 4) of a live recipe's course; -1 for none.
    static int course_of(int32_t recipe);
    static bool is_live(int32_t recipe);
    void press_tab(int tab);
    void step_recipe(int delta);
    // The click on the title: the drop-down opened or closed.
    void toggle_dropdown();
    void close_dropdown();
    void draw_dropdown(uint8_t layer);

    // A tutorial lesson runs with the options menu over it.
    static bool tutorial_gate();
    static int16_t book_x();
    static int16_t book_y();

    Button duplicate_button, close_button, add_to_menu_button, open_food_menu_button;
    Button all_recipes_button, menu_recipes_button;
    Button contest_button, contest_left_button, contest_right_button;
    Button previous_recipe_button, next_recipe_button;
    // The page's price arrows, made with the page's input.
    Button price_up_button, price_down_button;
    VScrollBar recipe_list_scroll, description_scroll;
    PopUpWin confirm_popup, preview_popup, message_popup;
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    const ImageSet* preview_image_set = nullptr;
    Texture* preview_texture = nullptr;
    int16_t list_sel = 0;
    int32_t course_tab = -1;
    int32_t selected_recipe = 0;
    float price = 0;
    int16_t remembered_recipe[course_count] = {};
    uint32_t dropdown_close_time = 0;
    uint8_t flag = 0;
    uint8_t dropdown_open = 0;
    uint8_t menu_mode = 0;
    uint8_t set_menu_target = 0;
    uint8_t script_view = 0, offer_view = 0, ingredient_view = 0;
    uint8_t contest_view = 0;
    int16_t contest_recipe = 0;
    CourseTab course_tabs[course_count];
    IngredientRows required_rows, optional_rows;
    // The small plate view on the page and the pop-up's large view; both
    // show the small one's scene.
    ModelPreview plate_view, preview_view;
    Actor* dish_actor = nullptr;
    Actor* plate_actor = nullptr;
    int32_t dish_number = 0, plate_number = 0;

  private:
    void open_viewer(uint8_t RecipeIn::*mode, int16_t recipe_record);
    uint8_t opening = 0;
    void place_ingredient_list(IngredientRows& list, int16_t top, bool optional, uint8_t layer);
    int detect_ingredient_list(IngredientRows& list, bool optional);
    void confirm_copy();
    void empty_lists();
    void add_entry(int32_t recipe);
    void sort_lists();
    // Tab i down, the others up.
    void set_tab_down(int tab);
    // Entry 1 of tab's list selected, the scroll bar over the whole list.
    void select_first(int tab);
    void choose_tab();
    void release_textures();
    void process_menu_mode();
};
