#include "platform/Cursor.h"

#include <SDL.h>

#include "platform/Window.h"

namespace plat {
namespace {
int show_count = 0;
}

int show_cursor(bool show) {
    bool was_visible = show_count >= 0;
    show_count += show ? 1 : -1;
    bool visible = show_count >= 0;
    if (visible != was_visible && SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    return show_count;
}

void set_cursor_position(int x, int y) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Window* w = SDL_GetMouseFocus();
    if (!w && first_window()) w = first_window()->sdl_window();
    if (w) SDL_WarpMouseInWindow(w, x, y);
}

}  // namespace plat
