#include "screens/ingame/BotBar.h"

#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/CameraSetting.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/TipsArray.h"
#include "interior/Floor.h"
#include "interior/rooms/Room.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/CloseIn.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

// The speed table: the game speed and fast-forward of steps 1 to 4.
struct SpeedStep {
    int16_t speed;
    bool fast_forward;
};
constexpr SpeedStep speed_steps[4] = {{1, false}, {2, false}, {4, false}, {4, true}};

constexpr BotBar::Layout layouts[3] = {
    {0, 38, 80, 158, 444, 560, 602, -1, 275, 419, 441, 639, 479},
    {0, 48, 98, 182, 550, 674, 762, 302, 347, 496, 561, 799, 599},
    {0, 68, 138, 244, 714, 867, 986, 384, 449, 640, 729, 1023, 767},
};

// Where a button sits: an anchor of the layout and an offset from it.
enum Anchor : uint8_t {
    at_adventure,
    at_report,
    at_recipe,
    at_staff,
    at_build,
    at_message,
    at_option,
    at_tips,
    at_clock,
    at_floor
};

struct ButtonDef {
    const char* help;
    const char* disabled_help;
    const char* up;
    const char* down;
    const char* over;
    const char* disabled;
    Anchor anchor;
    int16_t dx, dy;
    uint8_t press_mode;
};

// In BotBar::ButtonIndex order.
constexpr ButtonDef button_defs[BotBar::button_count] = {
    {"BChef", "BChefD", "CHEF_U", "CHEF_D", "CHEF_O", "CHEF_DI", at_staff, 39, 1, 0},
    {"BReport", nullptr, "REPORT_U", "REPORT_D", "REPORT_O", "REPOR_DI", at_report, 3, 1, 0},
    {"BMenu", "BMenuD", "MENU_U", "MENU_D", "MENU_O", "MENU_DI", at_recipe, 39, 1, 0},
    {"BRecipe", nullptr, "RECIPE_U", "RECIPE_D", "RECIPE_O", "RECIP_DI", at_recipe, 3, 1, 0},
    {"BRest", nullptr, "RANT_U", "RANT_D", "RANT_O", "RANT_DI", at_staff, 3, 1, 0},
    {"BCust", "BCustD", "CUST_U", "CUST_D", "CUST_O", "CUST_DI", at_staff, 75, 1, 0},
    {"BBuild", "DBBuild", "BUILD_U", "BUILD_D", "BUILD_O", "BUILD_DI", at_build, 3, 1, 0},
    {"BInter", nullptr, "INTERU", "INTERD", "INTERO", "INTERDI", at_build, 3, 1, 0},
    {"BUPGRAD", "DBUPGRA", "UPG_U", "UPG_D", "UPG_O", "UPG_DI", at_build, 75, 1, 0},
    {"BOpen", "BOpenD", "OPEN_U", "OPEN_D", "OPEN_O", "OPEN_DI", at_build, 39, 1, 1},
    {"BClose", nullptr, "CLOSEU", "CLOSED", "CLOSEO", "CLOSEDI", at_build, 39, 1, 0},
    {"BReo", nullptr, "REO_U", "REO_D", "REO_O", "REO_DI", at_build, 39, 1, 1},
    {"BPlay", nullptr, "PLAY_U", "STOP_U", "STOP_O", "STOP_DI", at_clock, 73, 11, 1},
    {"BStop", nullptr, "STOP_U", "PLAY_U", "PLAY_O", "PLAY_DI", at_clock, 73, 11, 1},
    {"BSp1", nullptr, "SPD_ON", "SPD_ON", "SPD_ON", "SPD_ON", at_clock, 93, 10, 0},
    {"BSp2", nullptr, "SPD_OFF", "SPD_ON", "SPD_OFF", "SPD_OFF", at_clock, 103, 10, 0},
    {"BSp3", nullptr, "SPD_OFF", "SPD_ON", "SPD_OFF", "SPD_OFF", at_clock, 113, 10, 0},
    {"BSp4", nullptr, "SPD_OFF", "SPD_ON", "SPD_OFF", "SPD_OFF", at_clock, 123, 10, 0},
    {"BMessage", "BNoMess", "MSG_U", "MSG_D", "MSG_O", "MSG_DI", at_message, 0, 1, 0},
    {"NewEvent", "NewEvenD", "neU", "neD1", "neO", "neDi", at_message, 3, 1, 1},
    {"Tips", "TipsDi", "tipsU", "tipsD1", "tipsO", "tipsDi", at_tips, 3, 1, 0},
    {"BAdvent", "BAdvD", "advU", "advD", "advO", "advDi", at_adventure, 3, 1, 0},
    {"BOption", nullptr, "OPTION_U", "OPTION_D", "OPTION_O", "OPTION_U", at_option, 3, 0, 0},
    {"BFup", "BFupDi", "FLUPU", "FLUPD", "FLUPO", "FLUPDI", at_floor, 2, 3, 1},
    {"BFdown", "BFdoDi", "FLDOU", "FLDOD", "FLDOO", "FLDODI", at_floor, 2, 20, 1},
    {"WallOff", nullptr, "wallU", "wallD", "wallO", "wallDi", at_floor, 20, 7, 1},
    {"WallTogg", nullptr, "wallNoU", "wallNoD", "wallNoO", "wallNoDi", at_floor, 20, 7, 1},
};

