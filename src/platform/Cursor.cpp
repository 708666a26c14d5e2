#include "platform/Cursor.h"

#include <SDL.h>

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

}  // namespace plat
