#include "screens/food/RecipeIn.h"

#include <algorithm>

#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/InGame.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

bool texture_ready(const Texture* t) {
    return t && t->is_ready();
}

// The tutorial's lesson 6 opens the book on this recipe at its step 24.
constexpr int stuffed_lesson = 6, stuffed_step = 24;

}  // namespace

bool RecipeIn::tutorial_gate() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

int16_t RecipeIn::book_x() {
    return int16_t((display_mode.width - book_width) / 2);
}
int16_t RecipeIn::book_y() {
    return int16_t((display_mode.height - book_height) / 2);
}

RecipeIn::~RecipeIn() {
    deinit();
}

int RecipeIn::init() {
    const int16_t bx = book_x(), by = book_y();
    // The views reach the book as a panel over its rectangle; opening the
    // panel runs this again for the book itself.
    if (!opening) {
        opening = 1;
        const int done = Panel::open(bx, by, book_width, book_height, 0, 1, 0);
        opening = 0;
        return done;
    }
    image_set = &recipe_menu_res;
    preview_image_set = &recipe_preview_res;

    struct ButtonDef {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *disabled, *help, *disabled_help;
        uint8_t push, visible;
    };
    const ButtonDef button_defs[] = {
        {&duplicate_button, 124, 364, "DupliOF", "DupliON", "DupliH", nullptr, nullptr, nullptr, 1, 1},
        {&close_button, 607, 0, "closeUP", "closeDN", "closeHL", nullptr, "CloseInt", nullptr, 1, 1},
        {&add_to_menu_button, 160, 364, "TofoodOF", "TofoodON", "TofoodH", "TofoodDS", nullptr, "TofoodDS", 1,
         1},
        {&open_food_menu_button, 196, 364, "FoodMeUp", "FoodMeDn", "FoodMeHl", "FoodMeDs", nullptr,
         "FoodMeDS", 1, 1},
        {&all_recipes_button, 232, 364, "trecipUP", "trecipDN", "trecipHL", "trecipDS", nullptr, "trecipDS",
         1, 0},
        {&menu_recipes_button, 232, 364, "tfoodUP", "tfoodDN", "tfoodHL", "tfoodDS", nullptr, "trecipDS", 1,
         1},
        {&contest_button, 124, 364, "ccU", "ccD", "ccH", nullptr, nullptr, nullptr, 1, 0},
        {&contest_left_button, 160, 364, "ccLeftUp", "ccLeftDn", "ccLeftHl", nullptr, nullptr, nullptr, 1, 0},
        {&contest_right_button, 196, 364, "ccRighUp", "ccRighDn", "ccRighHl", nullptr, nullptr, nullptr, 1,
         0},
        {&previous_recipe_button, 11, 55, "ArLeUn", "ArLeSe", "ArLeH", nullptr, "PrevReci", nullptr, 1, 1},
        {&next_recipe_button, 251, 55, "ArRiUn", "ArRiSe", "ArRiH", nullptr, "NextReci", nullptr, 1, 1},
        {&course_tabs[0].tab_button, 110, 10, "breakfUP", "breakfDN", "breakfHL", "breakfDI", nullptr,
         nullptr, 0, 1},
        {&course_tabs[1].tab_button, 147, 10, "AppetiOF", "AppetiON", "AppetiH", "AppetiDI", nullptr, nullptr,
         0, 1},
        {&course_tabs[2].tab_button, 179, 10, "SoupOF", "SoupON", "SoupH", "SoupDI", nullptr, nullptr, 0, 1},
        {&course_tabs[3].tab_button, 211, 10, "MainCoOF", "MainCoON", "MainCoH", "MainCoDI", nullptr, nullptr,
         0, 1},
        {&course_tabs[4].tab_button, 243, 10, "DesserOF", "DesserON", "DesserH", "DesserDI", nullptr, nullptr,
         0, 1},
    };
    for (const ButtonDef& s : button_defs) {
        if (!s.button->create(int16_t(bx + s.x), int16_t(by + s.y), image_set, s.up, s.down, s.over,
                              s.disabled, s.push, 0, 0, 1, s.visible, 0, 0, 0))
            continue;
        if (s.help) s.button->set_help_key(s.help);
        if (s.disabled_help) s.button->set_disabled_help_key(s.disabled_help);
    }
    close_button.set_shortcut_key(TextBox::key_escape);

    recipe_list_scroll.init(int16_t(bx + 253), int16_t(by + 96), int16_t(bx + 263), int16_t(by + 384),
                            dropdown_rows, draw_scroll_bar, 0, 1, 1);
    recipe_list_scroll.set_range(1, 1, 1);
    recipe_list_scroll.enable_wheel();
    recipe_list_scroll.set_drag_area(bx, by, int16_t(bx + book_width - 1), int16_t(by + book_height - 1));
    description_scroll.init(int16_t(bx + 258), int16_t(by + 106), int16_t(bx + 268), int16_t(by + 188), 5,
                            draw_scroll_bar, 0, 1, 1);
    description_scroll.set_range(1, 1, 1);

    const int16_t pw = 311, ph = 150;
    const int16_t popup_x = int16_t((display_mode.width - pw) / 2),
                  popup_y = int16_t((display_mode.height - ph) / 2);
    confirm_popup.init(popup_x, popup_y, pw, ph, 1, &font_verdana, 1, 200);
    preview_popup.init(int16_t((display_mode.width - 300) / 2), int16_t((display_mode.height - 340) / 2), 300,
                       340, 0, &font_verdana, 1, 200);
    preview_popup.set_message("");
    message_popup.init(popup_x, popup_y, pw, ph, 0, &font_verdana, 1, 200);
    init_plate_views();

    list_sel = 0;
    course_tab = -1;
    selected_recipe = 0;
    price = 0;
    flag = dropdown_open = menu_mode = set_menu_target = 0;
    script_view = offer_view = ingredient_view = contest_view = 0;
    hide_time = dropdown_close_time = 0;
    for (int16_t& r : remembered_recipe) r = 0;
    Panel::hide();
    return 1;
}

