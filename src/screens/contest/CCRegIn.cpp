#include "screens/contest/CCRegIn.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/ModelRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

const Color white{255, 255, 255, 255};

bool tutorial_gate() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

int text_button_callback(Button* b, uint8_t layer) {
    return cook_cont_reg_panel.draw_text_button(b, layer);
}

int scroll_bar_callback(ScrollBar* bar, uint8_t layer) {
    return cook_cont_reg_panel.draw_skill_scroll_bar(bar, layer);
}

void play_or_stop_animation(const char* name, bool play) {
    if (AnimDef* def = animation_res.find_animation(name, nullptr, nullptr)) {
        if (play)
            game.play_animation(Game::animation_list_kind, def);
        else
            game.stop_animation(Game::animation_list_kind, def, true);
    }
}

Group* player_company() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

}  // namespace

CCRegIn::~CCRegIn() {
    deinit();
}

int CCRegIn::init() {
    x1 = int16_t((display_mode.width - panel_width) / 2);
    y1 = int16_t((display_mode.height - panel_height) / 2);
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + panel_height - 1);
    width = panel_width;
    height = panel_height;
    frame_set = &cook_cont_step1_res;
    face_set = &chef_face_small_res;
    frame_texture = face_texture = nullptr;
    hide_time = 0;
    struct TextDef {
        Button* button;
        int16_t x1, y1, x2, y2;
        const char* help;
        int32_t value;
        bool visible;
    };
    const TextDef texts[] = {{&join_button, 488, 360, 608, 385, "CCS1Join", 0, true},
                             {&forget_button, 360, 360, 480, 385, "CCS1Forg", 1, true},
                             {&drop_button, 360, 360, 480, 385, nullptr, 2, false},
                             {&enter_button, 488, 360, 608, 385, nullptr, 3, false}};
    for (const TextDef& d : texts) {
        d.button->create_rect(int16_t(x1 + d.x1), int16_t(y1 + d.y1), int16_t(x1 + d.x2), int16_t(y1 + d.y2),
                              text_button_callback, 1, 0, 0, 1, d.visible);
        d.button->set_user_value(d.value);
        if (d.help) d.button->set_help_key(d.help);
    }
    forget_button.set_shortcut_key(TextBox::key_escape);
    struct ImageDef {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over;
        bool visible;
    };
    const ImageDef images[] = {{&close_button, 608, 1, "closeU", "closeD", "closeO", true},
                               {&ok_button, 0, 0, "OKU", "okD", "OKH", false},
                               {&right_button, 203, 316, "ArRiUn", "ArRISe", "ArRiH", true},
                               {&left_button, 139, 316, "ArLeUn", "ArLeSe", "ArLeH", true}};
    for (const ImageDef& d : images)
        d.button->create(int16_t(x1 + d.x), int16_t(y1 + d.y), frame_set, d.up, d.down, d.over, nullptr, 1, 0,
                         0, 1, d.visible, 0, 0, 0);
    close_button.set_help_key("CloseInt");
    skill_bar.init(int16_t(x1 + 586), int16_t(y1 + 96), int16_t(x1 + 596), int16_t(y1 + 160), 4,
                   scroll_bar_callback, 0, 1, 1);
    skill_bar.set_range(1, 1, 1);
    step = 1;
    contest = nullptr;
    definition = nullptr;
    current_entrant = -1;
    skills_shown = refusal_shown = 0;
    chef = 0;
    show_time = 0;
    show_heading = 0;
    chef_view.init(0, start_distance);
    chef_view.set_viewport(x1 + view_x1, y1 + view_y1, x1 + view_x2, y1 + view_y2);
    chef_camera.init();
    chef_camera.duration = flight_ms;
    reset_chef_scene();
    return 1;
}

int CCRegIn::deinit() {
    remove_chef_actors();
    chef_view.deinit();
    entrants.clear();
    skill_lines.clear();
    for (Button* b : {&join_button, &forget_button, &close_button, &ok_button, &drop_button, &enter_button,
                      &right_button, &left_button})
        b->deinit();
    skill_bar.deinit();
    release_textures();
    frame_set = face_set = nullptr;
    return 1;
}

