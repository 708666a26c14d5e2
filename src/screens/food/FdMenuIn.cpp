#include <algorithm>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/InGame.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

namespace {

constexpr int16_t first_row = 95;
constexpr int dish_rows = 3, dish_height = 56, dish_step = 61;
constexpr int set_rows = 4, set_height = 36, set_step = 41;
// Scenarios 1 to 13 have no set menus.
constexpr int16_t last_scenario_without_sets = 13;

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);

FoodMenu* menu_of(int16_t id) {
    return id ? food_menu_array.get(id) : nullptr;
}

// A tutorial lesson runs with the in-game menu over the book.
bool tutorial_gate() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

bool texture_ready(const Texture* t) {
    return t && t->is_ready();
}

int draw_row_line(Button* button, uint8_t layer) {
    if (MenuLine* line = food_menu_interface.find_line(button))
        food_menu_interface.draw_dish_line(*line, layer);
    return 1;
}

}  // namespace

int16_t FdMenuIn::box_x() {
    return int16_t((display_mode.width - book_width) / 2);
}
int16_t FdMenuIn::box_y() {
    return int16_t((display_mode.height - book_height) / 2);
}
int16_t FdMenuIn::spine_x() {
    return int16_t(display_mode.width / 2);
}

FdMenuIn::~FdMenuIn() {
    deinit();
}

