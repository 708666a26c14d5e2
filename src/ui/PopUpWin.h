// The global pop-up window: a message with OK and Cancel.
#pragma once
#include <cstdint>

#include "ui/ImageSet.h"

class PopUpWin {
  public:
    enum Result { nothing = 0, ok_clicked = 1, press_inside = 2, enter = 3, escape = 4, cancel_clicked = -1 };

    // Offers the current input event; OK and Cancel close the window.
    int detect();
    bool is_open() const { return open != 0; }
    void show() { open = 1; }
    void close() { open = 0; }

    uint8_t open = 0;
    // What the next detect reports (set by the window's own input handling).
    int pending = nothing;
};

// The pictures of the pop-up windows; the game loads it from "POPUPWIN".
extern ImageSet popup_win_res;
extern PopUpWin pop_up_win;
