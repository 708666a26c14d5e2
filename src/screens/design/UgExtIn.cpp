// The upgrade screen's life and input; its rows and purchase are in
// UgExtInRows.cpp, its previews in UgExtInPreview.cpp, its drawing in
// UgExtInDraw.cpp.
#include "screens/design/UgExtIn.h"

#include <algorithm>

#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "view/city/CityView.h"

UgExtIn::~UgExtIn() {
    rows.clear();
    firm_rows.clear();
}

int UgExtIn::init() {
    x1 = panel_x1, y1 = panel_y1, x2 = panel_x2, y2 = panel_y2;
    width = int16_t(x2 - x1 + 1), height = int16_t(y2 - y1 + 1);
    image_set = &upgrade_exterior_panel_res;
    texture = nullptr;
    hide_time = 0;
    close_button.create(617, 33, image_set, "closU", "closD", "closO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    confirm_button.create(578, 402, image_set, "yayU", "yayD", "yayO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    cancel_button.create(603, 402, image_set, "nayU", "nayD", "nayO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    list_button.create(594, 50, image_set, "goListU", "goListD", "goListO", "goListDi", 1, 0, 0, 1, 1, 0, 0,
                       0);
    franchise_button.create(100, 404, image_set, "OUT", "DOWN", "OVER", "PRESS", 0, 0, 0, 1, 1, 0, 0, 0);
    row_scroll_bar.init(606, 279, 615, 381, upgrade_rows_shown, draw_scroll_bar, 0, 1, 1);
    row_scroll_bar.set_range(1, 0, 1);
    row_scroll_bar.enable_wheel();
    row_scroll_bar.set_drag_area(24, 280, 617, 379);
    firm_scroll_bar.init(606, 115, 615, 337, firm_rows_shown, draw_scroll_bar, 0, 1, 1);
    firm_scroll_bar.set_range(1, 0, 1);
    message_box.init(int16_t((display_mode.width - 351) / 2), int16_t((display_mode.height - 100) / 2), 351,
                     100, 0, &font_verdana, 1, 200);
    message_box.close();
    rows.clear();
    firm_rows.clear();
    all_available = 0;
    upgrade.init(camera_pitch, upgrade_distance);
    upgrade.set_viewport(upgrade_x1, upgrade_y1, upgrade_x2, upgrade_y2);
    building.init(camera_pitch, building_distance);
    building.set_viewport(building_x1, building_y1, building_x2, building_y2);
    // These views reach further than the other previews.
    for (ModelPreview* p : {&upgrade, &building})
        if (View3D* v = p->get_view())
            v->set_near_far(ModelPreview::near_distance, far_distance, far_distance);
    for (ModelPreview* p : {&upgrade, &building}) {
        CameraSetting c = p->get_camera();
        c.heading = camera_heading;
        p->set_camera(c);
    }
    upgrade_actor = nullptr;
    upgrade_actor_number = 0;
    door_actor = nullptr;
    door_actor_number = 0;
    upgrade_actor_ids.clear();
    preview_ready = 1;
    close_button.set_help_key("UgClose");
    confirm_button.set_help_key("UgConfir");
    franchise_button.set_help_key("UgFc");
    cancel_button.set_help_key("UgCancel");
    list_button.set_help_key("UgList");
    return 1;
}

int UgExtIn::deinit() {
    if (preview_ready) {
        clear_building_preview();
        clear_upgrade_preview();
    }
    for (Button* b : {&close_button, &confirm_button, &cancel_button, &list_button, &franchise_button})
        b->deinit();
    row_scroll_bar.deinit();
    firm_scroll_bar.deinit();
    message_box.deinit();
    rows.clear();
    firm_rows.clear();
    upgrade_actor_ids.clear();
    image_set = nullptr;
    release_texture();
    building.deinit();
    upgrade.deinit();
    preview_ready = 0;
    return 1;
}

void UgExtIn::release_texture() {
    release(texture);
}

Firm* UgExtIn::shown_firm() const {
    return occupier ? occupier_array.get_firm(occupier) : nullptr;
}

Firm* UgExtIn::built_firm() const {
    return built_for ? occupier_array.get_firm(built_for) : nullptr;
}

void UgExtIn::show() {
    if (preview_ready) {
        CameraSetting c = building.get_camera();
        c.heading = camera_heading;
        c.pitch = camera_pitch;
        c.distance = building_distance;
        building.set_camera(c);
    }
    rows.clear();
    upgrade_actor_ids.clear();
    built_for = 0;
    selected_row = 0;
    init_building_scene();
    build_rows();
    franchise_button.set_up();
    firm_rows.clear();
    build_building_preview();
    Screen::show();
    total_cost = 0;
}

void UgExtIn::hide() {
    // The city view's close stamps the hide time; this hide does not.
    Panel::hide();
    firm_rows.clear();
    clear_building_preview();
}

void UgExtIn::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release_texture();
    if (is_visible()) touch_preview_models();
    pulse_ticked_upgrades();
    if (is_visible() && upgrade_actor && preview_ready) {
        CameraSetting c = upgrade.get_camera();
        c.heading -= 0.01f;
        c.pitch = camera_pitch;
        upgrade.set_camera(c);
    }
}