int FdMenuIn::init() {
    const int16_t bx = box_x(), by = box_y(), cx = spine_x();
    // The view's chains reach the book as a panel over its pages, arrows
    // and strip; opening the panel runs this again for the book itself.
    if (!opening) {
        opening = 1;
        const int16_t left = std::min<int16_t>(int16_t(cx - 293), bx);
        const int16_t right = std::max<int16_t>(int16_t(cx + 293), int16_t(bx + 572));
        const int done = Panel::open(left, int16_t(by - 5), int16_t(right - left + 1), int16_t(420), 0, 1, 0);
        opening = 0;
        return done;
    }
    strip_rect[0] = int16_t(bx + 3);
    strip_rect[1] = int16_t(by + 360);
    strip_rect[2] = int16_t(strip_rect[0] + 569);
    strip_rect[3] = int16_t(strip_rect[1] + 54);
    image_set = &food_menu_res;
    for (int n = 0; n < 10; ++n) back_sets[n] = &food_menu_bk_res[n];

    // Toggles have press mode 0, push buttons 1; pictures up / down / over / disabled.
    struct ButtonDef {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *disabled, *help, *disabled_help;
        uint8_t push, visible;
    };
    const ButtonDef button_defs[] = {
        {&title_button, int16_t(bx + 206), int16_t(by + 372), "TitleOF", "TitleON", "TitleHL", nullptr,
         nullptr, nullptr, 0, 1},
        {&title_prev_button, int16_t(bx + 196), int16_t(by + 362), "ArLeUn", "ArLeSe", "ArLeH", nullptr,
         "FdMuTiLe", nullptr, 1, 1},
        {&title_next_button, int16_t(bx + 230), int16_t(by + 362), "ArRiUn", "ArRiSe", "ArRiH", nullptr,
         "FdMuTiRi", nullptr, 1, 1},
        {&text_button, int16_t(bx + 246), int16_t(by + 372), "TextOF", "TextON", "TextHL", nullptr, nullptr,
         nullptr, 0, 1},
        {&text_prev_button, int16_t(bx + 236), int16_t(by + 362), "ArLeUn", "ArLeSe", "ArLeH", nullptr,
         "FdMuTeLe", nullptr, 1, 1},
        {&text_next_button, int16_t(bx + 270), int16_t(by + 362), "ArRiUn", "ArRiSe", "ArRiH", nullptr,
         "FdMuTeRi", nullptr, 1, 1},
        {&back_button, int16_t(bx + 286), int16_t(by + 372), "BackOF", "BackON", "BackHL", nullptr, nullptr,
         nullptr, 0, 1},
        {&back_prev_button, int16_t(bx + 276), int16_t(by + 362), "ArLeUn", "ArLeSe", "ArLeH", nullptr,
         "FdMuBkLe", nullptr, 1, 1},
        {&back_next_button, int16_t(bx + 310), int16_t(by + 362), "ArRiUn", "ArRiSe", "ArRiH", nullptr,
         "FdMuBkRi", nullptr, 1, 1},
        {&detail_button, int16_t(bx + 389), int16_t(by + 372), "DetailOF", "DetailON", "DetailHL", "DetailDi",
         "FdViewDe", "FdViDeDS", 1, 1},
        {&beverage_button, int16_t(bx + 429), int16_t(by + 372), "berbton", "berbtDn", "berbtHl", nullptr,
         nullptr, nullptr, 1, 1},
        {&add_button, int16_t(bx + 469), int16_t(by + 372), "AddOF", "AddON", "AddHL", nullptr, "FdAddRec",
         nullptr, 1, 1},
        {&delete_button, int16_t(bx + 509), int16_t(by + 372), "DelOF", "DelON", "DelHL", "DelDis",
         "FdDelRec", "FdDelRDS", 1, 1},
        {&prev_page_button, int16_t(cx - 293), int16_t(by + 335), "ArLeUn", "ArLeSe", "ArLeH", nullptr,
         "FdPrevPg", nullptr, 1, 1},
        {&next_page_button, int16_t(cx + 277), int16_t(by + 335), "ArRiUn", "ArRiSe", "ArRiH", nullptr,
         "FdNextPg", nullptr, 1, 1},
        {&discount_button, int16_t(cx + 123), int16_t(by + 288), "discA_U", "discA_D", "discA_H", nullptr,
         nullptr, nullptr, 0, 1},
        {&discount_up_button, int16_t(cx + 159), int16_t(by + 317), "discAddU", "discAddD", "discAddH",
         nullptr, "FdMeDcUp", nullptr, 1, 0},
        {&discount_down_button, int16_t(cx + 98), int16_t(by + 317), "discSubU", "discSubD", "discSubH",
         nullptr, "FdMeDcDn", nullptr, 1, 0},
        {&set1_price_up_button, 0, 0, "discAddU", "discAddD", "discAddH", nullptr, "FdMuSPrI", nullptr, 1, 1},
        {&set1_price_down_button, 0, 0, "discSubU", "discSubD", "discSubH", nullptr, "FdMuSPrD", nullptr, 1,
         1},
        {&set2_price_up_button, 0, 0, "discAddU", "discAddD", "discAddH", nullptr, "FdMuSPrI", nullptr, 1, 1},
        {&set2_price_down_button, 0, 0, "discSubU", "discSubD", "discSubH", nullptr, "FdMuSPrD", nullptr, 1,
         1},
        {&close_button, int16_t(bx + 548), int16_t(by + 360), "closeUP", "closeDN", "closeHL", nullptr,
         "CloseInt", nullptr, 1, 1},
    };
    for (const ButtonDef& s : button_defs) {
        if (!s.button->create(s.x, s.y, image_set, s.up, s.down, s.over, s.disabled, s.push, 0, 0, 1,
                              s.visible, 0, 0, 0))
            continue;
        if (s.help) s.button->set_help_key(s.help);
        if (s.disabled_help) s.button->set_disabled_help_key(s.disabled_help);
    }
    close_button.set_shortcut_key(TextBox::key_escape);
    reset_buttons();

    popup.init(int16_t((display_mode.width - 300) / 2), int16_t((display_mode.height - 150) / 2), 300, 150, 1,
               &font_verdana, 1, 200);
    popup.set_message(txt_recipe.recipe_fdmenuin_1());

    title_style = 1;
    text_style = 1;
    back_style = 0;
    current_page = 0;
    menu_id = 0;
    page_count = 0;
    turn_kind = 0;
    hide_time = 0;
    last_firm = nullptr;
    clear_selection();
    for (MenuSection& s : sections) s.first_page = s.last_page = 0;
    init_page_turn();
    Panel::hide();
    return 1;
}