void CCRegIn::release_textures() {
    release(frame_texture);
    release(face_texture);
}

void CCRegIn::show(int32_t place) {
    Floor* floor = floor_array.get(int16_t(place));
    Place* hall = floor ? floor->as_place() : nullptr;
    // Closing the interfaces hides this screen too, which forgets the chef.
    const int32_t preferred = chef;
    city_view.close_interfaces(true, true, false);
    chef = preferred;
    place_number = place;
    Screen::show();
    contest = hall ? &hall->cook_cont : nullptr;
    definition = contest ? contest->get_def() : nullptr;
    step = 1;
    show_time = Misc::get_time();
    show_heading = city_view.get_camera_setting().heading;
    reset_chef_scene();
    join_button.show();
    forget_button.show();
    enter_button.hide();
    drop_button.hide();
    build_entrant_list();
    if (game.stage < 5) {
        tutorial.start(5);
        game.stage = 5;
        tutorial_panel.show();
    }
    play_or_stop_animation("SandBox", true);
    if (settings.wins != 0) play_or_stop_animation("SandBox2", true);
}

void CCRegIn::hide() {
    hide_time = sys.now;
    step = 1;
    contest = nullptr;
    definition = nullptr;
    current_entrant = -1;
    skills_shown = refusal_shown = 0;
    chef = 0;
    entrants.clear();
    skill_lines.clear();
    ok_button.hide();
    remove_chef_actors();
    Panel::hide();
    play_or_stop_animation("SandBox", false);
    play_or_stop_animation("SandBox2", false);
}

void CCRegIn::process() {
    mark();
    if (is_visible()) {
        if (tutorial_gate())
            disable_input();
        else
            enable_input();
        // The chefs' models stay loaded while they turn.
        for (const Entrant& e : entrants)
            if (const Actor* a = chef_view.get_actor(e.actor); a && a->get_owner())
                static_cast<UniqueModel*>(a->get_owner())->touch();
        return;
    }
    if (release_due(is_shown(), hide_time)) release_textures();
}

int CCRegIn::on_detect(uint8_t taken) {
    if (tutorial_gate() || taken) return 0;
    if (step == 2 && (!contest || contest->get_state() != CookCont::state_ready)) return 0;
    return step == 1 ? detect_step1() : detect_step2();
}

void CCRegIn::draw_box(int16_t bx1, int16_t by1, int16_t bx2, int16_t by2, const char* stem, uint8_t layer) {
    if (!(layer & 1)) return;
    auto image = [&](int16_t x, int16_t y, const char* part, int16_t sx2, int16_t sy2) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%s", stem, part);
        view_2d.draw_image(x, y, name, frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0, sx2, sy2);
    };
    image(bx1, by1, "TL", -1, -1);
    image(int16_t(bx1 + 8), by1, "t1p", int16_t(bx2 - 9), -1);
    image(int16_t(bx2 - 8), by1, "TR", -1, -1);
    image(bx1, int16_t(by1 + 8), "l1p", -1, int16_t(by2 - 9));
    image(int16_t(bx1 + 8), int16_t(by1 + 8), "1pi", int16_t(bx2 - 9), int16_t(by2 - 9));
    image(int16_t(bx2 - 8), int16_t(by1 + 8), "r1p", -1, int16_t(by2 - 9));
    image(bx1, int16_t(by2 - 8), "BL", -1, -1);
    image(int16_t(bx1 + 8), int16_t(by2 - 8), "b1p", int16_t(bx2 - 9), -1);
    image(int16_t(bx2 - 8), int16_t(by2 - 8), "BR", -1, -1);
}

