#include "platform/input/Cursor.h"

#include <SDL.h>

#include "platform/window/Window.h"

namespace plat {

void apply_cursor_visibility(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void set_cursor_position(int x, int y) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Window* w = SDL_GetMouseFocus();
    if (!w && first_window()) w = first_window()->sdl_window();
    if (w) SDL_WarpMouseInWindow(w, x, y);
}

}  // namespace plat
