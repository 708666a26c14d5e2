// Mini-game 2: a marker slides along a rail, bouncing at both ends; the stop
// button brakes it and the play is judged where it rests.
#include <cstdlib>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/contest/CCMGame.h"
#include "ui/View2D.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

}  // namespace

CCMGame2::CCMGame2(const char* screen_name)
    : CCMGameFrame(screen_name, Look{370, 320, &cook_cont_minigame2_res, "CCMGame2", nullptr, "PRECISIO", 1,
                                     34, 230, 245}) {}

void CCMGame2::init_play() {
    stop_button.create_rect(int16_t(x1 + 122), int16_t(y1 + 252), int16_t(x1 + 157), int16_t(y1 + 287),
                            draw_owned, 1, 0, 0, 1, 1);
    stop_button.set_click_sound("SWS11");
}

void CCMGame2::deinit_play() {
    stop_button.deinit();
}

void CCMGame2::start_play(const std::string& level) {
    suffix = level;
    running = true;
    speed = read_real("MSPEED", suffix);
    marker_x = float(x1 + rail_left);
    accel = 0;
    moving_left = false;
    speed *= float(game.scenario + 18) / 18.0f;
}

void CCMGame2::show() {
    CCMGameFrame::show();
    clock = start_time;
}

void CCMGame2::step_motion() {
    if (state != playing) return;
    const uint32_t t = now();
    const float dt = float(t - clock) / 1000.0f;
    const float step = speed * dt + accel * dt * dt / 2;
    marker_x += moving_left ? -step : step;
    const float right = float(x1 + rail_right), left = float(x1 + rail_left);
    if (marker_x > right) {
        moving_left = true;
        marker_x = 2 * right - marker_x;
    } else if (marker_x < left) {
        moving_left = false;
        marker_x = 2 * left - marker_x;
    }
    const float new_speed = speed + accel * dt;
    if (new_speed <= 0) judge();
    speed = new_speed;
    clock = t;
}

void CCMGame2::judge() {
    const int d = std::abs(int(marker_x - float(x1 + rail_middle)));
    const int32_t a = read_integer("CONSTA"), b = read_integer("CONSTB");
    if (a > d)
        settle(int16_t(float(b) - float(d) * float(b) / float(a)), "SWS27");
    else
        lose();
}

void CCMGame2::tick_play() {
    step_motion();
    if (running && state == playing && play_time() > time_limit) lose(timed_out);
}

void CCMGame2::stop() {
    accel = read_real("ACCEL", suffix);
    running = false;
}

int CCMGame2::detect_play() {
    if (stop_button.detect(0, 0, -1, 0, 0, 0) <= 0) return 0;
    stop();
    return 1;
}

void CCMGame2::help_closed() {
    clock = now();
}

void CCMGame2::draw_play(uint8_t layer) {
    if (!(layer & 1)) return;
    view_2d.draw_image(int16_t(x1 + 98), int16_t(y1 + 253), "ArrLeft", image_set, white);
    view_2d.draw_image(int16_t(x1 + 170), int16_t(y1 + 253), "ArrRig", image_set, white);
}

void CCMGame2::draw_controls(uint8_t layer) {
    if (layer & 1) view_2d.draw_image(int16_t(marker_x - 3), int16_t(y1 + 107), "Barre", image_set, white);
    stop_button.draw(layer);
}

const char* CCMGame2::win_text(const char* chef, int points) const {
    return txt_ckcont.ckcont_minigame_2(chef, points);
}

const char* CCMGame2::loss_text() const {
    return txt_ckcont.ckcont_minigame_6();
}

std::string CCMGame2::help_text() const {
    return join_help({txt_ckcont.ckcont_minigame_15(), "\n", txt_ckcont.ckcont_minigame_16(),
                      txt_ckcont.ckcont_minigame_17(), "\n", txt_ckcont.ckcont_minigame_18()});
}