// The buttons in their drawing order.
constexpr int draw_order[] = {
    BotBar::bt_play,       BotBar::bt_stop,      BotBar::bt_rest_panel, BotBar::bt_recipe,
    BotBar::bt_adventure,  BotBar::bt_food_menu, BotBar::bt_customer,   BotBar::bt_chef,
    BotBar::bt_build,      BotBar::bt_interior,  BotBar::bt_upgrade,    BotBar::bt_open,
    BotBar::bt_close,      BotBar::bt_reopen,    BotBar::bt_option,     BotBar::bt_report,
    BotBar::bt_speed1,     BotBar::bt_speed2,    BotBar::bt_speed3,     BotBar::bt_speed4,
    BotBar::bt_message,    BotBar::bt_new_event, BotBar::bt_tips,       BotBar::bt_floor_up,
    BotBar::bt_floor_down, BotBar::bt_walls_off, BotBar::bt_walls_on,
};

Color opaque(uint8_t r, uint8_t g, uint8_t b) {
    return Color().set(r, g, b, 255);
}

bool is_interior_mode(int mode) {
    return mode >= 1 && mode <= 9;
}

bool lesson_runs() {
    return tutorial.get_lesson() != 0;
}

bool in_campaign_tutorial_scenarios() {
    return game.scenario >= 1 && game.scenario <= 5;
}

void play_music(int event) {
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(event);
}

void close_screens(bool a, bool b, bool c) {
    city_view.close_interfaces(a, b, c);
}

void set_enabled(Button& b, bool on) {
    if (on)
        b.enable();
    else
        b.disable();
}

// Of the alternatives that share a place, only the one given is drawn.
void show_only(Button& shown, std::initializer_list<Button*> others) {
    for (Button* b : others) b->hide();
    shown.show();
}

int count_buildings_for_sale(const City& city) {
    int n = 0;
    for (int i = 1; i <= city.get_building_count(); ++i)
        if (const Building* b = city.get_building(i); b && b->sale_type == 3) ++n;
    return n;
}

// The event's unit when it exists.
Unit* event_unit(const GameEvent& e) {
    return e.unit ? unit_array.get(e.unit) : nullptr;
}

// The storey (from 1) of a floor among the restaurant's storeys; 0 outside.
int storey_of(const Firm& firm, const Floor* floor) {
    if (!floor) return 0;
    for (int n = firm.get_first_storey(); n < firm.get_first_storey() + firm.get_floor_count(); ++n)
        if (firm.get_floor(n) == floor) return n;
    return 0;
}

void step_blink(uint32_t now, int& frame, int& direction, uint32_t& last, int top) {
    if (last == 0) last = now;
    if (now - last < BotBar::blink_step_ms) return;
    last = now;
    if (frame + direction > top || frame + direction < 1) direction = -direction;
    frame += direction;
}

}  // namespace

BotBar::Blink BotBar::message_blink;
BotBar::Blink BotBar::event_blink;

BotBar::~BotBar() {
    for (Button& b : buttons) b.deinit();
}

const BotBar::Layout& BotBar::layout_for(int screen_mode) {
    return layouts[screen_mode >= 0 && screen_mode <= 2 ? screen_mode : 1];
}

int BotBar::find_game_speed_index(int speed, bool fast_forward) {
    for (int n = 0; n < 4; ++n)
        if (speed_steps[n].speed == speed && speed_steps[n].fast_forward == fast_forward) return n + 1;
    return 0;
}

int BotBar::get_speed_entry(int index, int& speed, bool& fast_forward) {
    if (index < 1 || index > 4) return 0;
    speed = speed_steps[index - 1].speed;
    fast_forward = speed_steps[index - 1].fast_forward;
    return 1;
}

void BotBar::create_button(int n) {
    const ButtonDef& d = button_defs[n];
    const bool small = display_mode.screen_mode == 0;
    int16_t x = 0;
    switch (d.anchor) {
        case at_adventure:
            x = layout.adventure_x;
            break;
        case at_report:
            x = layout.report_x;
            break;
        case at_recipe:
            x = layout.recipe_x;
            break;
        case at_staff:
            x = layout.staff_x;
            break;
        case at_build:
            x = layout.build_x;
            break;
        case at_message:
            x = layout.message_x;
            break;
        case at_option:
            x = layout.option_x;
            break;
        case at_tips:
            x = layout.tips_x;
            break;
        case at_clock:
            x = layout.clock_x;
            break;
        case at_floor:
            x = layout.floor_x;
            break;
    }
    int16_t dx = d.dx;
    if (n == bt_message) dx = message_offset;
    if ((n == bt_floor_up || n == bt_floor_down) && small) dx = 3;
    x = int16_t(x + dx);
    int16_t y = int16_t(layout.bar_top + d.dy);
    if (small && n == bt_new_event) x = 600, y = 224;
    if (small && (n == bt_walls_off || n == bt_walls_on)) x = 600, y = 264;
    Button& b = buttons[size_t(n)];
    b.create(x, y, image_set, d.up, d.down, d.over, d.disabled, d.press_mode, 0, 0, 1, 1, 0, 0, 0);
    b.set_help_key(d.help);
    if (d.disabled_help) b.set_disabled_help_key(d.disabled_help);
}

