#pragma once
union SDL_Event;
