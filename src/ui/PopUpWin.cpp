#include "ui/PopUpWin.h"

ImageSet popup_win_res;
PopUpWin pop_up_win;

int PopUpWin::detect() {
    if (!open) return nothing;
    const int r = pending;
    pending = nothing;
    if (r == ok_clicked || r == cancel_clicked) open = 0;
    return r;
}