int BotBar::init() {
    layout = layout_for(display_mode.screen_mode);
    message_offset = display_mode.screen_mode == 0 ? 3 : 39;
    x1 = 0;
    y1 = layout.bar_top;
    x2 = layout.right;
    y2 = layout.bottom;
    width = int16_t(x2 + 1);
    height = int16_t(y2 - y1 + 1);
    scaled = 0;
    input = 1;
    image_set = &bottom_bar_res;
    for (int n = 0; n < button_count; ++n) create_button(n);
    if (layout.tips_x < 0) buttons[bt_tips].hide();
    if (!texture) texture = texture_array.get_texture("botbar", Texture::kind_2d);
    event_unit_ready = pending_event_focus = pending_unit_check = 0;
    saved_speed_index = 1;
    Panel::show();
    return 1;
}

int BotBar::deinit() {
    release(texture);
    for (Button& b : buttons) b.deinit();
    image_set = nullptr;
    return 1;
}

void BotBar::set_game_speed(int index, int pause_only) {
    if (game_option_menu.is_shown() || option_menu.is_shown()) return;
    if (index == 4) close_screens(true, true, false);
    for (int n = 1; n <= 4; ++n) {
        Button& b = buttons[size_t(bt_speed1 + n - 1)];
        if (n <= index || (index == 0 && n == 1))
            b.set_down();
        else
            b.set_up();
    }
    if (index == 0) {
        if (pause_only || sys.running)
            sys.pause();
        else
            sys.resume();
    } else if (index >= 1 && index <= 4) {
        sys.set_speed(speed_steps[index - 1].speed, speed_steps[index - 1].fast_forward);
    }
    if (!(sys.running && sys.speed == 1)) sound_man.stop_all(1, 0);
}

// ---- Drawing ----

int BotBar::on_draw(uint8_t layer) {
    if (layer & 1) {
        draw_background();
        set_button_states();
    }
    for (int n : draw_order) buttons[size_t(n)].draw(layer);
    if (layer & 4) draw_texts();
    return 1;
}

void BotBar::draw_background() {
    if (!image_set) return;
    const Color white = opaque(255, 255, 255);
    const bool small = display_mode.screen_mode == 0;
    const Layout& l = layout;
    const int16_t top = l.bar_top;
    auto block = [&](int16_t x, const char* name) { view_2d.draw_image(x, top, name, image_set, white); };
    block(l.adventure_x, "bh1");
    block(l.report_x, "bh2");
    block(l.recipe_x, "bh3");
    block(l.staff_x, "bh5");
    if (l.tips_x >= 0) block(l.tips_x, "bh2");
    block(l.build_x, "bh5");
    block(l.message_x, small ? "bh7" : "bh3");
    block(l.option_x, "bh8");
    if (small) block(l.floor_x, "udbg");
    block(l.clock_x, "bgcenter");

    // The spacers fill each gap from a block's right end to the next block.
    auto spacer = [&](int16_t from, int16_t to) {
        if (to > from)
            view_2d.draw_image(from, top, "SPACER", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                               int16_t(to - 1), int16_t(top + 39));
    };
    spacer(int16_t(l.adventure_x + 38), l.report_x);
    spacer(int16_t(l.report_x + 40), l.recipe_x);
    spacer(int16_t(l.recipe_x + 76), l.staff_x);
    if (l.tips_x >= 0) {
        spacer(int16_t(l.staff_x + 112), l.tips_x);
        spacer(int16_t(l.tips_x + 40), l.clock_x);
    } else {
        spacer(int16_t(l.staff_x + 112), l.clock_x);
    }
    if (small) {
        spacer(int16_t(l.clock_x + 142), l.floor_x);
        spacer(int16_t(l.floor_x + 24), l.build_x);
    } else {
        spacer(int16_t(l.clock_x + 142), l.build_x);
    }
    spacer(int16_t(l.build_x + 112), l.message_x);
    spacer(int16_t(l.message_x + (small ? 40 : 76)), l.option_x);
    if (!small) view_2d.draw_image(l.floor_x, int16_t(top + 1), "wallBg", image_set, white);
    if (sys.is_fast_forward()) {
        const int16_t x = int16_t((display_mode.width - ff_box_width) / 2);
        const int16_t y = int16_t(display_mode.height - 80);
        view_2d.draw_image(x, y, "ffbox", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                           int16_t(x + ff_box_width - 1), -1);
    }
}

