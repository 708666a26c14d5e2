#include "screens/ingame/InGame.h"

#include "screens/frontend/FrontEnd.h"
#include "shell/sound/SoundMan.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

void TutorIn::show() {
    minimise();
    restore();
    Screen::show();
}

void TutorIn::restore() {
    minimised = 0;
}

void TutorIn::minimise() {
    minimised = 1;
}

void TutorIn::move_to(int16_t x, int16_t y, int16_t w, int16_t h, int) {
    x1 = x;
    y1 = y;
    width = w;
    height = h;
    x2 = int16_t(x + w - 1);
    y2 = int16_t(y + h - 1);
}

namespace {

// The bottom bar's speed table: the game speed and fast-forward of steps 1 to 4.
struct SpeedStep {
    int16_t speed;
    bool fast_forward;
};
constexpr SpeedStep speed_steps[4] = {{1, false}, {2, false}, {4, false}, {4, true}};

}  // namespace

int BotBar::find_game_speed_index(int speed, bool fast_forward) {
    for (int n = 0; n < 4; ++n)
        if (speed_steps[n].speed == speed && speed_steps[n].fast_forward == fast_forward) return n + 1;
    return 0;
}

void BotBar::set_game_speed(int index, int pause_only) {
    if (game_option_menu.is_shown() || option_menu.is_shown()) return;
    if (index == 4) city_view.close_interfaces(true, true, false);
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
