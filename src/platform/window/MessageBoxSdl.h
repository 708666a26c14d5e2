// The window part's message boxes (SDL) behind plat::message_box.
#pragma once

namespace plat {

// Installs the SDL boxes as plat::message_box's shower. The program entries
// call it first thing; starting the video installs it too.
void use_window_boxes();

// The window that owns the boxes (an SDL_Window*), null before it exists.
void set_box_owner(void* sdl_window);

}  // namespace plat