void BotBar::set_button_states() {
    Firm* firm = city_view.get_firm();
    const bool interior = is_interior_mode(city_view.city_mode);
    auto& b = buttons;

    // 1. Play while running, stop while paused.
    set_enabled(b[bt_play], sys.running != 0);
    set_enabled(b[bt_stop], sys.running == 0);
    if (sys.running)
        show_only(b[bt_play], {&b[bt_stop]});
    else
        show_only(b[bt_stop], {&b[bt_play]});

    // 2. Down states follow the screens.
    auto follow = [](Button& button, bool shown) {
        if (shown)
            button.set_down();
        else
            button.set_up();
    };
    follow(b[bt_recipe], recipe_menu_interface.is_shown());
    follow(b[bt_chef], chef_panel.is_shown());
    follow(b[bt_food_menu], food_menu_interface.is_shown());
    follow(b[bt_tips], tips_panel.is_shown());
    follow(b[bt_option], option_menu.is_shown());
    follow(b[bt_customer], customer_panel.is_shown());
    follow(b[bt_close], close_firm_panel.is_shown());
    follow(b[bt_interior], interior_panel.is_shown());
    follow(b[bt_rest_panel], restaurant_panel.is_shown());
    follow(b[bt_adventure], adventure_panel.is_shown());
    follow(b[bt_report], report_panel.is_shown());
    follow(b[bt_build], building_resturant_rename_panel.is_shown() ||
                            building_resturant_building_detail_panel.is_shown() ||
                            building_resturant_independent_panel.is_shown() ||
                            building_resturant_franchise_panel.is_shown());
    follow(b[bt_upgrade], upgrade_exterior_panel.is_shown());
    follow(b[bt_message], message_panel.is_shown());

    // 3. Walls.
    if (interior) {
        const int wall_mode = city_view.bar_display_mode;
        set_enabled(b[bt_walls_on], wall_mode == 0);
        set_enabled(b[bt_walls_off], wall_mode == 2);
        if (wall_mode == 0)
            show_only(b[bt_walls_on], {&b[bt_walls_off]});
        else if (wall_mode == 2)
            show_only(b[bt_walls_off], {&b[bt_walls_on]});
        else
            b[bt_walls_on].hide(), b[bt_walls_off].hide();
    } else {
        b[bt_walls_on].disable();
        b[bt_walls_off].disable();
        show_only(b[bt_walls_off], {&b[bt_walls_on]});
    }

    // 4. The overview against a restaurant's interior.
    if (city_view.city_mode <= 0) {
        for (int n : {bt_interior, bt_food_menu, bt_chef, bt_customer, bt_open, bt_close, bt_reopen})
            b[size_t(n)].disable();
        apply_stage_limits(firm);
        const City* city = city_view.get_city();
        const bool room = city && (count_buildings_for_sale(*city) > 0 || city->get_empty_space_count() > 0);
        if (room && game.scenario >= 1 && game.scenario <= 16) {
            b[bt_build].disable();
            b[bt_build].set_disabled_help_key("BTBuild");
        } else if (room) {
            b[bt_build].enable();
        } else {
            b[bt_build].disable();
            b[bt_build].set_disabled_help_key("DBBuild");
        }
        show_only(b[bt_build], {&b[bt_interior]});
        b[bt_upgrade].show();
    } else {
        b[bt_interior].enable();
        b[bt_build].disable();
        if (firm) {
            upgrade_exterior_panel.set_occupier(firm->id);
            b[bt_upgrade].enable();
        }
        for (int n : {bt_food_menu, bt_chef, bt_customer}) b[size_t(n)].enable();
        apply_stage_limits(firm);
        show_only(b[bt_interior], {&b[bt_build]});
        b[bt_upgrade].show();
    }

    // 5. Adventure in the campaign only.
    set_enabled(b[bt_adventure], game.scenario != 0);
    apply_stage_limits(firm);

    // 7. Open, close or reopen by the restaurant's open state.
    if (firm) {
        set_open_buttons(firm);
        apply_stage_limits(firm);
        const int8_t state = firm->get_open_state();
        const int shown = state == 1 ? bt_close : state == 0 ? bt_reopen : bt_open;
        show_only(b[size_t(shown)], {&b[bt_open], &b[bt_close], &b[bt_reopen]});
    } else {
        show_only(b[bt_open], {&b[bt_close], &b[bt_reopen]});
    }

    // 8 and 9. The speed gauge, from the speed kept at the pause while paused.
    for (int n = bt_speed2; n <= bt_speed4; ++n) b[size_t(n)].set_help_key(button_defs[n].help);
    const int speed = sys.running ? sys.speed : sys.saved_speed;
    const bool ff = (sys.running ? sys.ff_stamp : sys.saved_ff_stamp) != 0;
    follow(b[bt_speed2], speed >= 2);
    follow(b[bt_speed3], speed >= 4);
    follow(b[bt_speed4], speed >= 4 && ff);

    // 10 and 11.
    draw_blinking_buttons(1, firm);
    set_floor_buttons(firm);
}

