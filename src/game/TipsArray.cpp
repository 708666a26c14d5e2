#include "game/TipsArray.h"

TipsArray tips_array;

void TipsArray::check_tips() {
    check_step.mark();
}