int CCRegIn::on_draw(uint8_t layer) {
    if (tutorial_gate()) return 0;
    if (!frame_texture) frame_texture = texture_array.get_texture("CCStep1", Texture::kind_2d);
    if (!face_texture) face_texture = texture_array.get_texture("CFACES", Texture::kind_2d);
    if (step == 2 && (!contest || contest->get_state() != CookCont::state_ready)) return 1;
    if (layer & 1) {
        auto image = [&](int x, int y, const char* name, int sx2, int sy2) {
            view_2d.draw_image(int16_t(x1 + x), int16_t(y1 + y), name, frame_set, white, 0, 0, 0, -1, -1, -1,
                               -1, 0, int16_t(sx2 < 0 ? -1 : x1 + sx2), int16_t(sy2 < 0 ? -1 : y1 + sy2));
        };
        image(0, 0, "bf_tl", -1, -1);
        image(40, 0, "bf_t1p", 591, -1);
        image(592, 0, "bf_tr", -1, -1);
        image(0, 40, "bf_l1p", -1, 367);
        image(40, 40, "bf_c1p", 591, 367);
        image(592, 40, "bf_r1p", -1, 367);
        image(0, 368, "bf_bl", -1, -1);
        image(40, 368, "bf_b1p", 591, -1);
        image(592, 368, "bf_br", -1, -1);
        draw_box(int16_t(x1 + 120), int16_t(y1 + 48), int16_t(x1 + 607), int16_t(y1 + 351), "inbox", layer);
    }
    if ((layer & 4) && definition) {
        font_verdana.draw_text_centered(x1 + 20, y1 + 15, x1 + 602, y1 + 39, contest_title(definition),
                                        white);
    }
    forget_button.draw(layer);
    close_button.draw(layer);
    if (step == 1)
        draw_step1(layer);
    else
        draw_step2(layer);
    return 1;
}

void CCRegIn::update_camera() {
    CameraSetting s = city_view.get_camera_setting();
    s.pitch = orbit_pitch;
    s.heading = wrap_angle(show_heading + orbit_speed * float(uint32_t(Misc::get_time() - show_time)));
    city_view.camera.start_transition(city_view.get_camera_setting(), s);
}

// --- Entrants ---

void CCRegIn::build_entrant_list() {
    entrants.clear();
    Group* company = player_company();
    const bool final = contest && contest->is_final();
    const Place* hall = contest ? contest->get_place() : nullptr;
    const Occupier* building = hall ? hall->get_building() : nullptr;
    const int16_t contest_city = building ? building->city_id : 0;
    Unit* preferred = chef ? unit_array.get(int16_t(chef)) : nullptr;
    if (preferred && preferred->as_chef() && (!final || preferred->as_chef()->get_main_character()))
        entrants.push_back({int16_t(chef), 0});
    for (int f = company ? company->get_firm_count() : 0; f >= 1; --f) {
        const Firm* firm = company->get_firm(f);
        if (!firm) continue;
        for (int n = firm->get_staff_count(); n >= 1; --n) {
            Unit* u = firm->get_staff(n);
            UnitChef* c = u && u->is_chef_with_own_model() ? u->as_chef() : nullptr;
            if (!c || int32_t(u->unit_number) == chef) continue;
            const bool main = c->get_main_character() != 0;
            if ((final && !main) || (u->control_flags & Unit::flag_hidden_staff)) continue;
            if (!main && firm->city_id != contest_city) continue;
            entrants.push_back({int16_t(u->unit_number), 0});
        }
    }
    std::stable_sort(entrants.begin(), entrants.end(), compare_entrants_by_name);
    current_entrant = -1;
    skill_lines.clear();
    if (!entrants.empty()) {
        current_entrant = 1;
        build_skill_lines(entrants[0].unit_id);
    }
    build_chef_actors();
}

const CCRegIn::Entrant* CCRegIn::get_entrant(int n) const {
    return n >= 1 && n <= get_entrant_count() ? &entrants[size_t(n) - 1] : nullptr;
}

