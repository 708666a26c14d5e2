// Mini-game 1: a point runs on a figure-eight that turns round the target's
// centre; the stop button judges its distance from the centre.
#include <cmath>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/contest/CCMGame.h"
#include "ui/View2D.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

// The figure's reach along its axis and across it, and the distance bands
// of the three speeds.
constexpr double reach_along = 94, reach_across = 47, outer_band = 60, inner_band = 30.5;

}  // namespace

CCMGame1::CCMGame1(const char* screen_name)
    : CCMGameFrame(screen_name, Look{370, 320, &cook_cont_minigame1_res, "CCMGame1", nullptr, "CONCENT", 0,
                                     24, 200, 230}) {}

void CCMGame1::init_play() {
    stop_button.create_rect(int16_t(x1 + 122), int16_t(y1 + 269), int16_t(x1 + 157), int16_t(y1 + 304),
                            draw_owned, 1, 0, 0, 1, 1);
    stop_button.set_click_sound("SWS11");
}

void CCMGame1::deinit_play() {
    stop_button.deinit();
}

void CCMGame1::start_play(const std::string& suffix) {
    angle_a = angle_b = 0;
    point_x = point_y = 0;
    speed_outer = read_real("MSPEEDO", suffix);
    speed_middle = read_real("MSPEEDM", suffix);
    speed_inner = read_real("MSPEEDI", suffix);
    // The same level runs up to 30 % slower or faster from play to play.
    const double r = (misc.random_range(0, 60) + 70) / 100.0;
    // Later scenarios run faster.
    const double s = (game.scenario + 18) / 18.0;
    for (double* speed : {&speed_outer, &speed_middle, &speed_inner}) *speed *= r * s;
}

double CCMGame1::get_distance() const {
    return std::sqrt(point_x * point_x + point_y * point_y);
}

void CCMGame1::move_point() {
    if (state == playing) {
        const double u = reach_along * std::sin(angle_a), v = reach_across * std::sin(2 * angle_a);
        point_x = u * std::cos(angle_b) - v * std::sin(angle_b);
        point_y = u * std::sin(angle_b) + v * std::cos(angle_b);
    }
    const double d = get_distance();
    angle_a += d > outer_band ? speed_outer : d > inner_band ? speed_middle : speed_inner;
    angle_b -= turn_per_tick;
}

void CCMGame1::tick_play() {
    move_point();
    if (state == playing && play_time() > time_limit) lose();
}

void CCMGame1::stop() {
    const double d = get_distance();
    const int32_t a = read_integer("CONSTA"), b = read_integer("CONSTB");
    if (a > d)
        settle(int16_t(b - d * b / a), "SWS27");
    else
        lose();
}

int CCMGame1::detect_play() {
    if (stop_button.detect(0, 0, -1, 0, 0, 0) <= 0) return 0;
    stop();
    return 1;
}

void CCMGame1::draw_play(uint8_t layer) {
    if (!(layer & 1)) return;
    view_2d.draw_image(int16_t(x1 + 98), int16_t(y1 + 274), "ArrLeft", image_set, white);
    view_2d.draw_image(int16_t(x1 + 170), int16_t(y1 + 274), "ArrRig", image_set, white);
    view_2d.draw_image(int16_t(x1 + 140 + point_x - 8), int16_t(y1 + 157 + point_y - 8), "point", image_set,
                       white);
}

void CCMGame1::draw_controls(uint8_t layer) {
    stop_button.draw(layer);
}

const char* CCMGame1::win_text(const char* chef, int points) const {
    return txt_ckcont.ckcont_minigame_1(chef, points);
}

const char* CCMGame1::loss_text() const {
    return txt_ckcont.ckcont_minigame_5();
}

std::string CCMGame1::help_text() const {
    return join_help({txt_ckcont.ckcont_minigame_10(), "\n", txt_ckcont.ckcont_minigame_11(),
                      txt_ckcont.ckcont_minigame_12(), txt_ckcont.ckcont_minigame_13(), "\n",
                      txt_ckcont.ckcont_minigame_14()});
}
