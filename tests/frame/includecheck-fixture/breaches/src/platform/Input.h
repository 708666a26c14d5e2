#pragma once
#include <SDL_events.h>