void UgExtIn::set_help_areas() {
    struct Area {
        int16_t x1, y1, x2, y2;
        int title;
    };
    static constexpr Area areas[] = {{473, 258, 608, 278, 1},
                                     {24, 230, 47, 250, 3},
                                     {24, 206, 47, 226, 5},
                                     {160, 234, 183, 254, 7},
                                     {24, 84, 47, 104, 9}};
    for (const Area& a : areas)
        help.set_item_text(a.x1, a.y1, a.x2, a.y2, txt_help3.find("EXHELP", a.title),
                           txt_help3.find("EXHELP", a.title + 1));
}

void UgExtIn::click_row(int index) {
    if (index < 0 || index >= get_row_count()) return;
    UpgradeRow& r = rows[size_t(index)];
    selected_row = int16_t(index + 1);
    if (r.state != row_owned) r.state = r.state == row_ticked ? row_offered : row_ticked;
    clear_upgrade_preview();
    if (r.state != row_offered) show_upgrade_preview();
    clear_building_preview();
    update_total_cost();
    build_building_preview();
}

bool UgExtIn::pick_firm_row(int index) {
    if (index < 0 || index >= get_firm_row_count()) return false;
    Firm* firm = occupier_array.get_firm(firm_rows[size_t(index)].occupier);
    if (!firm) return false;
    list_mode = 0;
    set_occupier(firm->id);
    city_view.release_camera_follow(false);
    built_for = 0;
    if (firm->city_id != city_view.city_id) city_view.set_city(firm->city_id);
    city_view.camera_go_to_occupier(firm->id, false, false);
    clear_building_preview();
    selected_row = 0;
    franchise_button.set_up();
    build_building_preview();
    return true;
}

void UgExtIn::drag_building(bool* taken) {
    if (!mouse.left_held || !preview_ready) return;
    const int px = mouse.tracks[0].press_x, py = mouse.tracks[0].press_y;
    if (!building.inside(px, py)) return;
    CameraSetting c = building.get_camera();
    c.heading -= ModelPreview::drag_angle(px, mouse.x);
    building.set_camera(c);
    *taken = true;
}

int UgExtIn::on_detect(uint8_t flag) {
    if (flag || !image_set) return 0;
    set_help_areas();
    if (message_box.is_open()) {
        if (message_box.detect()) message_box.close();
        return 1;
    }
    auto clicked = [](Button& b) { return b.detect(0, 0, -1, 0, 0, 0) > 0; };
    if (clicked(close_button)) {
        hide();
        return 1;
    }
    if (franchise_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        update_total_cost();
        return 1;
    }
    if (clicked(cancel_button)) {
        if (list_mode == 0) hide();
        return 1;
    }
    if (clicked(confirm_button)) {
        if (list_mode == 1) {
            list_mode = 0;
        } else {
            const int bought = buy_upgrades();
            if (bought >= 0) hide();
            if (bought >= 1) sound_man.play_music_event(music_event_upgrade);
        }
        return 1;
    }
    if (clicked(list_button)) {
        if (list_mode == 0) list_mode = 1;
        return 1;
    }
    bool taken = false;
    if (list_mode == 0) {
        if (row_scroll_bar.detect()) taken = true;
        const int first = std::min(row_scroll_bar.get_position(), row_scroll_bar.get_last_position()) - 1;
        for (int i = std::max(first, 0); i < std::min(first + upgrade_rows_shown, get_row_count()); ++i)
            if (clicked(rows[size_t(i)].button)) {
                click_row(i);
                return 1;
            }
        drag_building(&taken);
        return taken ? 1 : 0;
    }
    if (firm_scroll_bar.detect()) taken = true;
    const int first = std::min(firm_scroll_bar.get_position(), firm_scroll_bar.get_last_position()) - 1;
    for (int i = std::max(first, 0); i < std::min(first + firm_rows_shown, get_firm_row_count()); ++i)
        if (clicked(firm_rows[size_t(i)].button)) {
            if (pick_firm_row(i)) return 1;
            break;
        }
    return taken ? 1 : 0;
}
