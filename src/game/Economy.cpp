#include "game/Economy.h"

Economy economy;
