#include "screens/contest/Contest.h"

void CCRegIn::show(int32_t place) {
    place_number = place;
    chef = 0;
    Screen::show();
}
