// The recipe book's plate: the selected recipe's dish on "plate01" in a
// small view on the page and a large one in its pop-up, both of one scene;
// the per-recipe values loaded with it, the slow turn, the drags and the
// rendering between the screens' passes.
#include <algorithm>

#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/CameraSetting.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/InteriorTables.h"
#include "screens/food/Food.h"
#include "screens/food/FoodPlate.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

constexpr float pi = 3.1415927f, two_pi = 6.2831855f;
constexpr float start_tilt = 0.7853982f, start_distance = 21.0f;
constexpr int dish_owner_kind = 33;
constexpr uint32_t opaque_white = 0xFFFFFFFF;

int16_t popup_x() {
    return int16_t((display_mode.width - 300) / 2);
}

const RecipeRecord* record_of(int32_t recipe) {
    if (!RecipeIn::is_live(recipe)) return nullptr;
    const int record = recipe_array.get(recipe)->record;
    return record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
}

}  // namespace

// -- Building --

void RecipeIn::build_plate_preview() {
    const RecipeRecord* rec = record_of(selected_recipe);
    if (!rec) return;
    const Recipe& recipe = *recipe_array.get(selected_recipe);
    price = recipe.price;
    if (menu_mode) {
        const Firm* firm = city_view.get_firm();
        const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
        const int n = menu ? menu->find_dish(recipe.number) : 0;
        if (n) price = menu->get_dish(n)->price;
    }
    const int16_t bx = book_x(), by = book_y();
    int lines = 1, per_page = 1;
    font_verdana.measure_text_wrapped(bx + 16, by + 106, bx + 251, by + 191, recipe.description, 2, &lines,
                                      &per_page);
    description_scroll.set_range(1, std::max(lines, 1), 1);
    build_ingredient_rows();
    remove_dish_and_plate();

    const int record = recipe.record;
    dish_actor = plate_view.add_actor(recipe_res.get_dish_model(record, 0), dish_owner_kind,
                                      recipe_res.get_recipe(record), &dish_number);
    if (dish_actor) dish_actor->set_enabled(true);

    ItemInfo* plate = food_plate::find_item();
    plate_actor = plate ? plate_view.add_actor(plate->get_model(), ItemInfo::actor_kind, plate, &plate_number)
                        : nullptr;
    if (!plate_actor) return;
    food_plate::dress(*plate_actor);
    plate_actor->set_enabled(true);
}

void RecipeIn::remove_dish_and_plate() {
    plate_view.remove_actor(dish_number);
    plate_view.remove_actor(plate_number);
    dish_actor = plate_actor = nullptr;
    dish_number = plate_number = 0;
}

void RecipeIn::remove_plate_actors() {
    remove_dish_and_plate();
    plate_view.clear_scene(false);
}

void RecipeIn::setup_preview_lights() {
    remove_plate_actors();
    plate_view.clear_scene(true);
    plate_view.add_lights(opaque_white);
}

void RecipeIn::init_plate_views() {
    const int16_t bx = book_x(), by = book_y();
    const int16_t px = popup_x(), py = int16_t((display_mode.height - 340) / 2);
    for (ModelPreview* v : {&plate_view, &preview_view}) v->init(start_tilt, start_distance);
    plate_view.set_viewport(bx + 128, by + 231, bx + 263, by + 345);
    preview_view.set_viewport(px + 15, py + 25, px + 275, py + 250);
    // The large view looks into the small one's scene.
    if (View3D* v = preview_view.get_view()) v->set_scene(plate_view.get_scene());
}

// -- Turning and dragging --

float RecipeIn::wrap_heading(float heading) {
    while (heading > pi) heading -= two_pi;
    while (heading <= -pi) heading += two_pi;
    return heading;
}

void RecipeIn::turn_plates(uint32_t frame_ms) {
    const float step = float(frame_ms) / turn_ms_per_radian;
    for (ModelPreview* v : {&plate_view, &preview_view}) {
        if (v == &preview_view && !preview_popup.is_open()) continue;
        CameraSetting c = v->get_camera();
        c.heading = wrap_heading(c.heading + step);
        v->set_camera(c);
    }
}

bool RecipeIn::drag_view(ModelPreview& view, float heading_sense) {
    const auto& t = mouse.tracks[0];
    if (!mouse.left_held || !view.inside(t.press_x, t.press_y)) return false;
    CameraSetting c = view.get_camera();
    c.heading += heading_sense * ModelPreview::drag_angle(t.press_x, mouse.x);
    c.pitch = std::clamp(c.pitch + ModelPreview::drag_angle(t.press_y, mouse.y), min_tilt, max_tilt);
    view.set_camera(c);
    return true;
}

void RecipeIn::drag_preview() {
    drag_view(preview_view);
}

int RecipeIn::detect_viewer_popup() {
    preview_popup.detect();
    drag_preview();
    return 1;
}

int RecipeIn::detect_plate(float heading_sense) {
    if (!has_plate_actors() || dropdown_open) {
        mouse_cursor.select_shape(1);
        return 0;
    }
    const int16_t bx = book_x(), by = book_y();
    const int x1 = bx + 128, y1 = by + 231, x2 = bx + 263, y2 = by + 345;
    mouse_cursor.select_shape(mouse.in_area(x1, y1, x2, y2) ? 7 : 1);
    if (sys.now - dropdown_close_time > dropdown_lock_ms && mouse.click_in_area(x1, y1, x2, y2, 0)) {
        preview_popup.open();
        mouse_cursor.select_shape(1);
    }
    return drag_view(plate_view, heading_sense) ? 1 : 0;
}

// -- Drawing and rendering --

void RecipeIn::draw_preview_popup(uint8_t layer) {
    const RecipeRecord* rec = record_of(selected_recipe);
    if (!preview_popup.is_open() || !rec) return;
    const int16_t py = int16_t((display_mode.height - 340) / 2);
    const int l = preview_popup.x1, r = preview_popup.x2;
    if (layer & 1) {
        static const char* const flags[] = {nullptr, "american", "french", "italian"};
        auto flag_at = [&](int x, int y, int16_t cuisine) {
            if (cuisine >= 1 && cuisine <= 3)
                view_2d.draw_image(int16_t(x), int16_t(y), flags[cuisine], image_set, white);
        };
        if (rec->classes[1]) {
            flag_at(r - 68, py + 260, rec->classes[0]);
            flag_at(r - 45, py + 260, rec->classes[1]);
        } else {
            flag_at(r - 45, py + 260, rec->classes[0]);
        }
        flag_at(r - 58, py + 255, rec->classes[2]);
    }
    if (layer & 4)
        font_verdana.draw_text_centered(l + 15, py + 250, r - 70, py + 290,
                                        recipe_array.get(selected_recipe)->name, black);
}

void RecipeIn::render_view() {
    if (!flag || supplier_panel.is_shown() || tutorial_gate()) return;
    if (plate_view.can_render()) plate_view.render();
}

void RecipeIn::render_ingredient_view() {
    if (!flag || !preview_popup.is_open() || tutorial_gate()) return;
    if (preview_view.can_render()) preview_view.render();
}