int FdMenuIn::deinit() {
    remove_page_actor();
    close_book();
    // A second run (the destructor's, after the game's unload) finds no menu.
    menu_id = 0;
    release_textures();
    for (Button* b :
         {&title_button,         &title_prev_button,      &title_next_button,    &text_button,
          &text_prev_button,     &text_next_button,       &back_button,          &back_prev_button,
          &back_next_button,     &detail_button,          &beverage_button,      &add_button,
          &delete_button,        &prev_page_button,       &next_page_button,     &discount_button,
          &discount_up_button,   &discount_down_button,   &set1_price_up_button, &set1_price_down_button,
          &set2_price_up_button, &set2_price_down_button, &close_button})
        b->deinit();
    popup.deinit();
    deinit_page_turn();
    image_set = nullptr;
    return 1;
}

void FdMenuIn::release_textures() {
    release(texture);
    for (Texture*& t : back_textures) release(t);
    images_loaded = 0;
}

void FdMenuIn::load_textures(int16_t style) {
    if (!texture) texture = texture_array.get_texture("FOODMENU", Texture::kind_2d);
    if (style < 0 || style > 9) return;
    if (!back_textures[style]) {
        char name[8] = "FDMUBK0";
        name[6] = char('0' + style);
        back_textures[style] = texture_array.get_texture(name, Texture::kind_2d);
    }
    images_loaded = 1;
}

void FdMenuIn::refresh() {
    const Firm* firm = city_view.get_firm();
    if (firm && firm->get_food_menu_id() != menu_id) {
        menu_id = firm->get_food_menu_id();
        if (const FoodMenu* menu = menu_of(menu_id)) {
            back_style = menu->background_style;
            title_style = menu->title_style;
            text_style = menu->text_style;
        }
    }
    last_firm = firm;
    load_textures(back_style);
    build_pages(menu_id);
    reset_scene();
    discount_button.set_up();
    discount_up_button.hide();
    discount_down_button.hide();
}

void FdMenuIn::reset_buttons() {
    for (Button* b : {&title_button, &text_button, &back_button}) b->set_up();
    for (Button* b : {&title_prev_button, &title_next_button, &text_prev_button, &text_next_button,
                      &back_prev_button, &back_next_button})
        b->hide();
}

void FdMenuIn::hide_sub_panels() {
    popup.close();
    flag = 0;
    if (beverage_panel.is_shown()) beverage_panel.hide();
    if (chef_assignment_panel.is_shown()) chef_assignment_panel.hide();
}

void FdMenuIn::close_book() {
    if (FoodMenu* menu = menu_of(menu_id)) menu->apply_to_franchise();
    free_pages();
    page_count = 0;
    clear_selection();
    current_page = 0;
    remove_page_actor();
}

void FdMenuIn::hide() {
    reset_buttons();
    hide_sub_panels();
    close_book();
    menu_id = 0;
    last_firm = nullptr;
    hide_time = sys.now;
    enable_input();
    Panel::hide();
}

bool FdMenuIn::has_chef() const {
    const Firm* firm = city_view.get_firm();
    if (!firm) return false;
    for (int n = firm->get_staff_count(); n >= 1; --n)
        if (Unit* u = firm->get_staff(n); u && u->as_chef()) return true;
    return false;
}