int RecipeIn::deinit() {
    remove_dish_and_plate();
    preview_view.deinit();
    plate_view.deinit();
    empty_lists();
    for (Button* b : {&duplicate_button, &close_button, &add_to_menu_button, &open_food_menu_button,
                      &all_recipes_button, &menu_recipes_button, &contest_button, &contest_left_button,
                      &contest_right_button, &previous_recipe_button, &next_recipe_button})
        b->deinit();
    for (CourseTab& t : course_tabs) t.tab_button.deinit();
    recipe_list_scroll.deinit();
    description_scroll.deinit();
    for (PopUpWin* p : {&confirm_popup, &preview_popup, &message_popup}) p->deinit();
    free_ingredient_rows(required_rows);
    free_ingredient_rows(optional_rows);
    release_textures();
    image_set = preview_image_set = nullptr;
    return 1;
}

void RecipeIn::release_textures() {
    release(texture);
    release(preview_texture);
}

// -- Opening and closing --

int16_t RecipeIn::cuisine_of_kind(int kind) {
    switch (kind) {
        case 0:
        case 2:
        case 3:
            return cuisine_american;
        case 1:
            return cuisine_french;
        case 4:
            return cuisine_italian;
        default:
            return 0;
    }
}

void RecipeIn::show_for_current_firm() {
    const Firm* firm = city_view.get_firm();
    show(firm ? cuisine_of_kind(firm->get_restaurant_kind()) : int16_t(0), 0, 0, 0, 0, 0, nullptr);
}

void RecipeIn::show(int16_t cuisine, int16_t course, int16_t recipe_number, int16_t single_recipe,
                    int16_t min_hits, int16_t id_count, const int16_t* ids) {
    if (!texture) texture = texture_array.get_texture("RECIPGEN", Texture::kind_2d);
    if (!preview_texture) preview_texture = texture_array.get_texture("RECIPREV", Texture::kind_2d);
    if (menu_mode)
        build_menu_lists();
    else
        build_lists(cuisine, course, recipe_number, single_recipe, min_hits, id_count, ids);
    setup_preview_lights();
    if (tutorial.get_lesson() == stuffed_lesson && tutorial.is_active() &&
        tutorial.get_step_no() == stuffed_step) {
        const int record = recipe_res.find_recipe("STUFFEDP");
        for (int r = recipe_array.size(); r >= 1; --r)
            if (is_live(r) && record && recipe_array.get(r)->record == record) {
                selected_recipe = r;
                break;
            }
    }
    choose_tab();
    for (CourseTab& t : course_tabs) t.tab_button.enable();
    // The panel stays visible for the views' passes; the flag says shown.
    Screen::show();
}

