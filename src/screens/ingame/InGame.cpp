#include "screens/ingame/InGame.h"

#include "city/City.h"
#include "firm/Firm.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/TopBar.h"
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

void TopBar::select_restaurant(int step) {
    const City* city = city_view.get_city();
    const int count = city ? city->get_firm_count() : 0;
    if (count == 0) return;
    const Firm* shown = city_view.get_firm();
    int at = 0;
    for (int n = 1; n <= count; ++n)
        if (shown && city->get_firm(n) == shown) at = n;
    int next = at + step;
    if (next < 1) next = count;
    if (next > count) next = 1;
    if (const Firm* firm = city->get_firm(next)) city_view.select_occupier(firm->id, 0);
}