void BotBar::apply_stage_limits(const Firm* firm) {
    auto& b = buttons;
    for (int n : {bt_rest_panel, bt_recipe, bt_report}) b[size_t(n)].enable();
    b[bt_chef].set_disabled_help_key("BChefD");
    b[bt_food_menu].set_disabled_help_key("BMenuD");
    b[bt_customer].set_disabled_help_key("BCustD");
    b[bt_message].set_disabled_help_key("BNoMess");
    b[bt_adventure].set_disabled_help_key("BAdvD");
    b[bt_open].set_disabled_help_key("BOpenD");
    b[bt_upgrade].set_disabled_help_key("DBUPGRA");
    if (!in_campaign_tutorial_scenarios()) return;

    const int lesson = tutorial.get_lesson();
    const int stage = game.stage;
    const bool interior = is_interior_mode(city_view.city_mode);
    // The option button waits for stage 1 like the others wait for theirs.
    for (int n :
         {bt_chef, bt_food_menu, bt_rest_panel, bt_recipe, bt_report, bt_customer, bt_build, bt_adventure,
          bt_message, bt_interior, bt_floor_up, bt_floor_down, bt_open, bt_close, bt_reopen, bt_option})
        b[size_t(n)].disable();
    if (game.scenario <= 2 || lesson != 0) {
        b[bt_adventure].set_disabled_help_key("BTAdvD");
        b[bt_report].set_disabled_help_key("BTReport");
        b[bt_recipe].set_disabled_help_key("BTRecipe");
        b[bt_food_menu].set_disabled_help_key("BTMenu");
        b[bt_rest_panel].set_disabled_help_key("BTRest");
        b[bt_customer].set_disabled_help_key("BTCust");
        b[bt_chef].set_disabled_help_key("BTChef");
        b[bt_build].set_disabled_help_key("BTBuild");
        b[bt_open].set_disabled_help_key("BTOpen");
        b[bt_close].set_disabled_help_key("BTClose");
        b[bt_reopen].set_disabled_help_key("BTReo");
        b[bt_upgrade].set_disabled_help_key("BTUPGRAD");
    }
    if (stage == 5 && lesson != 0) return;
    if (stage >= 1) {
        b[bt_option].enable();
        if (interior) b[bt_interior].enable();
    }
    if (stage >= 2) {
        b[bt_recipe].enable();
        if (interior) b[bt_food_menu].enable();
    }
    if (stage >= 3) {
        b[bt_rest_panel].enable();
        b[bt_report].enable();
        if (interior) {
            b[bt_customer].enable();
            b[bt_chef].enable();
        }
    }
    if (((lesson == 3 && tutorial.get_stage() >= 8) || (lesson == 0 && stage >= 3) || lesson == 6) && firm)
        set_open_buttons(firm);
    if (stage < 4 || lesson != 0) b[bt_upgrade].disable();
    set_enabled(b[bt_adventure], lesson == 0);
}

void BotBar::set_open_buttons(const Firm* firm) {
    // Only the player's own restaurants open, close and reopen here: closing
    // for good pays the land price to the player's company.
    const bool own = firm->get_group_id() == 1;
    const int8_t state = firm->get_open_state();
    set_enabled(buttons[bt_open], own && state == -1);
    set_enabled(buttons[bt_close], own && state == 1);
    set_enabled(buttons[bt_reopen], own && state == 0);
}

void BotBar::draw_blinking_buttons(uint8_t, const Firm* firm) {
    const bool lesson = lesson_runs();
    const uint32_t now = sys.now;
    const Color white = opaque(255, 255, 255);

    // Messages.
    Button& m = buttons[bt_message];
    const bool new_messages = firm && firm->has_new_message() && firm->get_message_count() > 0;
    char name[9];
    if (new_messages) {
        step_blink(now, message_blink.frame, message_blink.direction, message_blink.last_step, 3);
        std::snprintf(name, sizeof name, "msg_%d", message_blink.frame);
    } else {
        std::snprintf(name, sizeof name, "MSG_U");
    }
    m.set_state_image(Button::state_up, name, white, 0, 0, 0);
    if (lesson) {
        m.disable();
        m.set_disabled_help_key("TBNoMess");
    } else if (!firm) {
        m.disable();
        m.set_disabled_help_key("BNoMess");
    } else {
        set_enabled(m, firm->get_message_count() > 0);
    }
    if (new_messages && !message_blink.had) play_music(music_message);
    message_blink.had = new_messages ? 1 : 0;

    // Events.
    Button& e = buttons[bt_new_event];
    const bool events = game_event_sys.get_count() > 0;
    if (events) {
        step_blink(now, event_blink.frame, event_blink.direction, event_blink.last_step, 2);
        std::snprintf(name, sizeof name, "neD%d", event_blink.frame);
    } else {
        std::snprintf(name, sizeof name, "neU");
    }
    e.set_state_image(Button::state_up, name, white, 0, 0, 0);
    if (lesson) {
        e.disable();
        e.set_disabled_help_key("NewEveTD");
    } else {
        set_enabled(e, events);
    }
    if (events && !event_blink.had && !lesson) play_music(music_message);
    event_blink.had = events ? 1 : 0;
    if (display_mode.screen_mode == 0) view_2d.draw_image(596, 220, "neBg", image_set, white);

    // Tips.
    if (layout.tips_x < 0) return;
    Button& t = buttons[bt_tips];
    bool unread = false, any = false;
    for (int n = 1; n <= tips_array.size(); ++n)
        if (const auto* tip = tips_array.get_tip(n)) {
            any = true;
            if (!tip->read) unread = true;
        }
    t.set_state_image(Button::state_up, unread ? "tipsD2" : "tipsU", white, 0, 0, 0);
    if (lesson) {
        t.disable();
        t.set_disabled_help_key("TBNoMess");
    } else {
        set_enabled(t, any);
    }
}

