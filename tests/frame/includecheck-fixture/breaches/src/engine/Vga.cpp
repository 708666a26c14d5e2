#include "engine/Vga.h"

#include <vector>

#include <game/Game.h>
