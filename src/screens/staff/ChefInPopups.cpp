// The staff screen's two notice boxes: drawn in the view's later pass over
// the lists, and taking every event while open.
#include "screens/staff/ChefIn.h"

#include <initializer_list>

void ChefIn::draw_popups(uint8_t layer) {
    if (!shown) return;
    if (popup_notice.is_open()) popup_notice.draw(layer);
    if (popup_fired.is_open()) popup_fired.draw(layer);
}

bool ChefIn::detect_popups() {
    for (PopUpWin* p : {&popup_notice, &popup_fired}) {
        if (!p->is_open()) continue;
        // OK closes the box itself; Enter and Esc close it too.
        const int answer = p->detect();
        if (answer == PopUpWin::enter || answer == PopUpWin::escape) p->close();
        return true;
    }
    return false;
}