void BotBar::set_floor_buttons(const Firm* firm) {
    Button& up = buttons[bt_floor_up];
    Button& down = buttons[bt_floor_down];
    if (!firm || firm->get_floor_count() <= 1 || game.scenario == 1) {
        up.disable();
        down.disable();
        return;
    }
    up.enable();
    down.enable();
    const int storey = shown_storey(*firm);
    if (storey == 0) return;
    if (storey == firm->get_first_storey()) down.disable();
    if (storey == firm->get_first_storey() + firm->get_floor_count() - 1) up.disable();
}

int BotBar::shown_storey(const Firm& firm) const {
    return is_interior_mode(city_view.city_mode) ? storey_of(firm, city_view.get_floor()) : 0;
}

void BotBar::format_date(char* out, size_t size, int month, int day, int year) {
    // The year's last two digits, whatever its century.
    const int yy = ((year % 100) + 100) % 100;
    std::snprintf(out, size, "%s %d, `%02d", txt_basic.basic_date_form4(month, 0, 0), day, yy);
}

int BotBar::format_time(char* out, size_t size, float hours, float minute_of_day) {
    int hour = int(hours);
    const int minute = int(minute_of_day) % 60;
    int suffix = 1;
    if (hour > 12) {
        hour = hour == 24 ? 0 : hour - 12;
        suffix = 2;
    } else if (hour == 12) {
        suffix = 2;
    }
    std::snprintf(out, size, "%02d:%02d", hour, minute);
    return suffix;
}

void BotBar::draw_texts() {
    Font& f = font_verdana;
    const Color white = opaque(255, 255, 255), black = opaque(0, 0, 0);
    const int x = layout.clock_x, top = layout.bar_top;
    char text[96];
    format_date(text, sizeof text, game_clock.month, game_clock.day, game_clock.year);
    f.draw_text(x + 9, top + 8, text, white);
    const int suffix = format_time(text, sizeof text, game_clock.get_hours(), game_clock.minute);
    f.draw_text(x + 9, top + 22, text, white);
    f.draw_text(x + 36, top + 22, suffix == 2 ? txt_basic.basic_ampm_2() : txt_basic.basic_ampm_1(), white);
    if (sys.is_fast_forward()) {
        const int bx = (display_mode.width - ff_box_width) / 2, h = display_mode.height;
        f.draw_text_centered(bx, h - 80, bx + ff_box_width, h - 65, txt_botbar.botbar_botbar_5(), black);
        f.draw_text_centered(bx, h - 65, bx + ff_box_width, h - 53, txt_botbar.botbar_botbar_6(), black);
    }
}

// ---- Input ----

int BotBar::on_detect(uint8_t) {
    if (!is_visible()) return 0;
    const int16_t ax1 = layout.adventure_x, ay1 = layout.bar_top;
    const int16_t ax2 = int16_t(layout.option_x + 38), ay2 = int16_t(layout.bar_top + 40);
    const bool in_bar =
        mouse.press_in_area(ax1, ay1, ax2, ay2, 0) || mouse.release_in_area(ax1, ay1, ax2, ay2, 0);
    if (detect_buttons(city_view.get_firm())) return 1;
    if (mouse.double_click(ax1, ay1, ax2, ay2, 0)) return 1;
    return in_bar ? 1 : 0;
}

void BotBar::hide_message_panel() {
    if (message_panel.is_shown()) message_panel.hide();
}