UnitChef* CCRegIn::get_entrant_chef(int n) const {
    const Entrant* e = get_entrant(n);
    Unit* u = e ? unit_array.get(e->unit_id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

std::vector<int16_t> CCRegIn::get_entrant_ids() const {
    std::vector<int16_t> ids;
    for (const Entrant& e : entrants) ids.push_back(e.unit_id);
    return ids;
}

bool CCRegIn::is_entrant_registered(int n) const {
    const Entrant* e = get_entrant(n);
    if (!e || !contest) return false;
    for (int k = contest->get_competitor_count(); k >= 1; --k)
        if (contest->get_competitor(k) == e->unit_id) return true;
    return false;
}

bool CCRegIn::compare_entrants_by_name(const Entrant& a, const Entrant& b) {
    auto name = [](const Entrant& e) {
        Unit* u = unit_array.get(e.unit_id);
        const UnitChef* c = u ? u->as_chef() : nullptr;
        return c ? c->get_staff_name() : "";
    };
    return std::strcmp(name(a), name(b)) < 0;
}

// --- Owner-drawn buttons ---

int CCRegIn::draw_text_button(Button* b, uint8_t layer) {
    const int16_t bx1 = b->x1, by1 = b->y1, bx2 = b->x2, by2 = b->y2;
    const int32_t value = b->get_user_value();
    const bool over = mouse.in_area(bx1, by1, bx2, by2) != 0;
    if (layer & 1) {
        draw_box(bx1, by1, bx2, by2, "inbox", layer);
        char name[16];
        std::snprintf(name, sizeof name, "%s%s", value == 0 || value == 3 ? "confirm" : "cancel",
                      b->is_down() ? "D"
                      : over       ? "H"
                                   : "U");
        view_2d.draw_image(int16_t(bx1 + 98), int16_t(by1 + 6), name, frame_set, white);
    }
    if (layer & 4) {
        const char* label = value == 0   ? txt_ckcont.ckcont_ccstep1_5()
                            : value == 1 ? txt_ckcont.ckcont_ccstep1_6()
                            : value == 2 ? (get_entrant_count() > 1 ? txt_ckcont.ckcont_ccstep1_28()
                                                                    : txt_ckcont.ckcont_ccstep1_6())
                                         : txt_ckcont.ckcont_ccstep1_25();
        const int h = over ? 1 : 0;
        font_verdana.draw_text_centered(bx1 + 3, by1 + h + 6, bx1 + 93,
                                        by1 + h + 6 + font_verdana.line_height, label, white);
    }
    return 1;
}

int CCRegIn::draw_skill_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const int16_t sx1 = bar->x1, sy1 = bar->y1, sx2 = bar->x2, sy2 = bar->y2;
    view_2d.draw_image(sx1, sy1, "vback_tp", frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0, sx2, -1);
    view_2d.draw_image(sx1, int16_t(sy1 + 5), "vback_ct", frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0, sx2,
                       int16_t(sy2 - 5));
    view_2d.draw_image(sx1, int16_t(sy2 - 4), "vback_bt", frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0, sx2,
                       -1);
    const char* state = bar->is_dragging() ? "dn" : mouse.in_area(sx1, sy1, sx2, sy2) ? "hl" : "up";
    char top[16], centre[16], bottom[16];
    std::snprintf(top, sizeof top, "vb_tp_%s", state);
    std::snprintf(centre, sizeof centre, "vb_ct_%s", state);
    std::snprintf(bottom, sizeof bottom, "vb_bt_%s", state);
    const int t1 = bar->get_thumb_start(), t2 = bar->get_thumb_end();
    const int16_t tx = int16_t(sx1 - 1);
    if (t2 - t1 >= 18) {
        view_2d.draw_image(tx, int16_t(t1), top, frame_set, white);
        view_2d.draw_image(tx, int16_t(t1 + 9), centre, frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                           int16_t(t2 - 7));
        view_2d.draw_image(tx, int16_t(t2 - 7), bottom, frame_set, white);
    } else {
        int m = (t1 + t2) / 2;
        if (m - 9 < sy1) m = sy1 + 9;
        if (m + 9 > sy2) m = sy2 - 9;
        view_2d.draw_image(tx, int16_t(m - 9), top, frame_set, white);
        view_2d.draw_image(tx, int16_t(m), bottom, frame_set, white);
    }
    return 1;
}
