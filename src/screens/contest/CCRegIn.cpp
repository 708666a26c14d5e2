#include "screens/contest/CCRegIn.h"

void CCRegIn::show(int32_t place) {
    place_number = place;
    chef = 0;
    Screen::show();
}
