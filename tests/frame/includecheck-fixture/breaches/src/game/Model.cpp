#include "game/Game.h"
#include "game/view/View.h"
