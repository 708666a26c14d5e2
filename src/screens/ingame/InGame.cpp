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