void RecipeIn::hide() {
    if (is_live(selected_recipe)) recipe_array.get(selected_recipe)->seen = 1;
    for (PopUpWin* p : {&confirm_popup, &preview_popup, &message_popup}) p->close();
    flag = dropdown_open = set_menu_target = 0;
    script_view = offer_view = ingredient_view = contest_view = 0;
    if (supplier_panel.is_shown()) supplier_panel.hide();
    for (Button* b : {&duplicate_button, &add_to_menu_button, &open_food_menu_button}) b->show();
    for (Button* b : {&contest_button, &contest_left_button, &contest_right_button}) b->hide();
    reset();
    Panel::hide();
    hide_time = sys.now;
    dropdown_close_time = 0;
}

void RecipeIn::reset() {
    course_tab = -1;
    list_sel = 0;
    set_menu_target = 0;
    menu_mode = 0;
    mouse_cursor.select_shape(1);
    for (int i = 0; i < course_count; ++i) {
        remembered_recipe[i] = 0;
        course_tabs[i].tab_button.set_up();
    }
    empty_lists();
    free_ingredient_rows(required_rows);
    free_ingredient_rows(optional_rows);
    remove_plate_actors();
}

void RecipeIn::clear_state() {
    list_sel = 0;
    course_tab = -1;
    selected_recipe = 0;
    price = 0;
    dropdown_open = set_menu_target = menu_mode = 0;
}

// -- Per frame --

void RecipeIn::process() {
    mark();
    if (!flag) {
        if (release_due(flag != 0, hide_time, ReleaseAt::at_delay)) {
            release_textures();
            for (int r = recipe_array.size(); r >= 1; --r) {
                if (!is_live(r)) continue;
                const int record = recipe_array.get(r)->record;
                if (record >= 1 && record <= recipe_res.get_recipe_count())
                    recipe_res.free_dish_model(record, 0);
            }
        }
        return;
    }
    if (!place_view.mode.is_contest() && !script_view && !offer_view && !ingredient_view) process_menu_mode();
    if (flag && has_plate_actors()) turn_plates(sys.frame_ms);
}

void RecipeIn::process_menu_mode() {
    const bool has_firm = city_view.get_firm() != nullptr;
    if (menu_mode) {
        all_recipes_button.show();
        menu_recipes_button.hide();
        if (!has_firm) {
            reset();
            selected_recipe = 0;
            menu_mode = 0;
            show(0, 0, 0, 0, 0, 0, nullptr);
        } else {
            return;
        }
    }
    all_recipes_button.hide();
    menu_recipes_button.show();
    if (has_firm)
        menu_recipes_button.enable();
    else
        menu_recipes_button.disable();
}

// -- Drawing --

int RecipeIn::on_draw(uint8_t layer) {
    if (!flag || supplier_panel.is_shown() || tutorial_gate()) return 0;
    if (!texture_ready(texture) || !texture_ready(preview_texture)) return 0;
    const int16_t bx = book_x(), by = book_y();
    if (layer & 1) view_2d.draw_image(bx, by, "panel", image_set, white);
    update_buttons();
    set_contest_help();
    for (Button* b : {&duplicate_button, &close_button, &add_to_menu_button, &open_food_menu_button,
                      &all_recipes_button, &menu_recipes_button, &contest_button, &contest_left_button,
                      &contest_right_button, &previous_recipe_button, &next_recipe_button})
        b->draw(layer);
    for (CourseTab& t : course_tabs) t.tab_button.draw(layer);
    draw_page(layer);
    return 1;
}

void RecipeIn::update_buttons() {
    menu_recipes_button.enable();
    const Firm* firm = city_view.get_firm();
    const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    if (!menu || menu->get_dish_count() == 0) menu_recipes_button.disable();
    const bool several = course_tab >= 0 && course_tab < course_count && course_tabs[course_tab].size() > 1;
    for (Button* b : {&previous_recipe_button, &next_recipe_button}) {
        if (several)
            b->show();
        else
            b->hide();
    }
    for (CourseTab& t : course_tabs) {
        if (t.size())
            t.tab_button.enable();
        else
            t.tab_button.disable();
    }
}

void RecipeIn::draw_top(uint8_t layer) {
    if (!flag) return;
    if (dropdown_open) {
        draw_dropdown(layer);
        return;
    }
    if (supplier_panel.is_shown()) {
        supplier_panel.draw(layer);
        return;
    }
    if (tutorial_gate()) return;
    for (PopUpWin* p : {&confirm_popup, &preview_popup, &message_popup}) {
        if (!p->is_open()) continue;
        p->draw(layer);
        if (p == &preview_popup) draw_preview_popup(layer);
    }
}