int BotBar::detect_buttons(const Firm* const_firm) {
    auto& b = buttons;
    auto clicked = [&](int n) { return b[size_t(n)].detect(0, 0, -1, 0, 0, 0) > 0; };
    auto down = [&](int n) { return b[size_t(n)].is_down(); };
    Firm* firm = const_cast<Firm*>(const_firm);
    const bool interior = is_interior_mode(city_view.city_mode);

    if (firm && firm->get_group_id() == 1) {
        if (clicked(bt_open)) {
            firm->set_open_state(1);
            close_screens(true, true, false);
            event_unit_ready = pending_event_focus = pending_unit_check = 0;
            close_firm_panel.show(CloseIn::mode_opening);
            hide_message_panel();
            play_music(music_grand_opening);
            return 1;
        }
        if (clicked(bt_reopen)) {
            firm->set_open_state(1);
            close_screens(true, true, false);
            event_unit_ready = pending_event_focus = pending_unit_check = 0;
            close_firm_panel.show(CloseIn::mode_reopening);
            play_music(music_reopen);
            return 1;
        }
        if (clicked(bt_close)) {
            const bool now_down = down(bt_close);
            close_screens(true, true, false);
            event_unit_ready = pending_event_focus = pending_unit_check = 0;
            hide_message_panel();
            if (now_down) close_firm_panel.show(CloseIn::mode_close_menu);
            return 1;
        }
    }
    if (firm) {
        const bool off = clicked(bt_walls_off);
        const bool on = !off && clicked(bt_walls_on);
        if (off || on) {
            city_view.bar_display_mode = off ? 0 : 2;
            city_view.refresh_view_data(1);
            city_view.purge_building_actors();
        }
    }
    if (clicked(bt_adventure)) {
        close_screens(true, false, false);
        if (down(bt_adventure)) {
            if (interior && firm) {
                city_view.set_city(firm->city_id);
                city_view.camera_go_to_occupier(firm->id, false, false);
                city_view.release_camera_follow(false);
            }
            adventure_panel.refresh();
            adventure_panel.show();
        }
        return 1;
    }
    if (clicked(bt_report)) {
        close_screens(true, true, false);
        if (down(bt_report)) {
            report_panel.prepare();
            report_panel.show();
        }
        return 1;
    }
    if (clicked(bt_rest_panel)) {
        close_screens(true, false, false);
        if (down(bt_rest_panel)) {
            if (!interior) {
                restaurant_panel.page = 0;
            } else {
                restaurant_panel.page = 1;
                restaurant_panel.page_widget_enabled = 1;
                restaurant_panel.city_id = city_view.city_id;
                restaurant_panel.firm_index = 0;
                if (const City* city = city_view.get_city(); city && firm)
                    for (int n = 1; n <= city->get_firm_count(); ++n)
                        if (city->get_firm(n) == firm) restaurant_panel.firm_index = n;
            }
            restaurant_panel.refresh();
            restaurant_panel.show();
        }
        return 1;
    }
    if (interior && b[bt_message].detect(13, 0, -1, 0, 0, 0) > 0) {
        const bool was_shown = message_panel.is_shown();
        close_screens(true, true, false);
        if (!was_shown) message_panel.show();
        return 1;
    }
    if (mouse.key_code == 13) return 1;
    if (clicked(bt_new_event)) {
        jump_to_event();
        return 1;
    }
    for (int n = 1; n <= 4; ++n)
        if (clicked(bt_speed1 + n - 1)) {
            set_game_speed(n, 0);
            return 1;
        }
    if (clicked(bt_play) || clicked(bt_stop)) {
        set_game_speed(0, 0);
        return 1;
    }
    if (clicked(bt_recipe)) {
        close_screens(true, true, false);
        if (down(bt_recipe)) {
            recipe_menu_interface.show_for_current_firm();
            recipe_menu_interface.set_flag(1);
        }
        return 1;
    }
    if (clicked(bt_food_menu)) {
        close_screens(true, true, false);
        if (down(bt_food_menu) && firm) {
            food_menu_interface.set_flag(1);
            food_menu_interface.refresh();
        }
        return 1;
    }
    if (clicked(bt_chef)) {
        close_screens(true, true, false);
        if (down(bt_chef)) {
            chef_panel.load_images();
            chef_panel.show();
        }
        return 1;
    }
    if (layout.tips_x >= 0 && clicked(bt_tips)) {
        close_screens(true, true, false);
        if (down(bt_tips)) tips_panel.show();
        return 1;
    }
    if (clicked(bt_option)) {
        if (down(bt_option)) {
            if (!lesson_runs()) close_screens(true, true, false);
            option_menu.prepare();
            option_menu.show();
        } else {
            option_menu.hide();
        }
        return 1;
    }
    if (clicked(bt_customer)) {
        close_screens(true, true, false);
        if (down(bt_customer)) {
            customer_panel.load_images();
            customer_panel.view = 1;
            customer_panel.show();
        }
        return 1;
    }
    if (!interior && clicked(bt_build)) {
        close_screens(true, true, false);
        if (down(bt_build)) {
            building_resturant_building_detail_panel.clear_map_mark();
            building_resturant_building_detail_panel.reset_lists();
            building_resturant_building_detail_panel.show();
            building_resturant_independent_panel.rebuild_restaurant_id = 0;
            building_resturant_rename_panel.rebuild_restaurant_id = 0;
            mini_map.refresh();
            mini_map.set_overlay(0);
            mini_map.set_restaurant_filter(2);
            mini_map.invalidate();
            mini_map.show();
            mini_map.invalidate();
        }
        return 1;
    }
    if (clicked(bt_interior)) {
        close_screens(true, true, false);
        if (down(bt_interior) && firm) {
            const Room* room = city_view.get_room();
            interior_panel.set_edit_mode(room ? room->kind : InterIn::open_floor);
            interior_panel.show();
        }
        return 1;
    }
    if (clicked(bt_floor_up)) {
        const int storey = firm ? shown_storey(*firm) : 0;
        if (storey && storey < firm->get_floor_count()) step_storey(storey + 1);
        return 1;
    }
    if (clicked(bt_floor_down)) {
        const int storey = firm ? shown_storey(*firm) : 0;
        if (storey > 1) step_storey(storey - 1);
        return 1;
    }
    if (clicked(bt_upgrade)) {
        close_screens(true, true, false);
        if (down(bt_upgrade)) {
            if (firm && firm->get_group_id() == 1) {
                city_view.set_city(firm->city_id);
                city_view.camera_go_to_occupier(firm->id, false, false);
                city_view.release_camera_follow(false);
                upgrade_exterior_panel.set_occupier(firm->id);
                upgrade_exterior_panel.list_mode = 0;
                upgrade_exterior_panel.show();
            } else if (!firm) {
                upgrade_exterior_panel.list_mode = 1;
                upgrade_exterior_panel.show();
            }
        }
        return 1;
    }
    return 0;
}