void FdMenuIn::process() {
    mark();
    if (!flag) {
        if (images_loaded && release_delay_over(flag != 0, hide_time)) release_textures();
        return;
    }
    const Firm* firm = city_view.get_firm();
    if (!firm) {
        hide_sub_panels();
        close_book();
        hide_time = sys.now;
        Panel::hide();
        return;
    }
    if (firm != last_firm) {
        if (chef_assignment_panel.is_shown()) chef_assignment_panel.hide();
        if (beverage_panel.is_shown()) beverage_panel.hide();
        reset_buttons();
        close_book();
        menu_id = 0;
        refresh();
    }
    const bool chef = has_chef();
    detail_button.disable();
    delete_button.disable();
    for (int s = 1; s < section_count; ++s)
        for (auto& line : sections[s].lines) {
            if (line->page != current_page && line->page != current_page + 1) continue;
            if (line->row_button.is_down()) {
                detail_button.enable();
                delete_button.enable();
            }
            if (line->chef_button.is_created()) chef ? line->chef_button.show() : line->chef_button.hide();
        }
    const int16_t cx = spine_x(), by = box_y();
    book_rect[0] = int16_t(current_page == 0 ? cx : cx - 273);
    book_rect[1] = int16_t(by - 5);
    book_rect[2] = int16_t(book_rect[0] + 543);
    book_rect[3] = int16_t(book_rect[1] + 359);
    process_page_turn();
    follow_sub_panels();
}

void FdMenuIn::follow_sub_panels() {
    // The book's panel would take the presses meant for a panel over it.
    if (beverage_panel.is_shown() || chef_assignment_panel.is_shown())
        disable_input();
    else
        enable_input();
}

bool FdMenuIn::takes_input() const {
    if (!flag || turn_kind) return false;
    if (beverage_panel.is_shown() || chef_assignment_panel.is_shown()) return false;
    return !tutorial_gate();
}

int FdMenuIn::on_detect(uint8_t) {
    if (!takes_input()) return 0;
    return detect_pages();
}

int FdMenuIn::on_draw(uint8_t layer) {
    return draw(layer, 1);
}

int FdMenuIn::draw(uint8_t layer, uint8_t with_strip) {
    if (!flag || !texture_ready(texture) || tutorial_gate()) return 0;
    draw_book(layer, with_strip);
    return 1;
}

// -- Lines and pages --

void FdMenuIn::add_line(int section, int32_t kind, int32_t index) {
    if (section < 1 || section >= section_count) return;
    auto line = std::make_unique<MenuLine>();
    line->line_kind = kind;
    line->row_button.create_rect(0, 0, 237, dish_height - 1, draw_row_line, 0, 0, 0, 1, 1);
    line->row_button.set_user_value(index);
    const auto make = [this](Button& b, const char* up, const char* down, const char* over, const char* help,
                             uint8_t visible) {
        if (b.create(0, 0, image_set, up, down, over, nullptr, 1, 0, 0, 1, visible, 0, 0, 0) && help)
            b.set_help_key(help);
    };
    switch (kind) {
        case MenuLine::dish:
            make(line->chef_button, "cs_U", "cs_D", "cs_H", "FdMuAsCh", 1);
            make(line->price_up_button, "discAddU", "discAddD", "discAddH", "FdMuRPrI", 1);
            make(line->price_down_button, "discSubU", "discSubD", "discSubH", "FdMuRPrD", 1);
            break;
        case MenuLine::drink:
            make(line->price_up_button, "discAddU", "discAddD", "discAddH", "FdMuBPrI", 1);
            make(line->price_down_button, "discSubU", "discSubD", "discSubH", "FdMuBPrD", 1);
            break;
        case MenuLine::set1_entry:
            make(line->chef_button, "cs_U", "cs_D", "cs_H", "FdMuAsCh", 0);
            break;
        default:
            make(line->chef_button, "cs_U", "cs_D", "cs_H", nullptr, 1);
            break;
    }
    sections[section].lines.push_back(std::move(line));
}

