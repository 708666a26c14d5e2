#include "game/Tutorial.h"

Tutorial tutorial;