void BotBar::step_storey(int storey) {
    const Firm* firm = city_view.get_firm();
    if (!firm) return;
    city_view.enter_firm_floor(firm->id, int16_t(storey));
    CameraSetting s = city_view.get_camera_setting();
    city_view.limit_camera_setting(s);
    city_view.set_camera_setting(s);
}

// ---- Events ----

GameEvent* BotBar::pick_event() const {
    const int count = game_event_sys.get_count();
    if (count == 0) return nullptr;
    const Firm* firm = city_view.get_firm();
    const Floor* floor = city_view.get_floor();
    GameEvent* firm_match = nullptr;
    GameEvent* city_match = nullptr;
    for (int n = 1; n <= count; ++n) {
        GameEvent* e = game_event_sys.get_event(n);
        if (!e) continue;
        if (firm && e->get_occupier_id() == firm->id) {
            if (!firm_match) firm_match = e;
            const Unit* u = event_unit(*e);
            if (u && floor && u->get_floor() == floor) return e;
        }
        if (!city_match && e->get_city() == city_view.city_id) city_match = e;
    }
    if (firm_match) return firm_match;
    if (city_match) return city_match;
    return game_event_sys.get_event(1);
}

void BotBar::jump_to_event() {
    close_screens(true, true, false);
    GameEvent* e = pick_event();
    if (!e) return;
    if (e->get_city() != city_view.city_id) {
        city_view.set_city(int16_t(e->get_city()));
        city_view.release_camera_follow(false);
    }
    Occupier* occupier = e->get_occupier();
    if (!occupier) return;
    const int16_t id = occupier->id;
    const Firm* shown = city_view.get_firm();
    const bool interior = is_interior_mode(city_view.city_mode);
    if (!interior || !shown || shown->id != id) {
        city_view.enter_firm_floor(id, 1);
        city_view.camera_go_to_occupier(id, false, false);
    }
    if (e->message != 0) {
        const bool was_shown = message_panel.is_shown();
        close_screens(true, true, false);
        if (!was_shown) message_panel.show();
        return;
    }
    const Unit* u = event_unit(*e);
    if (!u) return;
    if (u->get_floor() != city_view.get_floor()) {
        const Firm* firm = occupier->as_firm();
        const int storey = firm ? storey_of(*firm, u->get_floor()) : 0;
        if (storey) {
            city_view.enter_firm_floor(id, int16_t(storey));
            CameraSetting s = city_view.get_camera_setting();
            city_view.limit_camera_setting(s);
            city_view.set_camera_setting(s);
        }
    }
    pending_event_focus = 1;
}

void BotBar::process() {
    mark();
    const bool interior = is_interior_mode(city_view.city_mode);
    if (pending_event_focus && !city_view.is_camera_moving() && interior) {
        pending_event_focus = 0;
        if (const GameEvent* e = pick_event()) {
            const Unit* u = event_unit(*e);
            const Floor* floor = city_view.get_floor();
            if (u && floor) {
                // Floor units to world units, row vectors.
                const float* m = floor->matrix;
                const float x = u->pos_x, y = u->pos_y, z = u->pos_z;
                CameraSetting s = city_view.get_camera_setting();
                s.target = {x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                            x * m[2] + y * m[6] + z * m[10] + m[14]};
                city_view.set_camera_setting(s);
            }
        }
        pending_unit_check = 1;
    }
    if (pending_unit_check && !city_view.is_camera_moving() && interior) {
        const GameEvent* e = pick_event();
        if (!e) {
            pending_unit_check = 0;
        } else if (const Unit* u = event_unit(*e); u && u->get_body_actor()) {
            pending_unit_check = 0;
            event_unit_ready = sys.speed != 0 ? 1 : 0;
        }
    }
}

void BotBar::hide_building_panels() {
    for (Screen* s : std::initializer_list<Screen*>{
             &building_resturant_rename_panel, &building_resturant_building_detail_panel,
             &building_resturant_independent_panel, &building_resturant_franchise_panel})
        if (s->is_shown()) {
            s->hide();
            s->hide_time = sys.now;
            break;
        }
    building_resturant_building_detail_panel.clear_map_mark();
}