void FdMenuIn::build_pages(int16_t id) {
    free_pages();
    current_page = 0;
    page_count = 0;
    turn_kind = 0;
    FoodMenu* menu = menu_of(id);
    if (!menu) return;
    back_style = menu->background_style;
    title_style = menu->title_style;
    text_style = menu->text_style;
    load_textures(back_style);
    for (int n = menu->get_dish_count(); n >= 1; --n)
        add_line(FoodMenu::get_recipe_kind(menu->get_dish(n)->recipe_id), MenuLine::dish, n);
    for (int n = menu->get_drink_count(); n >= 1; --n)
        add_line(FoodMenu::get_beverage_kind(menu->get_drink(n)->beverage), MenuLine::drink, n);
    for (int set = 1; set <= FoodMenu::set_count; ++set)
        for (int n = 1; n <= menu->get_set(set)->get_entry_count(); ++n)
            add_line(set1_section + set - 1, set == 1 ? MenuLine::set1_entry : MenuLine::set2_entry, n);
    layout_pages(id);
}

void FdMenuIn::place_lines(MenuSection& s, int32_t& page, int per_page, int height, int step) {
    const int16_t top = int16_t(box_y() + first_row);
    int16_t y = top;
    int on_page = 0;
    s.first_page = s.last_page = page;
    for (auto& line : s.lines) {
        line->page = page;
        Button& b = line->row_button;
        b.move(b.x1, y, b.x2, int16_t(y + height - 1), 0);
        s.last_page = page;
        y = int16_t(y + step);
        if (++on_page == per_page) {
            on_page = 0;
            y = top;
            ++page;
        }
    }
    page = s.last_page + 1;
}

void FdMenuIn::layout_pages(int16_t id) {
    int32_t page = 1;
    int32_t last_course_page = 0;
    for (int s = 1; s <= 7; ++s) {
        MenuSection& sec = sections[s];
        if (sec.lines.empty()) {
            sec.first_page = sec.last_page = -1;
            continue;
        }
        place_lines(sec, page, dish_rows, dish_height, dish_step);
        last_course_page = sec.last_page;
    }
    page = last_course_page + 1;
    if (game.scenario >= 1 && game.scenario <= last_scenario_without_sets) {
        for (int s : {set1_section, set2_section}) sections[s].first_page = sections[s].last_page = -1;
        page_count = int16_t(std::max(1, last_course_page));
    } else {
        if (page == 1) page = 3;
        for (int s : {set1_section, set2_section}) {
            if (page % 2 == 0) ++page;
            place_lines(sections[s], page, set_rows, set_height, set_step);
        }
        page_count = int16_t(sections[set2_section].last_page);
    }
    if (page_count > 0) current_page = 1;
    const FoodMenu* menu = menu_of(id);
    if (!menu || menu->is_empty()) current_page = 0;
}

void FdMenuIn::free_pages() {
    for (MenuSection& s : sections) {
        s.first_page = s.last_page = 0;
        for (auto& line : s.lines) {
            line->row_button.deinit();
            line->chef_button.deinit();
            line->price_up_button.deinit();
            line->price_down_button.deinit();
        }
        s.lines.clear();
    }
}

void FdMenuIn::clear_selection() {
    for (int s = 1; s < section_count; ++s)
        for (auto& line : sections[s].lines) line->row_button.set_up();
    detail_button.disable();
    delete_button.disable();
}

MenuLine* FdMenuIn::find_line(const Button* row) {
    for (MenuSection& s : sections)
        for (auto& line : s.lines)
            if (&line->row_button == row) return line.get();
    return nullptr;
}

int16_t FdMenuIn::find_recipe_page(int16_t recipe_id) const {
    const FoodMenu* menu = menu_of(menu_id);
    if (!menu || !menu->find_dish(recipe_id)) return 0;
    for (int s = 1; s <= 5; ++s)
        for (auto it = sections[s].lines.rbegin(); it != sections[s].lines.rend(); ++it) {
            const MenuLine& line = **it;
            if (line.line_kind != MenuLine::dish) continue;
            const FoodMenuDish* dish = menu->get_dish(line.row_button.get_user_value());
            if (dish && dish->recipe_id == recipe_id) return int16_t(line.page);
        }
    return 0;
}
